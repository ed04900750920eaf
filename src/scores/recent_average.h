#pragma once
#include <optional>
#include <span>
#include <string>

#include "scores/ranks.h"

namespace skylore {

// The rank table that applies to a level: the IQ table below level 1 (the
// IQ test, and the study level should a record name it), else the game table.
RankTable rank_table_for_level(int level);

// The two averages the score summary works out from a player's scores at one
// level and subject, in file order, the newest last. Only the last eleven
// scores matter, so a caller may pass just those (and must pass eleven when
// there are more than ten).
struct RecentAverages {
    int recent = 0;    // the last min(n, 10) scores; 0 when there are none
    int previous = 0;  // the ten before the newest; 0 unless n > 10
};
RecentAverages recent_averages(std::span<const int> scores);

// The promotion the summary announces after the newest game: the recent
// average has climbed above a previous average above zero, into a rank of
// another name.
struct Promotion {
    std::string old_rank;
    std::string new_rank;
    bool operator==(const Promotion&) const = default;
};
std::optional<Promotion> promotion_of(const RecentAverages& averages, RankTable table);

}  // namespace skylore
