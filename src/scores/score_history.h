#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skylore {

constexpr const char* score_file_name = "skylore.txt";

// One finished game: one line of the score history file.
struct ScoreRecord {
    std::string player_name;
    std::string game_date;  // MM-DD-YYYY
    int level = 0;          // 1..7, or -1 for the IQ test
    int subject = 0;        // 0 Everything, 1..5
    int score = 0;
    bool operator==(const ScoreRecord&) const = default;
};

// "name","date",level,subject,score followed by CR LF.
std::string format_score_line(const ScoreRecord& record);

// One line without its line end; nothing when the line is damaged.
std::optional<ScoreRecord> parse_score_line(std::string_view line);

// Whether a name can be stored in the file and read back as it is: no double
// quote, no line break and no other control character.
bool name_fits_score_file(std::string_view name);

// Appends one record and flushes it to the disk before returning. A line left
// unfinished by an earlier crash is closed first, so the new record stays
// readable. Throws DataFileError when the file cannot be written.
void append_score(const std::string& path, const ScoreRecord& record);

// Creates the file empty when it does not exist (never changes it otherwise).
void ensure_score_file(const std::string& path);

struct ScoreHistory {
    std::vector<ScoreRecord> records;  // in file order
    int damaged_lines = 0;             // lines skipped as unreadable
};

// Reads every record; damaged or unfinished lines are skipped and counted.
// A missing file reads as empty.
ScoreHistory read_scores(const std::string& path);
ScoreHistory parse_scores(std::string_view bytes);

// Distinct player names in order of first appearance, compared exactly.
std::vector<std::string> known_player_names(const std::vector<ScoreRecord>& records);

}  // namespace skylore
