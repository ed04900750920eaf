#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/class_table.h"
#include "progress/dates.h"
#include "scores/recent_average.h"
#include "scores/score_history.h"

namespace skylore::progress {

// One game of the player, as a point of a chart.
struct GamePoint {
    int game = 0;  // the player's game number, 1 for their first record
    int score = 0;
    int subject = 0;
    std::string date;                    // as written in the file
    std::optional<Promotion> promotion;  // announced by the score summary after this game
};

struct LevelSeries {
    int level = 0;
    std::vector<GamePoint> points;  // in file order
};

struct WeekCount {
    DayNumber monday = 0;
    int games = 0;
};

struct PlayerPage {
    std::string name;
    int games = 0;
    // The levels -1 (IQ test) to 7 the player played, in that order.
    std::vector<LevelSeries> levels;
    // Every week from the first week played to the last, weeks without a
    // game included (only the weeks with games when the dates span more
    // than twenty years, which only a damaged clock gives).
    std::vector<WeekCount> weeks;
    int undated_games = 0;      // games whose date is no calendar day
    int games_of_no_level = 0;  // records of a level or subject the game lacks
};

PlayerPage build_player_page(const std::vector<ScoreRecord>& records, std::string_view name);

// The charts' figures in words, for screen readers and the printout.
// "Level 2: 5 games, from 66 to 112, last 99."
std::string describe_level(const LevelSeries& series);
// Every level of the chart whose levels are [first_level, last_level], and its promotions.
std::string describe_scores(const PlayerPage& page, int first_level, int last_level);
std::string describe_weeks(const PlayerPage& page);
// The rank bands behind the chart of a rank table, in words.
std::string describe_bands(RankTable table);

// Each band's lowest score (the first band has none) and name, from the
// game's rank tables.
struct Band {
    std::optional<int> lowest;
    std::string name;
};
std::vector<Band> rank_bands(RankTable table);

// The player's page as the lines of a printed page.
std::string player_print_text(const PlayerRow& row, const PlayerPage& page);

}  // namespace skylore::progress
