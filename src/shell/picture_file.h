#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skylore {

// What is wrong with the bytes of a picture file that its decoder may not
// notice: a Windows bitmap cut short still decodes, its missing rows black.
// Empty when the bytes hold a whole bitmap or PNG picture, or a picture of
// another kind (left to the decoder).
std::string picture_damage(std::string_view bytes);

// Where the pixels of a whole plain bitmap lie (24 bits a pixel, blue, green,
// red; uncompressed; the common 40-byte header), the kind every bitmap of the
// game is: simple enough to read without the toolkit's general reader, which
// takes milliseconds over a picture. Nothing for any other picture.
struct PlainBitmap {
    int width = 0;
    int height = 0;
    bool bottom_up = true;  // the last line first, as bitmaps usually are
    std::size_t first_row = 0;  // the offset of the first row in the file
    std::size_t row_bytes = 0;  // each row padded to 4 bytes
};
std::optional<PlainBitmap> plain_bitmap(std::string_view bytes);

}  // namespace skylore
