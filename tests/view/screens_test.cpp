// Every main screen, built and opened as the game opens it, drawn at the
// run's zoom: at 100% as it always was (also after a trip to other zooms),
// and zoomed as a whole, with nothing left at its 100% place or size.
// With SKYLORE_SHOTS set to a folder, each screen is saved there at 100%,
// 150% and 200% as a picture to look at.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QApplication>
#include <QLabel>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "board/view/board_view.h"
#include "board3/solarez.h"
#include "board6/solartz.h"
#include "board_harness.h"
#include "iqtest/view/solar_iq_view.h"
#include "scores/score_history.h"
#include "scores/view/show_scores_view.h"
#include "shell/view/help_view.h"
#include "shell/view/name_view.h"
#include "shell/view/welcome_view.h"
#include "shell/view/zoom.h"
#include "study/view/solarez_study_view.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

// The services, the shared state and the shipped data, for one screen.
struct World : SeededServices {
    TempDir dir;
    AppState state;
    SoundEffects sounds{sound, clock, random, state.files};

    World(int level, int subject) {
        state.files.data_dir = shipped_data();
        state.files.score_file = dir.file("skylore.txt");
        ensure_score_file(state.files.score_file);
        for (int score : {88, 112, 97}) append_score(state.files.score_file, {"Ann Lee", "03-14-2000", 2, 1, score});
        state.known_players = {"Ann Lee", "Bob Stone"};
        state.player_name = "Ann Lee";
        state.player_first_name = "Ann";
        state.current_level = level;
        state.current_subject = subject;
        state.subject_title = subject_titles[std::size_t(subject)];
        state.last_game_score = 97;
        state.sound_on = false;
        clock.now = 1000;
        random.seed(5);
    }
};

// One screen's logic and window, opened as the host opens it.
struct OpenScreen {
    std::string name;
    std::unique_ptr<World> world;
    std::shared_ptr<Screen> logic;
    std::unique_ptr<ScreenView> view;
};

template <class Logic, class View, class... Extra>
OpenScreen open_screen(const std::string& name, int level, int subject, std::function<void(Logic&)> before = {}) {
    OpenScreen s{name, std::make_unique<World>(level, subject), nullptr, nullptr};
    World& w = *s.world;
    std::shared_ptr<Logic> logic;
    if constexpr (std::is_constructible_v<Logic, AppState&, const ContentDatabase&, Services&, SoundEffects&>)
        logic = std::make_shared<Logic>(w.state, shipped_content(), w.services, w.sounds);
    else if constexpr (std::is_constructible_v<Logic, AppState&, Services&, SoundEffects&>)
        logic = std::make_shared<Logic>(w.state, w.services, w.sounds);
    else
        logic = std::make_shared<Logic>(w.state, w.services);
    w.navigator.current = logic.get();
    logic->load();
    if (before) before(*logic);
    s.view = std::make_unique<View>(*logic, w.state.files);
    s.logic = logic;
    s.view->opened();
    s.view->show();
    // The summary's rows come one by one with the clock: here they stay as they are.
    if (auto* summary = dynamic_cast<ShowScoresView*>(s.view.get())) summary->timer1().stop();
    QApplication::processEvents();
    return s;
}

std::vector<OpenScreen> every_main_screen() {
    std::vector<OpenScreen> screens;
    screens.push_back(open_screen<NameForm, NameView>("sign_in", 1, 1));
    screens.push_back(open_screen<WelcomeForm, WelcomeView>("welcome", 1, 1));
    screens.push_back(open_screen<Solarez, BoardView>("board3_level2", 2, 4));
    screens.push_back(open_screen<Solarez, BoardView>("board3_review", 1, 4, [](Solarez& b) {
        for (int k = 1; k <= 3; ++k) {
            b.on_card_click(b.pair_card_a[std::size_t(k)] - 1);
            b.on_card_click(b.pair_card_b[std::size_t(k)] - 1);
        }
        for (int i = 0; i < 40; ++i) b.on_timer1();
        b.on_card_click(4);
        for (int i = 0; i < 30; ++i) b.on_timer1();
        b.on_continue();
        b.on_timer2();
    }));
    screens.push_back(open_screen<Solartz, BoardView>("board6_level5", 5, 4));
    screens.push_back(open_screen<SolarIq, SolarIqView>("iq_test", -1, 1));
    screens.push_back(open_screen<ShowScoresForm, ShowScoresView>("score_summary", 2, 1));
    screens.push_back(open_screen<SolarezStudy, SolarezStudyView>("study", 0, 1));
    screens.push_back(open_screen<HelpForm, HelpView>("help", 1, 1));
    screens.push_back(open_screen<GoodByeForm, GoodByeView>("goodbye", 1, 1));
    return screens;
}

QImage shot(ScreenView& view) {
    view.sync();
    QApplication::processEvents();
    return view.grab().toImage();
}

void save(const QImage& image, const std::string& name) {
    if (const char* dir = std::getenv("SKYLORE_SHOTS"))
        image.save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

TEST(Screens, AtActualSizeEveryScreenIsAsBuiltAfterAnyZoom) {
    ensure_application();
    set_zoom(1.0);
    for (OpenScreen& s : every_main_screen()) {
        SCOPED_TRACE(s.name);
        const QImage actual = shot(*s.view);
        save(actual, s.name + "_100");
        const QSize size = s.view->size();
        for (double factor : {1.5, 2.0}) {
            set_zoom(factor);
            const QImage zoomed_shot = shot(*s.view);
            save(zoomed_shot, s.name + "_" + std::to_string(int(factor * 100)));
            // The drawing area grows with the zoom; the menu bar by its font.
            EXPECT_NEAR(s.view->area()->width(), size.width() * factor, 1);
        }
        set_zoom(1.0);
        EXPECT_EQ(s.view->size(), size);
        const QImage again = shot(*s.view);
        EXPECT_TRUE(again == actual) << "the screen at 100% changed after zooming";
        if (again != actual) save(again, s.name + "_100_again");
    }
}

// At a zoom every control has moved and grown with it: none is left at its
// 100% place and size, and every text is drawn at the zoomed size.
TEST(Screens, ZoomedEverythingGrowsTogether) {
    ensure_application();
    set_zoom(1.0);
    for (OpenScreen& s : every_main_screen()) {
        SCOPED_TRACE(s.name);
        struct Seen {
            QWidget* widget;
            QRect place;
            double points;
        };
        std::vector<Seen> before;
        auto inside_a_scroll_area = [](QWidget* w) {
            for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
                if (qobject_cast<QAbstractScrollArea*>(p)) return true;  // its scroll bars and viewport
            return false;
        };
        for (QWidget* w : s.view->area()->findChildren<QWidget*>())
            if (w->isVisibleTo(s.view.get()) && w->width() > 2 && w->height() > 2 && !inside_a_scroll_area(w))
                before.push_back({w, w->geometry(), w->font().pointSizeF()});
        set_zoom(2.0);
        s.view->sync();
        for (const Seen& seen : before) {
            if (!seen.widget->isVisibleTo(s.view.get())) continue;
            const QRect now = seen.widget->geometry();
            const std::string what = seen.widget->metaObject()->className() + std::string(" ") +
                                     (qobject_cast<QLabel*>(seen.widget) ? qobject_cast<QLabel*>(seen.widget)->text().left(20).toStdString() : "");
            EXPECT_NEAR(now.width(), seen.place.width() * 2, std::max(12.0, seen.place.width() * 2 * 0.05)) << what;
            EXPECT_NEAR(now.x(), seen.place.x() * 2, 12) << what;
            EXPECT_NEAR(now.y(), seen.place.y() * 2, 12) << what;
            const auto* label = qobject_cast<QLabel*>(seen.widget);
            const bool shows_text = (label && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(seen.widget) ||
                                    qobject_cast<QAbstractScrollArea*>(seen.widget) || qobject_cast<QLineEdit*>(seen.widget);
            // Drawn at the zoomed size, a little less where the font's lines grow faster.
            if (shows_text) {
                EXPECT_LE(seen.widget->font().pointSizeF(), seen.points * 2 + 0.01) << what;
                EXPECT_GE(seen.widget->font().pointSizeF(), seen.points * 2 * 0.85) << what;
            }
        }
        set_zoom(1.0);
    }
}

}  // namespace
