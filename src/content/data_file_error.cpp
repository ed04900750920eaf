#include "content/data_file_error.h"

#include <fstream>
#include <sstream>

namespace skylore {

std::string read_whole_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataFileError(path, "the file is missing or cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw DataFileError(path, "the file cannot be read");
    return std::move(bytes).str();
}

}  // namespace skylore
