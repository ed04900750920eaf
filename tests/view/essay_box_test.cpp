// The one helper that shows essays: offsets that count CR and LF apart land
// on the right characters of the document, the ranges turn bold and nothing
// else does, and the caret goes where it is asked.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QApplication>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextLayout>
#include <cmath>

#include "board_harness.h"
#include "content/essay.h"
#include "content/view/essay_box.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

// The characters of the document that are bold, as text.
QString bold_text(QTextEdit& box) {
    QString bold;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() == QFont::Bold) bold += it.fragment().text();
    return bold;
}

TEST(EssayBox, OffsetsCountingLineEndsApartLandOnTheirCharacters) {
    EXPECT_EQ(document_position("ab\r\n\r\ncd", 0), 0);
    EXPECT_EQ(document_position("ab\r\n\r\ncd", 6), 4);  // "c": two CR LF pairs count once each
    EXPECT_EQ(document_position("ab\r\n\r\ncd", 3), 3);  // between CR and LF
    EXPECT_EQ(document_position("ab", 10), 2);           // past the end stops at the end
    // UTF-8 letters count once; one beyond U+FFFF twice, as UTF-16 does.
    EXPECT_EQ(document_position("\xC3\xA9\r\n\xF0\x9F\x8C\x9Fx", 8), 4);  // "x" after é, a line break and a star
    EXPECT_EQ(document_position("\xC3\xA9z", 1), 1);                           // inside é: just after its start
}

TEST(EssayBox, SetsTheCluesInBoldAndPlacesTheCaret) {
    ensure_application();
    const EssayText essay = parse_essay(
        "The first paragraph has a sentence. It has another one too.\r\n\r\n"
        "The second paragraph starts here. Its second sentence is the clue. And a last one.\r\n");
    const ClueRange clue = clue_range(essay, 2, 2);
    QTextEdit box;
    show_essay(box, essay.display_text, {clue, clue_range(essay, 2, 9)}, clue.paragraph_start);
    EXPECT_EQ(bold_text(box), " Its second sentence is the clue.");
    EXPECT_EQ(box.textCursor().position(), document_position(essay.display_text, clue.paragraph_start));
    EXPECT_EQ(box.toPlainText().split('\n').size(), 3);

    show_essay(box, essay.display_text, {}, 0);  // a new text clears the bold
    EXPECT_EQ(bold_text(box), "");
    EXPECT_EQ(box.textCursor().position(), 0);
}

TEST(EssayBox, ANonAsciiEssayShowsItsLettersAndItsClueInBold) {
    ensure_application();
    const std::string p1 = "Émile a vu la comète de Halley en 1910. Elle était très brillante.";
    const std::string p2 =
        "Über den Wolken scheint die Sonne immer. Das Licht der Sterne 🌟 kommt von sehr weit her. Ende gut, alles gut.";
    const EssayText essay = parse_essay(p1 + "\r\n\r\n" + p2 + "\r\n");
    const ClueRange clue = clue_range(essay, 2, 2);
    QTextEdit box;
    show_essay(box, essay.display_text, {clue, clue_range(essay, 1, 1)}, clue.paragraph_start);
    EXPECT_EQ(box.toPlainText().toStdString(), p1 + "\n\n" + p2);
    EXPECT_EQ(bold_text(box).toStdString(),
              "Émile a vu la comète de Halley en 1910. Das Licht der Sterne 🌟 kommt von sehr weit her.");
    // The caret stands at the first letter of the second paragraph.
    EXPECT_EQ(box.textCursor().position(), QString::fromStdString(p1).size() + 2);
}

}  // namespace

namespace {

// The document pixel row at which the line holding `position` starts.
int line_top_of(QTextEdit& box, int position) {
    const QTextBlock block = box.document()->findBlock(position);
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    return int(std::ceil(box.document()->documentLayout()->blockBoundingRect(block).top() + line.y()));
}

std::string long_essay(int paragraphs) {
    std::string text;
    for (int p = 1; p <= paragraphs; ++p) {
        text += "Paragraph " + std::to_string(p) + " begins with a long opening sentence that wraps over lines.";
        text += " It goes on with a second sentence so that the paragraph fills several lines of the box.";
        text += " The clue of paragraph " + std::to_string(p) + " sits here in the middle of it.";
        text += " Then one more sentence closes the paragraph.\r\n\r\n";
    }
    return text;
}

}  // namespace

// Whatever the clue's place, the box starts on a whole line: the clue's own
// when the essay goes on long enough, otherwise the highest it can scroll to.
TEST(EssayBox, TheClueStartsTheBoxOnAWholeLine) {
    ensure_application();
    const EssayText essay = parse_essay(long_essay(8));
    for (int paragraph : {1, 3, 6, 8}) {
        SCOPED_TRACE(paragraph);
        QTextEdit box;
        box.resize(249, 280);
        box.show();
        const ClueRange range = clue_range(essay, paragraph, 3);
        show_essay(box, essay.display_text, {range}, range.paragraph_start + 100, 229);
        const int value = box.verticalScrollBar()->value();
        const int clue_top = line_top_of(box, document_position(essay.display_text, range.start));
        if (clue_top <= box.verticalScrollBar()->maximum()) {
            EXPECT_EQ(value, clue_top);
        } else {
            EXPECT_GT(value + 40, box.verticalScrollBar()->maximum());  // scrolled as far as a line allows
            EXPECT_LE(clue_top - value, box.viewport()->height());  // the clue shows
        }
        // The first line in view is whole: its top is exactly at the scroll position.
        EXPECT_EQ(line_top_of(box, box.cursorForPosition(QPoint(1, 1)).position()), value);
    }
}

namespace {

// Where the box should start, from the essay laid out whole: on the clue's
// line when the box can scroll that far, else on the last line top that it
// can still reach.
int expected_top(QTextEdit& box, int position) {
    QTextDocument* document = box.document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    const int maximum = std::max(0, int(std::ceil(layout->documentSize().height())) - box.viewport()->height());
    int wanted = 0, top = 0;
    std::vector<int> tops;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const double block_top = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) tops.push_back(int(std::ceil(block_top + lines->lineAt(i).y())));
        if (block.contains(position))
            wanted = int(std::ceil(block_top + lines->lineForTextPosition(position - block.position()).y()));
    }
    for (int t : tops)
        if (t <= std::min(wanted, maximum)) top = t;
    return top;
}

}  // namespace

TEST(EssayBox, StartsOnTheClueLineOrTheLastLineItCanReach) {
    ensure_application();
    // The boxes of the three-card review, the six-card review and the IQ
    // test, with every clue of a few essays, short and long.
    struct Box {
        int width, height, right_margin;
    };
    const Box boxes[] = {{155, 140, 135}, {355, 405, 335}, {425, 150, 395}};
    const ContentDatabase& content = shipped_content();
    for (const int object : {1, 2, 13, 33}) {
        const EssayText essay = load_essay(object, shipped_data());
        for (const Box& size : boxes) {
            QTextEdit box;
            box.setFont(QFont("Times New Roman", 12));
            box.resize(size.width, size.height);
            box.show();
            for (int j = 1; j <= content.clue_count[std::size_t(object)]; ++j) {
                const ClueRange clue =
                    clue_range(essay, content.clue_paragraph(j, object), content.clue_sentence(j, object));
                show_essay(box, essay.display_text, {clue}, clue.paragraph_start, size.right_margin);
                const int shown = box.verticalScrollBar()->value();
                // Once the layout has finished while the program waits, the
                // box is still where it started.
                box.document()->documentLayout()->documentSize();
                QApplication::processEvents();
                const int expected = expected_top(box, document_position(essay.display_text, clue.start));
                EXPECT_EQ(shown, expected) << object << " " << size.width << " " << j;
                EXPECT_EQ(box.verticalScrollBar()->value(), expected) << object << " " << size.width << " " << j;
            }
        }
    }
}

