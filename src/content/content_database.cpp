/*
 * Holds the fixed subject tables and parses the clue content file into a ContentDatabase.
 * parse_content treats fields ending in '$' as object headers and four-digit-prefixed fields as
 * their clue lines. After the optional done_reading callback, it checks the object count and
 * splits each object's last two lines off as its zany question and answer. Those final checks
 * compare against db.object_total, so set_fixed_tables has to run before parsing.
 */
#include "content/content_database.h"

#include "content/data_file_error.h"
#include "content/field_reader.h"

#include <algorithm>
#include <cctype>

namespace skylore {

// Slot 0 is unused; every other entry is an object's subject number. subject_size in
// set_fixed_tables must equal how often each subject appears here, because the six-card deal
// counts an object's position within its subject through this table.
const std::array<int, objects_in_game + 1> fixed_object_subject = {
    0, 5, 2, 2, 2, 1, 5, 1, 1, 5, 5, 5, 1, 1, 1, 1, 1, 1, 5, 5,
    2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4};

const std::array<const char*, 6> subject_titles = {
    "Everything", "The Nine Planets", "Space Objects Smaller Than A Star", "Stellar Objects",
    "Space Objects Larger Than A Star", "Other - Gravity, Space Travel, Eclipses, etc."};

const std::array<const char*, 6> subject_menu_captions = {
    "Everything",
    "The Nine Planets",
    "Space Objects Smaller Than A Star - Meteor, Asteroid, Comet, Satellite, Moon, Planet, UFO",
    "Stellar Objects - Brown Dwarf, White Dwarf, Binary Star, Quasar, Main-sequence Star, "
    "Black Hole, Red Giant, Neutron Star, Supernova",
    "Space Objects Larger Than A Star - Universe, Galaxy, Solar System (General), "
    "Constellation, Milky Way, Nebula",
    "Other - Gravity, Sun, Earth's Atmosphere, Solar System (Ours), Earth's Moon, Eclipse, "
    "Space Travel"};

void set_fixed_tables(ContentDatabase& db) {
    db.subject_size = {0, 9, 7, 9, 6, 7, 0, 0};
    db.subject_total = subjects_in_game;
    db.object_total = objects_in_game;
    for (int n = 1; n <= objects_in_game; ++n) db.object_subject[n] = fixed_object_subject[n];
}

namespace {

// Any non-digit counts as 0, so a malformed prefix gives paragraph or sentence 0 instead of an
// error.
int digit_value(char c) { return (c >= '0' && c <= '9') ? c - '0' : 0; }

std::string object_label(const ContentDatabase& db, int n) {
    // n is still 0 while clue lines come before the first header, and such lines are stored under
    // object 0.
    if (n == 0) return "the lines before the first object";
    return "object " + std::to_string(n) + " (" + db.object_name[n] + ")";
}

}  // namespace

void parse_content(ContentDatabase& db, std::string_view bytes, const std::string& file_name,
                   const std::function<void()>& done_reading) {
    bytes = utf8_text(bytes, file_name);
    if (bytes.empty()) throw DataFileError(file_name, "the file is empty");

    FieldReader reader(bytes);
    int n = 0;
    bool end_reached = false;
    // The bound counts clue lines only. Headers and empty fields are consumed by the inner loop
    // without advancing it.
    for (int line = 0; line < max_total_clue_lines && !end_reached; ++line) {
        std::string field;
        while (true) {
            field = reader.next_field();
            if (reader.at_end()) {  // the field that reaches the end of the file is not used
                // A whole file ends with an empty line; anything else there is
                // what was left of a line when the file was cut.
                if (!field.empty())
                    throw DataFileError(file_name, "the file ends inside " +
                                                       (field.back() == '$' ? "the header line \"" + field + "\""
                                                                            : object_label(db, n)) +
                                                       ": it is cut short, or its last line lacks the empty "
                                                       "line that ends the file");
                end_reached = true;
                break;
            }
            // Empty fields are the blank lines between objects.
            if (field.empty()) continue;
            if (field.back() == '$') {
                // Checking before the increment keeps n within 1..max_objects. Names are stored
                // upper-cased, and the clue count restarts for the new object.
                if (n == max_objects)
                    throw DataFileError(file_name, "more than " + std::to_string(max_objects) +
                                                       " objects");
                ++n;
                std::string name = field.substr(0, field.size() - 1);
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return char(std::toupper(c)); });
                db.object_name[n] = name;
                db.clue_count[n] = 0;
                continue;
            }
            // A clue line needs its two paragraph digits and two sentence digits in front of the
            // text.
            if (field.size() < 4)
                throw DataFileError(file_name, object_label(db, n) + ": the clue line \"" + field +
                                                   "\" is shorter than 4 characters");
            break;
        }
        if (end_reached) break;

        if (db.clue_count[n] == max_clue_lines)
            throw DataFileError(file_name, object_label(db, n) + " has more than " +
                                               std::to_string(max_clue_lines) + " clue lines");
        // Example: "0203Text" gives paragraph 2, sentence 3 and text "Text". The ';' to ',' swap
        // undoes content_file_bytes, which writes commas as ';'.
        const int c = ++db.clue_count[n];
        std::replace(field.begin(), field.end(), ';', ',');
        Clue& clue = db.clues[n][c];
        clue.text = field.substr(4);
        clue.paragraph = 10 * digit_value(field[0]) + digit_value(field[1]);
        clue.sentence = 10 * digit_value(field[2]) + digit_value(field[3]);
    }
    db.objects_in_file = n;

    // The callback runs before any count check, so it is called even for a file that then throws.
    if (done_reading) done_reading();

    if (n < db.object_total)
        throw DataFileError(file_name, "it holds " + std::to_string(n) + " objects, but the game needs " +
                                           std::to_string(db.object_total));
    for (int o = 1; o <= db.object_total; ++o) {
        const int k = db.clue_count[o];
        if (k < 2)
            throw DataFileError(file_name, object_label(db, o) +
                                               " has fewer than 2 clue lines (its zany question and answer)");
        if (k == 2)
            throw DataFileError(file_name, object_label(db, o) +
                                               " has no clues besides its zany question and answer");
        db.zany_question[o] = db.clues[o][k - 1].text;
        db.zany_answer[o] = db.clues[o][k].text;
        db.clue_count[o] = k - 2;
    }
}

void load_content(ContentDatabase& db, const std::string& path, const std::function<void()>& done_reading) {
    parse_content(db, read_whole_file(path), path, done_reading);
}

}  // namespace skylore
