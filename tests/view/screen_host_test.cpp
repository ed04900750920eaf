// The program ends when its last window goes, however it goes: the help
// screen's OK and the about box's click hide their windows, and the main
// screen may already have gone by its close box.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>

#include "fakes.h"
#include "shell/help_form.h"
#include "shell/view/help_view.h"
#include "shell/view/screen_host.h"
#include "shell/view/startup_view.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

// A play screen after a Help entry: its close box closes it without a question.
class PlayScreen : public Screen {
public:
    // Logic with an empty load, so the board's window behaves only as ScreenView and the host make
    // it.
    void load() override {}
};

// Logic with an empty load, so a click on the About window does only what AboutView and the host
// do.
class AboutScreen : public Screen {
public:
    void load() override {}
};

// One program's worth of windows: four views on a single host, with the board opened first as the
// window the program starts with. Each case builds a new Game, so no window from one case is left
// over in the next.
struct Game {
    TempDir data;
    FakeServices fakes;
    AppState state;
    // Members are built in the order they are declared, so `fakes` and `state` already exist when
    // `sounds` and `help_logic` take them.
    SoundEffects sounds{fakes.sound, fakes.clock, fakes.random, state.files};
    PlayScreen board_logic, next_logic;
    HelpForm help_logic{state, fakes.services, sounds};
    AboutScreen about_logic;
    std::unique_ptr<ScreenView> board, next;
    std::unique_ptr<HelpView> help;
    std::unique_ptr<AboutView> about;
    // Declared after the views, so the host is destroyed before the windows it was given.
    ScreenHost host;

    Game() {
        ensure_application();
        // The data folder must be set before the pictures are written and before any view is
        // built, because the views read their pictures from it.
        state.files.data_dir = data.path();
        for (const char* name : {"hand.png", "splash.bmp"}) {
            QImage image(32, 32, QImage::Format_RGB32);
            image.fill(Qt::darkBlue);
            image.save(QString::fromStdString(data.file(name)));
        }
        board = std::make_unique<ScreenView>(board_logic, state.files, 200, 100);
        next = std::make_unique<ScreenView>(next_logic, state.files, 200, 100);
        help = std::make_unique<HelpView>(help_logic, state.files);
        about = std::make_unique<AboutView>(about_logic, state.files);
        host.add(ScreenId::board3, board_logic, *board);
        host.add(ScreenId::board6, next_logic, *next);
        host.add(ScreenId::help, help_logic, *help);
        host.add(ScreenId::about, about_logic, *about);
        // Every case starts from this state: the board is the only window showing.
        host.open(ScreenId::board3);
    }

    // Runs the event loop as the program does; true when it ended by itself.
    bool ends() {
        // Without this timer a program that never ends would block `exec` forever. After 500 ms it
        // ends the loop with code 7, so `ends` returns false, while an ending brought about by the
        // windows returns 0.
        QTimer give_up;
        give_up.setSingleShot(true);
        QObject::connect(&give_up, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        give_up.start(500);
        return QApplication::exec() == 0;
    }
};

}  // namespace

// Each case runs its steps on a fresh Game and then checks two things that must agree: whether the
// event loop ended by itself, and whether any window is still showing.
TEST(ScreenHostEnd, TheProgramEndsWhenItsLastWindowGoesAndNotBefore) {
    struct Case {
        const char* name;
        std::function<void(Game&)> steps;
        bool ends;
    };
    auto help_ok = [](Game& g) { QTest::mouseClick(g.help->ok_button(), Qt::LeftButton); };
    // Clicks at (5, 5) inside the about box.
    auto about_click = [](Game& g) { QTest::mouseClick(g.about.get(), Qt::LeftButton, {}, QPoint(5, 5)); };
    // Closes the board as its close box would. This is not `host.close_current`.
    auto close_box = [](Game& g) { g.board->close(); };
    const Case cases[] = {
        {"Help, the board's close box, OK on Help",
         [&](Game& g) {
             g.host.open(ScreenId::help);
             close_box(g);
             help_ok(g);
         },
         true},
        {"About, the board's close box, a click on the about box",
         [&](Game& g) {
             g.host.open(ScreenId::about);
             close_box(g);
             about_click(g);
         },
         true},
        {"Help and About, the board's close box, OK, then the about box",
         [&](Game& g) {
             g.host.open(ScreenId::help);
             g.host.open(ScreenId::about);
             close_box(g);
             help_ok(g);
             about_click(g);
         },
         true},
        {"Help's close box after the board's",
         [&](Game& g) {
             g.host.open(ScreenId::help);
             close_box(g);
             g.help->close();
         },
         true},
        {"OK on Help while the board stays", [&](Game& g) {
             g.host.open(ScreenId::help);
             help_ok(g);
         },
         false},
        {"the board's close box while Help stays", [&](Game& g) {
             g.host.open(ScreenId::help);
             close_box(g);
         },
         false},
        {"a click on the about box while the board stays", [&](Game& g) {
             g.host.open(ScreenId::about);
             about_click(g);
         },
         false},
        {"moving on to the next screen", [&](Game& g) {
             // The host's own change of screen hides the board before the next one shows, and the
             // program must not end in that gap.
             g.host.close_current();
             g.host.open(ScreenId::board6);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        c.steps(game);
        EXPECT_EQ(game.ends(), c.ends);
        EXPECT_EQ(game.host.any_window_showing(), !c.ends);
    }
}
