#include "content/alt_texts.h"

#include "content/data_file_error.h"

namespace skylore {

AltTexts parse_alt_texts(const std::string& bytes, const std::string& path) {
    AltTexts texts;
    int lines = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++lines;
        if (lines <= objects_in_game) texts[std::size_t(lines)] = std::move(line);
        pos = end + 1;
    }
    // One description per picture, in object order: any other count means the
    // lines no longer match their objects, and a wrong description read aloud
    // is worse than none.
    if (lines != objects_in_game)
        throw DataFileError(path, "it holds " + std::to_string(lines) + " lines, but the game needs one for each of its " +
                                      std::to_string(objects_in_game) + " objects");
    return texts;
}

AltTexts load_alt_texts(const std::string& path) { return parse_alt_texts(read_whole_file(path), path); }

std::string alt_file_bytes(const AltTexts& texts) {
    std::string bytes;
    for (int n = 1; n <= objects_in_game; ++n) bytes += texts[std::size_t(n)] + "\r\n";
    return bytes;
}

}  // namespace skylore
