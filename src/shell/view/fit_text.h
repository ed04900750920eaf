#pragma once
#include <QFont>
#include <QString>

namespace skylore {

// The smallest font a shrunk name may take.
constexpr double smallest_fitted_points = 7;

// `font`, shrunk by quarter points (never below 7 points) until `text` fits
// on one line within `width` pixels.
QFont fitted_font(QFont font, const QString& text, int width);

// Whether `text` fits on one line within `width` pixels in `font`.
bool fits_on_one_line(const QFont& font, const QString& text, int width);

}  // namespace skylore
