// Feeds arbitrary bytes to the score history reader. Whatever it accepts must
// be a record the game could have written: written out again, it reads back
// as the same record (for names the file can hold).
#include "scores/score_history.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace skylore;

namespace {

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "score_fuzz: %s\n", what);
    std::abort();
}

void check_record(const ScoreRecord& r) {
    // Any level, subject and date text is a record; the numbers stay 16-bit.
    for (const int n : {r.level, r.subject, r.score}) require(n >= -32768 && n <= 32767, "a number beyond 16 bits");
}

// Round trip of the records whose name and date the file can hold between
// quotes; returns their lines.
std::string round_trip(const std::vector<ScoreRecord>& records, std::vector<ScoreRecord>& kept) {
    std::string lines;
    for (const ScoreRecord& r : records) {
        check_record(r);
        if (!name_fits_score_file(r.player_name) || !name_fits_score_file(r.game_date)) continue;
        const std::string line = format_score_line(r);
        require(line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0, "a line without CR LF");
        const auto back = parse_score_line(std::string_view(line).substr(0, line.size() - 2));
        require(back.has_value() && *back == r, "a written record does not read back the same");
        lines += line;
        kept.push_back(r);
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const ScoreHistory history = parse_scores(bytes);
    // The file reader and the line reader agree line by line: every line that
    // holds anything, the last one with or without its line end, is a record
    // or counted as damaged; a byte-order mark before the first line is no
    // part of it. A leading blank, which the field rules skip, changes
    // nothing (it also steers a line off any shortcut for lines in the
    // written form, so both ways of reading are compared).
    std::vector<ScoreRecord> line_by_line;
    int damaged = 0;
    const std::size_t first = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (std::size_t pos = first; pos < bytes.size();) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const auto record = parse_score_line(line);
        require(record == parse_score_line(" " + std::string(line)), "a leading blank changed a line's reading");
        if (record)
            line_by_line.push_back(*record);
        else
            ++damaged;
    }
    require(history.records == line_by_line, "the file reader and the line reader disagree");
    require(history.damaged_lines == damaged, "damaged lines miscounted");

    std::vector<ScoreRecord> records = history.records;
    const auto single = parse_score_line(bytes);
    require(single == parse_score_line(" " + std::string(bytes)), "a leading blank changed the reading");
    if (single) records.push_back(*single);
    std::vector<ScoreRecord> kept;
    const std::string rewritten = round_trip(records, kept);

    // A whole file written by the game reads back record for record.
    const ScoreHistory again = parse_scores(rewritten);
    require(again.damaged_lines == 0 && again.records == kept, "a written file does not read back the same");

    const std::vector<std::string> names = known_player_names(history.records);
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) require(names[i] != names[j], "a player listed twice");
    return 0;
}
