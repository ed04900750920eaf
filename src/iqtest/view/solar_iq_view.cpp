/*
 * Builds the IQ test screen's widgets once, then on every sync copies SolarIq's state into them:
 * each widget's text, place and visibility come from the form's matching Control record. Mouse
 * presses on a card's name or picture, a keyboard activation of a card, and Continue are passed to
 * the form's handlers, and sync runs straight after each one. Every sync ends with sync_keyboard,
 * which places an invisible FocusItem over each shown card for keyboard order and speech. opened
 * loads the pictures, fills the essay and focuses the first card; zoom_changed fills the essay
 * again.
 */
#include "iqtest/view/solar_iq_view.h"
#include "shell/view/fit_text.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "content/view/essay_box.h"
#include "shell/view/announce.h"

namespace skylore {

namespace {

// An outline drawn inside its box: the cards' frames and the answer's circle.
// Clicks pass through it to the card beneath.
class OutlineShape : public QWidget {
public:
    OutlineShape(QWidget* parent, const QColor& colour, int line_width, bool oval)
        : QWidget(parent), colour_(colour), line_width_(line_width), oval_(oval) {
        // sync raises the answer circle above the cards, so without this attribute it would catch
        // presses meant for the labels' event filter.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Antialiasing is used only for the oval. The rectangle's stroke, inset by half its width,
        // runs along whole pixels.
        painter.setRenderHint(QPainter::Antialiasing, oval_);
        const int line_width = zoomed(line_width_);
        QPen pen(colour_, line_width);
        // A miter join keeps the frame's corners square rather than bevelled.
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the path, so the shape is inset by half the line width to keep the
        // whole stroke inside the widget. For a zoomed width of 3, the inset is 1.5 and the stroke
        // covers pixels 0 to 3 on each edge.
        const qreal half = line_width / 2.0;
        const QRectF inside = QRectF(rect()).adjusted(half, half, -half, -half);
        if (oval_) {
            painter.drawEllipse(inside);
        } else {
            painter.drawRect(inside);
        }
    }

private:
    QColor colour_;
    int line_width_;
    bool oval_;
};

// The background is optional. The default QColor() is invalid, so a caller that gives only a text
// colour keeps the inherited window colour and gets no auto-filled background.
void set_colours(QWidget* widget, const QColor& text, const QColor& background = QColor()) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

// Places a control as the logic describes it; one without a size fits its text.
void place(QWidget* widget, const Control& control) {
    // A positive width selects the explicit rectangle. A width of zero or less means the control
    // is placed at its left and top and sized to its text.
    if (control.width > 0)
        skylore::place(widget, QRect(control.left, control.top, control.width, control.height));
    else
        place_fitting_text(widget, QPoint(control.left, control.top));
}

void set_point_size(QWidget* widget, const QFont& design, double points) {
    // A size of zero or less leaves the widget's current font alone. Otherwise the design font is
    // copied with only its point size changed.
    if (points <= 0) return;
    QFont font = design;
    font.setPointSizeF(points);
    set_font(widget, font);
}

// A name on one line, shrunk only as far as it must be; a name too long for
// the card even at the smallest size wraps onto two lines at 6 points.
// Measured in design pixels: the zoom scales the font and the card alike.
void show_name(QLabel* label, const QString& name, double points, int width) {
    QFont font = fitted_font(font_of("Times New Roman", points), name, width);
    const bool one_line = fits_on_one_line(font, name, width);
    if (!one_line) font = font_of("Times New Roman", 6);
    // Word wrap is switched on only in the 6-point fallback, so a name that fits stays on one
    // line.
    label->setWordWrap(!one_line);
    set_font(label, font);
}

}  // namespace

// Widgets are created in stacking order: later siblings draw over earlier ones. This puts each
// card's name and picture above its border, and the essay and Continue above the cards.
SolarIqView::SolarIqView(SolarIq& form, const FileLocations& files)
    : ScreenView(form, files, 780, 515, &form.menu), form_(form) {
    // The question starts empty at 1 by 1; sync gives it its text and place.
    question_label_ = make_label(area(), "", 0, 0, font_of("Arial", 12, true), QColor(255, 255, 0), 1, 1);
    question_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int i = 0; i < SolarIq::card_total; ++i) {
        card_border_shape_[std::size_t(i)] = new OutlineShape(area(), QColor(192, 192, 0), 3, false);
        auto* title = new QLabel(area());
        set_font(title, font_of("Times New Roman", 8));
        title->setAlignment(Qt::AlignCenter);
        title->setWordWrap(true);
        set_colours(title, Qt::black, Qt::white);
        // Left presses on the name are routed to eventFilter, which turns them into on_card_click
        // with CardPart::name.
        title->installEventFilter(this);
        capsule_title_[std::size_t(i)] = title;
        auto* image = new QLabel(area());
        image->setScaledContents(true);
        // Presses on the picture are routed the same way, with CardPart::picture.
        image->installEventFilter(this);
        image1_[std::size_t(i)] = image;
    }

    fact_list_rich_ = new QTextEdit(area());
    set_font(fact_list_rich_, font_of("MS Sans Serif", 8.5));
    fact_list_rich_->setReadOnly(true);
    fact_list_rich_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Placed before any essay goes in: the caret scrolls against the box's real height.
    place(fact_list_rich_, form_.fact_list_rich);

    continue_command_ = make_button(area(), "", 0, 0, 1, 1, font_of("MS Sans Serif", 12));
    connect(continue_command_, &QPushButton::clicked, this, [this] {
        // The form changes its own state, and sync then redraws every widget from it.
        form_.on_continue();
        sync();
    });

    correct_circle_shape_ = new OutlineShape(area(), QColor(255, 0, 0), 5, true);

    big_red_x_ = new QLabel(area());
    big_red_x_->setScaledContents(true);
    big_red_x_->setAttribute(Qt::WA_TransparentForMouseEvents);

    reward_ = new QLabel(area());
    set_font(reward_, font_of("Arial", 9.75, true));
    reward_->setAlignment(Qt::AlignCenter);
    reward_->setContentsMargins(3, 1, 3, 1);
    set_colours(reward_, QColor(0, 0, 255), QColor(255, 0, 255));

    status_bar_image_ = new QLabel(area());
    status_bar_image_->setScaledContents(true);
    // The status strip's fixed rectangle runs from -6 to 797, overhanging the 780-wide design area
    // on both sides. Its three labels are its children, so their places are relative to the strip.
    skylore::place(status_bar_image_, QRect(-6, 488, 803, 31));
    const QFont status_font = font_of("Arial", 12, true);
    game_level_label_ = make_label(status_bar_image_, "", 0, 0, status_font, Qt::black);
    problem_number_label_ = make_label(status_bar_image_, "", 0, 0, status_font, Qt::black);
    total_game_score_label_ = make_label(status_bar_image_, "", 0, 0, status_font, Qt::black);

    // Tab moves focus from the read-only essay on to the next widget instead of being taken by the
    // editor.
    fact_list_rich_->setTabChangesFocus(true);
    for (int i = 0; i < SolarIq::card_total; ++i) {
        auto* item = new FocusItem(area());
        // A key is a click on the picture, or on the name when no picture shows.
        item->activated = [this, i] {
            const bool picture = form_.image1[std::size_t(i)].visible;
            form_.on_card_click(i, picture ? SolarIq::CardPart::picture : SolarIq::CardPart::name);
            sync();
        };
        // Each card's item stays hidden until sync_keyboard finds that card's name or picture
        // visible.
        item->hide();
        card_items_[std::size_t(i)] = item;
    }
    ring_ = new FocusRing(area());

    // These widgets all start hidden; sync shows them according to the form's visibility flags.
    for (QWidget* widget : std::initializer_list<QWidget*>{fact_list_rich_, continue_command_,
                                                           correct_circle_shape_, big_red_x_, reward_})
        widget->hide();
}

void SolarIqView::opened() {
    set_background("galaxy4.bmp");
    status_bar_image_->setPixmap(picture(files_, "status_strip.bmp"));
    big_red_x_->setPixmap(picture(files_, "big_red_x.png"));
    continue_command_->setCursor(hand_cursor(files_));
    // The essay is set up with the question, hidden until the answer.
    fact_list_rich_->hide();
    show_essay(*fact_list_rich_, form_.essay_text, {form_.essay_clue}, form_.essay_caret,
               SolarIq::essay_right_margin);
    sync_menu();
    sync();
    // Every question opens on its first card.
    if (const auto order = keyboard_order(); !order.empty()) order.front()->setFocus(Qt::OtherFocusReason);
}

void SolarIqView::zoom_changed() {
    // The essay wraps again at the new width.
    show_essay(*fact_list_rich_, form_.essay_text, {form_.essay_clue}, form_.essay_caret,
               SolarIq::essay_right_margin);
}

// Copies the form into the widgets in a fixed order: question, cards, essay, Continue, then the
// raised marks, the status labels, the announcements, and finally the keyboard items.
void SolarIqView::sync() {
    setWindowTitle(QString::fromStdString(form_.window_title));

    question_label_->setText(QString::fromStdString(form_.question_label.text));
    place(question_label_, form_.question_label);
    question_label_->setVisible(form_.question_label.visible);

    // Cards that are not clickable show the forbidden cursor instead of the hand.
    const QCursor no_drop(Qt::ForbiddenCursor);
    for (int i = 0; i < SolarIq::card_total; ++i) {
        const std::size_t k = std::size_t(i);
        const Control& border = form_.card_border_shape[k];
        place(card_border_shape_[k], border);
        card_border_shape_[k]->setVisible(border.visible);

        const Control& title = form_.capsule_title[k];
        QLabel* title_label = capsule_title_[k];
        const QString name = QString::fromStdString(title.text);
        title_label->setText(name);
        place(title_label, title);
        // The name is sized against the control's design width after the text is set, so the
        // fitted font matches the text now shown.
        show_name(title_label, name, title.font_size, title.width);
        title_label->setCursor(title.clickable ? hand_cursor(files_) : no_drop);
        title_label->setVisible(title.visible);

        const Control& image = form_.image1[k];
        QLabel* image_label = image1_[k];
        // A picture is loaded only when it is visible and named. A hidden or unnamed picture keeps
        // its previous pixmap.
        if (image.visible && !image.text.empty()) image_label->setPixmap(picture(files_, image.text));
        place(image_label, image);
        image_label->setCursor(image.clickable ? hand_cursor(files_) : no_drop);
        image_label->setVisible(image.visible);
    }

    place(fact_list_rich_, form_.fact_list_rich);
    // The essay scrolls to its caret only when it changes from hidden to shown. Later syncs leave
    // the player's own scrolling alone.
    if (form_.fact_list_rich.visible && !fact_list_rich_->isVisible()) {
        fact_list_rich_->show();
        fact_list_rich_->ensureCursorVisible();
    }
    fact_list_rich_->setVisible(form_.fact_list_rich.visible);

    continue_command_->setText(QString::fromStdString(form_.continue_command.text));
    place(continue_command_, form_.continue_command);
    continue_command_->setVisible(form_.continue_command.visible);

    place(correct_circle_shape_, form_.correct_circle_shape);
    correct_circle_shape_->setVisible(form_.correct_circle_shape.visible);
    // The raise calls stack the marks in order: circle, then the red X over it, then the reward
    // over both.
    correct_circle_shape_->raise();

    place(big_red_x_, form_.big_red_x);
    big_red_x_->setVisible(form_.big_red_x.visible);
    big_red_x_->raise();  // in front of everything, the player's choice included

    set_point_size(reward_, font_of("Arial", 9.75, true), form_.reward.font_size);
    reward_->setText(QString::fromStdString(form_.reward.text));
    place(reward_, form_.reward);
    reward_->setVisible(form_.reward.visible);
    reward_->raise();

    for (const auto& [label, control] : {std::pair<QLabel*, const Control*>{game_level_label_, &form_.game_level_label},
                                         {problem_number_label_, &form_.problem_number_label},
                                         {total_game_score_label_, &form_.total_game_score_label}}) {
        set_announced_text(label, control->text);
        place(label, *control);
        label->setVisible(control->visible);
    }
    // The question and the reward are spoken as they appear.
    for (const auto& [label, control] : {std::pair<QLabel*, const Control*>{question_label_, &form_.question_label},
                                         {reward_, &form_.reward}}) {
        // A hidden control counts as saying nothing. The question "A" is announced when it first
        // shows and stays silent on later syncs; if it is hidden and later shown again, it is
        // announced again.
        const std::string spoken = control->visible ? control->text : "";
        std::string& said = label == reward_ ? announced_reward_ : announced_question_;
        if (spoken != said && !spoken.empty()) {
            // A label that is not on screen yet is announced after the event loop turns, and only
            // if it has become visible by then.
            if (label->isVisible())
                announce(label, QAccessible::Alert);
            else
                QTimer::singleShot(0, label, [label] {
                    if (label->isVisible()) announce(label, QAccessible::Alert);
                });
        }
        said = spoken;
    }
    // This comes last so the keyboard items cover the cards at their places from this sync.
    sync_keyboard();
}

// For each card, the item covers the union of its visible parts. Its spoken name is the card's
// name and the picture's words, joined by ". ". Cards 0 and 1 also say "right answer" or "wrong
// answer" while the circle or the X shows. A card counts as unavailable when none of its visible
// parts is clickable. A hidden card's item is hidden and keeps its old speech.
void SolarIqView::sync_keyboard() {
    for (int i = 0; i < SolarIq::card_total; ++i) {
        const std::size_t k = std::size_t(i);
        const Control& border = form_.card_border_shape[k];
        const Control& title = form_.capsule_title[k];
        const Control& image = form_.image1[k];
        FocusItem* item = card_items_[k];
        const bool shown = title.visible || image.visible;
        if (shown) {
            QRect place;
            for (const Control* part : {&border, &title, &image})
                if (part->visible) place |= QRect(part->left, part->top, part->width, part->height);
            skylore::place(item, place);
            Spoken spoken;
            QStringList words;
            if (title.visible && !title.text.empty()) words << QString::fromStdString(title.text);
            if (image.visible && !image.text.empty()) words << picture_words(form_.content(), image.text);
            spoken.name = words.join(". ");
            if (form_.correct_circle_shape.visible && i == 0) spoken.extra = "right answer";
            if (form_.big_red_x.visible && i == 1) spoken.extra = "wrong answer";
            spoken.unavailable = !(title.visible && title.clickable) && !(image.visible && image.clickable);
            item->set_spoken(spoken);
        }
        // Visibility is checked against the area rather than the screen and is changed only when
        // it differs, which avoids redundant show and hide calls.
        if (item->isVisibleTo(area()) != shown) item->setVisible(shown);
    }
    // This runs after every item's visibility is settled, so focus and the ring follow the final
    // layout.
    keep_focus_in_order();
    ring_->follow();
}

std::vector<QWidget*> SolarIqView::keyboard_order() const {
    std::vector<QWidget*> order;
    for (FocusItem* item : card_items_)
        if (item->isVisibleTo(area())) order.push_back(item);
    for (QWidget* widget : {static_cast<QWidget*>(fact_list_rich_), static_cast<QWidget*>(continue_command_)})
        if (widget->isVisibleTo(area())) order.push_back(widget);
    return order;
}

// Only left presses on a card's name or picture are taken. They are consumed, so the label never
// sees them. Every other event, and every other watched object, goes to ScreenView.
bool SolarIqView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < SolarIq::card_total; ++i) {
            const bool on_name = watched == capsule_title_[std::size_t(i)];
            if (!on_name && watched != image1_[std::size_t(i)]) continue;
            form_.on_card_click(i, on_name ? SolarIq::CardPart::name : SolarIq::CardPart::picture);
            sync();
            return true;
        }
    }
    return ScreenView::eventFilter(watched, event);
}

}  // namespace skylore
