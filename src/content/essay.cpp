/*
 * Cuts an essay's raw bytes into numbered paragraphs, joins them into the display text, and then
 * finds clues inside that text. parse_essay fills an EssayText, and each of its paragraphs can be
 * passed to split_sentences. clue_range adds up the sizes of earlier paragraphs and sentences to
 * get a byte offset into display_text, which range_text and the essay box then read. Paragraph and
 * sentence slots both start at 1 and stop at 20, and the last slot takes in any overflow.
 */
#include "content/essay.h"

#include "content/data_file_error.h"
#include "content/text_encoding.h"

namespace skylore {

std::string essay_file_name(int n) { return "a" + std::to_string(n) + ".txt"; }

namespace {

// A byte that starts a character (rather than continuing one) in UTF-8: the
// rules below count characters, so a letter of two bytes counts once.
bool starts_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

EssayText parse_essay(std::string raw) {
    EssayText essay;
    essay.raw_text = std::move(raw);
    const std::string& text = essay.raw_text;
    int p = 1;
    std::size_t characters = 0;  // in slot p
    // The last two characters (the file's final CR LF) are never looked at.
    for (std::size_t k = 0; k + 2 < text.size(); ++k) {
        const char c = text[k];
        // An empty line shows up as CR, LF, CR. A lone line break is dropped, so the lines of one
        // paragraph join with nothing between them. A break that comes before the paragraph holds
        // 16 characters is dropped as well: "Title\r\n\r\nBody" gives one paragraph, "TitleBody".
        if (c == '\r' && text[k + 2] == '\r') {
            if (characters > 15 && p < max_paragraphs) {
                ++p;
                characters = 0;
            }
        } else if (c != '\r' && c != '\n') {
            essay.paragraphs[p] += c;
            if (starts_character(c)) ++characters;
        }
    }
    essay.paragraph_count = p;
    essay.display_text = essay.paragraphs[1];
    for (int i = 2; i <= p; ++i) essay.display_text += "\r\n\r\n" + essay.paragraphs[i];
    return essay;
}

EssayText load_essay(int n, const std::string& directory) {
    const std::string name = essay_file_name(n);
    const std::string path = directory.empty() ? name : directory + "/" + name;
    const std::string bytes = read_whole_file(path);
    return parse_essay(std::string(utf8_text(bytes, path)));
}

Sentences split_sentences(std::string_view paragraph) {
    Sentences result;
    int s = 1;
    std::size_t characters = 0;  // in slot s
    // The paragraph's last character, of however many bytes, is in no slot.
    std::size_t last = paragraph.size();
    if (last > 0) {
        --last;
        while (last > 0 && !starts_character(paragraph[last])) --last;
    }
    for (std::size_t k = 0; k < last; ++k) {
        const char c = paragraph[k];
        const char d = paragraph[k + 1];
        result.text[s] += c;
        if (starts_character(c)) ++characters;
        if (d == ' ' && characters > 15 && (c == '.' || c == '?') && s < max_sentences) {
            ++s;
            characters = 0;
        }
    }
    result.count = s;
    return result;
}

ClueRange clue_range(const EssayText& essay, int a, int b) {
    ClueRange range;
    if (a < 1 || a > max_paragraphs) return range;
    const Sentences sentences = split_sentences(essay.paragraphs[a]);
    int offset = 0;
    for (int i = 1; i <= sentences.count; ++i) {
        if (i == b) {
            range.length = int(sentences.text[i].size());
            break;
        }
        offset += int(sentences.text[i].size());
    }
    if (a > 1 && a <= essay.paragraph_count) {
        int before = 0;
        for (int i = 1; i < a; ++i) before += int(essay.paragraphs[i].size());
        // In display_text each earlier paragraph is followed by four separator bytes. With
        // paragraphs of 30 and 40 bytes, paragraph 3 starts at 30 + 40 + 8 = 78. When a is beyond
        // paragraph_count, the start stays 0.
        range.paragraph_start = before + 4 * (a - 1);
    }
    range.start = range.paragraph_start + offset;
    return range;
}

std::string_view range_text(const EssayText& essay, const ClueRange& range) {
    const std::string_view text = essay.display_text;
    // A start past the end gives an empty view, and substr trims a length that runs over the end.
    if (range.start < 0 || std::size_t(range.start) > text.size()) return {};
    return text.substr(std::size_t(range.start), std::size_t(range.length));
}

}  // namespace skylore
