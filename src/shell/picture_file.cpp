/*
 * Checks the bytes of a picture file for truncation that a decoder would hide, and finds the pixel
 * rows of a plain 24-bit bitmap. picture_damage picks a check by the leading signature. Bitmaps
 * have their header sizes and row arithmetic compared with the byte count, and PNG files are
 * searched for their end chunk. plain_bitmap reads the same little-endian header fields through
 * le32 and le16, but accepts only one exact layout.
 */
#include "shell/picture_file.h"

#include <cstdint>
#include <cstdlib>

namespace skylore {

namespace {

// Reads four bytes at `at` as a little-endian number, shifting in the highest byte first; the
// caller must make sure four bytes are there.
std::uint32_t le32(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + std::size_t(i)]);
    return v;
}

std::uint16_t le16(std::string_view b, std::size_t at) {
    return std::uint16_t(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

std::string cut_short(std::size_t held, std::uint64_t needed) {
    return "the picture is cut short: the file holds " + std::to_string(held) + " of its " + std::to_string(needed) +
           " bytes";
}

std::string bitmap_damage(std::string_view b) {
    constexpr std::size_t file_header = 14;
    // Fewer than 18 bytes cannot hold the info header's size field, so the message reports the
    // size of the common 40-byte header as the need.
    if (b.size() < file_header + 4) return cut_short(b.size(), file_header + 40);
    const std::uint32_t info_size = le32(b, 14);
    if (b.size() < file_header + info_size) return cut_short(b.size(), file_header + info_size);
    const std::uint32_t claimed = le32(b, 2);
    if (claimed > b.size()) return cut_short(b.size(), claimed);
    // The pixel rows of an uncompressed bitmap: each a whole number of
    // 4-byte words, one for every line of the picture.
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0;
    // A 12-byte header stores 16-bit sizes; one of 40 or more stores signed 32-bit sizes, where a
    // negative height marks a top-down picture.
    if (info_size == 12) {
        width = le16(b, 18), height = le16(b, 20), bits = le16(b, 24);
    } else if (info_size >= 40) {
        width = std::int32_t(le32(b, 18)), height = std::int32_t(le32(b, 22));
        bits = le16(b, 28), compression = le32(b, 30);
    } else {
        return {};
    }
    // Only these three compression codes are measured; any other is left to the decoder.
    if (compression != 0 && compression != 3 && compression != 6) return {};
    // Rows round up to whole 4-byte words: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3
    // words, so 12 bytes.
    const std::uint64_t row = (std::uint64_t(std::llabs(width)) * bits + 31) / 32 * 4;
    // The pixel rows start at the offset stored at byte 10.
    const std::uint64_t needed = le32(b, 10) + row * std::uint64_t(std::llabs(height));
    if (needed > b.size()) return cut_short(b.size(), needed);
    return {};
}

std::string png_damage(std::string_view b) {
    // A PNG file ends with its IEND chunk; without it the picture was cut.
    constexpr std::string_view end_mark("IEND\xAE\x42\x60\x82", 8);
    if (b.find(end_mark) == std::string_view::npos) return "the picture is cut short: its end mark is missing";
    return {};
}

}  // namespace

std::optional<PlainBitmap> plain_bitmap(std::string_view b) {
    constexpr std::size_t headers = 14 + 40;
    // Only a 40-byte info header qualifies, so every field read below lies at a fixed place.
    if (b.size() < headers || b.substr(0, 2) != "BM" || le32(b, 14) != 40) return std::nullopt;
    const std::int32_t width = std::int32_t(le32(b, 18)), height = std::int32_t(le32(b, 22));
    if (le16(b, 28) != 24 || le32(b, 30) != 0) return std::nullopt;
    constexpr std::int32_t largest = 1 << 14;
    // Each side is capped at 16384 and a zero height is refused, which keeps the row arithmetic
    // small.
    if (width <= 0 || width > largest || height == 0 || height > largest || height < -largest) return std::nullopt;
    PlainBitmap bitmap;
    bitmap.width = width;
    bitmap.height = std::abs(height);
    bitmap.bottom_up = height > 0;
    bitmap.first_row = le32(b, 10);
    // A width of 3 gives (9 + 3) / 4 * 4 = 12 bytes a row.
    bitmap.row_bytes = (std::size_t(width) * 3 + 3) / 4 * 4;
    // The rows must start past both headers, and every row must lie within the bytes, so a
    // truncated file yields nothing.
    if (bitmap.first_row < headers || bitmap.first_row + bitmap.row_bytes * std::size_t(bitmap.height) > b.size())
        return std::nullopt;
    return bitmap;
}

std::string picture_damage(std::string_view bytes) {
    if (bytes.substr(0, 2) == "BM") return bitmap_damage(bytes);
    if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8)) return png_damage(bytes);
    return {};
}

}  // namespace skylore
