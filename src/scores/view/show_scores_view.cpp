/*
 * Builds the score summary window from Qt widgets and copies a ShowScoresForm onto them. The
 * constructor lays out three panels, three stacked yellow score boxes, the rank rows, two command
 * buttons, a bottom strip and a promotion panel over the whole area, and wires the buttons and
 * both timers to the form's handlers. opened() loads the pictures once through prepare(), runs a
 * full sync(), starts Timer1 and, if the form says a promotion is waiting, the ten-second wait.
 * sync() pushes every text, position and visibility from the form into the widgets. Timer1's ticks
 * refresh only the rank rows' visibility, and a non-spontaneous hide stops both timers.
 */
#include "scores/view/show_scores_view.h"

#include <QHideEvent>

namespace skylore {

namespace {

const QColor yellow(255, 255, 0);
const QColor blue(0, 0, 255);
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

// All three picture panels share this size, and the headings and centred captions on them are
// centred across panel_width.
constexpr int panel_width = 210;
constexpr int panel_height = 346;
// Rank rows are laid out in bands of eight: row r takes entry r % 8, so rows 0 to 7 sit on the
// middle panel and later rows reuse the same spots on the last panel. For example, row 9 is band
// 1, drawn at left 11 and top 148 on the last panel. The tops step by 27 pixels.
constexpr std::array<int, 8> row_tops = {121, 148, 175, 202, 229, 256, 283, 310};
constexpr std::array<int, 8> row_lefts = {23, 11, 11, 4, 4, 4, 4, 4};

// A plain widget painted in one colour. Without setAutoFillBackground the palette's Window colour
// would not be painted, and the box would show whatever lies behind it.
QWidget* make_box(QWidget* parent, int x, int y, int width, int height, const QColor& colour) {
    auto* box = new QWidget(parent);
    place(box, QRect(x, y, width, height));
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
    return box;
}

// A panel that shows a picture at its top left corner, as its background.
QLabel* make_picture_panel(QWidget* parent, int x, int y, int width, int height) {
    auto* panel = new QLabel(parent);
    place(panel, QRect(x, y, width, height));
    panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The pictures are the panels' own size: drawn to the panel, they follow the zoom.
    panel->setScaledContents(true);
    return panel;
}

// The shadow is created first, so the coloured text, a later sibling, is stacked above it. With
// width 0 both labels keep their natural size; with a width, both are centred in the same width,
// so the shadow stays exactly one pixel right and down.
ShadowedLabel make_shadowed(QWidget* parent, const QString& text, int x, int y, const QFont& font,
                            const QColor& colour, int width = 0) {
    ShadowedLabel label;
    label.shadow = make_label(parent, text, x + 1, y + 1, font, black, width);
    label.text = make_label(parent, text, x, y, font, colour, width);
    if (width > 0) {
        label.shadow->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label.text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    return label;
}

// Always placed at x 0, so the text is centred across the given width from the parent's left edge;
// callers pass the panel width, or 781 on the promotion panel.
QLabel* make_centred(QWidget* parent, const QString& text, int y, int width, const QFont& font, const QColor& colour) {
    QLabel* label = make_label(parent, text, 0, y, font, colour, width);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// Command buttons wrap a long caption over two lines, centred.
QPushButton* make_wrapped_button(QWidget* parent, const QString& text, int x, int y, int width, int height,
                                 const QFont& font) {
    // The button itself gets an empty caption, because QPushButton does not wrap its text. A child
    // label inset 4 by 2 pixels carries the text instead, and the accessible name keeps it on the
    // button. The label lets mouse events through, so a click on the words still reaches the
    // button.
    QPushButton* button = make_button(parent, "", x, y, width, height, font);
    button->setAccessibleName(text);
    auto* caption = new QLabel(text, button);
    caption->setObjectName("caption");
    set_font(caption, font);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignCenter);
    place(caption, QRect(4, 2, width - 8, height - 4));
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    return button;
}

// A word-wrapped label keeps its width and grows or shrinks to its new text.
void set_wrapped_text(QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(text));
    // heightForWidth reports the height the new text needs at the label's current width, and the
    // resize applies only that height.
    label->resize(label->width(), label->heightForWidth(label->width()));
}

}  // namespace

void ShadowedLabel::set_text(const std::string& caption) {
    const QString qt_caption = QString::fromStdString(caption);
    // Both copies always get the same caption. A label without word wrap is resized to its new
    // text; a wrapped label keeps the size it has.
    for (QLabel* label : {shadow, text}) {
        label->setText(qt_caption);
        if (!label->wordWrap()) label->adjustSize();
    }
}

void ShadowedLabel::move(int x, int y) {
    // The shadow is placed one pixel right and down of the text, matching the offset make_shadowed
    // gives it.
    place_fitting_text(text, QPoint(x, y));
    place_fitting_text(shadow, QPoint(x + 1, y + 1));
}

void ShadowedLabel::set_visible(bool visible) {
    shadow->setVisible(visible);
    text->setVisible(visible);
}

ShowScoresView::ShowScoresView(ShowScoresForm& form, const FileLocations& files)
    : ScreenView(form, files, 780, 516, &form.menu), form_(form) {
    const QFont heading_font = font_of("Arial", 21.75, true);
    const QFont box_font = font_of("Arial", 12, true);

    // The first panel has no pixmap of its own and is filled yellow; the middle and last panels
    // and the bottom strip get their pictures in prepare().
    first_panel_ = make_picture_panel(area(), 29, 40, panel_width, panel_height);
    first_panel_->setAutoFillBackground(true);
    QPalette palette = first_panel_->palette();
    palette.setColor(QPalette::Window, yellow);
    first_panel_->setPalette(palette);
    // The heading fills the top of the panel and the boxes its middle; the
    // picture, scaled down, sits in the strip left below them.
    small_picture_ = new QLabel(first_panel_);
    place(small_picture_, QRect(79, 311, 52, 35));
    small_picture_->setScaledContents(true);
    make_shadowed(first_panel_, "Score Summary", 0, 4, heading_font, blue, panel_width);

    // Drawn from the bottom box up, so that the white line under this game's
    // score stays whole over the top of the box below.
    your_last_10_game_container_ = make_box(area(), 40, 264, 158, 87, yellow);
    // The container is kept as a member so that sync() can hide the whole box, with its label and
    // average inside it, in one call.
    your_last_10_game_label_ = make_shadowed(your_last_10_game_container_, "", 6, 5, box_font, blue);
    make_shadowed(your_last_10_game_container_, "Average", 6, 62, box_font, blue);
    player_average_score_ = make_shadowed(your_last_10_game_container_, "", 120, 62, box_font, blue);

    QWidget* highest_box = make_box(area(), 40, 192, 176, 72, yellow);
    make_shadowed(highest_box, "Your Highest", 6, 18, box_font, blue);
    make_shadowed(highest_box, "Score", 6, 40, box_font, blue);
    player_highest_score_ = make_shadowed(highest_box, "", 119, 40, box_font, blue);

    // This box spans y 125 to 197 in the drawing area and the highest box starts at 192. The white
    // line at y 64 inside it covers 189 to 193, and since this box is created after the highest
    // box it lies on top, so the line is drawn over the overlap.
    QWidget* this_game_box = make_box(area(), 40, 125, 179, 72, yellow);
    make_shadowed(this_game_box, "This", 6, 18, box_font, blue);
    make_shadowed(this_game_box, "Game", 6, 40, box_font, blue);
    player_score_ = make_shadowed(this_game_box, "", 120, 40, box_font, blue);
    make_box(this_game_box, 0, 64, 179, 4, white);

    middle_panel_ = make_picture_panel(area(), 282, 40, panel_width, panel_height);
    make_centred(middle_panel_, "Rank", 4, panel_width, heading_font, blue);
    make_centred(middle_panel_, "This Game", 56, panel_width, font_of("Arial", 14.25, false, true), blue);
    level_number_label_ = make_centred(middle_panel_, "", 86, panel_width, font_of("Arial", 12, true, true), blue);

    last_panel_ = make_picture_panel(area(), 536, 40, panel_width, panel_height);
    make_centred(last_panel_, "Rank", 4, panel_width, heading_font, blue);
    // Inset 40 pixels on each side of the panel (width 130) with a fixed height of 56. sync()
    // later sets the height to fit the text.
    rank_for_10_label_ = make_label(last_panel_, "", 40, 51, font_of("Arial", 14.25, false, true), blue,
                                    panel_width - 80, 56);
    rank_for_10_label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    for (int row = 0; row < ShowScoresForm::rank_rows; ++row) {
        const int band = row % 8;
        // Band 6 of each group of eight is drawn slightly smaller than the other rows.
        const QFont font = band == 6 ? font_of("Arial", 12, true) : font_of("Arial", 12.75, true);
        rank_rows_[std::size_t(row)] = make_shadowed(row < 8 ? middle_panel_ : last_panel_, "",
                                                     row_lefts[std::size_t(band)], row_tops[std::size_t(band)],
                                                     font, blue);
    }

    const QFont button_font = font_of("MS Sans Serif", 12);
    play_again_ = make_wrapped_button(area(), "Play the same level again.", 136, 416, 139, 43, button_font);
    next_level_ = make_wrapped_button(area(), "Advance to the next level.", 328, 416, 139, 43, button_font);
    make_label(area(), "To play again at a different level, use the menu at the top.", 520, 416, box_font, yellow,
               240, 53);

    bottom_strip_ = make_picture_panel(area(), 0, 494, 780, 22);
    // Created after the strip, so the text lies above the strip's picture. It spans nearly the
    // full width on one line, vertically centred in the 22-pixel strip.
    high_scores_ = make_label(area(), "", 6, 494, font_of("Times New Roman", 12, true), black, 777, 22);
    high_scores_->setWordWrap(false);
    high_scores_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Over the whole drawing area, so that nothing under it can be clicked.
    promotion_panel_ = make_box(area(), -1, -18, 781, 516 + 18, QColor(0, 0, 192));
    const QFont promotion_font = font_of("Times New Roman", 20.25, true);
    congratulations_ = make_centred(promotion_panel_, "", 64, 781, promotion_font, yellow);
    make_centred(promotion_panel_, ShowScoresForm::promotion_label, 104, 781, promotion_font, yellow);
    old_rank_ = make_centred(promotion_panel_, "", 172, 781, promotion_font, yellow);
    new_rank_ = make_centred(promotion_panel_, "", 216, 781, promotion_font, yellow);
    make_centred(promotion_panel_, ShowScoresForm::good_work_label, 287, 781, promotion_font, yellow);
    promotion_picture_ = new QLabel(promotion_panel_);
    place(promotion_picture_, QRect(568, 288, 150, 150));
    promotion_picture_->setScaledContents(true);
    promotion_panel_->hide();

    connect(play_again_, &QPushButton::clicked, this, [this] { form_.on_play_again(); });
    connect(next_level_, &QPushButton::clicked, this, [this] { form_.on_next_level(); });

    // Every 500 ms the form gets a tick, and then only the rank rows' visibility is refreshed.
    // Other form changes made on a tick appear only at the next full sync().
    timer1_.setInterval(500);
    connect(&timer1_, &QTimer::timeout, this, [this] {
        form_.on_timer1();
        sync_rows();
    });
    // A single 10-second wait. It hands the form the opening recorded when the wait started, not
    // form_.opening as it stands when the wait ends. A full sync() follows so that changes such as
    // hiding the promotion panel show.
    promotion_wait_.setSingleShot(true);
    promotion_wait_.setInterval(10000);
    connect(&promotion_wait_, &QTimer::timeout, this, [this] {
        form_.on_promotion_wait_over(wait_opening_);
        sync();
    });
}

void ShowScoresView::prepare() {
    // The panels' pictures never change: read once, before a game ends.
    if (!small_picture_->pixmap().isNull()) return;
    small_picture_->setPixmap(picture(files_, "summary_small.bmp"));
    middle_panel_->setPixmap(picture(files_, "summary_panel.bmp"));
    last_panel_->setPixmap(picture(files_, "summary_panel.bmp"));
    bottom_strip_->setPixmap(picture(files_, "bottom_strip.bmp"));
    promotion_picture_->setPixmap(picture(files_, "promotion.bmp"));
}

// prepare() runs before sync() so the panels already have their pictures when they are shown. If
// no promotion is waiting, any wait left over from an earlier opening is stopped, so it cannot
// fire on this one.
void ShowScoresView::opened() {
    prepare();
    set_background("galaxy4.bmp");
    play_again_->setCursor(hand_cursor(files_));
    next_level_->setCursor(hand_cursor(files_));
    setWindowTitle(QString::fromStdString(form_.window_title));
    sync_menu();
    sync();
    timer1_.start();
    if (form_.promotion_waiting) {
        wait_opening_ = form_.opening;
        promotion_wait_.start();
    } else {
        promotion_wait_.stop();
    }
}

void ShowScoresView::sync() {
    player_score_.set_text(form_.player_score);
    // Only the x comes from the form. Each y repeats the one the label was created at: 40 for this
    // game and the highest score, 62 for the average.
    player_score_.move(form_.player_score_left, 40);
    player_highest_score_.set_text(form_.player_highest_score);
    player_highest_score_.move(form_.player_highest_score_left, 40);
    player_average_score_.set_text(form_.player_average_score);
    player_average_score_.move(form_.player_average_score_left, 62);
    your_last_10_game_label_.set_text(form_.your_last_10_game_label);
    your_last_10_game_container_->setVisible(form_.your_last_10_game_container_visible);
    set_wrapped_text(level_number_label_, form_.level_number_label);
    set_wrapped_text(rank_for_10_label_, form_.rank_for_10_label);
    last_panel_->setVisible(form_.last_panel_visible);
    for (int row = 0; row < ShowScoresForm::rank_rows; ++row)
        rank_rows_[std::size_t(row)].set_text(form_.rank_name_label[std::size_t(row)]);
    sync_rows();
    next_level_->setVisible(form_.play_next_level_command_visible);
    high_scores_->setText(QString::fromStdString(form_.high_scores_label));

    // The promotion texts are wrapped labels that grow to fit their lines before the panel's
    // visibility is set.
    set_wrapped_text(congratulations_, form_.congratulations_label);
    set_wrapped_text(old_rank_, form_.old_rank_label);
    set_wrapped_text(new_rank_, form_.new_rank_label);
    promotion_panel_->setVisible(form_.promotion_screen_visible);
    promotion_panel_->raise();

    // The focus request is one-shot: it is cleared after use, so later syncs, such as the one
    // after the promotion wait, do not pull focus back to the button.
    if (form_.play_again_focus_requested) {
        play_again_->setFocus();
        form_.play_again_focus_requested = false;
    }
}

void ShowScoresView::sync_rows() {
    for (int row = 0; row < ShowScoresForm::rank_rows; ++row)
        rank_rows_[std::size_t(row)].set_visible(form_.rank_row_visible[std::size_t(row)]);
}

void ShowScoresView::hideEvent(QHideEvent* event) {
    // Minimising hides the window too, but the screen stays open then.
    if (!event->spontaneous()) {
        timer1_.stop();
        promotion_wait_.stop();
    }
    ScreenView::hideEvent(event);
}

}  // namespace skylore
