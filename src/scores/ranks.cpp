/*
 * Shared score arithmetic: rounding with ties to even for integers and doubles, rank lookup from
 * two ascending tables of band floors (game levels and the IQ test), captions for each table's
 * band rows, and number text with a sign column. The band tables stay in this file; callers get
 * only an index and a name.
 */
#include "scores/ranks.h"

#include <cmath>
#include <cstdlib>

namespace skylore {

// Rounds a/b to the nearest integer, ties to even, using integers only: 7/2 gives q 3 and r 1,
// twice equals b and q is odd, so 4; 5/2 stays 2; -7/2 floors to -4 with r 1 and stays -4.
int divide_rounded(int a, int b) {
    if (b < 0) a = -a, b = -b;
    int q = a / b;
    int r = a % b;
    // Floor division keeps r in 0..b-1 whatever a's sign, so the single comparison of 2r with b
    // also works for negative a.
    if (r < 0) --q, r += b;  // floor division
    const int twice = 2 * r;
    if (twice > b || (twice == b && (q % 2 != 0))) ++q;
    return q;
}

// Under the default rounding mode, nearbyint also rounds ties to even: 2.5 gives 2, and 3.5 gives
// 4.
int round_half_even(double x) { return int(std::nearbyint(x)); }

namespace {

struct Band {
    int lowest;
    const char* name;
};

constexpr std::array<Band, 8> game_bands = {{{-32768, "Novice"},
                                             {80, "Learner"},
                                             {90, "Advanced Learner"},
                                             {100, "Junior Scientist"},
                                             {110, "Scientist"},
                                             {115, "Master Scientist"},
                                             {120, "Rocket Scientist"},
                                             {123, "Einstein"}}};

constexpr std::array<Band, 8> iq_bands = {{{-32768, "Novice"},
                                           {20, "Learner"},
                                           {40, "Master Learner"},
                                           {60, "Junior Scientist"},
                                           {70, "Scientist"},
                                           {80, "Master Scientist"},
                                           {90, "Rocket Scientist"},
                                           {99, "Einstein"}}};

}  // namespace

Rank rank_index_of(int score, RankTable table) {
    const auto& bands = table == RankTable::game ? game_bands : iq_bands;
    int index = 0;
    // The bands are ascending, so the last band whose floor the score reaches wins: 112 in the
    // game table passes 110 but not 115, giving index 4, Scientist.
    for (int i = 0; i < 8; ++i)
        if (score >= bands[i].lowest) index = i;
    return {index, bands[index].name};
}

const std::array<std::array<std::string, 8>, 2>& rank_row_captions(RankTable table) {
    static const std::array<std::array<std::string, 8>, 2> game = {{
        {"  0   Novice", "  80   Learner", "  90   Master Learner", "  100   Junior Scientist",
         "  110   Scientist", "  115   Master Scientist", "  120    Rocket Scientist", "  123   Einstein"},
        {" 0   Novice", "  80   Learner", "  90   Master Learner", "  100   Junior Scientist",
         "  110   Scientist", "  115   Master Scientist", "  120   Rocket Scientist", "  123   Einstein"},
    }};
    static const std::array<std::array<std::string, 8>, 2> iq = {{
        {"  0   Novice", " 20 Learner", " 40 Master Learner", "  60 Junior Scientist", "  70 Scientist",
         "  80 Master Scientist", "  90 Rocket Scientist", "  98 Einstein"},
        {" 0   Novice", " 20 Learner", " 40 Master Learner", "  60 Junior Scientist", "  70 Scientist",
         "  80 Master Scientist", "  90 Rocket Scientist", "  98 Einstein"},
    }};
    return table == RankTable::game ? game : iq;
}

std::string signed_number(int value) {
    // Non-negative values get a space where a minus would stand, so -5 and 5 both take two
    // characters.
    return (value < 0 ? "-" : " ") + std::to_string(std::abs(value));
}

std::string plain_number(int value) { return std::to_string(value); }

}  // namespace skylore
