/*
 * Reads a score history into one row per named player and turns rows into column cells, sort keys,
 * CSV and printable paragraphs. build_class_table makes two passes. The forward pass numbers
 * players by first appearance and tallies games, dates, best scores and the last record that names
 * a level and subject the game has, which is the resume point. The backward pass gathers each
 * player's newest scores at that resume slot and stops once every player has enough. Rows then get
 * their averages, rank and promotion from those scores. The column functions switch on Column,
 * with the default case handling best_1 to best_7 by their offset.
 */
#include "progress/class_table.h"

#include <algorithm>
#include <climits>

#include "content/content_database.h"

namespace skylore::progress {

namespace {

constexpr int levels = 9;  // -1 to 7
constexpr int subjects = 6;

// The slot is (level + 1) * 6 + subject. For example, level 3 subject 2 gives 26, and level -1
// subject 0 gives 0. It is used only on records that pass names_a_game_of_skylore.
std::size_t slot_of(const ScoreRecord& r) { return std::size_t((r.level + 1) * subjects + r.subject); }

// What the first pass keeps of a player: small, so that the tallies of a
// whole school stay in the cache while a million records stream past.
struct Tally {
    std::size_t first_record = 0;
    std::size_t last_record = 0;
    // SIZE_MAX means the player has no record of a level and subject the game has, so the player
    // has no resume point.
    std::size_t resume_record = SIZE_MAX;
    int games = 0;
    std::array<int, 7> best{};
    // played is kept apart from best so that a first score of zero or less still counts as that
    // level's best.
    std::array<bool, 7> played{};
    // INT_MIN means the player has no IQ test score.
    int best_iq = INT_MIN;
    std::array<int, levels * subjects> games_at{};  // by level and subject
    // Filled by the second pass: the last scores at the resume's level and
    // subject, newest first, as many as the summary's averages look at.
    std::array<int, 11> last_scores{};
    int last_scores_wanted = 0;
    int last_scores_found = 0;
};

// Empty cells and unreadable dates sort as this value, below any real number.
constexpr long long lowest = LLONG_MIN;

}  // namespace

std::string count_of(std::size_t n, const char* one, const char* many) {
    // For example, 1 gives "1 game" and 0 gives "0 games".
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

ClassTable build_class_table(const ScoreHistory& history) {
    const std::vector<ScoreRecord>& records = history.records;
    ClassTable table;
    table.records = records.size();
    table.damaged_lines = history.damaged_lines;

    PlayerNumbering numbering;
    std::vector<Tally> tallies;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ScoreRecord& r = records[i];
        const int player = numbering.number_of(r.player_name);
        // A record that number_of gives no number is counted and left out of every tally.
        if (player < 0) {
            ++table.records_without_name;
            continue;
        }
        // Players are numbered by first appearance, so a new player's number equals the tally
        // count. Its tally is appended and its first record is remembered.
        if (std::size_t(player) == tallies.size()) tallies.emplace_back().first_record = i;
        Tally& t = tallies[std::size_t(player)];
        // Games and the last date count every named record, including records of a level or
        // subject the game lacks.
        ++t.games;
        t.last_record = i;
        // Only a record of a level and subject the game has may pick a
        // slot of the tables below, as only such a record is resumed.
        if (!names_a_game_of_skylore(r)) continue;
        // The forward pass keeps overwriting this, so it ends at the player's latest accepted
        // record.
        t.resume_record = i;
        ++t.games_at[slot_of(r)];
        if (r.level >= 1) {
            const std::size_t l = std::size_t(r.level - 1);
            // The first score at a level becomes its best even when it is lower than the zero the
            // array starts with.
            if (!t.played[l] || r.score > t.best[l]) t.best[l] = r.score;
            t.played[l] = true;
        } else if (r.level == -1 && r.score > t.best_iq) {
            t.best_iq = r.score;
        }
    }

    // The summary's averages need only the last eleven scores at the resume's
    // level and subject: found walking back from the end, which stops as soon
    // as every player has theirs (for most histories, long before the start).
    std::size_t wanting = 0;
    for (Tally& t : tallies) {
        if (t.resume_record == SIZE_MAX) continue;
        // The count is capped at eleven. A player with 4 games at the resume slot wants 4 and
        // stops being searched after 4 are found.
        t.last_scores_wanted = std::min(t.games_at[slot_of(records[t.resume_record])], 11);
        ++wanting;
    }
    // The loop walks from the last record down to the first and stops as soon as no player still
    // wants scores.
    for (std::size_t i = records.size(); i-- > 0 && wanting > 0;) {
        const ScoreRecord& r = records[i];
        const int player = numbering.number_of(r.player_name);
        if (player < 0) continue;
        Tally& t = tallies[std::size_t(player)];
        // The resume record is the player's newest record in its slot, so the first score found is
        // the resume game's.
        if (t.last_scores_found == t.last_scores_wanted || !names_a_game_of_skylore(r) ||
            slot_of(r) != slot_of(records[t.resume_record]))
            continue;
        t.last_scores[std::size_t(t.last_scores_found++)] = r.score;
        if (t.last_scores_found == t.last_scores_wanted) --wanting;
    }

    table.rows.reserve(tallies.size());
    for (std::size_t p = 0; p < tallies.size(); ++p) {
        const Tally& t = tallies[p];
        PlayerRow& row = table.rows.emplace_back();
        // Row numbers are 1-based, so the first tally becomes player 1.
        row.number = int(p) + 1;
        row.name = numbering.names()[p];
        row.games = t.games;
        row.first_date = records[t.first_record].game_date;
        row.last_date = records[t.last_record].game_date;
        for (std::size_t l = 0; l < 7; ++l)
            if (t.played[l]) row.best_at_level[l] = t.best[l];
        if (t.best_iq != INT_MIN) row.best_iq = t.best_iq;
        // A player without a resume point keeps an empty resume, default averages and no rank or
        // promotion.
        if (t.resume_record == SIZE_MAX) continue;
        const ScoreRecord& last = records[t.resume_record];
        row.resume = ResumePoint{last.level, last.subject};
        row.games_at_resume = t.games_at[slot_of(last)];
        std::array<int, 11> scores{};  // oldest first
        const int n = t.last_scores_found;
        // The scores are reversed to oldest first. For n = 3, found [s9, s8, s7] becomes [s7, s8,
        // s9]; the span covers only those n.
        for (int k = 0; k < n; ++k) scores[std::size_t(k)] = t.last_scores[std::size_t(n - 1 - k)];
        row.averages = recent_averages(std::span<const int>(scores.data(), std::size_t(n)));
        const RankTable rank_table = rank_table_for_level(last.level);
        row.rank = rank_index_of(row.averages.recent, rank_table);
        row.promotion = promotion_of(row.averages, rank_table);
    }
    return table;
}

std::string level_name(int level) {
    if (level == -1) return "IQ test";
    if (level == 0) return "Study level";
    // Any other level, including one beyond 7, becomes "Level n".
    return "Level " + std::to_string(level);
}

std::string subject_name(int subject) {
    // A subject outside the titles list is shown by its number.
    if (subject >= 0 && subject < int(subject_titles.size())) return subject_titles[std::size_t(subject)];
    return "Subject " + std::to_string(subject);
}

namespace {

std::string shown_date(const std::string& date) {
    const auto day = day_of_game_date(date);
    // A date that day_of_game_date can read is shown in ISO form; any other date is shown as
    // written.
    return day ? iso_date(*day) : date;
}

long long date_order(const std::string& date) {
    const auto day = day_of_game_date(date);
    return day ? *day : lowest;
}

std::string number_text(const std::optional<int>& n) { return n ? std::to_string(*n) : ""; }

}  // namespace

std::string column_title(Column c) {
    switch (c) {
        case Column::number: return "No.";
        case Column::player: return "Player";
        case Column::games: return "Games";
        case Column::first_played: return "First played";
        case Column::last_played: return "Last played";
        case Column::level: return "Level now";
        case Column::subject: return "Subject now";
        case Column::best_iq: return "IQ";
        case Column::recent_average: return "Recent average";
        case Column::rank: return "Rank";
        case Column::promoted: return "Promoted";
        // best_1 to best_7 map to "L1" to "L7", so best_3 gives "L3".
        default: return "L" + std::to_string(int(c) - int(Column::best_1) + 1);
    }
}

std::string column_description(Column c) {
    switch (c) {
        case Column::number: return "Order in which the player first appears in the score history";
        case Column::player: return "Player's name as signed in";
        case Column::games: return "Finished games and IQ tests";
        case Column::first_played: return "Date of the player's first recorded game";
        case Column::last_played: return "Date of the player's last recorded game";
        case Column::level: return "Level the player goes on with when signing in again";
        case Column::subject: return "Subject the player goes on with when signing in again";
        case Column::best_iq: return "Best IQ test result";
        case Column::recent_average:
            return "Average of the last ten games (or fewer) at the current level and subject, as the score "
                   "summary shows it";
        case Column::rank: return "Rank of that average";
        case Column::promoted: return "Whether the last game earned a promotion, and to which rank";
        default: return "Best score at level " + std::to_string(int(c) - int(Column::best_1) + 1);
    }
}

std::string cell_text(const PlayerRow& row, Column c) {
    switch (c) {
        case Column::number: return std::to_string(row.number);
        case Column::player: return row.name;
        case Column::games: return std::to_string(row.games);
        case Column::first_played: return shown_date(row.first_date);
        case Column::last_played: return shown_date(row.last_date);
        case Column::level: return row.resume ? level_name(row.resume->level) : "";
        case Column::subject: return row.resume ? subject_name(row.resume->subject) : "";
        case Column::best_iq: return number_text(row.best_iq);
        // The recent average is shown only for players with a resume point; the others get an
        // empty cell.
        case Column::recent_average: return row.resume ? std::to_string(row.averages.recent) : "";
        case Column::rank: return row.rank ? row.rank->name : "";
        case Column::promoted: return row.promotion ? "Yes, to " + row.promotion->new_rank : "";
        default: return number_text(row.best_at_level[std::size_t(int(c) - int(Column::best_1))]);
    }
}

std::optional<long long> cell_order(const PlayerRow& row, Column c) {
    const auto number = [](const std::optional<int>& n) { return n ? *n : lowest; };
    switch (c) {
        case Column::number: return row.number;
        case Column::player: return std::nullopt;
        case Column::games: return row.games;
        case Column::first_played: return date_order(row.first_date);
        case Column::last_played: return date_order(row.last_date);
        case Column::level: return row.resume ? row.resume->level : lowest;
        case Column::subject: return row.resume ? row.resume->subject : lowest;
        case Column::best_iq: return number(row.best_iq);
        case Column::recent_average: return row.resume ? row.averages.recent : lowest;
        case Column::rank: return row.rank ? row.rank->index : lowest;
        // Promoted rows sort above rows without a promotion.
        case Column::promoted: return row.promotion ? 1 : 0;
        default: return number(row.best_at_level[std::size_t(int(c) - int(Column::best_1))]);
    }
}

std::string csv_field(std::string_view text) {
    // Text without a comma, quote or line break is returned as it is. Otherwise it is wrapped in
    // quotes and each quote is doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char ch : text) {
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + "\"";
}

namespace {

// A spreadsheet reads "L1" as a cell address; the export's header says it whole.
std::string export_title(Column c) {
    if (c >= Column::best_1 && c <= Column::best_7)
        return "Best level " + std::to_string(int(c) - int(Column::best_1) + 1);
    if (c == Column::best_iq) return "Best IQ test";
    if (c == Column::recent_average) return "Recent average";
    return column_title(c);
}

}  // namespace

std::string class_table_csv(const ClassTable& table, std::span<const std::size_t> rows) {
    std::string csv;
    // The first line is the header, with a comma before every field except the first.
    for (int c = 0; c < column_count; ++c) csv += (c ? "," : "") + csv_field(export_title(Column(c)));
    csv += "\r\n";
    // rows holds indices into table.rows, written in the order given; each index must be below
    // table.rows.size().
    for (const std::size_t i : rows) {
        const PlayerRow& row = table.rows[i];
        for (int c = 0; c < column_count; ++c) csv += (c ? "," : "") + csv_field(cell_text(row, Column(c)));
        csv += "\r\n";
    }
    return csv;
}

std::string player_summary(const PlayerRow& row) {
    std::string text = count_of(std::size_t(row.games), "game", "games");
    const std::string first = shown_date(row.first_date), last = shown_date(row.last_date);
    // A player whose first and last dates match reads ", on <date>."; otherwise the summary gives
    // the range.
    text += first == last ? ", on " + first + "." : ", from " + first + " to " + last + ".";
    if (row.resume) {
        text += " Now at " + level_name(row.resume->level) + ", " + subject_name(row.resume->subject) +
                ": recent average " + std::to_string(row.averages.recent) + " (" + row.rank->name + ") over " +
                count_of(std::size_t(std::min(row.games_at_resume, 10)), "game", "games") + ".";
        if (row.promotion)
            text += " The last game earned a promotion from " + row.promotion->old_rank + " to " +
                    row.promotion->new_rank + ".";
    }
    std::string best;
    for (std::size_t l = 0; l < 7; ++l)
        if (row.best_at_level[l])
            best += (best.empty() ? "" : ", ") + std::string("level ") + std::to_string(l + 1) + " " +
                    std::to_string(*row.best_at_level[l]);
    if (row.best_iq) best += (best.empty() ? "" : ", ") + std::string("IQ test ") + std::to_string(*row.best_iq);
    if (!best.empty()) text += " Best: " + best + ".";
    return text;
}

std::string class_table_print_text(const ClassTable& table, std::span<const std::size_t> rows) {
    std::size_t games = 0;
    // The totals count every player in the table, not only the rows given; a note says when only
    // some are shown.
    for (const PlayerRow& row : table.rows) games += std::size_t(row.games);
    std::string text = count_of(table.rows.size(), "player", "players") + ", " + count_of(games, "game", "games") + ".";
    if (rows.size() != table.rows.size()) text += " " + std::to_string(rows.size()) + " of them shown here.";
    if (table.damaged_lines > 0)
        text += " " + count_of(std::size_t(table.damaged_lines), "damaged line", "damaged lines") +
                " of the file skipped, as the game skips them.";
    text += "\r\n";
    for (const std::size_t i : rows) {
        const PlayerRow& row = table.rows[i];
        text += "\r\n" + std::to_string(row.number) + ". " + row.name + ": " + player_summary(row) + "\r\n";
    }
    return text;
}

}  // namespace skylore::progress
