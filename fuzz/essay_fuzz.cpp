// Feeds arbitrary bytes to the essay cutter, then locates every paragraph and
// sentence number a clue line can carry (and a few beyond) and checks that the
// bold range is exactly that sentence and never leaves its paragraph.
#include "content/essay.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace skylore;

namespace {

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "essay_fuzz: %s\n", what);
    std::abort();
}

bool in(int value, int low, int high) { return value >= low && value <= high; }

void check_paragraphs(const EssayText& essay) {
    require(in(essay.paragraph_count, 1, max_paragraphs), "paragraph count out of 1..20");
    std::string joined = essay.paragraphs[1];
    for (int p = 2; p <= essay.paragraph_count; ++p) joined += "\r\n\r\n" + essay.paragraphs[p];
    require(essay.display_text == joined, "display text is not the paragraphs joined by empty lines");
    for (int p = 1; p <= max_paragraphs; ++p) {
        const std::string& text = essay.paragraphs[p];
        require(text.find_first_of("\r\n") == std::string::npos, "a line break kept in a paragraph");
        require(p <= essay.paragraph_count || text.empty(), "text beyond the last paragraph");
    }
}

void check_sentences(const std::string& paragraph, const Sentences& sentences) {
    require(in(sentences.count, 1, max_sentences), "sentence count out of 1..20");
    std::string joined;
    for (int s = 1; s <= max_sentences; ++s) {
        require(s <= sentences.count || sentences.text[s].empty(), "text beyond the last sentence");
        joined += sentences.text[s];
    }
    // Every character but the paragraph's last (of however many bytes: the
    // byte that starts it and what follows) belongs to exactly one sentence.
    std::size_t last = paragraph.size();
    if (last > 0) --last;
    while (last > 0 && (static_cast<unsigned char>(paragraph[last]) & 0xC0) == 0x80) --last;
    const std::string expected = paragraph.substr(0, last);
    require(joined == expected, "sentences do not cover the paragraph");
}

// `sentences` is paragraph a cut into sentences (unused when a is out of 1..20).
void check_range(const EssayText& essay, const Sentences& sentences, int a, int b) {
    const ClueRange range = clue_range(essay, a, b);
    const std::string_view shown = range_text(essay, range);
    const std::size_t size = essay.display_text.size();
    require(range.start >= 0 && range.length >= 0 && range.paragraph_start >= 0, "negative range");
    require(std::size_t(range.start) + std::size_t(range.length) <= size, "range beyond the display text");
    require(shown.size() == std::size_t(range.length), "range text shorter than the range");
    if (!in(a, 1, max_paragraphs)) {
        require(range == ClueRange{}, "a paragraph number out of 1..20 gave a range");
        return;
    }
    if (in(b, 1, sentences.count))
        require(shown == sentences.text[b], "the range is not the sentence it names");
    else
        require(range.length == 0, "a missing sentence gave a range");
    if (a > 1 && a <= essay.paragraph_count) {
        require(range.paragraph_start <= range.start, "a range that starts before its paragraph");
        const std::string_view from_start = std::string_view(essay.display_text).substr(std::size_t(range.paragraph_start));
        require(from_start.substr(0, essay.paragraphs[a].size()) == essay.paragraphs[a],
                "the paragraph does not start where the range says");
    } else {
        require(range.paragraph_start == 0, "paragraph start set for the first or a missing paragraph");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const EssayText essay = parse_essay(std::string(reinterpret_cast<const char*>(data), size));
    require(essay.raw_text.size() == size, "raw text is not the whole file");
    check_paragraphs(essay);
    for (int a = -1; a <= max_paragraphs + 2; ++a) {
        Sentences sentences;
        if (in(a, 1, max_paragraphs)) {
            sentences = split_sentences(essay.paragraphs[a]);
            check_sentences(essay.paragraphs[a], sentences);
        }
        // Past count + 1 every sentence number takes the same path, so the
        // sweep stops there to keep the fuzzer fast; 99 is the largest number
        // a clue line can carry.
        for (int b = -1; b <= sentences.count + 1; ++b) check_range(essay, sentences, a, b);
        check_range(essay, sentences, a, 99);
    }
    check_range(essay, Sentences{}, 99, 1);
    return 0;
}
