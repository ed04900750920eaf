// The board's view draws what the logic holds: a round played through the
// logic is drawn at every stage. With SKYLORE_SHOTS set to a folder, each
// stage is also saved there as a picture to look at.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "board/view/board_view.h"
#include "board3/solarez.h"
#include "board6/solartz.h"
#include "board_harness.h"
#include "content/view/essay_box.h"
#include "shell/view/qt_services.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

// Ties a BoardView to a harness's board and files, and opens and shows it at once, so every check
// below looks at a visible view.
template <class Board>
struct DrawnBoard {
    // Held by reference: the harness must outlive this object, which is why each test declares the
    // harness before the DrawnBoard.
    BoardHarness<Board>& h;
    BoardView view;
    explicit DrawnBoard(BoardHarness<Board>& harness) : h(harness), view(harness.board, harness.state.files) {
        view.opened();
        view.show();
    }
    void shot(const std::string& name) {
        view.sync();
        // With SKYLORE_SHOTS unset, a shot only syncs. With it set, a name such as
        // "level2_3_right_pair" is saved as level2_3_right_pair.png in that folder.
        if (const char* dir = std::getenv("SKYLORE_SHOTS"))
            view.grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
    }
    // How many pixels of the shown label `text` are drawn in its text colour:
    // the text is really on the board, not only held by the label.
    int text_pixels(const QString& text) {
        view.sync();
        for (QLabel* label : view.findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text() != text) continue;
            // Only pixels exactly equal to the label's WindowText colour count, so blended edge
            // pixels do not, and the thresholds of 1000 need large lettering.
            const QColor ink = label->palette().color(QPalette::WindowText);
            // The grab is taken from the view over the label's rectangle, mapped into view
            // coordinates, so it shows what is drawn there on screen.
            const QImage image = view.grab(QRect(label->mapTo(&view, QPoint()), label->size())).toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) count += QColor(image.pixel(x, y)) == ink ? 1 : 0;
            // Only the first visible label with this text is measured; when none matches the
            // result is 0, which fails any greater-than check.
            return count;
        }
        return 0;
    }
    // Does not sync, so it reads whatever the last shot, text_pixels or sync left drawn.
    int visible_labels_with(const QString& text) {
        int count = 0;
        for (QLabel* label : view.findChildren<QLabel*>())
            if (label->isVisible() && label->text() == text) ++count;
        return count;
    }
};

// Plays one round of `level` through the logic, saving a shot at each stage. The zany flag is
// false on levels 3 and 5, and essays show at the review only on levels up to 3; above that they
// show in the panel opened by on_essay.
template <class Board>
void draw_every_stage(int level) {
    {
        SCOPED_TRACE(level);
        BoardHarness<Board> h(level, 4);
        DrawnBoard<Board> d(h);
        const std::string prefix = "level" + std::to_string(level) + "_";
        d.shot(prefix + "1_cards");
        // pair_object[1] is the object behind pair 1; once that pair is right, its name must be on
        // at least two visible labels.
        const int o = h.board.pair_object[1];
        const QString name = QString::fromStdString(shipped_content().object_name[std::size_t(o)]);

        h.board.on_card_click(h.card_a(1));
        d.shot(prefix + "1_picked");
        // The wrong partner comes first; 20 ticks of timer1 then let the wrong pair go before the
        // right pair is picked.
        h.board.on_card_click(h.wrong_partner(1));
        d.shot(prefix + "2_wrong_pair");
        h.timer1(20);
        // On levels 6 and 7 both cards are picked again, so the naming stage is shot before
        // right_pair names the object.
        if (level == 6 || level == 7) {
            h.board.on_card_click(h.card_a(1));
            h.board.on_card_click(h.card_b(1));
            d.shot(prefix + "3_naming");
        }
        h.right_pair(1);
        d.shot(prefix + "3_right_pair");
        EXPECT_GE(d.visible_labels_with(name), 2);
        h.timer1(10);
        // The remaining pairs are played without shots, each one followed by 10 ticks.
        for (int k = 2; k <= h.board.rules().pairs; ++k) {
            h.right_pair(k);
            h.timer1(10);
        }
        d.shot(prefix + "4_round_end");
        h.timer1(30);
        ASSERT_TRUE(h.board.zany_q.visible);
        d.shot(prefix + "5_zany_question");
        EXPECT_EQ(d.visible_labels_with("Zany Bonus Question:"), 1);
        h.board.on_card_click(h.zany_card(level != 3 && level != 5));
        h.timer1(3);
        d.shot(prefix + "6_zany_answer");
        h.timer1(30);
        h.board.on_continue();
        h.timer2();
        h.timer1(45);  // "Game Over" first when the round is the game's last
        d.shot(prefix + "7_review");
        int essays = 0;
        for (QTextEdit* box : d.view.template findChildren<QTextEdit*>()) essays += box->isVisible() ? 1 : 0;
        // For levels above 3, essays is 0 here, so after the second loop it holds only the boxes
        // the essay panel shows.
        EXPECT_EQ(essays, level <= 3 ? 3 : 0);
        if (level > 3) {
            h.board.on_essay(1);
            d.shot(prefix + "8_essay_panel");
            for (QTextEdit* box : d.view.template findChildren<QTextEdit*>()) essays += box->isVisible() ? 1 : 0;
            EXPECT_EQ(essays, 1);
        }
    }
}

// Solarez plays levels 1, 2, 3 and 6, and Solartz plays levels 4, 5 and 7.
TEST(BoardView, DrawsEveryStageOfARound) {
    ensure_application();
    for (int level : {1, 2, 3, 6}) draw_every_stage<Solarez>(level);
    for (int level : {4, 5, 7}) draw_every_stage<Solartz>(level);
}

// The second round is expected to be the game's last, so after on_continue and timer2 "Game Over"
// shows, and 40 ticks later the review offers Show Scores Summary.
TEST(BoardView, ShowsTheBannersAndGameOver) {
    ensure_application();
    BoardHarness<Solarez> h(2, 4);
    DrawnBoard<Solarez> d(h);
    h.play_round();
    h.next();
    h.board.on_card_click(h.card_a(1));  // redraws happen through the view's own events in the game
    h.board.on_card_click(h.card_b(1));
    h.right_pair(2);
    h.right_pair(3);
    h.timer1(10);
    d.shot("banner_100_percent");
    EXPECT_EQ(d.visible_labels_with("100 Percent Correct!!!"), 1);
    // More than 1000 pixels in the exact text colour shows the banner is really drawn large, not
    // just held by a hidden or clipped label.
    EXPECT_GT(d.text_pixels("100 Percent Correct!!!"), 1000);
    h.timer1(20);
    h.board.on_card_click(h.zany_card(true));
    h.timer1(4);
    d.shot("reward_grown");
    EXPECT_GT(d.text_pixels("!!!   CORRECT   !!!"), 1000);
    h.timer1(30);
    h.board.on_continue();
    h.timer2();
    d.shot("game_over");
    EXPECT_EQ(d.visible_labels_with("Game Over"), 1);
    EXPECT_GT(d.text_pixels("Game Over"), 1000);
    h.timer1(40);
    d.shot("last_review");
    bool summary_button = false;
    for (QPushButton* b : d.view.template findChildren<QPushButton*>())
        summary_button = summary_button || (b->isVisible() && b->text() == "Show Scores Summary");
    EXPECT_TRUE(summary_button);
}

}  // namespace

namespace {

// The badge corner of card `card` as a grey picture, as a player who does
// not tell the colours apart sees it.
QImage grey_badge(BoardView& view, const MatchingBoard& board, int card) {
    view.sync();
    const Frame& f = board.Shape1[std::size_t(card)];
    // The square is Badge::size + 2 pixels on each side and ends at the frame's right and bottom
    // edges: with left 10, width 100 and a size of 16, it spans x 92 to 109.
    const QRect corner(f.left + f.width - Badge::size - 2, f.top + f.height - Badge::size - 2, Badge::size + 2,
                       Badge::size + 2);
    // Grabbed from the area, whose coordinates the Frame uses, then turned to grey so only
    // brightness can tell the states apart.
    return view.area()->grab(corner).toImage().convertToFormat(QImage::Format_Grayscale8);
}

// Counts pixels whose grey levels differ by more than 60 of 255. It walks a's size and reads b at
// the same points, so b must be at least as large; grey_badge gives one size for one card.
int differing_pixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 60 ? 1 : 0;
    return count;
}

}  // namespace

// The four states of one card (plain, picked, in a wrong pair, in a right pair) must each differ
// from every other by more than 20 grey pixels, six comparisons in all.
TEST(BoardView, PickedWrongAndRightCardsDifferInGreyByTheirBadges) {
    ensure_application();
    for (int level : {2, 4}) {
        SCOPED_TRACE(level);
        // Only one of h3 and h6 is made on each pass, so the lambdas test h3 to choose the
        // harness: Solarez on level 2, Solartz on level 4.
        std::unique_ptr<BoardHarness<Solarez>> h3;
        std::unique_ptr<BoardHarness<Solartz>> h6;
        MatchingBoard* board;
        if (level == 2) board = &(h3 = std::make_unique<BoardHarness<Solarez>>(level, 4))->board;
        else board = &(h6 = std::make_unique<BoardHarness<Solartz>>(level, 4))->board;
        auto card_a = [&](int k) { return h3 ? h3->card_a(k) : h6->card_a(k); };
        auto card_b = [&](int k) { return h3 ? h3->card_b(k) : h6->card_b(k); };
        BoardView view(*board, h3 ? h3->state.files : h6->state.files);
        view.opened();
        view.show();
        const int card = card_a(1);
        const QImage plain = grey_badge(view, *board, card);
        board->on_card_click(card);
        const QImage picked = grey_badge(view, *board, card);
        // card_b(2) belongs to pair 2, so with card_a(1) picked it makes a wrong pair.
        board->on_card_click(card_b(2));  // a wrong pair
        const QImage wrong = grey_badge(view, *board, card);
        for (int i = 0; i < 20; ++i) board->on_timer1();  // the red frames go
        board->on_card_click(card);
        board->on_card_click(card_b(1));
        const QImage right = grey_badge(view, *board, card);
        const std::pair<const QImage*, const char*> states[] = {
            {&plain, "plain"}, {&picked, "picked"}, {&wrong, "wrong pair"}, {&right, "right pair"}};
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t j = i + 1; j < 4; ++j)
                EXPECT_GT(differing_pixels(*states[i].first, *states[j].first), 20)
                    << states[i].second << " and " << states[j].second << " look alike in grey";
        // The blue and red frames keep their colours and widths beside the badges.
        EXPECT_EQ(board->Shape1[std::size_t(card)].line_width, 6);
        EXPECT_EQ(board->Shape1[std::size_t(card)].colour, colours::blue);
    }
}

// Before play starts, three hidden essay boxes already hold text. After a round, each shown box
// must match a fresh box, filled at once by show_essay, in HTML, scroll position and caret.
TEST(BoardView, ReviewEssaysLaidOutAheadShowAsIfFilledAtTheReview) {
    ensure_application();
    BoardHarness<Solarez> h(2, 4);
    DrawnBoard<Solarez> d(h);
    for (int i = 0; i < 10; ++i) QApplication::processEvents();  // the board waits: the essays are laid out
    const QList<QTextEdit*> boxes = d.view.findChildren<QTextEdit*>();
    int filled = 0;
    for (QTextEdit* box : boxes) filled += !box->isVisible() && !box->document()->isEmpty() ? 1 : 0;
    EXPECT_EQ(filled, 3);
    h.play_round();
    d.shot("review_filled_ahead");
    for (std::size_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        const EssayBox& e = h.board.fact_list_rich[c];
        QTextEdit* shown = nullptr;
        for (QTextEdit* box : boxes)
            if (box->isVisible() && box->geometry() == QRect(e.left, e.top, e.width, e.height)) shown = box;
        ASSERT_NE(shown, nullptr);
        // The same essay filled at once into a box like it.
        QTextEdit fresh(d.view.area());
        fresh.setFont(shown->font());
        fresh.setFrameStyle(shown->frameStyle());
        fresh.setGeometry(shown->geometry());
        fresh.show();
        show_essay(fresh, e.text, e.bold, e.caret, e.right_margin);
        EXPECT_EQ(shown->toHtml(), fresh.toHtml());
        EXPECT_EQ(shown->verticalScrollBar()->value(), fresh.verticalScrollBar()->value());
        EXPECT_EQ(shown->textCursor().position(), fresh.textCursor().position());
    }
}

// The board closes after each round's review and opens again for the next:
// its first frame shows the new round only, not what the last one left.
TEST(BoardView, AReopenedBoardShowsNothingOfTheLastRound) {
    // For levels 2 and 6, the view is hidden after a played round and reopened on the next one.
    // Before any sync, no essay box or button may show.
    ensure_application();
    for (int level : {2, 6}) {
        SCOPED_TRACE(level);
        BoardHarness<Solarez> h(level, 0);
        DrawnBoard<Solarez> d(h);
        h.play_round();
        d.view.sync();
        d.view.hide();  // as the host closes it
        ASSERT_TRUE(h.next());
        d.view.opened();
        d.view.show();  // its first frame: no event has synced it since
        for (QTextEdit* box : d.view.findChildren<QTextEdit*>()) EXPECT_FALSE(box->isVisible());
        for (QPushButton* button : d.view.findChildren<QPushButton*>())
            EXPECT_FALSE(button->isVisible()) << button->text().toStdString();
        // The new round's capsule_title[3] must show exactly as often as the logic marks it
        // visible, so a label left from the last round would raise the count.
        EXPECT_EQ(d.visible_labels_with(QString::fromStdString(h.board.capsule_title[3].text)),
                  h.board.capsule_title[3].visible ? 1 : 0);
    }
}
