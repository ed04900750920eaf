// The score summary window draws what its logic holds: captions with their
// shadows, the rank rows as the animation leaves them, and the promotion
// panel over the whole window for its ten seconds.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include "fakes.h"
#include "scores/score_history.h"
#include "scores/view/show_scores_view.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

// Qt needs its one application before any widget exists, so it is made once for the suite, before
// any fixture is built.
struct ShowScoresWindow : ::testing::Test {
    static void SetUpTestSuite() { ensure_application(); }

    TempDir dir;
    FakeServices fakes;
    AppState state;
    SoundEffects sounds{fakes.sound, fakes.clock, fakes.random, state.files};
    // Declared after `state`, `fakes` and `sounds` because it is built from them.
    ShowScoresForm form{state, fakes.services, sounds};

    ShowScoresWindow() {
        state.files.data_dir = dir.path();
        state.files.score_file = dir.file("skylore.txt");
        ensure_score_file(state.files.score_file);
        // The pictures the window reads are written into the temporary data folder, each at the
        // size listed with it and filled with plain gray.
        const std::pair<const char*, QSize> pictures[] = {
            {"galaxy4.bmp", {780, 515}},     {"summary_panel.bmp", {210, 346}}, {"summary_small.bmp", {90, 60}},
            {"bottom_strip.bmp", {780, 22}}, {"promotion.bmp", {150, 150}},     {"hand.png", {32, 32}}};
        for (const auto& [name, size] : pictures) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::darkGray);
            image.save(QString::fromStdString(dir.file(name)));
        }
        state.player_name = "Ada Lovelace";
        state.player_first_name = "Ada";
        state.subject_title = "Everything";
        state.sound_on = false;
    }

    // Records the games, the last being this one, and opens the window as the host does.
    void open(ShowScoresView& view, int level, const std::vector<int>& scores) {
        // The scores are appended in order, and the last is taken as this game's score. `scores`
        // must not be empty, because `back()` is read.
        for (int s : scores) append_score(state.files.score_file, {state.player_name, "03-14-2000", level, 0, s});
        state.current_level = level;
        state.last_game_score = scores.back();
        // The logic loads before the view's `opened`, so the view draws from a history that is
        // already loaded.
        form.load();
        view.opened();
        view.show();
        // Lets the show take effect before any visibility is asserted.
        QApplication::processEvents();
    }
};

// The button's text lives in a child label named "caption". If that child is missing, `findChild`
// gives null and this dereferences it.
QString text_of(const QPushButton* button) { return button->findChild<QLabel*>("caption")->text(); }

TEST_F(ShowScoresWindow, DrawsTheCaptionsWithTheirShadowsAndTheRows) {
    ShowScoresView view(form, state.files);
    open(view, 3, {100, 88, 112});
    EXPECT_EQ(view.windowTitle().toStdString(), form.window_title);
    EXPECT_EQ(view.high_scores_label()->text().toStdString(), form.high_scores_label);
    // Rows are sampled from across the table. Each row's shadow repeats its text one pixel right
    // and one down: the text is blue and the shadow black.
    for (int row : {0, 6, 8, 15}) {
        const ShadowedLabel& label = view.rank_row(row);
        EXPECT_EQ(label.text->text().toStdString(), form.rank_name_label[std::size_t(row)]);
        EXPECT_EQ(label.shadow->text(), label.text->text());
        EXPECT_EQ(label.shadow->pos(), label.text->pos() + QPoint(1, 1));
        EXPECT_EQ(label.text->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_EQ(label.shadow->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }
    EXPECT_EQ(view.rank_row(3).text->pos(), QPoint(4, 202));
    EXPECT_EQ(text_of(view.play_again_button()), "Play the same level again.");
    EXPECT_EQ(text_of(view.next_level_button()), "Advance to the next level.");
    EXPECT_TRUE(view.next_level_button()->isVisible());
    EXPECT_EQ(view.play_again_button()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_TRUE(view.last_panel()->isVisible());
    EXPECT_FALSE(view.promotion_panel()->isVisible());
    EXPECT_TRUE(view.timer1().isActive());
    EXPECT_EQ(view.timer1().interval(), 500);
    EXPECT_FALSE(view.promotion_wait().isActive());

    // Each Timer1 tick shows the rows as the logic leaves them.
    view.timer1().start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.game_rank_ticks >= 3; }));
    view.timer1().stop();
    // After the ticks, each row's visibility must match the flag the logic holds for it.
    for (int row = 0; row < ShowScoresForm::rank_rows; ++row)
        EXPECT_EQ(view.rank_row(row).text->isVisible(), form.rank_row_visible[std::size_t(row)]) << row;
}

TEST_F(ShowScoresWindow, TheFirstGameAtLevelSevenHidesTheAverageAndTheNextLevelButton) {
    ShowScoresView view(form, state.files);
    open(view, 7, {101});
    EXPECT_FALSE(view.last_panel()->isVisible());
    EXPECT_FALSE(view.next_level_button()->isVisible());
    EXPECT_TRUE(view.play_again_button()->isVisible());
}

TEST_F(ShowScoresWindow, ThePromotionCoversTheButtonsForTenSecondsThenGivesPlayAgainTheFocus) {
    ShowScoresView view(form, state.files);
    // Ten games of 89 followed by a 99 make a history that, as the asserts below require, shows
    // the promotion panel.
    std::vector<int> scores(10, 89);
    scores.push_back(99);
    open(view, 1, scores);
    QWidget* panel = view.promotion_panel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->geometry().contains(view.area()->rect()));
    // A click on the play-again button lands on the panel.
    QWidget* clicked = view.area()->childAt(view.play_again_button()->geometry().center());
    EXPECT_TRUE(clicked == panel || panel->isAncestorOf(clicked));
    EXPECT_TRUE(view.promotion_wait().isActive());
    EXPECT_EQ(view.promotion_wait().interval(), 10000);
    EXPECT_TRUE(view.timer1().isActive());  // the ranks animate behind the panel

    // Restarting the wait at 1 ms stands for the ten seconds. Once it fires, the panel hides and
    // focus must go to play-again.
    view.promotion_wait().start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }));
    EXPECT_EQ(view.focusWidget(), view.play_again_button());
}

TEST_F(ShowScoresWindow, ClosingTheWindowStopsItsTimers) {
    ShowScoresView view(form, state.files);
    std::vector<int> scores(10, 89);
    scores.push_back(99);
    open(view, 1, scores);
    // The promotion wait is running at this point, so this checks that closing stops both timers
    // and not only the animation.
    view.close_silently();
    EXPECT_FALSE(view.timer1().isActive());
    EXPECT_FALSE(view.promotion_wait().isActive());
}

}  // namespace

