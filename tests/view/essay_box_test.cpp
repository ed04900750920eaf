// The one helper that shows essays: offsets that count CR and LF apart land
// on the right characters of the document, the ranges turn bold and nothing
// else does, and the caret goes where it is asked.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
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

