#include "scores/score_history.h"

#include "content/data_file_error.h"
#include "content/field_reader.h"
#include "shell/services.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skylore {

namespace {

bool parse_int16(std::string_view text, int& value) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && ptr == last && value >= -32768 && value <= 32767;
}

// The date as the game writes it. Only the shortcut for such lines needs
// it: no reader uses the date, so any other text there is read as it is.
bool written_date(std::string_view date) {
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
    if (reader.ended_line()) return std::nullopt;
    int* numbers[] = {&r.level, &r.subject, &r.score};
    for (int i = 0; i < 3; ++i) {
        const std::string field = reader.next_field();
        if (reader.was_quoted() || !parse_int16(field, *numbers[i])) return std::nullopt;
        if (reader.ended_line() != (i == 2)) return std::nullopt;
    }
    // Whatever follows the score (after a stray carriage return) is damage.
    if (!reader.at_end()) return std::nullopt;
    // A level or subject the game does not have is still a record: it is
    // kept, and passed over only where it would pick a screen or a title.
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

namespace {

// A score that cannot be saved is told with its cause and what to do about it.
constexpr const char* not_saved = "this game's score cannot be saved";

// Only a regular file keeps the records (a named pipe or a device would take
// them and keep nothing).
void refuse_unless_regular(int fd, const std::string& path) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISREG(info.st_mode)) return;
    ::close(fd);
    throw not_a_regular_score_file(path, info.st_mode);
}

// Writes the record's line and returns the file, still open.
int write_score_line(const std::string& path, const ScoreRecord& record) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) throw score_file_error(path, not_saved, errno);
    refuse_unless_regular(fd, path);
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
            const int why = errno;
            ::close(fd);
            throw score_file_error(path, not_saved, why);
        }
        data += written;
        left -= std::size_t(written);
    }
    return fd;
}

// Flushes the written line to the disk and closes the file.
void finish_score_line(int fd, const std::string& path) {
    int why = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && why == 0) why = errno;
    if (why != 0) throw score_file_error(path, "this game's score may not have been saved", why);
}

}  // namespace

void append_score(const std::string& path, const ScoreRecord& record) {
    finish_score_line(write_score_line(path, record), path);
}

void append_score(const std::string& path, const ScoreRecord& record, BackgroundWork& background) {
    const int fd = write_score_line(path, record);
    background.run([fd, path] { finish_score_line(fd, path); });
}

namespace {

// The shortest line a record can take: "","MM-DD-YYYY",0,0,0 and its line
// end. The file's size over this bounds the number of records.
constexpr std::size_t shortest_record_line = 22;

// Room for every record the bytes can hold, taken at once: regrowing a list
// of a million records costs more than reading them, and the room never
// used is never touched.
void reserve_for(ScoreHistory& history, std::size_t bytes) {
    std::vector<ScoreRecord>& records = history.records;
    records.reserve(records.size() + bytes / shortest_record_line);
#ifdef MADV_HUGEPAGE
    // A long history fills tens of megabytes of records in one go. Asking
    // for large pages there spares the system thousands of page faults,
    // which otherwise cost as much as reading the records; only a hint.
    constexpr std::uintptr_t large_page = std::uintptr_t(2) << 20;
    const auto first = reinterpret_cast<std::uintptr_t>(records.data());
    const std::uintptr_t last = first + records.capacity() * sizeof(ScoreRecord);
    const std::uintptr_t from = (first + large_page - 1) & ~(large_page - 1), to = last & ~(large_page - 1);
    if (to > from + 4 * large_page) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

// A whole number as the game writes it: an optional minus and 1 to 9 digits.
bool read_plain_number(const char*& p, const char* end, int& value) {
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    const char* const first = p;
    const char* const stop = end - p > 9 ? p + 9 : end;
    long v = 0;
    while (p < stop && unsigned(*p - '0') < 10) v = v * 10 + (*p++ - '0');
    if (p == first) return false;
    if (negative) v = -v;
    if (v < -32768 || v > 32767) return false;
    value = int(v);
    return true;
}

// Nearly every line of a long history is a record exactly as the game
// writes it: "name","MM-DD-YYYY",level,subject,score and CR LF (or LF).
// Such a line is read here in one pass over its bytes, giving the record
// parse_score_line would. Any other line, damaged ones included, returns
// false and is left to parse_score_line. On success `p` moves past the line.
bool read_written_line(const char*& p, const char* end, ScoreHistory& history) {
    if (p == end || *p != '"') return false;
    const char* const name = p + 1;
    const char* q = static_cast<const char*>(std::memchr(name, '"', std::size_t(end - name)));
    // The closing quote must stand on the same line.
    if (!q || end - q < 16 || std::memchr(name, '\n', std::size_t(q - name))) return false;
    const char* const name_end = q;
    const std::string_view date(q + 3, 10);
    if (q[1] != ',' || q[2] != '"' || q[13] != '"' || q[14] != ',' || !written_date(date)) return false;
    q += 15;
    int level = 0, subject = 0, score = 0;
    if (!read_plain_number(q, end, level) || q == end || *q++ != ',') return false;
    if (!read_plain_number(q, end, subject) || q == end || *q++ != ',') return false;
    if (!read_plain_number(q, end, score)) return false;
    if (q < end && *q == '\r') ++q;
    if (q == end || *q != '\n') return false;
    // Filled in place: short names and the date fit inside their strings.
    ScoreRecord& r = history.records.emplace_back();
    r.player_name.append(name, std::size_t(name_end - name));
    r.game_date.append(date);
    r.level = level;
    r.subject = subject;
    r.score = score;
    p = q + 1;
    return true;
}

// One line without its line end, read into `history`.
void read_line(std::string_view line, ScoreHistory& history) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return;
    if (auto record = parse_score_line(line))
        history.records.push_back(std::move(*record));
    else
        ++history.damaged_lines;
}

// Reads every finished line of `bytes` into `history` and returns where the
// unfinished rest (if any) begins.
std::size_t read_finished_lines(std::string_view bytes, ScoreHistory& history) {
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const char* p = begin;
    while (p < end) {
        if (read_written_line(p, end, history)) continue;
        const char* const line_end = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        if (!line_end) break;
        read_line(std::string_view(p, std::size_t(line_end - p)), history);
        p = line_end + 1;
    }
    return std::size_t(p - begin);
}

// Editors that save text as UTF-8 may put a byte-order mark before the first
// line; it belongs to no record.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}  // namespace

ScoreHistory parse_scores(std::string_view bytes) {
    ScoreHistory history;
    reserve_for(history, bytes.size());
    if (bytes.starts_with(byte_order_mark)) bytes.remove_prefix(byte_order_mark.size());
    // The last line may lack its line end: it is read like any other, so a
    // whole record there counts and an append cut short is damage.
    read_line(bytes.substr(read_finished_lines(bytes, history)), history);
    return history;
}

ScoreHistory read_scores(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        if (errno == ENOENT) return {};
        throw DataFileError(path, "the score file cannot be read: " + describe_errno());
    }
    ScoreHistory history;
    struct stat info {};
    if (::fstat(::fileno(file), &info) == 0 && info.st_size > 0) reserve_for(history, std::size_t(info.st_size));
    // Piece by piece through a buffer that stays in the cache, rather than
    // the whole file copied into memory first; an unfinished line waits at
    // the buffer's front for the rest of its bytes.
    std::string buffer(std::size_t(1) << 18, '\0');
    std::size_t held = 0;
    bool first_bytes = true;
    for (;;) {
        if (held == buffer.size()) buffer.resize(buffer.size() * 2);  // a line longer than the buffer
        const std::size_t got = std::fread(buffer.data() + held, 1, buffer.size() - held, file);
        if (got == 0) break;
        held += got;
        std::size_t used = 0;
        if (first_bytes && held >= byte_order_mark.size()) {
            first_bytes = false;
            if (std::string_view(buffer.data(), held).starts_with(byte_order_mark)) used = byte_order_mark.size();
        }
        used += read_finished_lines(std::string_view(buffer.data() + used, held - used), history);
        std::memmove(buffer.data(), buffer.data() + used, held - used);
        held -= used;
    }
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) throw DataFileError(path, "the score file cannot be read");
    std::string_view rest(buffer.data(), held);
    if (first_bytes && rest.starts_with(byte_order_mark)) rest.remove_prefix(byte_order_mark.size());
    read_line(rest, history);
    return history;
}

namespace {

// A quick hash of a name from its length and its first and last bytes
// (whole names up to 16 bytes). Names that share those still land apart in
// the table below, which compares them in full.
std::uint64_t name_hash(std::string_view name) {
    const std::size_t n = name.size();
    const char* s = name.data();
    std::uint64_t a = 0, b = 0;
    if (n >= 8) {
        std::memcpy(&a, s, 8);
        std::memcpy(&b, s + n - 8, 8);
    } else if (n >= 4) {
        std::uint32_t x, y;
        std::memcpy(&x, s, 4);
        std::memcpy(&y, s + n - 4, 4);
        a = x;
        b = y;
    } else if (n > 0) {
        a = std::uint64_t(std::uint8_t(s[0])) << 16 | std::uint64_t(std::uint8_t(s[n / 2])) << 8 | std::uint8_t(s[n - 1]);
    }
    std::uint64_t h = (a ^ 0x9e3779b97f4a7c15ULL) * 0xff51afd7ed558ccdULL;
    h ^= (b + n) * 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 29);
}

}  // namespace

int PlayerNumbering::number_of(std::string_view name) {
    if (name.empty()) return -1;
    const std::uint64_t hash = name_hash(name);
    std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    for (; slots_[i].number >= 0; i = (i + 1) & mask)
        if (slots_[i].hash == hash && names_[std::size_t(slots_[i].number)] == name) return slots_[i].number;
    const int number = int(names_.size());
    names_.emplace_back(name);
    slots_[i] = {hash, number};
    if (names_.size() * 2 > slots_.size()) {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.number < 0) continue;
            std::size_t j = slot.hash & mask;
            while (slots_[j].number >= 0) j = (j + 1) & mask;
            slots_[j] = slot;
        }
    }
    return number;
}

std::vector<std::string> known_player_names(const std::vector<ScoreRecord>& records) {
    PlayerNumbering numbering;
    for (const ScoreRecord& r : records) numbering.number_of(r.player_name);
    return numbering.take_names();
}

bool names_a_game_of_skylore(const ScoreRecord& r) {
    return r.level >= -1 && r.level <= 7 && r.subject >= 0 && r.subject <= 5;
}

std::optional<ResumePoint> resume_point(const std::vector<ScoreRecord>& records, std::string_view player_name) {
    for (auto r = records.rbegin(); r != records.rend(); ++r)
        if (r->player_name == player_name && names_a_game_of_skylore(*r)) return ResumePoint{r->level, r->subject};
    return std::nullopt;
}

}  // namespace skylore
