// The boards and the IQ test without a mouse: the keys reach every card,
// name label and button, a key on a card is the click it stands for, Escape
// is the close box; and a screen reader hears every card's name and state,
// never the name of an object whose picture it describes, and the changes of
// the status line and the banners as they happen.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <map>

#include "board/view/board_view.h"
#include "board3/solarez.h"
#include "board6/solartz.h"
#include "board_harness.h"
#include "iqtest/view/solar_iq_view.h"
#include "shell/view/name_view.h"
#include "shell/view/announce.h"
#include "shell/view/focus_ring.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

// Pairs a board harness with its Qt view, opened, shown and made the active window, so the tests
// drive the board through real keyboard focus. The harness is declared before the view and so is
// built first, which lets the view's constructor take h.board and h.state.files. `subject`
// defaults to 4, the subject the click-driven harness in keys_play_as_clicks also uses.
template <class Board>
struct KeyedBoard {
    BoardHarness<Board> h;
    BoardView view;
    explicit KeyedBoard(int level, int subject = 4) : h(level, subject), view(h.board, h.state.files) {
        view.opened();
        view.show();
        // QApplication::focusWidget reports focus only within the active window, so without this
        // the helpers would find no focused widget.
        QApplication::setActiveWindow(&view);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // With nothing focused the key goes to the view itself, so a key is never dropped for want
        // of a target.
        QTest::keyClick(focus() ? focus() : static_cast<QWidget*>(&view), Qt::Key(k), modifiers);
    }
    // Tabs to `target`; false when a whole round of Tab never reaches it.
    bool tab_to(QWidget* target) {
        // The 40-press cap ends the loop when the target is outside the Tab chain, so a missing
        // widget fails the check instead of hanging the test.
        for (int i = 0; i < 40 && focus() != target; ++i) key(Qt::Key_Tab);
        return focus() == target;
    }
    void press_card(int card) {
        // A fatal failure here returns only from this helper, so Space is not pressed on whatever
        // widget happens to hold focus.
        ASSERT_TRUE(tab_to(view.card_item(card))) << "card " << card;
        key(Qt::Key_Space);
    }
    // Returns the first FocusRing among the card area's descendant widgets, or null when there is
    // none.
    FocusRing* ring() const {
        for (QWidget* child : view.area()->findChildren<QWidget*>())
            if (auto* r = dynamic_cast<FocusRing*>(child)) return r;
        return nullptr;
    }
    // Hidden buttons are skipped, so a button left from an earlier step with the same label is
    // never picked.
    QPushButton* button(const QString& text) const {
        for (QPushButton* b : view.findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == text) return b;
        return nullptr;
    }
};

// A round played once by the keys and once by the clicks they stand for
// leaves the same score, sounds and record.
template <class Board>
void keys_play_as_clicks(int level) {
    // Two boards of the same level play the same moves: `keys` is driven by key clicks through its
    // view, `clicks` by direct handler calls. `both` runs one step on each and compares the round
    // scores after every step, so a divergence is reported at the step that caused it.
    SCOPED_TRACE(level);
    KeyedBoard<Board> keys(level);
    BoardHarness<Board> clicks(level, 4);
    auto both = [&](auto&& by_keys, auto&& by_clicks) {
        by_keys();
        by_clicks();
        EXPECT_EQ(keys.h.board.round_score, clicks.board.round_score);
    };
    MatchingBoard& kb = keys.h.board;
    // Each board finds its cards through its own harness, so the two runs follow the same moves by
    // the role of a card (first of pair k, wrong partner) rather than by a shared index.
    const int wrong = keys.h.wrong_partner(1);
    both([&] { keys.press_card(keys.h.card_a(1)); }, [&] { clicks.board.on_card_click(clicks.card_a(1)); });
    both([&] { keys.press_card(wrong); }, [&] { clicks.board.on_card_click(clicks.wrong_partner(1)); });
    // Both boards advance their first timer by the same amount, and the keyed view is synced so
    // its card widgets reflect the board before the next Tab search for a card.
    keys.h.timer1(20);
    clicks.timer1(20);
    keys.view.sync();
    for (int k = 1; k <= kb.rules().pairs; ++k) {
        both([&] { keys.press_card(keys.h.card_a(k)); }, [&] { clicks.board.on_card_click(clicks.card_a(k)); });
        both([&] { keys.press_card(keys.h.card_b(k)); }, [&] { clicks.board.on_card_click(clicks.card_b(k)); });
        // Levels 6 and 7 add a naming step after each matched pair: the label among the three
        // whose text equals the pair's object name is chosen by Tab and Return on one board and by
        // on_choice_click with the same index on the other.
        if (level == 6 || level == 7) {
            for (int j = 0; j < 3; ++j)
                if (kb.correct_choice[std::size_t(j)].text ==
                    shipped_content().object_name[std::size_t(kb.pair_object[std::size_t(k)])]) {
                    both([&] {
                        // A failed assert here returns only from the lambda; `both` still runs the
                        // click side and compares the scores.
                        ASSERT_TRUE(keys.tab_to(keys.view.choice_item(j)));
                        keys.key(Qt::Key_Return);
                    }, [&] { clicks.board.on_choice_click(j); });
                }
        }
        keys.h.timer1(10);
        clicks.timer1(10);
        keys.view.sync();
    }
    // The zany question must be up before its card is pressed, or the comparison that follows
    // would test nothing.
    keys.h.timer1(30);
    clicks.timer1(30);
    keys.view.sync();
    ASSERT_TRUE(kb.zany_q.visible);
    both([&] { keys.press_card(keys.h.zany_card(true)); }, [&] { clicks.board.on_card_click(clicks.zany_card(true)); });
    // Continue is found by its visible text, reached by Tab and pressed with Return, mirroring
    // on_continue on the other board.
    QPushButton* go_on = keys.button("Continue");
    ASSERT_NE(go_on, nullptr);
    ASSERT_TRUE(keys.tab_to(go_on));
    keys.key(Qt::Key_Return);
    clicks.board.on_continue();
    // After Continue the game totals, the full list of sounds played and the Continue command's
    // visibility must all agree between the two runs.
    EXPECT_EQ(kb.game_total_score, clicks.board.game_total_score);
    EXPECT_EQ(keys.h.sound.played, clicks.sound.played);
    EXPECT_EQ(kb.CONTINUE_COMMAND.visible, clicks.board.CONTINUE_COMMAND.visible);
}

// Levels 6 and 7 are the ones that include the naming step.
TEST(Keyboard, KeysPlayARoundAsTheClicksTheyStandFor) {
    ensure_application();
    for (int level : {1, 2, 6}) keys_play_as_clicks<Solarez>(level);
    for (int level : {4, 7}) keys_play_as_clicks<Solartz>(level);
}

// At level 6, matching the first pair brings up three name labels. Starting from the last label,
// nine Tabs are recorded; with six cards and three labels this gives cards in stops 1 to 6 and
// labels 0, 1, 2 in stops 7 to 9. Focus therefore ends on label 2, and Backtab must go back to
// label 1.
TEST(Keyboard, TabGoesThroughCardsInReadingOrderThenNamesThenButtons) {
    ensure_application();
    KeyedBoard<Solarez> d(6);
    d.press_card(d.h.card_a(1));
    d.press_card(d.h.card_b(1));  // the naming step: three name labels
    ASSERT_TRUE(d.h.board.correct_choice[0].visible);
    ASSERT_TRUE(d.tab_to(d.view.choice_item(2)));  // the last: Tab goes round to the first card
    std::vector<QWidget*> seen;
    for (int i = 0; i < 9; ++i) {
        d.key(Qt::Key_Tab);
        seen.push_back(d.focus());
    }
    // Six cards, then the three labels, and round again.
    std::vector<QWidget*> cards(seen.begin(), seen.begin() + 6);
    // Each of the six card items must appear among the first six stops; their order is judged by
    // geometry below rather than by index.
    for (int i = 0; i < 6; ++i) EXPECT_NE(std::find(cards.begin(), cards.end(), d.view.card_item(i)), cards.end());
    for (std::size_t i = 1; i < cards.size(); ++i) {
        const QRect before = cards[i - 1]->geometry(), now = cards[i]->geometry();
        // A card counts as later when its top is more than 8 pixels lower, or when its top is
        // within 8 pixels and it lies further right; for example, tops of 100 and 105 form one
        // row, so the left edge must grow.
        EXPECT_TRUE(now.top() > before.top() + 8 || (std::abs(now.top() - before.top()) <= 8 && now.left() > before.left()))
            << "card " << i << " is not in reading order";
    }
    for (int j = 0; j < 3; ++j) EXPECT_EQ(seen[std::size_t(6 + j)], d.view.choice_item(j));
    d.key(Qt::Key_Backtab);
    EXPECT_EQ(d.focus(), d.view.choice_item(1));
}

// The expected stops describe two rows of three cards: Right goes 0, 1, 2 and then stays at 2,
// Down goes from 2 to 5 and then stays, Left goes 5 to 4, Up goes 4 to 1, Home goes to 0 and End
// to 5. The arrow keys never wrap at an edge.
TEST(Keyboard, ArrowsWalkTheGridAndHomeEndReachItsEnds) {
    ensure_application();
    KeyedBoard<Solarez> d(2);
    // Gives the index of the focused card item, or -1 when focus is on something other than a
    // card.
    auto at = [&] { for (int i = 0; i < d.view.card_items(); ++i) if (d.focus() == d.view.card_item(i)) return i; return -1; };
    ASSERT_EQ(at(), 0);  // a round opens on its first card
    const std::pair<int, int> steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 2}, {Qt::Key_Down, 5},
                                         {Qt::Key_Down, 5},  {Qt::Key_Left, 4},  {Qt::Key_Up, 1},    {Qt::Key_Home, 0},
                                         {Qt::Key_End, 5}};
    for (const auto& [k, card] : steps) {
        d.key(k);
        // The key code is printed in hex in the failure message.
        EXPECT_EQ(at(), card) << "after key " << std::hex << k;
    }
}

// Once one picture card is picked, the other picture cards cannot follow it. Space on one of them
// must leave the pick count, the round score and both cards' marks unchanged.
TEST(Keyboard, AKeyOnACardThatCannotBeClickedDoesNothing) {
    ensure_application();
    KeyedBoard<Solarez> d(2);
    MatchingBoard& b = d.h.board;
    d.press_card(d.h.card_a(1));  // a picture: the other pictures cannot follow it
    int other = -1;
    for (int c = 0; c < b.rules().cards; ++c)
        if (c != d.h.card_a(1) && b.picture_card[std::size_t(c)]) other = c;
    // The precondition is checked first, so a pass below shows the key was ignored rather than the
    // card being clickable.
    ASSERT_FALSE(b.card_clickable[std::size_t(other)]);
    const int picks = b.pick_count, score = b.round_score;
    d.press_card(other);
    EXPECT_EQ(b.pick_count, picks);
    EXPECT_EQ(b.round_score, score);
    EXPECT_EQ(b.card_mark(other), CardMark::none);
    EXPECT_EQ(b.card_mark(d.h.card_a(1)), CardMark::picked);
}

// The ring must stay hidden until a key is used. After an arrow key it must frame card 1 grown by
// FocusRing::margin on every side: QRect::adjusted(-m, -m, m, m) turns a frame at (10, 20) sized
// 100 x 120 into one at (10-m, 20-m) sized (100+2m) x (120+2m).
TEST(Keyboard, TheRingShowsOnlyForKeysAndStandsOutsideTheFrame) {
    ensure_application();
    KeyedBoard<Solarez> d(2);
    FocusRing* ring = d.ring();
    ASSERT_NE(ring, nullptr);
    d.view.sync();
    // This snapshot is taken before any key is pressed, so the later comparison shows the ring
    // leaves no trace once a mouse click hides it.
    const QImage untouched = d.view.grab().toImage();
    EXPECT_FALSE(ring->isVisible());
    d.key(Qt::Key_Right);
    d.view.sync();
    ASSERT_TRUE(ring->isVisible());
    const Frame& frame = d.h.board.Shape1[1];
    const QRect card(frame.left, frame.top, frame.width, frame.height);
    EXPECT_EQ(ring->geometry(), card.adjusted(-FocusRing::margin, -FocusRing::margin, FocusRing::margin, FocusRing::margin));
    // A click puts the keys aside, and the board looks as it did.
    QTest::mouseClick(d.view.area(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Lets any work queued by the click run before the ring and the picture are checked.
    QApplication::processEvents();
    EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(d.view.grab().toImage(), untouched);
}

// Each answer is queued before its Escape, so the fake message box has a reply when the quit
// question is asked. A "no" keeps the window open; the second Escape, answered "yes", closes it.
TEST(Keyboard, EscapeIsTheCloseBox) {
    ensure_application();
    KeyedBoard<Solarez> d(2);
    d.h.messages.answers.push_back(MessageAnswer::no);
    d.key(Qt::Key_Escape);
    ASSERT_EQ(d.h.messages.shown.size(), 1u);  // the quit question, as the close box asks it
    EXPECT_TRUE(d.view.isVisible());
    d.h.messages.answers.push_back(MessageAnswer::yes);
    d.key(Qt::Key_Escape);
    EXPECT_EQ(d.h.messages.shown.size(), 2u);
    EXPECT_FALSE(d.view.isVisible());
}

// What the reader hears of card i now.
struct Heard {
    // These fields are the accessible name, description, state flags and role, read from the
    // widget's accessible interface.
    QString name, description;
    QAccessible::State state;
    QAccessible::Role role;
};

// A widget without an accessible interface gives an empty Heard, whose empty name then fails the
// non-empty check.
Heard hear(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface) return {};
    return {iface->text(QAccessible::Name), iface->text(QAccessible::Description), iface->state(), iface->role()};
}

// `rfind(prefix, 0) == 0` tests whether the name starts with "zsolar"; the number after those six
// characters is the object. For example, "zsolar12.BMP" gives atoi("12.BMP") = 12. Any other name
// gives 0, which callers treat as showing no object.
int object_of(const std::string& picture) {
    return picture.rfind("zsolar", 0) == 0 ? std::atoi(picture.c_str() + 6) : 0;
}

// Every card on the board now reads a name and its state, and a picture
// whose object's name the card does not show never gives that name away.
template <class Board>
void check_what_is_heard(KeyedBoard<Board>& d, const std::string& stage) {
    // The stage label is attached to every failure reported inside this call.
    SCOPED_TRACE(stage);
    d.view.sync();
    const MatchingBoard& b = d.h.board;
    const ContentDatabase& content = shipped_content();
    for (int i = 0; i < d.view.card_items(); ++i) {
        QWidget* item = d.view.card_item(i);
        // Cards hidden within the view are skipped; isVisibleTo judges visibility relative to the
        // view rather than to the screen.
        if (!item->isVisibleTo(&d.view)) continue;
        const Heard heard = hear(item);
        EXPECT_FALSE(heard.name.isEmpty()) << "card " << i;
        EXPECT_EQ(heard.role, QAccessible::Button);
        const std::size_t k = std::size_t(i);
        // Only a visible picture with an object number above 0 must read that object's picture
        // description; the bound on k keeps cards past Image1 out of the check.
        if (k < b.Image1.size() && b.Image1[k].visible && object_of(b.Image1[k].text) > 0) {
            const int object = object_of(b.Image1[k].text);
            const QString name = QString::fromStdString(content.object_name[std::size_t(object)]);
            EXPECT_TRUE(heard.name.contains(QString::fromStdString(content.picture_description[std::size_t(object)])))
                << "card " << i << " reads " << heard.name.toStdString();
            // The object's name may be heard only when the card's visible title already shows it,
            // matched without regard to case.
            const bool name_shown = b.capsule_title[k].visible &&
                                    QString::fromStdString(b.capsule_title[k].text).contains(name, Qt::CaseInsensitive);
            if (!name_shown) {
                EXPECT_FALSE(heard.name.contains(name, Qt::CaseInsensitive)) << heard.name.toStdString();
                EXPECT_FALSE(heard.description.contains(name, Qt::CaseInsensitive)) << heard.description.toStdString();
            }
        }
        // Each mark must appear both as words in the description and, where there is one, as the
        // matching state flag: picked with selected, wrong pair with invalid, matched with
        // checked. Right and wrong answer are checked in the text alone.
        const CardMark mark = b.card_mark(i);
        EXPECT_EQ(heard.description.contains("picked"), mark == CardMark::picked) << "card " << i;
        EXPECT_EQ(bool(heard.state.selected), mark == CardMark::picked);
        EXPECT_EQ(heard.description.contains("wrong pair"), mark == CardMark::wrong_pair);
        EXPECT_EQ(bool(heard.state.invalid), mark == CardMark::wrong_pair);
        EXPECT_EQ(heard.description.contains("matched"), mark == CardMark::matched);
        EXPECT_EQ(bool(heard.state.checked), mark == CardMark::matched);
        EXPECT_EQ(heard.description.contains("right answer"), mark == CardMark::right_answer);
        EXPECT_EQ(heard.description.contains("wrong answer"), mark == CardMark::wrong_answer);
        // A card past the end of card_clickable counts as not clickable, so it must read "not
        // available" and be disabled.
        const bool clickable = k < b.card_clickable.size() && b.card_clickable[k];
        EXPECT_EQ(heard.description.contains("not available"), !clickable) << "card " << i;
        EXPECT_EQ(bool(heard.state.disabled), !clickable);
    }
    // Each visible naming label must read exactly its text.
    for (int j = 0; j < 3; ++j) {
        const Control& choice = b.correct_choice[std::size_t(j)];
        if (!choice.visible) continue;
        EXPECT_EQ(hear(d.view.choice_item(j)).name.toStdString(), choice.text);
    }
}

// Walks one round through its stages with direct handler calls and checks what the reader hears
// after each: dealt, one card picked, a wrong pair, a right pair, named, the zany question, a
// wrong zany answer, and the review after Continue.
template <class Board>
void hear_every_stage(int level) {
    SCOPED_TRACE(level);
    KeyedBoard<Board> d(level);
    BoardHarness<Board>& h = d.h;
    check_what_is_heard(d, "cards dealt");
    h.board.on_card_click(h.card_a(1));
    check_what_is_heard(d, "one card picked");
    h.board.on_card_click(h.wrong_partner(1));
    check_what_is_heard(d, "a wrong pair");
    // As in keys_play_as_clicks, the first timer advances after the wrong pair before the first
    // pair is picked again.
    h.timer1(20);
    h.board.on_card_click(h.card_a(1));
    h.board.on_card_click(h.card_b(1));
    check_what_is_heard(d, "a right pair");
    h.right_pair(1);
    check_what_is_heard(d, "named");
    h.timer1(10);
    // The first pair is already matched, so only pairs 2 up to the rule's count remain.
    for (int k = 2; k <= h.board.rules().pairs; ++k) {
        h.right_pair(k);
        h.timer1(10);
    }
    h.timer1(30);
    check_what_is_heard(d, "zany question");
    // The wrong zany card is chosen so that the wrong-answer marks get checked.
    h.board.on_card_click(h.zany_card(false));
    check_what_is_heard(d, "zany answered wrong");
    h.timer1(30);
    // The review is reached through Continue, the second timer and then 45 ticks of the first
    // timer.
    h.board.on_continue();
    h.timer2();
    h.timer1(45);
    check_what_is_heard(d, "review");
}

// The levels are split between the two board types.
TEST(ScreenReader, HearsEveryCardAtEveryStageAndNoPictureGivesItsNameAway) {
    ensure_application();
    for (int level : {1, 2, 3, 6}) hear_every_stage<Solarez>(level);
    for (int level : {4, 5, 7}) hear_every_stage<Solartz>(level);
}

// Records the name and event kind of every announcement. heard_as matches a recording by the start
// of its name and by its kind.
TEST(ScreenReader, HearsTheStatusLineTheQuestionAndTheReward) {
    ensure_application();
    std::vector<std::pair<QString, QAccessible::Event>> heard;
    listen_to_announcements([&](QWidget* widget, QAccessible::Event kind) {
        heard.emplace_back(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), kind);
    });
    auto heard_as = [&](const QString& start, QAccessible::Event kind) {
        return std::any_of(heard.begin(), heard.end(),
                           [&](const auto& h) { return h.first.startsWith(start) && h.second == kind; });
    };
    {
        KeyedBoard<Solarez> d(2);
        BoardHarness<Solarez>& h = d.h;
        // Advancing the clock before the second timer fires changes the status line to a time
        // bonus.
        h.clock.now += 5;
        h.timer2();
        d.view.sync();
        EXPECT_TRUE(heard_as("Time Bonus", QAccessible::NameChanged));
        h.right_pair(1);
        d.view.sync();
        EXPECT_TRUE(heard_as("Score 33", QAccessible::NameChanged));
        EXPECT_TRUE(heard_as("Total Score 33", QAccessible::NameChanged));
        // With pairs 2 and 3 also matched, 40 ticks of the first timer bring up the zany question,
        // which must be announced as an alert carrying its text.
        for (int k = 2; k <= 3; ++k) h.right_pair(k);
        h.timer1(40);
        d.view.sync();
        EXPECT_TRUE(heard_as(QString::fromStdString(h.board.zany_q.text), QAccessible::Alert));
        h.board.on_card_click(h.zany_card(true));
        d.view.sync();
        EXPECT_TRUE(heard_as("!!!   CORRECT   !!!", QAccessible::Alert));
        // The record is cleared after the round ends, so the "Round 2" check can only pass on an
        // announcement from the next round.
        h.finish_round();
        heard.clear();
        h.next();
        d.view.opened();
        QApplication::processEvents();
        EXPECT_TRUE(heard_as("Round 2 of", QAccessible::NameChanged));
    }
    // The listener captures `heard` by reference, so it is removed before `heard` goes out of
    // scope.
    listen_to_announcements({});
}

// The IQ test: its cards read the name and the picture (both show), the
// player's choice and the answer are heard, and Space answers as a click.
TEST(ScreenReader, TheIqTestByKeys) {
    // The random source is seeded before load, so the deal the assertions inspect is repeatable.
    ensure_application();
    TempDir dir;
    SeededServices fakes;
    AppState state;
    state.files.data_dir = shipped_data();
    state.files.score_file = dir.file("skylore.txt");
    state.current_level = -1;
    state.current_subject = 1;
    SoundEffects sounds{fakes.sound, fakes.clock, fakes.random, state.files};
    SolarIq iq{state, shipped_content(), fakes.services, sounds};
    fakes.navigator.current = &iq;
    fakes.random.seed(7);
    iq.load();
    SolarIqView view(iq, state.files);
    view.opened();
    view.show();
    QApplication::setActiveWindow(&view);
    const ContentDatabase& content = shipped_content();
    // In the IQ test every card must read its object's name first and also its picture's
    // description.
    for (int i = 0; i < SolarIq::card_total; ++i) {
        const int object = object_of(iq.image1[std::size_t(i)].text);
        const QString name = hear(view.card_item(i)).name;
        EXPECT_TRUE(name.startsWith(QString::fromStdString(content.object_name[std::size_t(object)])));
        EXPECT_TRUE(name.contains(QString::fromStdString(content.picture_description[std::size_t(object)])));
    }
    // A wrong answer by keys: Tab to a card that is not the answer, Space.
    const int wrong = iq.correct_card == 0 ? 1 : 0;
    // At most 20 Tabs are pressed; the assert below reports a card that is never reached.
    for (int i = 0; i < 20 && QApplication::focusWidget() != view.card_item(wrong); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), view.card_item(wrong));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Answering shows the continue command. The descriptions of cards 0 and 1 are then checked for
    // the answer marks and for no longer being available.
    ASSERT_TRUE(iq.continue_command.visible);
    EXPECT_TRUE(hear(view.card_item(0)).description.contains("right answer"));
    EXPECT_TRUE(hear(view.card_item(1)).description.contains("wrong answer"));
    EXPECT_TRUE(hear(view.card_item(0)).description.contains("not available"));
}

}  // namespace

namespace {

// Sign-in: Down in the empty name box walks into the list of names, Enter
// there signs the selected player in, as a double-click would.
TEST(Keyboard, DownFromTheNameBoxWalksTheListAndEnterSignsIn) {
    // The known names are given unsorted. With focus starting in the empty name box, the first
    // Down enters the list and the second moves within it. In sorted order (Ann Lee, Bob Stone,
    // Cleo Park) that lands on Bob Stone, and Return then signs him in.
    ensure_application();
    TempDir dir;
    FakeServices fakes;
    AppState state;
    state.files.data_dir = shipped_data();
    state.files.score_file = dir.file("skylore.txt");
    state.known_players = {"Cleo Park", "Ann Lee", "Bob Stone"};
    state.sound_on = false;
    SoundEffects sounds{fakes.sound, fakes.clock, fakes.random, state.files};
    NameForm form{state, fakes.services, sounds};
    fakes.navigator.current = &form;
    form.load();
    NameView view(form, state.files);
    view.opened();
    view.show();
    QApplication::setActiveWindow(&view);
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentItem()->text(), "Bob Stone");  // the second name, alphabetically
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(state.player_name, "Bob Stone");
}

}  // namespace
