#include "content/data_file_error.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "content/text_encoding.h"

namespace skylore {

std::string read_whole_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataFileError(path, "the file is missing or cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw DataFileError(path, "the file cannot be read");
    return std::move(bytes).str();
}

std::string_view utf8_text(std::string_view bytes, const std::string& file) {
    if (bytes.substr(0, utf8_bom.size()) == utf8_bom) bytes.remove_prefix(utf8_bom.size());
    const std::size_t bad = first_non_utf8(bytes);
    if (bad == std::string_view::npos) return bytes;
    const auto line = 1 + std::count(bytes.begin(), bytes.begin() + std::ptrdiff_t(bad), '\n');
    throw DataFileError(file, "line " + std::to_string(line) +
                                  " is not UTF-8 text (the game reads its text files as UTF-8; save the file "
                                  "in that encoding)");
}

}  // namespace skylore
