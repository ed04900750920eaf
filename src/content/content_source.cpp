/*
 * Reads the hand-written object source files and checks the game's generated content against them.
 * parse_object_source turns a key-value header and a bracket-marked essay into an ObjectSource.
 * number_clues gives each clue its sentence number as the game splits the essay, and essay_bytes
 * and content_file_bytes write the generated data. check_loaded_content builds one ObjectContent
 * per object from the database, alt file, essays and sources, runs check_object on each with a
 * shared map of seen clues, then runs check_across_objects and check_alt_texts over all of them.
 * Every check appends to a Problem list instead of stopping.
 */
#include "content/content_source.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <tuple>
#include <set>
#include <sstream>

#include "content/alt_texts.h"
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

// Trims only space, tab and CR; an all-blank string gives an empty one.
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Only printable ASCII 0x20 to 0x7E passes, so a tab or any byte of a multi-byte UTF-8 character
// fails.
bool is_ascii_text(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
}

// The name as a phrase a clue must not contain: "Solar System (Ours)" gives
// "solar system".
std::string name_phrase(const std::string& name) {
    // Without '(' the find gives npos, and the whole name is kept.
    std::string phrase = name.substr(0, name.find('('));
    return trim(lower(phrase));
}

}  // namespace

namespace {

// Where `word` (lower case) stands in `t` (lower case) as whole words from
// `from` on, with the end of the match, or npos.
std::pair<std::size_t, std::size_t> find_words(const std::string& t, const std::string& w, std::size_t from) {
    if (w.empty()) return {std::string::npos, 0};
    // The next search starts one past each hit, so overlapping hits are all tried.
    for (std::size_t pos = t.find(w, from); pos != std::string::npos; pos = t.find(w, pos + 1)) {
        const bool starts = pos == 0 || !std::isalnum((unsigned char)t[pos - 1]);
        const std::size_t end = pos + w.size();
        // A plural or possessive still names the thing ("comets", "comet's").
        std::size_t after = end;
        if (after < t.size() && t[after] == 's') ++after;
        else if (after + 1 < t.size() && t[after] == '\'' && t[after + 1] == 's') after += 2;
        if (!starts) continue;
        // A hit must start at the text's start or after a non-alphanumeric character. Example with
        // "comet": in "comets orbit", end is 5 and t[5] is 's', so after becomes 6 and {0, 6} is
        // returned, plural included. In "cometary", neither end nor after lands on a word
        // boundary, so the hit is skipped.
        if (end >= t.size() || !std::isalnum((unsigned char)t[end])) return {pos, end};
        if (after >= t.size() || !std::isalnum((unsigned char)t[after])) return {pos, after};
    }
    return {std::string::npos, 0};
}

}  // namespace

bool contains_words(const std::string& text, const std::string& word) {
    return find_words(lower(text), lower(word), 0).first != std::string::npos;
}

// Reads 'key: value' lines up to the 'essay' key, then takes each non-blank line as a paragraph.
// Problems are recorded with the file and the current line, and parsing goes on, so one pass
// reports them all.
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
            // 'avoid' may repeat and collects every value. 'alt' may appear once. The value after
            // 'essay:' is ignored.
            if (key == "name") source.name = value;
            else if (key == "avoid") source.avoid.push_back(value);
            else if (key == "zany-question") source.zany_question = value;
            else if (key == "zany-answer") source.zany_answer = value;
            else if (key == "alt") {
                if (!source.alt.empty()) problem("the object has more than one 'alt:'");
                source.alt = value;
            }
            else if (key == "essay") in_essay = true;
            else problem("unknown key '" + key + "'");
            continue;
        }
        // Clue brackets and notes are stripped from each paragraph, but the clue text itself
        // stays. Example: "The [Sun is hot.]{mentions: Sun} It shines." gives the plain paragraph
        // "The Sun is hot. It shines." and a clue "Sun is hot." that mentions Sun.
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
            SourceClue& added = source.clues.emplace_back();
            added.text = clue;
            // The current paragraph is not yet pushed, so its 1-based number is the count so far
            // plus one. The line number is kept for clue_problem messages.
            added.paragraph = int(source.paragraphs.size()) + 1;
            added.line = line_number;
            plain += clue;
            pos = close + 1;
            // Notes on the clue follow its ']' directly: {mentions: Sun | Earth}.
            while (pos < paragraph.size() && paragraph[pos] == '{') {
                const auto end = paragraph.find('}', pos);
                if (end == std::string::npos) {
                    problem("a clue note '{' is never closed");
                    pos = paragraph.size();
                    break;
                }
                const std::string note = paragraph.substr(pos + 1, end - pos - 1);
                pos = end + 1;
                const auto colon = note.find(':');
                if (colon == std::string::npos || trim(note.substr(0, colon)) != "mentions") {
                    problem("a clue note must read {mentions: Name | Name}: {" + note + "}");
                    continue;
                }
                std::string rest = note.substr(colon + 1);
                // Splits on '|'. After the last name bar is npos, and the loop breaks before the
                // substr could use it.
                for (std::size_t bar; ; rest = rest.substr(bar + 1)) {
                    bar = rest.find('|');
                    const std::string name = trim(rest.substr(0, bar));
                    if (name.empty()) problem("a clue note names an empty object: {" + note + "}");
                    else added.mentions.push_back(name);
                    if (bar == std::string::npos) break;
                }
            }
        }
        // Any ']' left in plain had no matching '['.
        if (plain.find(']') != std::string::npos) problem("a ']' without its '['");
        if (plain.find('{') != std::string::npos || plain.find('}') != std::string::npos)
            problem("'{' and '}' only write a note right after a clue's ']'");
        source.paragraphs.push_back(plain);
    }

    if (source.name.empty()) problem("the object has no 'name:'");
    if (source.zany_question.empty() || source.zany_answer.empty())
        problem("the object needs a 'zany-question:' and a 'zany-answer:'");
    if (!in_essay) problem("the object has no 'essay:'");
    if (!is_ascii_text(source.alt)) problem("the 'alt:' text must be plain ASCII: " + source.alt);
    // For the zany lines, a ';' would not survive the round trip: content_text writes ',' as ';',
    // and parse_content turns every ';' back into ','.
    for (const std::string* field : {&source.name, &source.zany_question, &source.zany_answer}) {
        if (field->find(';') != std::string::npos || field->find('"') != std::string::npos)
            problem("names and zany lines cannot hold a semicolon or a double quote: " + *field);
        if (!is_ascii_text(*field)) problem("names and zany lines must be plain ASCII: " + *field);
    }
    if (source.name.find(',') != std::string::npos) problem("a name cannot hold a comma");
    return source;
}

// Each paragraph ends in CR LF, and paragraphs are separated by an empty line: two paragraphs give
// "A\r\n\r\nB\r\n". check_object demands this ending and no bare LF.
std::string essay_bytes(const ObjectSource& source) {
    std::string bytes;
    for (std::size_t i = 0; i < source.paragraphs.size(); ++i) {
        if (i > 0) bytes += "\r\n";
        bytes += source.paragraphs[i] + "\r\n";
    }
    return bytes;
}

// If the paragraph count differs from the source's, clue paragraph numbers would point at the
// wrong paragraphs, so no clue is numbered. Otherwise a clue takes the 1-based sentence whose
// trimmed text equals it exactly, and a clue left at sentence 0 is reported.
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

// Keeps only the last two decimal digits: 7 gives "07", 123 gives "23".
std::string two_digits(int value) {
    return std::string(1, char('0' + value / 10 % 10)) + char('0' + value % 10);
}

std::string content_text(std::string text) {
    std::replace(text.begin(), text.end(), ',', ';');
    return text;
}

}  // namespace

// Writes per object: "NAME$", one "PPSSText" line per clue, the zany question and answer with
// "0000" in place of paragraph and sentence, then an empty line. parse_content takes an object's
// last two lines as its zany pair, so they must follow the clues.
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

// seen_clues is shared across calls and maps a lower-cased clue text to the label of the first
// object that used it. A repeat is reported with where it first appeared, even inside the same
// object.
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
    // The size test comes first so compare never starts before the string.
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
        // on_essay bolds clues through clue_range too. The trimmed bold text must equal the clue
        // exactly, which catches sentence numbers left stale by an essay edit.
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
        // emplace leaves an existing entry untouched, so it->second still names the first object.
        const auto [it, fresh] = seen_clues.emplace(lower(clue.text), label);
        if (!fresh) problem(object.content_file, where + " repeats a clue of " + it->second + ": " + clue.text);
    }
}

namespace {

// Words that carry no fact of their own, so two clues sharing them are not alike.
const std::set<std::string> stop_words = {
    "a", "about", "after", "all", "also", "an", "and", "any", "are", "as", "at", "be", "been", "being",
    "but", "by", "can", "could", "did", "do", "does", "each", "even", "every", "for", "from", "had",
    "has", "have", "he", "her", "his", "how", "if", "in", "into", "is", "it", "its", "just", "made",
    "make", "makes", "many", "may", "might", "more", "most", "much", "no", "not", "of", "on", "one",
    "only", "or", "other", "our", "out", "over", "own", "s", "she", "so", "some", "such", "than",
    "that", "the", "their", "them", "then", "there", "these", "they", "this", "those", "through", "to",
    "too", "up", "us", "very", "was", "we", "were", "what", "when", "where", "which", "while", "who",
    "will", "with", "would", "you", "your"};

// Two short clues meet on a word or two ("star", "far") without saying the
// same thing; three shared words that are most of a clue do say it.
constexpr std::size_t min_shared_words = 3;

std::string object_label(const ObjectContent& object) {
    return "object " + std::to_string(object.number) + " (" + object.name + ")";
}

std::string clue_label(const ObjectContent& object, std::size_t c) {
    const Clue& clue = object.clues[c];
    return "clue " + std::to_string(c + 1) + " (" + two_digits(clue.paragraph) + two_digits(clue.sentence) + ")";
}

// The file and line a writer opens to fix a clue.
Problem clue_problem(const ObjectContent& object, std::size_t c, const std::string& what) {
    const int line = c < object.notes.size() ? object.notes[c].line : 0;
    return {object.content_file, line, what};
}

// The phrases that point a player at `object`: its name without a bracketed
// part ("Solar System (Ours)" gives "solar system") and its avoid words.
std::vector<std::string> pointing_phrases(const ObjectContent& object) {
    // The name phrase comes first, then the avoid words lower-cased; a word equal to one already
    // listed is dropped.
    std::vector<std::string> phrases{name_phrase(object.name)};
    for (const std::string& word : object.avoid)
        if (std::find(phrases.begin(), phrases.end(), lower(word)) == phrases.end()) phrases.push_back(lower(word));
    return phrases;
}

}  // namespace

// Builds the word set two clues are compared on: names blanked out, a plural 's' stripped, stop
// words dropped. Example: "The Sun is 4.6 billion years old" with names {"sun"} gives {"4.6",
// "billion", "old", "year"}.
std::set<std::string> content_words(std::string text, const std::vector<std::string>& names) {
    text = lower(text);
    for (const std::string& name : names)
        for (auto [pos, end] = find_words(text, lower(name), 0); pos != std::string::npos;
             std::tie(pos, end) = find_words(text, lower(name), pos))
            text.replace(pos, end - pos, end - pos, ' ');
    std::set<std::string> words;
    std::string word;
    auto flush = [&] {
        // Only words longer than 3 letters and not ending in "ss" lose the 's': "planets" becomes
        // "planet", while "gas" and "mass" are kept.
        if (word.size() > 3 && word.back() == 's' && word[word.size() - 2] != 's') word.pop_back();
        if (!word.empty() && !stop_words.count(word)) words.insert(word);
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // 4.6 and 28,000 are one number each.
        const bool in_number = (c == '.' || c == ',') && i > 0 && i + 1 < text.size() &&
                               std::isdigit((unsigned char)text[i - 1]) && std::isdigit((unsigned char)text[i + 1]);
        if (std::isalnum((unsigned char)c) || in_number) word += c;
        else flush();
    }
    flush();
    return words;
}

// Makes two checks across objects. A clue must not name another object unless a mentions note
// accepts it, and clues of two objects must not share most of their content words.
void check_across_objects(const std::vector<ObjectContent>& objects, std::vector<Problem>& problems) {
    std::vector<std::vector<std::string>> phrases;
    for (const ObjectContent& object : objects) phrases.push_back(pointing_phrases(object));
    auto object_named = [&](const std::string& name) -> const ObjectContent* {
        for (const ObjectContent& object : objects)
            if (lower(object.name) == lower(name)) return &object;
        return nullptr;
    };

    for (const ObjectContent& object : objects) {
        for (std::size_t c = 0; c < object.clues.size(); ++c) {
            const std::string& text = object.clues[c].text;
            const std::vector<std::string> no_mentions;
            const std::vector<std::string>& mentions = c < object.notes.size() ? object.notes[c].mentions : no_mentions;
            const std::string where = object_label(object) + ": " + clue_label(object, c);
            // Every place a name or avoid word stands; one inside a longer one of
            // another object is part of that name ("Earth's Moon" names no Earth).
            struct Match {
                std::size_t object, pos, end;
            };
            std::vector<Match> matches;
            const std::string lowered = lower(text);
            // Matches of every object are gathered, the clue's own object included. A shorter
            // phrase inside this object's own name therefore does not count as naming another.
            for (std::size_t o = 0; o < objects.size(); ++o)
                for (const std::string& phrase : phrases[o])
                    for (auto [pos, end] = find_words(lowered, phrase, 0); pos != std::string::npos;
                         std::tie(pos, end) = find_words(lowered, phrase, pos + 1))
                        matches.push_back({o, pos, end});
            auto inside_another = [&](const Match& m) {
                return std::any_of(matches.begin(), matches.end(), [&](const Match& n) {
                    // m is dropped when a strictly longer match of a different object covers it.
                    return n.object != m.object && n.pos <= m.pos && n.end >= m.end && n.end - n.pos > m.end - m.pos;
                });
            };
            std::set<const ObjectContent*> named;
            for (std::size_t o = 0; o < objects.size(); ++o) {
                const ObjectContent& other = objects[o];
                if (other.number == object.number) continue;
                std::string found;
                for (const std::string& phrase : phrases[o])
                    if (std::any_of(matches.begin(), matches.end(), [&](const Match& m) {
                            // Selects this phrase's matches: same object, and the text at m.pos
                            // begins with the phrase.
                            return m.object == o && lowered.compare(m.pos, phrase.size(), phrase) == 0 && !inside_another(m);
                        }))
                        found += (found.empty() ? "'" : ", '") + phrase + "'";
                if (found.empty()) continue;
                named.insert(&other);
                // Notes are compared case-insensitively with the object's full name, not its
                // phrase.
                const bool reviewed = std::any_of(mentions.begin(), mentions.end(),
                                                  [&](const std::string& m) { return lower(m) == lower(other.name); });
                if (!reviewed)
                    problems.push_back(clue_problem(
                        object, c,
                        where + " holds " + found + ", which points at " + object_label(other) + ": " + text +
                            " -- rewrite it, or if no player could take it for " + other.name + ", write {mentions: " +
                            other.name + "} right after the clue"));
            }
            // Each note must name a real object, and one this clue actually names.
            for (const std::string& m : mentions) {
                const ObjectContent* other = object_named(m);
                if (!other)
                    problems.push_back(clue_problem(object, c, where + " mentions '" + m + "', which is no object's name"));
                else if (!named.count(other))
                    problems.push_back(clue_problem(object, c,
                                                    where + " mentions " + other->name +
                                                        " but does not name it: drop the note: " + text));
            }
        }
    }

    // Alike clues, compared once per pair of objects.
    // The names are left out: naming is the rule above, and "the third planet
    // from the Sun" is not like "the eighth planet from the Sun".
    std::vector<std::string> names;
    for (const auto& of_object : phrases) names.insert(names.end(), of_object.begin(), of_object.end());
    // Longest first, so a long name is blanked before a shorter phrase inside it.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    std::vector<std::vector<std::set<std::string>>> words;
    for (const ObjectContent& object : objects) {
        auto& of_object = words.emplace_back();
        for (const Clue& clue : object.clues) of_object.push_back(content_words(clue.text, names));
    }
    for (std::size_t i = 0; i < objects.size(); ++i)
        for (std::size_t j = i + 1; j < objects.size(); ++j)
            for (std::size_t a = 0; a < objects[i].clues.size(); ++a)
                for (std::size_t b = 0; b < objects[j].clues.size(); ++b) {
                    const auto& wa = words[i][a];
                    const auto& wb = words[j][b];
                    const std::size_t shorter = std::min(wa.size(), wb.size());
                    std::vector<std::string> shared;
                    std::set_intersection(wa.begin(), wa.end(), wb.begin(), wb.end(), std::back_inserter(shared));
                    // Reported only with at least 3 shared words that are more than half of the
                    // smaller set. 3 shared out of 4 and 6 is reported, since 2 * 3 > 4; 3 out of
                    // 6 and 7 is skipped, since 6 <= 6. Each pair is reported once, against
                    // objects[j].
                    if (shared.size() < min_shared_words || 2 * shared.size() <= shorter) continue;
                    std::string list;
                    for (const std::string& w : shared) list += (list.empty() ? "" : " ") + w;
                    problems.push_back(clue_problem(
                        objects[j], b,
                        object_label(objects[j]) + ": " + clue_label(objects[j], b) + " and " +
                            object_label(objects[i]) + ": " + clue_label(objects[i], a) + " are alike (" +
                            std::to_string(shared.size()) + " of " + std::to_string(shorter) +
                            " content words shared: " + list + "): '" + objects[j].clues[b].text + "' / '" +
                            objects[i].clues[a].text + "' -- a player could match either to both objects"));
                }
}

void check_alt_texts(const std::vector<ObjectContent>& objects, std::vector<Problem>& problems) {
    // Every object must have an alt text only when at least one does, so a data set without
    // picture descriptions passes.
    const bool any = std::any_of(objects.begin(), objects.end(), [](const ObjectContent& o) { return !o.alt.empty(); });
    for (const ObjectContent& object : objects) {
        auto problem = [&](const std::string& what) {
            problems.push_back({object.content_file, 0, object_label(object) + ": the picture's 'alt:' text " + what});
        };
        if (object.alt.empty()) {
            if (any) problem("is missing");
            continue;
        }
        if (object.alt.size() > max_alt_length)
            problem("is " + std::to_string(object.alt.size()) + " characters long; at most " +
                    std::to_string(max_alt_length) + " are read on a card: " + object.alt);
        for (const std::string& phrase : pointing_phrases(object))
            if (contains_words(object.alt, phrase)) problem("gives the answer away with '" + phrase + "': " + object.alt);
    }
}

void check_loaded_content(const ContentDatabase& db, const std::string& data_dir,
                          const std::vector<ObjectSource>& sources, std::vector<Problem>& problems) {
    // sources are indexed by object number, and a slot with an empty name is treated as having no
    // source.
    const std::string prefix = data_dir.empty() ? "" : data_dir + "/";
    std::map<std::string, std::string> seen_clues;
    std::vector<ObjectContent> objects;
    AltTexts alt_texts;
    try {
        // After a failed load, alt_texts stays default-constructed, and the loop below still reads
        // from it.
        alt_texts = load_alt_texts(prefix + alt_file_name);
    } catch (const DataFileError& e) {
        // The message already starts with the file's name.
        const std::string what = e.what();
        const std::string prefix_of_what = e.file() + ": ";
        problems.push_back({e.file(), 0,
                            what.compare(0, prefix_of_what.size(), prefix_of_what) == 0 ? what.substr(prefix_of_what.size())
                                                                                       : what});
    }
    for (int n = 1; n <= db.object_total; ++n) {
        ObjectContent object;
        object.number = n;
        object.name = db.object_name[std::size_t(n)];
        object.content_file = prefix + content_file_name;
        object.essay_file = prefix + essay_file_name(n);
        for (int c = 1; c <= db.clue_count[std::size_t(n)]; ++c) object.clues.push_back(db.clues[std::size_t(n)][std::size_t(c)]);
        if (n <= objects_in_game) object.alt = alt_texts[std::size_t(n)];
        if (std::size_t(n) < sources.size() && !sources[std::size_t(n)].name.empty()) {
            const ObjectSource& source = sources[std::size_t(n)];
            object.avoid = source.avoid;
            if (source.alt != object.alt)
                problems.push_back({prefix + alt_file_name, 0,
                                    "object " + std::to_string(n) + " (" + object.name + "): the picture's text differs from " +
                                        source.file + " -- regenerate the data with skylore_content_gen"});
            // Clues are compared by text, in order. Only when they agree does the object get the
            // source's line numbers and mentions notes; otherwise its messages carry no line, and
            // no naming is accepted by a note.
            const bool same = source.clues.size() == object.clues.size() &&
                              std::equal(source.clues.begin(), source.clues.end(), object.clues.begin(),
                                         [](const SourceClue& s, const Clue& d) { return s.text == d.text; });
            if (same) {
                for (const SourceClue& clue : source.clues) object.notes.push_back({clue.line, clue.mentions});
                // Name the source in messages: that is the file a writer fixes.
                object.content_file = source.file;
            } else {
                problems.push_back({prefix + content_file_name, 0,
                                    "object " + std::to_string(n) + " (" + object.name + "): its clues differ from " +
                                        source.file + " -- regenerate the data with skylore_content_gen"});
            }
        }
        try {
            object.essay = load_essay(n, data_dir);
        } catch (const DataFileError& e) {
            problems.push_back({e.file(), 0, "object " + std::to_string(n) + ": the essay is missing"});
            // An object whose essay fails to load is left out of objects, so the cross-object and
            // alt checks skip it.
            continue;
        }
        check_object(object, seen_clues, problems);
        objects.push_back(std::move(object));
    }
    check_across_objects(objects, problems);
    check_alt_texts(objects, problems);
}

// Builds the check record straight from a source, with both file fields naming it. Clue sentence
// numbers are whatever number_clues set, 0 if it was never run.
ObjectContent object_content_of(const ObjectSource& source) {
    ObjectContent object;
    object.number = source.number;
    object.name = source.name;
    object.avoid = source.avoid;
    object.alt = source.alt;
    object.essay = parse_essay(essay_bytes(source));
    object.essay_file = source.file;
    object.content_file = source.file;
    for (const SourceClue& clue : source.clues) {
        object.clues.push_back({clue.text, clue.paragraph, clue.sentence});
        object.notes.push_back({clue.line, clue.mentions});
    }
    return object;
}

}  // namespace skylore
