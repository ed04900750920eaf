#pragma once
#include <array>
#include <string>

#include "content/content_database.h"

namespace skylore {

// The file beside the content file that describes each object's picture for
// a screen reader: UTF-8, one line per object in object order, CR LF.
constexpr const char* alt_file_name = "solar4z_alt.txt";

using AltTexts = std::array<std::string, objects_in_game + 1>;  // slot 0 unused

// The picture descriptions, objects 1..38. Throws DataFileError naming the
// file when it is missing or does not hold exactly one line per object.
AltTexts load_alt_texts(const std::string& path);

// The same from the file's bytes; `path` only names the file in errors.
AltTexts parse_alt_texts(const std::string& bytes, const std::string& path);

// The file's bytes for these texts (slot 0 is not written).
std::string alt_file_bytes(const AltTexts& texts);

}  // namespace skylore
