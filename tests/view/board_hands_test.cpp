// What a player meets on the drawn boards: every name shows whole on its
// strip or label through whole games over every object, a double-click is
// one click, and a label that cannot be clicked lets the click through.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <set>

#include "board/view/board_view.h"
#include "board3/solarez.h"
#include "board6/solartz.h"
#include "board_harness.h"
#include "shell/view/fit_text.h"
#include "shell/view/one_click.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

// Every shown one-line label of the board holds its whole text, at 7 points or more.
void expect_nothing_clipped(BoardView& view, const std::string& stage) {
    view.sync();
    for (QLabel* label : view.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()) continue;
        const int room = label->contentsRect().width();
        EXPECT_TRUE(fits_on_one_line(label->font(), label->text(), room))
            << stage << ": '" << label->text().toStdString() << "' needs more than " << room << " px";
        EXPECT_GE(label->font().pointSizeF(), smallest_fitted_points) << label->text().toStdString();
    }
}

template <class Board>
std::set<int> play_game_watching_names(int level) {
    BoardHarness<Board> h(level, 0);
    BoardView view(h.board, h.state.files);
    view.opened();
    view.show();
    std::set<int> seen;
    int round = 0;
    do {
        const std::string at = "level " + std::to_string(level) + " round " + std::to_string(++round);
        for (int k = 1; k <= h.board.rules().pairs; ++k) {
            seen.insert(h.board.pair_object[std::size_t(k)]);
            h.board.on_card_click(h.card_a(k));
            h.board.on_card_click(h.card_b(k));
            expect_nothing_clipped(view, at + " pair " + std::to_string(k));
            h.right_pair(k);  // names it on the naming levels (the cards are judged already)
            expect_nothing_clipped(view, at + " named pair " + std::to_string(k));
            h.timer1(10);
        }
        h.timer1(30);
        expect_nothing_clipped(view, at + " zany question");
        h.board.on_card_click(h.zany_card(true));
        expect_nothing_clipped(view, at + " zany answered");
        h.timer1(30);
        h.board.on_continue();
        h.timer2();
        h.timer1(45);
        expect_nothing_clipped(view, at + " review");
    } while (h.next() && !::testing::Test::HasFailure());
    return seen;
}

TEST(BoardHands, EveryNameShowsWholeOnEveryStrip) {
    ensure_application();
    for (int level : {1, 6}) EXPECT_EQ(play_game_watching_names<Solarez>(level).size(), 38u) << level;
    for (int level : {4, 7}) EXPECT_EQ(play_game_watching_names<Solartz>(level).size(), 38u) << level;
}

// Sends a double-click as the toolkit delivers one: press, release, then the
// second press as a double-click event, and its release.
void double_click(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, global, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

QWidget* widget_at(BoardView& view, const Control& control) {
    return view.area()->childAt(control.left + control.width / 2, control.top + control.height / 2);
}

TEST(BoardHands, ADoubleClickIsOneClick) {
    ensure_application();
    install_one_click_rule();
    {
        // A card: picked by the first press, not taken back by the second.
        BoardHarness<Solarez> h(2, 1);
        BoardView view(h.board, h.state.files);
        view.opened();
        view.show();
        const int card = h.card_b(1);
        double_click(widget_at(view, h.board.capsule_title[std::size_t(card)]));
        EXPECT_EQ(h.board.pick_count, 1);
        EXPECT_EQ(h.board.Shape1[std::size_t(card)].colour, colours::blue);
    }
    {
        // A wrong name costs once; the Continue button acts once.
        BoardHarness<Solarez> h(6, 1);
        BoardView view(h.board, h.state.files);
        view.opened();
        view.show();
        h.board.on_card_click(h.card_a(1));
        h.board.on_card_click(h.card_b(1));
        view.sync();
        const std::string& name = shipped_content().object_name[std::size_t(h.board.pair_object[1])];
        int wrong = 0;
        while (h.board.correct_choice[std::size_t(wrong)].text == name) ++wrong;
        const int before = h.board.round_score;
        double_click(widget_at(view, h.board.correct_choice[std::size_t(wrong)]));
        EXPECT_EQ(h.board.round_score, before - 33);
    }
    {
        BoardHarness<Solartz> h(4, 1);
        BoardView view(h.board, h.state.files);
        view.opened();
        view.show();
        h.play_to_zany();
        h.board.on_card_click(h.zany_card(true));
        view.sync();
        QPushButton* continue_button = nullptr;
        for (QPushButton* button : view.findChildren<QPushButton*>())
            if (button->isVisible() && button->text() == "Continue") continue_button = button;
        ASSERT_NE(continue_button, nullptr);
        int presses = 0;
        QObject::connect(continue_button, &QPushButton::clicked, [&] { ++presses; });
        double_click(continue_button);
        EXPECT_EQ(presses, 1);
    }
}

TEST(BoardHands, TheReviewEssayButtonsAnswerWhereverTheyAreClicked) {
    ensure_application();
    for (int level : {4, 5, 7}) {
        SCOPED_TRACE(level);
        BoardHarness<Solartz> h(level, 1);
        BoardView view(h.board, h.state.files);
        view.opened();
        view.show();
        h.play_round();
        view.sync();
        for (std::size_t i = 0; i < h.board.command_facts.size(); ++i) {
            const Control& c = h.board.command_facts[i];
            ASSERT_TRUE(c.visible);
            // Its top rows as well as its bottom.
            for (int y : {c.top + 2, c.top + c.height / 2, c.top + c.height - 2}) {
                QWidget* hit = view.area()->childAt(c.left + c.width / 2, y);
                EXPECT_TRUE(qobject_cast<QPushButton*>(hit)) << "button " << i << " at row " << y - c.top;
            }
        }
    }
}

TEST(BoardHands, OnlyWhatCanBeClickedShowsTheHand) {
    ensure_application();
    BoardHarness<Solarez> h(1, 1);
    BoardView view(h.board, h.state.files);
    view.opened();
    view.show();
    h.play_to_zany();
    view.sync();
    // The instruction, the zany title and the question are words to read.
    int words = 0;
    for (QLabel* label : view.findChildren<QLabel*>()) {
        const std::string text = label->text().toStdString();
        if (!label->isVisible() || (text != h.board.zany_label.text && text != h.board.zany_q.text)) continue;
        ++words;
        EXPECT_NE(label->cursor().shape(), Qt::BitmapCursor) << text;
        EXPECT_TRUE(label->testAttribute(Qt::WA_TransparentForMouseEvents)) << text;
    }
    EXPECT_EQ(words, 2);
}

}  // namespace
