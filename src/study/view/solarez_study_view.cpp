/*
 * Qt view of the study screen. The constructor creates every widget and wires the buttons.
 * opened() sets the cursors and the strip picture, then sync copies the form's Controls, captions
 * and title onto the widgets, and the essay is drawn with show_essay. Each placement goes through
 * zoom's place, so apply_zoom can set it again, and zoom_changed redraws the frame line and the
 * essay at the new factor.
 */
#include "study/view/solarez_study_view.h"

#include <algorithm>
#include <cmath>

#include "content/view/essay_box.h"

namespace skylore {

namespace {

// The drawing area in design pixels; the 28-pixel status strip fills its bottom, from y 488 down.
constexpr int area_width = 780;
constexpr int area_height = 516;
constexpr int strip_height = 28;

// Rounds half away from zero, so the picture's left of 338.225 becomes 338.
int pixels(double value) { return int(std::lround(value)); }

// Rounds the Control's doubles into a design rect recorded through skylore::place. Visibility is
// set here, since zoom does not store it.
void place(QWidget* widget, const SolarezStudy::Control& control) {
    skylore::place(widget, QRect(pixels(control.left), pixels(control.top), pixels(control.width), pixels(control.height)));
    widget->setVisible(control.visible);
}

}  // namespace

SolarezStudyView::SolarezStudyView(SolarezStudy& form, const FileLocations& files)
    : ScreenView(form, files, area_width, area_height, &form.menu), form_(form) {
    area()->set_colour(Qt::white);

    // Created first so that everything else is drawn over its border.
    frame_ = new QFrame(area());
    frame_->setFrameShape(QFrame::Box);
    frame_->setFrameShadow(QFrame::Plain);
    frame_->setLineWidth(1);

    const QFont button_font = font_of("MS Sans Serif", 12);
    // Buttons start with an empty rect; sync gives them their captions and their places from the
    // form's Controls.
    print_button_ = make_button(area(), SolarezStudy::print_caption, 0, 0, 0, 0, button_font);
    next_button_ = make_button(area(), "", 0, 0, 0, 0, button_font);
    first_level_button_ = make_button(area(), SolarezStudy::first_level_caption, 0, 0, 0, 0, button_font);

    name_ = new QLabel(area());
    name_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    name_->setWordWrap(true);  // a long name goes on two lines rather than losing its ends
    name_->setCursor(Qt::ForbiddenCursor);
    picture_ = new QLabel(area());
    // The bitmap is stretched to Image1's rect, 100 by 100 design pixels at any zoom.
    picture_->setScaledContents(true);
    picture_->setCursor(Qt::ForbiddenCursor);

    const QColor black(0, 0, 0);
    // "bold." goes at x 708, or at the note's right edge if that lies further right: a note ending
    // at 712 puts it at 712.
    QLabel* note = make_label(area(), SolarezStudy::bold_note, 492, 50, font_of("Times New Roman", 12), black);
    // The serif face installed here can run wider than the one the places were
    // measured with; "bold." then follows the note instead of overlapping it.
    make_label(area(), SolarezStudy::bold_note_end, std::max(708, note->x() + note->width()), 50,
               font_of("Times New Roman", 12, true), black);

    essay_ = new QTextEdit(area());
    essay_->setReadOnly(true);
    essay_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Set through set_font so that a zoom change rescales the essay's font too.
    set_font(essay_, font_of("Times New Roman", 12));
    essay_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Stays hidden until sync places it with the visibility of fact_list_rich.
    essay_->hide();

    strip_ = new QLabel(area());
    // Labels made on the strip use its own coordinates, so the level label sits 10 and 3 from the
    // strip's top left.
    place(strip_, QRect(0, area_height - strip_height, area_width, strip_height));
    strip_->setScaledContents(true);
    const QFont strip_font = font_of("Arial", 12, true);
    make_label(strip_, QString::fromStdString(form_.game_level_label), 10, 3, strip_font, black);
    // Placed once at 96, 3 inside the strip; sync sets its text, size and visibility.
    problem_number_ = make_label(strip_, "", pixels(form_.Problem_number_label.left),
                                 pixels(form_.Problem_number_label.top), strip_font, black);

    connect(print_button_, &QPushButton::clicked, this, [this] { form_.on_print_essay(); });
    // One button serves both Next Essay and Review Again; on_play_again tells them apart by the
    // caption.
    connect(next_button_, &QPushButton::clicked, this, [this] { form_.on_play_again(); });
    connect(first_level_button_, &QPushButton::clicked, this, [this] { form_.on_play_first_level(); });
}

void SolarezStudyView::opened() {
    next_button_->setCursor(hand_cursor(files_));
    first_level_button_->setCursor(hand_cursor(files_));
    strip_->setPixmap(picture(files_, "status_strip.bmp"));
    // sync places and shows the essay box before show_essay fills it with the text, the bold
    // ranges, the caret and the wrap width.
    sync();
    const Rgb& fill = form_.essay_background;
    QPalette palette = essay_->palette();
    // The Base role is the fill behind a QTextEdit's text.
    palette.setColor(QPalette::Base, QColor(fill.r, fill.g, fill.b));
    essay_->setPalette(palette);
    show_essay(*essay_, form_.essay.display_text, form_.bold_ranges, form_.caret_offset, form_.essay_wrap_width);
}

void SolarezStudyView::zoom_changed() {
    // The one-pixel frame line follows the zoom: at 1.5 it rounds to 2.
    frame_->setLineWidth(zoomed(1));
    show_essay(*essay_, form_.essay.display_text, form_.bold_ranges, form_.caret_offset, form_.essay_wrap_width);
}

void SolarezStudyView::sync() {
    setWindowTitle(QString::fromStdString(form_.window_title));
    sync_menu();

    // Each button takes its Control's caption and then its place, so a hidden Control hides its
    // button.
    for (auto [button, control] : {std::pair{print_button_, &form_.Print_essay_command},
                                   std::pair{next_button_, &form_.play_again_command},
                                   std::pair{first_level_button_, &form_.play_first_level_command}}) {
        button->setText(QString::fromStdString(control->caption));
        place(button, *control);
    }

    place(frame_, form_.Shape1);

    name_->setText(QString::fromStdString(form_.capsule_title.caption));
    // The font is set again on each sync, since capsule_title_points changes with the length of
    // the name.
    set_font(name_, font_of("Arial", form_.capsule_title_points, true));
    place(name_, form_.capsule_title);

    // The pixmap is loaded only when the picture is visible and named; otherwise the one loaded
    // before stays.
    if (form_.Image1.visible && !form_.picture_file.empty())
        picture_->setPixmap(picture(files_, form_.picture_file));
    place(picture_, form_.Image1);

    place(essay_, form_.fact_list_rich);

    problem_number_->setText(QString::fromStdString(form_.Problem_number_label.caption));
    // Resized to fit the "Essay n of m" text before its visibility is applied.
    problem_number_->adjustSize();
    problem_number_->setVisible(form_.Problem_number_label.visible);
}

}  // namespace skylore
