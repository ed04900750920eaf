#include "scores/score_history.h"

#include "content/data_file_error.h"
#include "content/field_reader.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_set>

namespace skylore {

namespace {

bool parse_int16(std::string_view text, int& value) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && ptr == last && value >= -32768 && value <= 32767;
}

bool valid_date(std::string_view date) {
    if (date.size() != 10 || date[2] != '-' || date[5] != '-') return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (date[i] < '0' || date[i] > '9') return false;
    return true;
}

std::string describe_errno() { return std::strerror(errno); }

}  // namespace

std::string format_score_line(const ScoreRecord& r) {
    return "\"" + r.player_name + "\",\"" + r.game_date + "\"," + std::to_string(r.level) + "," +
           std::to_string(r.subject) + "," + std::to_string(r.score) + "\r\n";
}

std::optional<ScoreRecord> parse_score_line(std::string_view line) {
    FieldReader reader(line);
    ScoreRecord r;
    r.player_name = reader.next_field();
    if (!reader.was_quoted() || reader.ended_line()) return std::nullopt;
    r.game_date = reader.next_field();
    if (!reader.was_quoted() || reader.ended_line() || !valid_date(r.game_date)) return std::nullopt;
    int* numbers[] = {&r.level, &r.subject, &r.score};
    for (int i = 0; i < 3; ++i) {
        const std::string field = reader.next_field();
        if (reader.was_quoted() || !parse_int16(field, *numbers[i])) return std::nullopt;
        if (reader.ended_line() != (i == 2)) return std::nullopt;
    }
    if (r.level < -1 || r.level > 7 || r.subject < 0 || r.subject > 5) return std::nullopt;
    return r;
}

bool name_fits_score_file(std::string_view name) {
    for (unsigned char c : name)
        if (c == '"' || c < 0x20 || c == 0x7f) return false;
    return true;
}

void ensure_score_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw DataFileError(path, "the score file cannot be created: " + describe_errno());
    ::close(fd);
}

void append_score(const std::string& path, const ScoreRecord& record) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw DataFileError(path, "the score cannot be saved: " + describe_errno());
    std::string line = format_score_line(record);
    // A crash in the middle of an earlier append may have left a line without
    // its end; finish it so that this record starts on a line of its own.
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size > 0) {
        char last = '\n';
        if (::pread(fd, &last, 1, size - 1) == 1 && last != '\n') line = "\r\n" + line;
    }
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            const std::string why = describe_errno();
            ::close(fd);
            throw DataFileError(path, "the score cannot be saved: " + why);
        }
        data += written;
        left -= std::size_t(written);
    }
    const bool synced = ::fsync(fd) == 0;
    const std::string why = synced ? "" : describe_errno();
    if (::close(fd) != 0 || !synced)
        throw DataFileError(path, "the score may not have been saved: " + why);
}

ScoreHistory parse_scores(std::string_view bytes) {
    ScoreHistory history;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) {
            // The last line has no line end: an append was cut short.
            ++history.damaged_lines;
            break;
        }
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (auto record = parse_score_line(line))
            history.records.push_back(std::move(*record));
        else
            ++history.damaged_lines;
    }
    return history;
}

ScoreHistory read_scores(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        if (errno == ENOENT) return {};
        throw DataFileError(path, "the score file cannot be read: " + describe_errno());
    }
    std::string bytes;
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) throw DataFileError(path, "the score file cannot be read");
    return parse_scores(bytes);
}

std::vector<std::string> known_player_names(const std::vector<ScoreRecord>& records) {
    std::vector<std::string> names;
    std::unordered_set<std::string_view> seen;
    for (const ScoreRecord& r : records) {
        if (r.player_name.empty()) continue;
        if (seen.insert(r.player_name).second) names.push_back(r.player_name);
    }
    return names;
}

}  // namespace skylore
