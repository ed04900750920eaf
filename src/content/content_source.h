#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/content_database.h"
#include "content/essay.h"

// The authoring side of the content: one source file per object holds its
// name, its essay with the clue sentences marked [like this], and its zany
// lines. The generator numbers every clue by the game's own sentence cutting,
// and the checker proves the generated files.
namespace skylore {

struct SourceClue {
    std::string text;  // the sentence as the player reads it
    int paragraph = 0;
    int sentence = 0;
    int line = 0;  // the source line, for messages
    // Other objects this clue names on purpose, as context no player could
    // take for the answer: written {mentions: Sun | Earth} right after the clue.
    std::vector<std::string> mentions;
};

struct ObjectSource {
    int number = 0;
    std::string file;
    std::string name;
    std::vector<std::string> avoid;
    std::string zany_question;
    std::string zany_answer;
    std::string alt;  // the picture described for a screen reader
    std::vector<std::string> paragraphs;  // clue marks removed
    std::vector<SourceClue> clues;
};

struct Problem {
    std::string file;
    int line = 0;  // 0 when the problem is not tied to one line
    std::string text;
    std::string to_string() const;
};

// Reads one source file; problems with its form are added to `problems`.
ObjectSource parse_object_source(const std::string& text, const std::string& file, int number,
                                 std::vector<Problem>& problems);

// The essay file's bytes: paragraphs separated by an empty line, CR LF.
std::string essay_bytes(const ObjectSource& source);

// Numbers every clue by its paragraph and sentence in the generated essay.
void number_clues(ObjectSource& source, std::vector<Problem>& problems);

// The lines of the content file for these objects, CR LF, ending with the
// empty line the loader needs.
std::string content_file_bytes(const std::vector<ObjectSource>& sources);

// What only the source knows about one clue.
struct ClueNotes {
    int line = 0;  // 0 when the clue was read from the generated files
    std::vector<std::string> mentions;
};

// One object as the game sees it, with the words its clues must not hold.
struct ObjectContent {
    int number = 0;
    std::string name;
    std::vector<Clue> clues;
    std::vector<ClueNotes> notes;  // one per clue when the source is known, else empty
    EssayText essay;
    std::vector<std::string> avoid;
    std::string alt;
    std::string essay_file;
    std::string content_file;
};

// The rules every essay and clue keeps: essay limits, each clue's bold range
// equal to its sentence, clue length, no clue naming its object, no clue
// repeated (`seen_clues` carries the clues of the objects checked before).
void check_object(const ObjectContent& object, std::map<std::string, std::string>& seen_clues,
                  std::vector<Problem>& problems);

// The rules that look across objects, because a board of the Everything
// subject can deal any two objects side by side: a clue must not hold another
// object's name or one of that object's avoid words, unless the clue's notes
// mention that object (reviewed as context no player could take for the
// answer), and two clues of different objects must not share more than half
// of the shorter one's content words.
void check_across_objects(const std::vector<ObjectContent>& objects, std::vector<Problem>& problems);

// The content words of a clue, as the likeness rule compares them: lower case,
// a plural's final s dropped, small words that say nothing and the phrases in
// `names` (whole words) left out.
std::set<std::string> content_words(std::string text, const std::vector<std::string>& names = {});

// Each picture's description for a screen reader: at most 80 characters of
// plain text, never naming its object or an avoid word (the player must find
// the name by looking). Missing descriptions are problems once any object has
// one, so the texts can be written in one go.
constexpr std::size_t max_alt_length = 80;
void check_alt_texts(const std::vector<ObjectContent>& objects, std::vector<Problem>& problems);

// The same rules over the generated files, read with the game's own loader.
// `sources` (indexed by object number, empty when the sources are not given)
// adds the avoid words and the clue notes, and proves the data is generated
// from those sources.
void check_loaded_content(const ContentDatabase& db, const std::string& data_dir,
                          const std::vector<ObjectSource>& sources, std::vector<Problem>& problems);

// The object as the generator will write it, for checking before writing.
ObjectContent object_content_of(const ObjectSource& source);

// Whether `text` holds `word` (case-insensitive) as whole words.
bool contains_words(const std::string& text, const std::string& word);

}  // namespace skylore
