/*
 * Builds the splash window and the about box, which share the splash picture and the title texts
 * laid down by add_title_texts. The splash is a frameless splash window whose one-second timer
 * starts only when it opens, and each tick goes to StartupForm::on_timer1. The about box is a
 * frameless tool window that closes on any mouse press except one landing on a label named
 * "maker".
 */
#include "shell/view/startup_view.h"

#include <QMouseEvent>

namespace skylore {

namespace {

// The credit lines shown under the version, one label each, in this order from the top.
const char* const maker_lines[] = {
    "An astronomy game for young explorers",
    "Written and drawn by the Skylore team",
    "38 space objects, 7 game levels, 1 IQ test",
    "Every clue is a sentence of its essay",
    "Free to play, share and learn from",
    "Look up tonight!",
};

}  // namespace

// The about flag gives a larger heading font (15.75 against 11.25 points) and puts the title lower
// (1080 against 975) with a leading space.
void add_title_texts(QWidget* window, int title_x, int version_x, int heading_x, bool about) {
    const QColor white(255, 255, 255);
    auto* heading = make_label(window, "Welcome aboard for a journey through space", px(heading_x), px(600),
                               font_of("Comic Sans MS", about ? 15.75 : 11.25), white);
    heading->setObjectName("heading");
    auto* title = make_label(window, about ? " Skylore" : "Skylore", px(title_x), px(about ? 1080 : 975),
                             font_of("Comic Sans MS", 27.75), white, px(7335), px(975));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setObjectName("title");
    auto* version = make_label(window, "Version 2.0", px(version_x), px(2280), font_of("Comic Sans MS", 9.75, true), white);
    version->setObjectName("version");
    // The first line starts at px(2640); the 15-pixel step is added directly rather than passed
    // through px, so six lines end 75 pixels lower.
    int y = px(2640);
    for (const char* line : maker_lines) {
        auto* label = make_label(window, line, px(version_x), y, font_of("Comic Sans MS", 8.25), white);
        // Only the first label gets "below_version", since y equals its start only on the first
        // pass; a click on it therefore closes the about box like the background does.
        label->setObjectName(y == px(2640) ? "below_version" : "maker");
        y += 15;
    }
}

StartupView::StartupView(StartupForm& form, const FileLocations& files)
    : ScreenView(form, files, 536, 284), form_(form) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    add_title_texts(area(), 360, 1080, 600, false);
    // The timer is set up here but started only in opened().
    timer1_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, [this] { form_.on_timer1(); });
}

void StartupView::opened() {
    set_background("splash.bmp");
    timer1_.start();
}

AboutView::AboutView(Screen& logic, const FileLocations& files) : ScreenView(logic, files, 536, 284) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    add_title_texts(area(), 480, 1320, 1200, true);
}

void AboutView::opened() { set_background("splash.bmp"); }

void AboutView::mousePressEvent(QMouseEvent* event) {
    // The maker's lines do not react; everything else closes the box.
    const QPoint at = area()->mapFrom(this, event->position().toPoint());
    if (QWidget* child = area()->childAt(at); child && child->objectName() == "maker") return;
    close_silently();
}

}  // namespace skylore
