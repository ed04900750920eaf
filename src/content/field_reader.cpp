/*
 * Splits text into comma-separated fields, one call at a time. next_field skips leading blanks,
 * then takes either a quoted run up to the next double quote or a bare run up to a comma or line
 * end. skip_delimiter then consumes exactly one comma, CR, LF or CR LF and records whether the
 * line ended.
 */
#include "content/field_reader.h"

namespace skylore {

std::string FieldReader::next_field() {
    while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;
    std::string field;
    was_quoted_ = pos_ < bytes_.size() && bytes_[pos_] == '"';
    if (was_quoted_) {
        const std::size_t close = bytes_.find('"', pos_ + 1);
        const std::size_t end = close == std::string_view::npos ? bytes_.size() : close;
        field.assign(bytes_.substr(pos_ + 1, end - pos_ - 1));
        // With no closing quote, the field takes the rest of the bytes.
        pos_ = close == std::string_view::npos ? bytes_.size() : close + 1;
        // Anything between the closing quote and the delimiter is dropped.
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n')
            ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n')
            ++pos_;
        field.assign(bytes_.substr(start, pos_ - start));
    }
    skip_delimiter();
    return field;
}

void FieldReader::skip_delimiter() {
    ended_line_ = true;
    if (pos_ >= bytes_.size()) return;
    if (bytes_[pos_] == ',') {
        ended_line_ = false;
        ++pos_;
    } else if (bytes_[pos_] == '\r') {
        ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    } else if (bytes_[pos_] == '\n') {
        ++pos_;
    }
}

}  // namespace skylore
