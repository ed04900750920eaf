/*
 * Works out a player's recent and previous averages with rounded division, and reports a promotion
 * when the two averages fall in ranks of different names.
 */
#include "scores/recent_average.h"

#include <algorithm>

namespace skylore {

RankTable rank_table_for_level(int level) { return level < 1 ? RankTable::iq : RankTable::game; }

RecentAverages recent_averages(std::span<const int> scores) {
    const int n = int(scores.size());
    const auto average = [&](int first, int count) {
        int sum = 0;
        for (int i = first; i < first + count; ++i) sum += scores[std::size_t(i)];
        return divide_rounded(sum, count);
    };
    RecentAverages a;
    if (n == 0) return a;
    a.recent = n < 10 ? average(0, n) : average(n - 10, 10);
    // With eleven scores, recent averages indexes 1 to 10 and previous averages indexes 0 to 9,
    // the same window moved back one game.
    if (n > 10) a.previous = average(n - 11, 10);
    return a;
}

std::optional<Promotion> promotion_of(const RecentAverages& a, RankTable table) {
    const Rank old_rank = rank_index_of(a.previous, table);
    const Rank new_rank = rank_index_of(a.recent, table);
    if (a.previous > 0 && a.previous < a.recent && old_rank.name != new_rank.name)
        return Promotion{old_rank.name, new_rank.name};
    return std::nullopt;
}

}  // namespace skylore
