#pragma once
#include <map>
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
};

struct ObjectSource {
    int number = 0;
    std::string file;
    std::string name;
    std::vector<std::string> avoid;
    std::string zany_question;
    std::string zany_answer;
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

// One object as the game sees it, with the words its clues must not hold.
struct ObjectContent {
    int number = 0;
    std::string name;
    std::vector<Clue> clues;
    EssayText essay;
    std::vector<std::string> avoid;
    std::string essay_file;
    std::string content_file;
};

// The rules every essay and clue keeps: essay limits, each clue's bold range
// equal to its sentence, clue length, no clue naming its object, no clue
// repeated (`seen_clues` carries the clues of the objects checked before).
void check_object(const ObjectContent& object, std::map<std::string, std::string>& seen_clues,
                  std::vector<Problem>& problems);

// The same rules over the generated files, read with the game's own loader.
void check_loaded_content(const ContentDatabase& db, const std::string& data_dir,
                          const std::vector<std::vector<std::string>>& avoid_words,
                          std::vector<Problem>& problems);

// The object as the generator will write it, for checking before writing.
ObjectContent object_content_of(const ObjectSource& source);

// Whether `text` holds `word` (case-insensitive) as whole words.
bool contains_words(const std::string& text, const std::string& word);

}  // namespace skylore
