#include "content/view/essay_box.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <cmath>

#include "shell/view/zoom.h"

namespace skylore {

int document_position(const std::string& display_text, int offset) {
    int position = 0;
    const int end = std::min<int>(offset, int(display_text.size()));
    for (int i = 0; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(display_text[std::size_t(i)]);
        if (byte == '\n' && i > 0 && display_text[std::size_t(i - 1)] == '\r') continue;  // one line break
        if ((byte & 0xC0) == 0x80) continue;  // the rest of a UTF-8 letter
        // A letter beyond the first 65536 takes two UTF-16 units in the document.
        position += (byte & 0xF8) == 0xF0 ? 2 : 1;
    }
    return position;
}

void set_essay_text(QTextEdit& box, const std::string& display_text, const std::vector<ClueRange>& bold,
                    int right_margin) {
    QString text = QString::fromUtf8(display_text.data(), qsizetype(display_text.size()));
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    // Every change of the wrapping lays the whole document out again: set it
    // while the box is empty, then lay the essay out once, its bold included.
    box.setUndoRedoEnabled(false);  // read-only: nothing to undo
    box.clear();
    if (right_margin > 0) {
        box.setLineWrapMode(QTextEdit::FixedPixelWidth);
        if (box.lineWrapColumnOrWidth() != zoomed(right_margin)) box.setLineWrapColumnOrWidth(zoomed(right_margin));
    } else {
        box.setLineWrapMode(QTextEdit::WidgetWidth);
    }
    QTextCursor edit(box.document());
    edit.beginEditBlock();
    edit.insertText(text);
    QTextCharFormat strong;
    strong.setFontWeight(QFont::Bold);
    for (const ClueRange& range : bold) {
        if (range.length <= 0) continue;
        QTextCursor cursor(box.document());
        cursor.setPosition(document_position(display_text, range.start));
        cursor.setPosition(document_position(display_text, range.start + range.length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(strong);
    }
    edit.endEditBlock();
}

void scroll_to_clue(QTextEdit& box, const std::string& display_text, const std::vector<ClueRange>& bold,
                    int caret_offset) {
    QTextCursor caret(box.document());
    caret.setPosition(std::min(document_position(display_text, caret_offset), int(box.document()->characterCount()) - 1));
    box.setTextCursor(caret);
    box.ensureCursorVisible();
    // One clue: it starts the box. Otherwise (the study level's many clues,
    // or none) the caret's scrolling stands, on a whole line.
    if (bold.size() == 1 && bold[0].length > 0)
        scroll_to_line(box, document_position(display_text, bold[0].start));
    else
        start_on_whole_line(box, box.verticalScrollBar()->value());
}

void show_essay(QTextEdit& box, const std::string& display_text, const std::vector<ClueRange>& bold,
                int caret_offset, int right_margin) {
    set_essay_text(box, display_text, bold, right_margin);
    scroll_to_clue(box, display_text, bold, caret_offset);
}

namespace {

// The top of every laid-out line, in document pixels, in reading order.
std::vector<int> line_tops(QTextEdit& box) {
    std::vector<int> tops;
    QTextDocument* document = box.document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines) continue;
        const double block_top = layout->blockBoundingRect(block).top();
        for (int i = 0; i < lines->lineCount(); ++i)
            tops.push_back(int(std::ceil(block_top + lines->lineAt(i).y())));
    }
    return tops;
}

}  // namespace

void scroll_to_line(QTextEdit& box, int position) {
    QTextDocument* document = box.document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    QScrollBar* bar = box.verticalScrollBar();
    const QTextBlock block = document->findBlock(position);
    if (!block.isValid()) return;
    // Where the clue's paragraph and line stand in the laid-out text.
    const double block_top = layout->blockBoundingRect(block).top();
    const QTextLayout* lines = block.layout();
    if (!lines || lines->lineCount() == 0) return;
    const QTextLine line = lines->lineForTextPosition(position - block.position());
    if (!line.isValid()) return;
    const int wanted = int(std::ceil(block_top + line.y()));
    // When a box's height of text follows the clue's line, the box starts on
    // it. The scroll bar may not have caught up with the layout yet: it is
    // widened to reach the clue's line.
    const int needed = wanted + box.viewport()->height();
    for (QTextBlock b = block; b.isValid(); b = b.next()) {
        if (layout->blockBoundingRect(b).bottom() < needed) continue;
        if (bar->maximum() < wanted) bar->setRange(0, wanted);
        bar->setValue(wanted);
        return;
    }
    // The essay ends first: the box starts on the last whole line that still
    // lets it scroll that far.
    start_on_whole_line(box, wanted);
}

void start_on_whole_line(QTextEdit& box, int wanted) {
    // The line that starts at `wanted`, or the last line top that the box
    // can still scroll to when the text ends first.
    box.document()->documentLayout()->documentSize();  // lays the whole text out
    QScrollBar* bar = box.verticalScrollBar();
    int top = 0;
    for (int t : line_tops(box))
        if (t <= std::min(wanted, bar->maximum())) top = t;
    bar->setValue(top);
}

}  // namespace skylore
