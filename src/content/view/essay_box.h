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
// A single bold range starts the box's first whole line; otherwise the box
// scrolls to the caret and starts on a whole line.
void show_essay(QTextEdit& box, const std::string& display_text, const std::vector<ClueRange>& bold,
                int caret_offset, int right_margin = 0);

// Its two halves, for a box filled ahead while it is hidden: the text laid
// out (the part that costs milliseconds), then, once the box shows at its
// size, the caret and the scrolling.
void set_essay_text(QTextEdit& box, const std::string& display_text, const std::vector<ClueRange>& bold,
                    int right_margin = 0);
void scroll_to_clue(QTextEdit& box, const std::string& display_text, const std::vector<ClueRange>& bold,
                    int caret_offset);

// Scrolls the box so that the line holding document `position` is its first
// line, whole; when the text ends before that can be, the box scrolls as far
// as it goes and still starts on a whole line.
void scroll_to_line(QTextEdit& box, int position);

// Scrolls the box to the top of the line at or above document pixel
// `wanted`, so that its first line shows whole.
void start_on_whole_line(QTextEdit& box, int wanted);

}  // namespace skylore
