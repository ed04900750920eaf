#include "shell/view/fit_text.h"

#include <QFontMetricsF>

namespace skylore {

bool fits_on_one_line(const QFont& font, const QString& text, int width) {
    return QFontMetricsF(font).horizontalAdvance(text) <= width;
}

QFont fitted_font(QFont font, const QString& text, int width) {
    while (!fits_on_one_line(font, text, width) && font.pointSizeF() - 0.25 >= smallest_fitted_points)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    // The longest names need more than the smallest size: the letters close
    // up a little, and at last lose their bold.
    for (int spacing = 98; spacing >= 90 && !fits_on_one_line(font, text, width); spacing -= 2)
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    if (!fits_on_one_line(font, text, width)) font.setBold(false);
    return font;
}

}  // namespace skylore
