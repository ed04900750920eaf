#pragma once
#include <array>
#include <string>
#include <string_view>

namespace skylore {

constexpr int max_paragraphs = 20;
constexpr int max_sentences = 20;

// An essay cut into paragraphs. Slots count from 1; slot 0 is unused.
struct EssayText {
    std::string raw_text;
    std::array<std::string, max_paragraphs + 1> paragraphs;
    int paragraph_count = 1;
    std::string display_text;  // paragraphs joined by CR LF CR LF
};

struct Sentences {
    std::array<std::string, max_sentences + 1> text;
    int count = 1;
};

// Where one clue stands in `display_text`. Offsets count the bytes of the
// UTF-8 text, CR and LF apart, so that callers may add the sizes of strings
// to them; the essay box turns them into positions of its document.
struct ClueRange {
    int start = 0;
    int length = 0;
    int paragraph_start = 0;
    bool operator==(const ClueRange&) const = default;
};

// The essay file of object n: "a<n>.txt" inside `directory` (the working
// directory when empty).
std::string essay_file_name(int n);

// Cuts an essay's bytes into paragraphs. A paragraph ends at an empty line,
// but only once it holds more than 15 characters (letters, not bytes), so a
// short heading joins the paragraph after it. Text beyond the 20th paragraph stays in the 20th.
EssayText parse_essay(std::string raw);

// Reads and cuts the essay of object n, UTF-8 text; throws DataFileError
// when it is missing or not UTF-8.
EssayText load_essay(int n, const std::string& directory = "");

// Cuts a paragraph into sentences: a sentence ends at "." or "?" followed by a
// blank, once it holds more than 15 characters. The blank starts the next
// sentence and the paragraph's last character belongs to no sentence.
// Sentences beyond the 20th stay in the 20th.
Sentences split_sentences(std::string_view paragraph);

// The range of sentence b of paragraph a; empty when either does not exist.
ClueRange clue_range(const EssayText& essay, int a, int b);

// The range's characters in `display_text` (empty when out of range).
std::string_view range_text(const EssayText& essay, const ClueRange& range);

}  // namespace skylore
