#pragma once
#include <QTextEdit>
#include <string>
#include <vector>

#include "content/essay.h"

namespace skylore {

// The position in a QTextDocument of an offset into `display_text`, where the
// offset counts the bytes of the UTF-8 text, CR and LF apart, and the
// document counts UTF-16 units and keeps a line break as one.
int document_position(const std::string& display_text, int offset);

// Shows an essay in a rich-text box: the whole text, each range in bold, the
// caret at `caret_offset` (scrolled into view), lines wrapped at
// `right_margin` pixels (0: at the box's width). Every screen that shows an
// essay goes through here.
void show_essay(QTextEdit& box, const std::string& display_text, const std::vector<ClueRange>& bold,
                int caret_offset, int right_margin = 0);

}  // namespace skylore
