/*
 * Builds one player's page from the class's score records, and puts the page's figures into words
 * for screen readers and print. build_player_page makes one pass over the records in file order.
 * It numbers the player's games, groups them by level, works out each game's promotion from the
 * averages so far, and tallies dated games by week. The describe functions and player_print_text
 * only read the finished PlayerPage. They rely on its levels being in ascending order and never
 * empty.
 */
#include "progress/player_page.h"

#include <algorithm>
#include <array>
#include <map>

namespace skylore::progress {

namespace {

// About twenty years of weeks. Beyond this, the week list keeps only the weeks that had games,
// instead of filling every gap with zeros.
constexpr int longest_week_span = 20 * 53;

std::string shown_date(const std::string& date) {
    const auto day = day_of_game_date(date);
    // A date that parses is shown as YYYY-MM-DD. Otherwise the raw text is kept, and an empty date
    // reads "no date".
    return day ? iso_date(*day) : (date.empty() ? "no date" : date);
}

}  // namespace

PlayerPage build_player_page(const std::vector<ScoreRecord>& records, std::string_view name) {
    PlayerPage page;
    page.name = std::string(name);
    // The scores so far at each level and subject, in file order, for the
    // summary's averages after each game.
    std::array<std::array<std::vector<int>, 6>, 9> scores;
    // Indexed by level + 1, so levels -1 to 7 map to 0 to 8. Records only reach this indexing
    // after names_a_game_of_skylore has passed them.
    std::array<std::vector<GamePoint>, 9> by_level;
    std::map<DayNumber, int> weeks;
    for (const ScoreRecord& r : records) {
        if (r.player_name != name) continue;
        // Every record of the player counts as a game, even one of no level. A level's game
        // numbers can therefore have gaps.
        ++page.games;
        // A week is counted for any dated record, including those left out of the levels below.
        if (const auto day = day_of_game_date(r.game_date))
            ++weeks[monday_of(*day)];
        else
            ++page.undated_games;
        if (!names_a_game_of_skylore(r)) {
            ++page.games_of_no_level;
            continue;
        }
        std::vector<int>& so_far = scores[std::size_t(r.level + 1)][std::size_t(r.subject)];
        so_far.push_back(r.score);
        // The averages include this game and only earlier games of the same level and subject, so
        // the promotion is the one announced right after this game.
        const RecentAverages averages = recent_averages(so_far);
        GamePoint point{page.games, r.score, r.subject, r.game_date,
                        promotion_of(averages, rank_table_for_level(r.level))};
        by_level[std::size_t(r.level + 1)].push_back(std::move(point));
    }
    // The vectors are moved out, leaving by_level empty; levels without games are skipped.
    for (int level = -1; level <= 7; ++level)
        if (!by_level[std::size_t(level + 1)].empty())
            page.levels.push_back({level, std::move(by_level[std::size_t(level + 1)])});
    if (!weeks.empty()) {
        const DayNumber first = weeks.begin()->first, last = weeks.rbegin()->first;
        // For example, games in the weeks of Mondays -3 and 11 give three weeks: -3, 4 with 0
        // games, and 11.
        if ((last - first) / 7 <= longest_week_span) {
            for (DayNumber monday = first; monday <= last; monday += 7) {
                const auto it = weeks.find(monday);
                page.weeks.push_back({monday, it == weeks.end() ? 0 : it->second});
            }
        } else {
            for (const auto& [monday, games] : weeks) page.weeks.push_back({monday, games});
        }
    }
    return page;
}

std::string describe_level(const LevelSeries& series) {
    const std::vector<GamePoint>& p = series.points;
    std::string text = level_name(series.level) + ": ";
    if (p.empty()) return text + "no games.";
    text += count_of(p.size(), "game", "games");
    if (p.size() == 1) return text + ", " + std::to_string(p[0].score) + ".";
    // The lowest and highest scores of the level, compared by score alone.
    const auto [low, high] = std::minmax_element(p.begin(), p.end(),
                                                 [](const GamePoint& a, const GamePoint& b) { return a.score < b.score; });
    return text + ", from " + std::to_string(low->score) + " to " + std::to_string(high->score) + ", last " +
           std::to_string(p.back().score) + ".";
}

std::string describe_scores(const PlayerPage& page, int first_level, int last_level) {
    std::string levels, promotions;
    int shown = 0;
    for (const LevelSeries& series : page.levels) {
        if (series.level < first_level || series.level > last_level) continue;
        ++shown;
        levels += " " + describe_level(series);
        for (const GamePoint& p : series.points)
            if (p.promotion)
                promotions += " Promoted after game " + std::to_string(p.game) + " (" + level_name(series.level) +
                              ", " + shown_date(p.date) + "): " + p.promotion->old_rank + " to " +
                              p.promotion->new_rank + ".";
    }
    // No series falls in [first_level, last_level].
    if (shown == 0) return "No games at these levels.";
    std::string text = "Scores by game number, one line per level." + levels;
    return text + (promotions.empty() ? " No promotions." : promotions);
}

std::string describe_weeks(const PlayerPage& page) {
    if (page.weeks.empty())
        return page.games == 0 ? "No games." : "Games per week: none of the " + count_of(std::size_t(page.games), "game has", "games have") + " a date.";
    int total = 0, idle = 0;
    // The strict > below keeps the earliest week when several tie for the most games.
    const WeekCount* busiest = &page.weeks.front();
    for (const WeekCount& w : page.weeks) {
        total += w.games;
        idle += w.games == 0;
        if (w.games > busiest->games) busiest = &w;
    }
    std::string text = "Games per week, " + count_of(page.weeks.size(), "week", "weeks") + " from the week of " +
                       iso_date(page.weeks.front().monday) + " to the week of " + iso_date(page.weeks.back().monday) +
                       ": " + count_of(std::size_t(total), "game", "games") + ", at most " +
                       std::to_string(busiest->games) + " in a week (the week of " + iso_date(busiest->monday) + ")";
    if (idle > 0) text += ", " + count_of(std::size_t(idle), "week", "weeks") + " without a game";
    text += ".";
    // The weeks themselves, the latest ones when there are many.
    const std::size_t listed = std::min<std::size_t>(page.weeks.size(), 8);
    text += listed == page.weeks.size() ? " Each week:" : " The last " + std::to_string(listed) + " weeks:";
    // Only the first listed week follows the colon with a space; each later one follows a comma.
    for (std::size_t i = page.weeks.size() - listed; i < page.weeks.size(); ++i)
        text += std::string(i + listed == page.weeks.size() ? " " : ", ") + iso_date(page.weeks[i].monday) + " " +
                std::to_string(page.weeks[i].games);
    text += ".";
    if (page.undated_games > 0)
        text += " " + count_of(std::size_t(page.undated_games), "game has", "games have") + " no date.";
    return text;
}

std::vector<Band> rank_bands(RankTable table) {
    // Read off the game's own table: where the rank of a score changes.
    std::vector<Band> bands;
    int index = -1;
    // Tries every score in the range of a 16-bit int. A band starts wherever the rank index
    // differs from the previous score's. A rank that comes back after another rank therefore
    // becomes a second band.
    for (int score = -32768; score <= 32767; ++score) {
        const Rank rank = rank_index_of(score, table);
        if (rank.index == index) continue;
        index = rank.index;
        // The first band has no lowest score, because it reaches down to the bottom of the range.
        bands.push_back({bands.empty() ? std::nullopt : std::optional<int>(score), rank.name});
    }
    return bands;
}

std::string describe_bands(RankTable table) {
    const std::vector<Band> bands = rank_bands(table);
    std::string text = "Rank bands behind the lines:";
    for (std::size_t i = 0; i < bands.size(); ++i) {
        text += i ? ", " : " ";
        text += bands[i].name;
        // A band with no lowest score is described by where the next band starts. Any other band
        // is described by its own start. A table with a single band gets no bound at all.
        if (i + 1 < bands.size() && !bands[i].lowest)
            text += " below " + std::to_string(*bands[i + 1].lowest);
        else if (bands[i].lowest)
            text += " from " + std::to_string(*bands[i].lowest);
    }
    return text + ".";
}

std::string player_print_text(const PlayerRow& row, const PlayerPage& page) {
    std::string text = player_summary(row) + "\r\n\r\nScores by level:\r\n";
    for (const LevelSeries& series : page.levels) {
        text += describe_level(series);
        // front() needs at least one point; build_player_page adds only levels that have points.
        int best = series.points.front().score;
        for (const GamePoint& p : series.points) best = std::max(best, p.score);
        // A single game already shows its score in describe_level, so "Best" is only added for two
        // or more.
        if (series.points.size() > 1) text += " Best " + std::to_string(best) + ".";
        text += "\r\n";
    }
    if (page.games_of_no_level > 0)
        text += count_of(std::size_t(page.games_of_no_level), "record names", "records name") +
                " a level or subject the game does not have.\r\n";
    text += "\r\nPromotions:\r\n";
    bool any = false;
    for (const LevelSeries& series : page.levels)
        for (const GamePoint& p : series.points)
            if (p.promotion) {
                any = true;
                text += shown_date(p.date) + ", game " + std::to_string(p.game) + ", " + level_name(series.level) +
                        ", " + subject_name(p.subject) + ": from " + p.promotion->old_rank + " to " +
                        p.promotion->new_rank + ".\r\n";
            }
    if (!any) text += "None yet.\r\n";
    text += "\r\n" + describe_weeks(page) + "\r\n";
    return text;
}

}  // namespace skylore::progress
