#include "content/view/essay_box.h"

#include <QTextCursor>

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

void show_essay(QTextEdit& box, const std::string& display_text, const std::vector<ClueRange>& bold,
                int caret_offset, int right_margin) {
    QString text = QString::fromUtf8(display_text.data(), qsizetype(display_text.size()));
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    box.setPlainText(text);
    if (right_margin > 0) {
        box.setLineWrapMode(QTextEdit::FixedPixelWidth);
        box.setLineWrapColumnOrWidth(right_margin);
    } else {
        box.setLineWrapMode(QTextEdit::WidgetWidth);
    }
    QTextCharFormat strong;
    strong.setFontWeight(QFont::Bold);
    for (const ClueRange& range : bold) {
        if (range.length <= 0) continue;
        QTextCursor cursor(box.document());
        cursor.setPosition(document_position(display_text, range.start));
        cursor.setPosition(document_position(display_text, range.start + range.length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(strong);
    }
    QTextCursor caret(box.document());
    caret.setPosition(std::min(document_position(display_text, caret_offset), int(box.document()->characterCount()) - 1));
    box.setTextCursor(caret);
    box.ensureCursorVisible();
}

}  // namespace skylore
