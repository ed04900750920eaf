#include "content/content_source.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "content/data_file_error.h"

namespace skylore {

std::string Problem::to_string() const {
    return file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + text;
}

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool is_ascii_text(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
}

// The name as a phrase a clue must not contain: "Solar System (Ours)" gives
// "solar system".
std::string name_phrase(const std::string& name) {
    std::string phrase = name.substr(0, name.find('('));
    return trim(lower(phrase));
}

}  // namespace

bool contains_words(const std::string& text, const std::string& word) {
    const std::string t = lower(text), w = lower(word);
    if (w.empty()) return false;
    for (std::size_t pos = t.find(w); pos != std::string::npos; pos = t.find(w, pos + 1)) {
        const bool starts = pos == 0 || !std::isalnum((unsigned char)t[pos - 1]);
        const std::size_t end = pos + w.size();
        // A plural or possessive still names the thing ("comets", "comet's").
        std::size_t after = end;
        if (after < t.size() && t[after] == 's') ++after;
        else if (after + 1 < t.size() && t[after] == '\'' && t[after + 1] == 's') after += 2;
        const bool ends = end >= t.size() || !std::isalnum((unsigned char)t[end]) || after >= t.size() ||
                          !std::isalnum((unsigned char)t[after]);
        if (starts && ends) return true;
    }
    return false;
}

ObjectSource parse_object_source(const std::string& text, const std::string& file, int number,
                                 std::vector<Problem>& problems) {
    ObjectSource source;
    source.number = number;
    source.file = file;
    std::istringstream in(text);
    std::string line;
    int line_number = 0;
    bool in_essay = false;
    auto problem = [&](const std::string& what) { problems.push_back({file, line_number, what}); };

    while (std::getline(in, line)) {
        ++line_number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!in_essay) {
            if (trim(line).empty()) continue;
            const auto colon = line.find(':');
            if (colon == std::string::npos) {
                problem("expected 'key: value' before the essay");
                continue;
            }
            const std::string key = trim(line.substr(0, colon));
            const std::string value = trim(line.substr(colon + 1));
            if (key == "name") source.name = value;
            else if (key == "avoid") source.avoid.push_back(value);
            else if (key == "zany-question") source.zany_question = value;
            else if (key == "zany-answer") source.zany_answer = value;
            else if (key == "essay") in_essay = true;
            else problem("unknown key '" + key + "'");
            continue;
        }
        const std::string paragraph = trim(line);
        if (paragraph.empty()) continue;
        if (!is_ascii_text(paragraph)) problem("the essay must be plain ASCII text");
        std::string plain;
        std::size_t pos = 0;
        while (pos < paragraph.size()) {
            const auto open = paragraph.find('[', pos);
            if (open == std::string::npos) {
                plain += paragraph.substr(pos);
                break;
            }
            const auto close = paragraph.find(']', open);
            if (close == std::string::npos) {
                problem("a clue mark '[' is never closed");
                plain += paragraph.substr(pos);
                break;
            }
            plain += paragraph.substr(pos, open - pos);
            const std::string clue = paragraph.substr(open + 1, close - open - 1);
            if (clue.find('[') != std::string::npos) problem("clue marks are nested");
            source.clues.push_back({clue, int(source.paragraphs.size()) + 1, 0});
            plain += clue;
            pos = close + 1;
        }
        if (plain.find(']') != std::string::npos) problem("a ']' without its '['");
        source.paragraphs.push_back(plain);
    }

    if (source.name.empty()) problem("the object has no 'name:'");
    if (source.zany_question.empty() || source.zany_answer.empty())
        problem("the object needs a 'zany-question:' and a 'zany-answer:'");
    if (!in_essay) problem("the object has no 'essay:'");
    for (const std::string* field : {&source.name, &source.zany_question, &source.zany_answer}) {
        if (field->find(';') != std::string::npos || field->find('"') != std::string::npos)
            problem("names and zany lines cannot hold a semicolon or a double quote: " + *field);
        if (!is_ascii_text(*field)) problem("names and zany lines must be plain ASCII: " + *field);
    }
    if (source.name.find(',') != std::string::npos) problem("a name cannot hold a comma");
    return source;
}

std::string essay_bytes(const ObjectSource& source) {
    std::string bytes;
    for (std::size_t i = 0; i < source.paragraphs.size(); ++i) {
        if (i > 0) bytes += "\r\n";
        bytes += source.paragraphs[i] + "\r\n";
    }
    return bytes;
}

void number_clues(ObjectSource& source, std::vector<Problem>& problems) {
    const EssayText essay = parse_essay(essay_bytes(source));
    if (essay.paragraph_count != int(source.paragraphs.size())) {
        problems.push_back({source.file, 0,
                            "the essay reads as " + std::to_string(essay.paragraph_count) + " paragraphs, not " +
                                std::to_string(source.paragraphs.size()) +
                                " (a paragraph of 15 characters or fewer joins the next one)"});
        return;
    }
    for (SourceClue& clue : source.clues) {
        const Sentences sentences = split_sentences(essay.paragraphs[clue.paragraph]);
        for (int s = 1; s <= sentences.count; ++s) {
            if (trim(sentences.text[s]) == clue.text) {
                clue.sentence = s;
                break;
            }
        }
        if (clue.sentence == 0)
            problems.push_back({source.file, 0,
                                "paragraph " + std::to_string(clue.paragraph) +
                                    ": the clue is not one whole sentence as the game cuts them "
                                    "(a sentence ends at '. ' or '? ' once it has more than 15 characters, "
                                    "and a paragraph's last sentence cannot be a clue): " +
                                    clue.text});
    }
}

namespace {

std::string two_digits(int value) {
    return std::string(1, char('0' + value / 10 % 10)) + char('0' + value % 10);
}

std::string content_text(std::string text) {
    std::replace(text.begin(), text.end(), ',', ';');
    return text;
}

}  // namespace

std::string content_file_bytes(const std::vector<ObjectSource>& sources) {
    std::string bytes;
    for (const ObjectSource& source : sources) {
        bytes += source.name + "$\r\n";
        for (const SourceClue& clue : source.clues)
            bytes += two_digits(clue.paragraph) + two_digits(clue.sentence) + content_text(clue.text) + "\r\n";
        bytes += "0000" + content_text(source.zany_question) + "\r\n";
        bytes += "0000" + content_text(source.zany_answer) + "\r\n";
        bytes += "\r\n";
    }
    return bytes;
}

void check_object(const ObjectContent& object, std::map<std::string, std::string>& seen_clues,
                  std::vector<Problem>& problems) {
    const std::string label = "object " + std::to_string(object.number) + " (" + object.name + ")";
    auto problem = [&](const std::string& file, const std::string& what) {
        problems.push_back({file, 0, label + ": " + what});
    };
    const EssayText& essay = object.essay;
    const int clue_total = int(object.clues.size());
    if (clue_total < 8)
        problem(object.content_file, "has " + std::to_string(clue_total) + " ordinary clues; it needs at least 8");
    const std::string& raw = essay.raw_text;
    if (raw.size() < 2 || raw.compare(raw.size() - 2, 2, "\r\n") != 0)
        problem(object.essay_file, "the essay must end with CR LF");
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (raw[i] == '\n' && (i == 0 || raw[i - 1] != '\r')) {
            problem(object.essay_file, "the essay has a line end without CR");
            break;
        }
    if (essay.paragraph_count < 4 || essay.paragraph_count > 8)
        problem(object.essay_file,
                "has " + std::to_string(essay.paragraph_count) + " paragraphs; 4 to 8 are allowed");
    for (int p = 1; p <= essay.paragraph_count; ++p) {
        if (essay.paragraphs[p].find('!') != std::string::npos)
            problem(object.essay_file, "paragraph " + std::to_string(p) + " holds a '!'");
        if (split_sentences(essay.paragraphs[p]).count >= max_sentences)
            problem(object.essay_file, "paragraph " + std::to_string(p) + " has too many sentences");
    }
    const std::string phrase = name_phrase(object.name);
    for (int c = 1; c <= clue_total; ++c) {
        const Clue& clue = object.clues[std::size_t(c - 1)];
        const std::string where =
            "clue " + std::to_string(c) + " (" + two_digits(clue.paragraph) + two_digits(clue.sentence) + ")";
        const ClueRange range = clue_range(essay, clue.paragraph, clue.sentence);
        const std::string bold = trim(std::string(range_text(essay, range)));
        if (clue.paragraph < 1 || clue.paragraph > essay.paragraph_count || range.length == 0)
            problem(object.essay_file, where + " points at no sentence: " + clue.text);
        else if (bold != clue.text)
            problem(object.essay_file, where + " is set in bold as \"" + bold + "\" but reads \"" + clue.text + "\"");
        if (clue.text.size() > 150) problem(object.content_file, where + " is longer than 150 characters");
        if (clue.text.find('!') != std::string::npos || clue.text.find('"') != std::string::npos)
            problem(object.content_file, where + " holds a '!' or a double quote");
        if (contains_words(clue.text, phrase))
            problem(object.content_file, where + " names its object: " + clue.text);
        for (const std::string& word : object.avoid)
            if (contains_words(clue.text, word))
                problem(object.content_file, where + " gives the answer away with '" + word + "': " + clue.text);
        const auto [it, fresh] = seen_clues.emplace(lower(clue.text), label);
        if (!fresh) problem(object.content_file, where + " repeats a clue of " + it->second + ": " + clue.text);
    }
}

void check_loaded_content(const ContentDatabase& db, const std::string& data_dir,
                          const std::vector<std::vector<std::string>>& avoid_words,
                          std::vector<Problem>& problems) {
    const std::string prefix = data_dir.empty() ? "" : data_dir + "/";
    std::map<std::string, std::string> seen_clues;
    for (int n = 1; n <= db.object_total; ++n) {
        ObjectContent object;
        object.number = n;
        object.name = db.object_name[std::size_t(n)];
        object.content_file = prefix + content_file_name;
        object.essay_file = prefix + essay_file_name(n);
        for (int c = 1; c <= db.clue_count[std::size_t(n)]; ++c) object.clues.push_back(db.clues[std::size_t(n)][std::size_t(c)]);
        if (std::size_t(n) < avoid_words.size()) object.avoid = avoid_words[std::size_t(n)];
        try {
            object.essay = load_essay(n, data_dir);
        } catch (const DataFileError& e) {
            problems.push_back({e.file(), 0, "object " + std::to_string(n) + ": the essay is missing"});
            continue;
        }
        check_object(object, seen_clues, problems);
    }
}

ObjectContent object_content_of(const ObjectSource& source) {
    ObjectContent object;
    object.number = source.number;
    object.name = source.name;
    object.avoid = source.avoid;
    object.essay = parse_essay(essay_bytes(source));
    object.essay_file = source.file;
    object.content_file = source.file;
    for (const SourceClue& clue : source.clues) object.clues.push_back({clue.text, clue.paragraph, clue.sentence});
    return object;
}

}  // namespace skylore
