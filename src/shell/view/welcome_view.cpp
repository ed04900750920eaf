/*
 * Views of the welcome and goodbye screens. Each constructor builds its labels and buttons once,
 * with places and fonts fixed in design units through px and font_of. opened() copies the player's
 * line from the form's string into the empty label made for it and resizes the label to fit.
 * Buttons forward clicks to the form: the three welcome buttons to on_game, on_iq_test and
 * on_study, the goodbye Exit to on_exit.
 */
#include "shell/view/welcome_view.h"

namespace skylore {

WelcomeView::WelcomeView(WelcomeForm& form, const FileLocations& files)
    : ScreenView(form, files, 780, 515), form_(form) {
    setWindowTitle(" Welcome to Skylore !");
    const QColor yellow(255, 255, 0);
    // Left empty here; opened() fills it from form_.welcome_line, which the form's load() builds
    // from the player's first name.
    welcome_line_ = make_label(area(), "", px(2400), px(600), font_of("Arial", 18, true, true), yellow);
    make_label(area(), "To Play the Skylore Game Click Here", px(1440), px(2160), font_of("Arial", 15.75, true), yellow);
    make_label(area(), "To Take The Skylore IQ Test, Click Here", px(1080), px(3360), font_of("Arial", 15.75, true),
               yellow);
    make_label(area(), "To Study Astronomy, Click Here", px(2880), px(4560), font_of("Arial", 15.75, true), yellow);
    // Given both a width and a height, so the long help sentence wraps and is centred within
    // px(7335) instead of running off the window.
    auto* help = make_label(area(), "To learn more about Skylore please access the help menus at the top of each level.",
                            px(2160), px(5520), font_of("Arial", 12, true), yellow, px(7335), px(735));
    help->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    make_label(area(), "Have Fun Playing !", px(3840), px(6720), font_of("Arial", 20.25, true, true), yellow);
    const QFont button_font = font_of("Arial", 12, true);
    auto* game = make_button(area(), "Skylore Game", px(8160), px(2040), px(1815), px(615), button_font);
    auto* iq = make_button(area(), "IQ Test", px(8160), px(3240), px(1815), px(615), button_font);
    auto* study = make_button(area(), "Study Level", px(8160), px(4440), px(1815), px(615), button_font);
    // Kept so that opened() can give all three buttons the hand cursor.
    buttons_ = {game, iq, study};
    connect(game, &QPushButton::clicked, this, [this] { form_.on_game(); });
    connect(iq, &QPushButton::clicked, this, [this] { form_.on_iq_test(); });
    connect(study, &QPushButton::clicked, this, [this] { form_.on_study(); });
}

void WelcomeView::opened() {
    set_background("galaxy4.bmp");
    // The cursor is built through hand_cursor from files_ on every opening of the screen.
    for (QPushButton* button : buttons_) button->setCursor(hand_cursor(files_));
    welcome_line_->setText(QString::fromStdString(form_.welcome_line));
    // adjustSize makes the label as wide as the name it now holds, so a long first name is not cut
    // off.
    welcome_line_->adjustSize();
}

GoodByeView::GoodByeView(GoodByeForm& form, const FileLocations& files)
    : ScreenView(form, files, 640, 310), form_(form) {
    setWindowTitle("  Skylore");
    // CustomizeWindowHint drops the default title-bar buttons, so only the title and the close
    // button are shown on a fixed-size window.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    // A teal fill for the area; opened() then sets goodbye.bmp as the background.
    area()->set_colour(QColor(0, 128, 128));
    const QColor white(255, 255, 255);
    const QFont font = font_of("Comic Sans MS", 14.25);
    goodbye_line_ = make_label(area(), "", px(600), px(600), font, white);
    make_label(area(), "Hope you enjoyed playing!", px(600), px(1320), font, white);
    make_label(area(), "Keep looking up at the night sky.", px(600), px(2160), font, white);
    make_label(area(), "Come back soon to explore some more!", px(600), px(3360), font, white);
    auto* exit = make_button(area(), "Exit", px(4320), px(4080), px(975), px(375), font_of("Arial", 9.75));
    // Exit calls on_exit, which asks the navigator to quit.
    connect(exit, &QPushButton::clicked, this, [this] { form_.on_exit(); });
}

void GoodByeView::opened() {
    set_background("goodbye.bmp");
    // The name line is filled at each opening from the form's goodbye_line, then resized to its
    // text.
    goodbye_line_->setText(QString::fromStdString(form_.goodbye_line));
    goodbye_line_->adjustSize();
}

}  // namespace skylore
