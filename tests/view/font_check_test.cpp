// The start-up's font question on a real display: only a desktop set to
// larger fonts (a logical dpi above 100) is asked. A high-density display,
// whose device pixels are doubled, and the fonts a machine happens to have
// installed do not count. The same test runs on several offscreen displays
// (tests/view/displays), named by SKYLORE_TEST_DISPLAY.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "fakes.h"
#include "shell/startup_form.h"
#include "shell/view/qt_services.h"

using namespace skylore;
using namespace skylore::fakes;

TEST(FontQuestion, AskedOnlyWhenTheDesktopUsesLargerFonts) {
    struct Case {
        std::string display;
        double device_pixel_ratio;
        double logical_dpi;
        bool asked;
    };
    const Case cases[] = {
        {"", 1, 96, false},                // the plain offscreen display, 800 x 600 at 96 dpi
        {"double_density", 2, 96, false},       // a 200% display
        {"scaled_larger_fonts", 1.25, 96, false},  // Qt draws the whole window larger
        {"larger_fonts", 1, 120, true},         // only the text grows
    };
    const char* chosen = std::getenv("SKYLORE_TEST_DISPLAY");
    const std::string name = chosen ? chosen : "";
    const auto c = std::find_if(std::begin(cases), std::end(cases), [&](const Case& k) { return k.display == name; });
    ASSERT_NE(c, std::end(cases)) << "no such display: " << name;

    ensure_application();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The display is the one the case describes.
    ASSERT_EQ(screen->devicePixelRatio(), c->device_pixel_ratio);
    ASSERT_EQ(screen->logicalDotsPerInchX(), c->logical_dpi);

    TempDir dir;
    FakeServices fakes;
    QtDisplay display;
    Services services{fakes.clock, fakes.random, fakes.sound, fakes.printer, fakes.messages, display, fakes.navigator};
    AppState state;
    state.files.data_dir = SKYLORE_DATA_DIR;
    state.files.score_file = dir.file("skylore.txt");
    ContentDatabase content;
    StartupForm form(state, content, services);
    form.load();
    const bool asked = std::any_of(fakes.messages.shown.begin(), fakes.messages.shown.end(),
                                   [](const Message& m) { return m.text == StartupForm::font_message; });
    EXPECT_EQ(asked, c->asked);
}
