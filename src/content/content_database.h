#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace skylore {

constexpr int max_objects = 60;         // object slots 1..60
constexpr int max_clue_lines = 30;      // clue lines per object, zany lines included
constexpr int max_total_clue_lines = 1000;
constexpr int objects_in_game = 38;
constexpr int subjects_in_game = 5;
constexpr const char* content_file_name = "solar4z_numb.txt";

struct Clue {
    std::string text;
    int paragraph = 0;
    int sentence = 0;
};

// The content tables, indexed by object number (slot 0 unused) and clue number.
struct ContentDatabase {
    int object_total = 0;
    int subject_total = 0;
    std::array<std::string, max_objects + 1> object_name;
    std::array<int, max_objects + 1> object_subject{};
    std::array<int, 8> subject_size{};
    std::array<int, max_objects + 1> clue_count{};
    std::array<std::array<Clue, max_clue_lines + 1>, max_objects + 1> clues;
    std::array<std::string, max_objects + 1> zany_question;
    std::array<std::string, max_objects + 1> zany_answer;
    // What each object's picture shows, in words that do not name the object,
    // for a screen reader (read from the picture-description file).
    std::array<std::string, max_objects + 1> picture_description;
    int objects_in_file = 0;

    const std::string& clue_text(int c, int n) const { return clues.at(n).at(c).text; }
    int clue_paragraph(int c, int n) const { return clues.at(n).at(c).paragraph; }
    int clue_sentence(int c, int n) const { return clues.at(n).at(c).sentence; }
};

// The subject of every object, 1..38, in the order the content file lists them.
extern const std::array<int, objects_in_game + 1> fixed_object_subject;
// Window-title caption of each subject, 0 (Everything) to 5.
extern const std::array<const char*, 6> subject_titles;
// The Subject menu's entries, 0 to 5.
extern const std::array<const char*, 6> subject_menu_captions;

// Sets the fixed subject tables, object and subject totals.
void set_fixed_tables(ContentDatabase& db);

// Reads the content file's bytes, UTF-8 text. `file_name` only names the
// file in error messages. `done_reading` runs between reading the lines and splitting off
// the zany lines. Throws DataFileError when the file breaks the table limits.
void parse_content(ContentDatabase& db, std::string_view bytes, const std::string& file_name,
                   const std::function<void()>& done_reading = {});

// Opens and parses the content file.
void load_content(ContentDatabase& db, const std::string& path,
                  const std::function<void()>& done_reading = {});

}  // namespace skylore
