#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skylore {

class BackgroundWork;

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

// The same, but only the writing is done before returning: the record can be
// read back at once, and its flush to the disk (and the error, should that
// fail) is left to `background`.
void append_score(const std::string& path, const ScoreRecord& record, BackgroundWork& background);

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

// Numbers the players of a history as the list of known players orders them:
// 0 for the first name seen, names compared exactly, a record without a name
// belonging to no player. A long history holds few players: an open table of
// the names seen so far (their hashes beside their numbers, their copies in
// one small list, all of it staying in the cache while the records stream
// past) keeps a scan of the records close to the speed of walking them.
class PlayerNumbering {
public:
    // The name's number, a new one for a name not seen before; -1 for "".
    int number_of(std::string_view name);
    // Every name numbered so far, by number.
    const std::vector<std::string>& names() const { return names_; }
    std::vector<std::string> take_names() { return std::move(names_); }

private:
    struct Slot {
        std::uint64_t hash = 0;
        int number = -1;  // -1: free
    };
    std::vector<Slot> slots_ = std::vector<Slot>(256);
    std::vector<std::string> names_;
};

// Whether a record names a level (-1 to 7) and a subject (0 to 5) the game
// has. The reader keeps other records; whatever picks a screen or a title by
// a record's level or subject passes them over.
bool names_a_game_of_skylore(const ScoreRecord& record);

struct ResumePoint {
    int level = 0;
    int subject = 0;
    bool operator==(const ResumePoint&) const = default;
};

// Where a returning player goes on: the level and subject of the player's
// last record (name compared exactly) that names a game of Skylore; nothing
// when there is no such record.
std::optional<ResumePoint> resume_point(const std::vector<ScoreRecord>& records, std::string_view player_name);

}  // namespace skylore
