#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "progress/dates.h"
#include "scores/ranks.h"
#include "scores/recent_average.h"
#include "scores/score_history.h"

namespace skylore::progress {

// One player of the class, as a teacher reads them off the score history.
struct PlayerRow {
    int number = 0;  // 1 for the first player in the file: the order of the sign-in list's source
    std::string name;
    int games = 0;  // every record of the player, whatever its level
    // The dates of the player's first and last record in the file, as written.
    std::string first_date;
    std::string last_date;
    // Where the player goes on when they sign in again (the sign-in's own rule).
    std::optional<ResumePoint> resume;
    // The best score at levels 1 to 7 and in the IQ test, any subject.
    std::array<std::optional<int>, 7> best_at_level{};
    std::optional<int> best_iq;
    // What the score summary showed after the player's last game, at that
    // game's level and subject (the resume's): its game count, the averages,
    // the average's rank and the promotion it announced.
    int games_at_resume = 0;
    RecentAverages averages;
    std::optional<Rank> rank;
    std::optional<Promotion> promotion;
};

struct ClassTable {
    std::vector<PlayerRow> rows;  // in order of first appearance, like the known players
    std::size_t records = 0;      // records read
    int damaged_lines = 0;        // lines skipped as the game skips them
    std::size_t records_without_name = 0;
};

ClassTable build_class_table(const ScoreHistory& history);

// The columns of the table and of its CSV export, in their order: where
// each player stands comes first, so that a window of ordinary width shows
// it without scrolling; the details follow.
enum class Column {
    number,
    player,
    level,
    subject,
    recent_average,
    rank,
    promoted,
    games,
    first_played,
    last_played,
    best_1,
    best_2,
    best_3,
    best_4,
    best_5,
    best_6,
    best_7,
    best_iq,
};
constexpr int column_count = int(Column::best_iq) + 1;

std::string column_title(Column column);
// What the column is, in a sentence (tool tips, screen readers).
std::string column_description(Column column);
// The cell as shown, exported and printed; "" for nothing to show.
std::string cell_text(const PlayerRow& row, Column column);
// How the cell sorts: a number for the columns of numbers, levels and dates
// (empty cells lowest); nothing for the columns of text.
std::optional<long long> cell_order(const PlayerRow& row, Column column);

// "Level 3", "IQ test", "Study level"; "Level 9" for a level the game lacks.
std::string level_name(int level);
std::string subject_name(int subject);

// The rows given (indices into the table, in the order to write) as CSV:
// UTF-8, a header line, CR LF line ends, and fields quoted by RFC 4180 where
// they hold a comma, a quote or a line break.
std::string class_table_csv(const ClassTable& table, std::span<const std::size_t> rows);
std::string csv_field(std::string_view text);

// A player's row in sentences: games, dates, where they stand, best scores.
std::string player_summary(const PlayerRow& row);

// The class table as the lines of a printed page (the game's printing
// service breaks them to the page): a short paragraph per player.
std::string class_table_print_text(const ClassTable& table, std::span<const std::size_t> rows);

// "1 game", "5 games".
std::string count_of(std::size_t n, const char* one, const char* many);

}  // namespace skylore::progress
