#pragma once
#include <array>
#include <string>

namespace skylore {

// a / b rounded to the nearest whole number, halves to the even neighbour
// (225 / 2 gives 112, 191 / 2 gives 96). b must not be 0.
int divide_rounded(int a, int b);

// x rounded to the nearest whole number, halves to the even neighbour.
int round_half_even(double x);

enum class RankTable { game, iq };

struct Rank {
    int index = 0;     // 0 (Novice) to 7 (Einstein)
    std::string name;  // as named in a promotion
};

// The rank band of a score in the game table (levels 1-7) or the IQ table.
Rank rank_index_of(int score, RankTable table);

// Captions of the rank rows of the score summary: [panel][band], panel 0 the
// middle panel (this game), 1 the last panel (recent average).
const std::array<std::array<std::string, 8>, 2>& rank_row_captions(RankTable table);

// Number texts of the score summary: the signed form keeps a sign position
// (" 112", "-100"), the plain form does not ("112").
std::string signed_number(int value);
std::string plain_number(int value);

}  // namespace skylore
