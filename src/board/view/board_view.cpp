/*
 * The Qt side of a matching board: the constructor builds one widget per card part, status field,
 * name choice, essay box and button, and `sync` copies the board's plain control data onto them.
 * Every click, keyboard activation and timer tick goes through `handle`, which runs the board's
 * handler and then syncs while the view is still shown. `sync` touches a widget only when its look
 * changes, stacks the widgets by the z values the board hands out, and finally refreshes the
 * invisible focus items that let the keyboard reach cards and choices. Essay boxes that are still
 * hidden get their text ahead of time, one box per idle turn of the event loop.
 */
#include "board/view/board_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "content/view/essay_box.h"
#include "shell/view/announce.h"
#include "shell/view/fit_text.h"

namespace skylore {

namespace {

// The colour is opaque: the three-argument QColor constructor leaves alpha at 255.
QColor qt_colour(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// A label in a font too large for the toolkit's glyph cache (the banners and
// the grown reward): such text is filled as outlines, which costs
// milliseconds on every repaint, also of whatever changes beneath it. It is
// drawn once into a picture while its look stays the same.
class BannerLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // The text is drawn into `drawn_` only when the pixmap is empty or some part of the look has
    // changed since the last drawing. Otherwise the cached pixmap is copied as it is.
    void paintEvent(QPaintEvent*) override {
        // The background, when filled, is drawn by the toolkit before this.
        const Look look{text(), font(), palette(), size(), alignment(), wordWrap()};
        if (drawn_.isNull() || !(look == look_)) {
            // The pixmap is sized in device pixels and then tagged with the ratio, so the painter
            // works in logical pixels. For example, a 200×40 label at ratio 2 gets a 400×80 pixmap
            // and stays sharp.
            const qreal ratio = devicePixelRatioF();
            drawn_ = QPixmap(size() * ratio);
            drawn_.setDevicePixelRatio(ratio);
            // A transparent start lets the background that the toolkit already filled show between
            // the glyphs.
            drawn_.fill(Qt::transparent);
            QPainter painter(&drawn_);
            painter.setFont(font());
            const int wrap = wordWrap() ? int(Qt::TextWordWrap) : 0;
            // `visualAlignment` swaps left and right in a right-to-left layout. The word-wrap flag
            // is added only when the label wraps, as QLabel's own drawing does.
            style()->drawItemText(&painter, contentsRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())) | wrap,
                                  palette(), isEnabled(), text(), foregroundRole());
            look_ = look;
        }
        QPainter(this).drawPixmap(0, 0, drawn_);
    }
    void hideEvent(QHideEvent* event) override {
        // An empty pixmap makes the next paint draw the text anew, whatever the look.
        drawn_ = QPixmap();  // shown for a few seconds at a time
        QLabel::hideEvent(event);
    }

private:
    // Everything the drawn text depends on. The defaulted `==` compares member by member, so a
    // change to any one field forces a redraw.
    struct Look {
        QString text;
        QFont font;
        QPalette palette;
        QSize size;
        Qt::Alignment alignment;
        bool wraps = false;
        bool operator==(const Look&) const = default;
    };
    Look look_;
    QPixmap drawn_;
};

// Whether a box holding essay `a` already holds essay `b` (laid out alike).
bool same_essay(const EssayBox& a, const EssayBox& b) {
    // Only the fields that shape the text and its scroll position are compared. Place, background
    // and visibility are applied separately on every sync.
    return a.text == b.text && a.bold == b.bold && a.caret == b.caret && a.right_margin == b.right_margin;
}

// Width and height are at least 1, so a control of zero size still gives a non-null rectangle,
// which the keyboard code counts as present.
QRect rect_of(const Control& c) { return QRect(c.left, c.top, std::max(c.width, 1), std::max(c.height, 1)); }
QRect rect_of(const Frame& f) { return QRect(f.left, f.top, std::max(f.width, 1), std::max(f.height, 1)); }

// Reading order: by rows (a few pixels of slack), then left to right.
bool reads_before(const QWidget* a, const QWidget* b) {
    const QRect x = a->geometry(), y = b->geometry();
    // Tops within 8 pixels count as one row. Tops 100 and 106 compare by their left edges; tops
    // 100 and 110 compare by their tops.
    if (std::abs(x.top() - y.top()) > 8) return x.top() < y.top();
    return x.left() < y.left();
}

}  // namespace

// Frames let clicks pass through to the card labels beneath them.
FrameWidget::FrameWidget(QWidget* parent, bool oval) : QWidget(parent), oval_(oval) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameWidget::show_frame(const Frame& frame) {
    // Redraw only what changed: a repaint here repaints the board beneath.
    if (frame == frame_ && isVisibleTo(parentWidget()) == (frame.visible && (frame.line_drawn || frame.filled))) return;
    frame_ = frame;
    const bool shown = frame.visible && (frame.line_drawn || frame.filled);
    place(this, QRect(frame.left, frame.top, std::max(frame.width, 1), std::max(frame.height, 1)));
    setVisible(shown);
    update();
}

void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Antialiasing is used only for the oval, so the straight edges of rectangles stay crisp.
    painter.setRenderHint(QPainter::Antialiasing, oval_);
    if (frame_.filled) painter.fillRect(rect(), qt_colour(frame_.fill));
    if (!frame_.line_drawn) return;
    // The pen is centred on the path, so the shape is inset by half the pen width to keep the
    // whole line inside the widget. A 4-pixel line is inset 2 on each side. Mitre joins keep the
    // corners square.
    const int w = zoomed(frame_.line_width);
    QPen pen(qt_colour(frame_.colour), w);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const QRectF inside = QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    if (oval_)
        painter.drawEllipse(inside);
    else
        painter.drawRect(inside);
}

// A badge ignores the mouse and stays hidden until a card gets a mark it shows.
Badge::Badge(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place(this, QRect(0, 0, size, size));
    hide();
}

void Badge::show_mark(CardMark mark, const QRect& frame) {
    // Only the picked, wrong-pair and matched marks get a badge. The zany answers' marks and
    // `none` hide it.
    const bool shown = mark == CardMark::picked || mark == CardMark::wrong_pair || mark == CardMark::matched;
    if (shown) {
        // The badge sits in the frame's bottom-right corner with a 1-pixel gap. `right() + 1` is
        // the frame's outer edge, so for a frame at left 10 and width 100 the badge starts at 110
        // − size − 1.
        place(this, QRect(frame.right() + 1 - size - 1, frame.bottom() + 1 - size - 1, size, size));
        // Moving the badge needs no repaint; only a new mark does.
        if (mark != mark_) update();
    }
    mark_ = mark;
    if (isVisibleTo(parentWidget()) != shown) setVisible(shown);
}

void Badge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn in design pixels, scaled with the zoom.
    painter.scale(double(width()) / size, double(height()) / size);
    // The box is inset 2 and the strokes another 3, so each line end is 5 units from the edge. The
    // 7-unit rim reaches 3.5 units beyond the line and still stays inside.
    const QRectF box = QRectF(0, 0, size, size).adjusted(2, 2, -2, -2);
    // A white rim keeps the shape apart from whatever lies under it.
    auto stroke = [&](const QPainterPath& path, const QColor& colour) {
        // The white 7-unit stroke under the coloured 4-unit one leaves a white rim 1.5 units wide
        // on each side.
        painter.strokePath(path, QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.strokePath(path, QPen(colour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    QPainterPath path;
    switch (mark_) {
        case CardMark::picked:
            painter.setPen(QPen(Qt::white, 2));
            painter.setBrush(qt_colour(colours::blue));
            // Picked: a blue dot with a white outline.
            painter.drawEllipse(box.adjusted(1, 1, -1, -1));
            break;
        case CardMark::wrong_pair:
            path.moveTo(box.topLeft() + QPointF(3, 3));
            path.lineTo(box.bottomRight() - QPointF(3, 3));
            path.moveTo(box.topRight() + QPointF(-3, 3));
            path.lineTo(box.bottomLeft() + QPointF(3, -3));
            stroke(path, qt_colour(colours::red));
            break;
        case CardMark::matched:
            // Matched: a tick that runs down from the left middle to near the bottom, then up to
            // the top right.
            path.moveTo(box.left() + 2, box.center().y());
            path.lineTo(box.left() + box.width() * 0.4, box.bottom() - 3);
            path.lineTo(box.right() - 2, box.top() + 3);
            stroke(path, qt_colour(colours::blue));
            break;
        default:
            break;
    }
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    // A double-click's second press comes as a double-click event (not
    // handled here), so each press is one click.
    event->accept();
    // Only the left button counts, and only when a handler is set. The event is accepted in every
    // case.
    if (event->button() == Qt::LeftButton && clicked) clicked();
}

BoardView::BoardView(MatchingBoard& board, const FileLocations& files)
    : ScreenView(board, files, 780, 515, &board.menu), board_(board) {
    // A fixed-size window with a title and a close button only. CustomizeWindowHint drops the
    // default minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    QWidget* a = area();
    // Each card part is made at least 7 times and titles at least 12 times, whatever the board's
    // card count. `sync` indexes the board's vectors by these counts, so those vectors must be at
    // least as long.
    const std::size_t parts = std::max<std::size_t>(std::size_t(board.rules().cards), 7);
    for (int i = 0; i < board.rules().cards; ++i) frames_.push_back(new FrameWidget(a));
    for (std::size_t i = 0; i < parts; ++i) borders_.push_back(new FrameWidget(a));
    for (std::size_t i = 0; i < parts; ++i) {
        auto* panel = new ClickLabel(a);
        panel->setAutoFillBackground(true);
        panels_.push_back(panel);
    }
    for (std::size_t i = 0; i < std::max<std::size_t>(parts, 12); ++i) {
        auto* title = new ClickLabel(a);
        title->setWordWrap(true);
        const int card = int(i);
        // A title and an image both forward a click to their card index. Going through `handle`
        // makes the view sync after the board has reacted.
        title->clicked = [this, card] { handle([this, card] { board_.on_card_click(card); }); };
        titles_.push_back(title);
    }
    for (std::size_t i = 0; i < parts; ++i) {
        auto* image = new ClickLabel(a);
        image->setScaledContents(true);
        const int card = int(i);
        image->clicked = [this, card] { handle([this, card] { board_.on_card_click(card); }); };
        images_.push_back(image);
    }
    // One read-only text box per board essay box. `shown_essays_` and `unscrolled_` run parallel
    // to them by index.
    for (std::size_t i = 0; i < board.fact_list_rich.size(); ++i) {
        auto* box = new QTextEdit(a);
        box->setReadOnly(true);
        set_font(box, font_of("Times New Roman", 12));
        box->setFrameStyle(QFrame::NoFrame);
        essay_boxes_.push_back(box);
    }
    shown_essays_.resize(essay_boxes_.size());
    unscrolled_.resize(essay_boxes_.size());
    // A single-shot timer with zero interval runs `fill_one_ahead` once the event loop has nothing
    // else pending.
    fill_ahead_.setSingleShot(true);
    fill_ahead_.setInterval(0);
    connect(&fill_ahead_, &QTimer::timeout, this, [this] { fill_one_ahead(); });
    essay_background_ = new FrameWidget(a);
    circle_ = new FrameWidget(a, true);

    status_strip_ = new QLabel(a);
    // The strip reaches 6 pixels past the left edge and ends at 519, below the 515-pixel area.
    place(status_strip_, QRect(-6, 488, 803, 31));
    status_strip_->setScaledContents(true);
    // The status labels are children of the strip, so their controls' coordinates are taken
    // relative to the strip.
    auto status = [&]() {
        auto* label = new QLabel(status_strip_);
        set_font(label, font_of("Arial", 12, true));
        return label;
    };
    level_ = status();
    round_ = status();
    average_ = status();
    bonus_ = status();
    score_ = status();
    total_ = status();

    instruction_ = new QLabel(a);
    instruction_->setWordWrap(true);
    for (int j = 0; j < 3; ++j) {
        auto* choice = new ClickLabel(a);
        choice->setAutoFillBackground(true);
        choice->clicked = [this, j] { handle([this, j] { board_.on_choice_click(j); }); };
        choices_.push_back(choice);
    }
    const QFont button_font = font_of("MS Sans Serif", 12);
    for (std::size_t j = 0; j < board.command_facts.size(); ++j) {
        auto* button = new QPushButton("Essay", a);
        set_font(button, button_font);
        const int index = int(j);
        connect(button, &QPushButton::clicked, this, [this, index] { handle([this, index] { board_.on_essay(index); }); });
        essay_buttons_.push_back(button);
    }
    play_again_ = new QPushButton(a);
    set_font(play_again_, button_font);
    // The three-pair and the six-pair board each lay out Play Again and Continue in their own
    // place.
    place(play_again_, board.rules().pairs == 3 ? QRect(275, 2, 219, 23) : QRect(240, 8, 265, 23));
    connect(play_again_, &QPushButton::clicked, this, [this] { handle([this] { board_.on_play_again(); }); });
    continue_ = new QPushButton(a);
    set_font(continue_, button_font);
    place(continue_, board.rules().pairs == 3 ? QRect(20, 445, 140, 23) : QRect(20, 440, 138, 23));
    continue_->setStyleSheet(board.rules().pairs == 3 ? "background-color: rgb(255, 255, 0);"
                                                       : "background-color: rgb(192, 192, 192);");
    connect(continue_, &QPushButton::clicked, this, [this] { handle([this] { board_.on_continue(); }); });
    go_back_ = new QPushButton("Go Back", a);
    set_font(go_back_, button_font);
    go_back_->setStyleSheet("background-color: rgb(255, 255, 0);");
    connect(go_back_, &QPushButton::clicked, this, [this] { handle([this] { board_.on_go_back(); }); });

    zany_label_ = new QLabel(a);
    zany_q_ = new QLabel(a);
    zany_e_ = new QLabel(a);
    for (QLabel* zany : {zany_q_, zany_e_}) zany->setWordWrap(true);
    // The two banners and the reward use the cached drawing, since their large fonts are slow to
    // fill.
    hundred_ = new BannerLabel(a);
    game_over_ = new BannerLabel(a);
    reward_ = new BannerLabel(a);
    reward_->setAutoFillBackground(true);
    red_x_ = new QLabel(a);
    red_x_->setScaledContents(true);

    // Created last: the keyboard's stand-ins draw nothing, the ring goes on top.
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        // Each focus item stays hidden until `sync_keyboard` finds its card on the board.
        auto* item = new FocusItem(a);
        const int card = int(i);
        item->activated = [this, card] { handle([this, card] { board_.on_card_click(card); }); };
        item->hide();
        card_items_.push_back(item);
    }
    for (int j = 0; j < 3; ++j) {
        auto* item = new FocusItem(a);
        item->activated = [this, j] { handle([this, j] { board_.on_choice_click(j); }); };
        item->hide();
        choice_items_.push_back(item);
    }
    // Tab leaves an essay box instead of typing a tab into it.
    for (QTextEdit* box : essay_boxes_) box->setTabChangesFocus(true);
    for (int i = 0; i < board.rules().cards; ++i) badges_.push_back(new Badge(a));
    ring_ = new FocusRing(a);

    // Timer 1 ticks every 100 ms and timer 2 every 200 ms. Both start only in `opened`.
    timer1_.setInterval(100);
    timer2_.setInterval(200);
    connect(&timer1_, &QTimer::timeout, this, [this] { handle([this] { board_.on_timer1(); }); });
    connect(&timer2_, &QTimer::timeout, this, [this] { handle([this] { board_.on_timer2(); }); });
}

void BoardView::handle(const std::function<void()>& event) {
    // The board's handler runs first. The sync afterwards shows its result.
    event();
    // The event may have closed this board (next round, summary, menus).
    if (isVisible()) sync();
}

void BoardView::opened() {
    // The strip's picture is set again on each open, before the first sync.
    status_strip_->setPixmap(picture(files_, "status_strip.bmp"));
    sync();
    // Filling ahead starts after the first sync, so hidden essays are laid out while the player
    // works on the cards.
    fill_ahead_.start();
    // Every round opens on its first card.
    if (const auto order = keyboard_order(); !order.empty()) order.front()->setFocus(Qt::OtherFocusReason);
    timer1_.start();
    timer2_.start();
}

// Each call fills at most one hidden box and then restarts the timer, so the text layout of each
// box runs in its own turn and input is handled in between. Visible boxes are left to `sync`.
// Empty texts and boxes that already hold their essay are skipped. When no box needs work, the
// chain stops.
void BoardView::fill_one_ahead() {
    if (!isVisible()) return;
    for (std::size_t i = 0; i < essay_boxes_.size(); ++i) {
        QTextEdit* box = essay_boxes_[i];
        if (box->isVisibleTo(area())) continue;
        const EssayBox coming = board_.essay_ahead(i);
        if (coming.text.empty() || same_essay(shown_essays_[i], coming)) continue;
        skylore::place(box, QRect(coming.left, coming.top, coming.width, coming.height));
        set_essay_text(*box, coming.text, coming.bold, coming.right_margin);
        shown_essays_[i] = coming;
        // The box is marked unscrolled, so when `sync` first shows it, it scrolls to the clue
        // instead of rewriting the text.
        unscrolled_[i] = true;
        fill_ahead_.start();  // the next one when the board waits again
        return;
    }
}

void BoardView::zoom_changed() {
    // A new zoom changes the text layout, so every box is treated as empty: `sync` rewrites the
    // visible boxes and the restarted chain refills the hidden ones.
    shown_essays_.assign(shown_essays_.size(), EssayBox{});
    if (isVisible()) fill_ahead_.start();
}

void BoardView::show_control(QLabel* label, const Control& c, bool picture_control, bool card) {
    // Every setter runs only on a change: each repaint of a label also
    // repaints the board beneath it.
    if (label->isVisibleTo(area()) != c.visible) label->setVisible(c.visible);
    // A hidden label keeps its old contents. Nothing else is updated until it is shown again.
    if (!c.visible) return;
    const QRect place(c.left, c.top, std::max(c.width, 1), std::max(c.height, 1));
    skylore::place(label, place);
    if (picture_control) {
        // An empty name clears the picture. `setPixmap` runs only when the cache keys differ, that
        // is, when the pixmap data is not the same.
        const QPixmap pixmap = c.text.empty() ? QPixmap() : picture(files_, c.text);
        if (label->pixmap().cacheKey() != pixmap.cacheKey()) label->setPixmap(pixmap);
    } else {
        const QString text = QString::fromStdString(c.text);
        if (label->text() != text) label->setText(text);
        // Font sizes are rounded to the nearest quarter point and kept at 1 or more. For example,
        // 10.3 gives 41.2 quarters, rounded to 41, which is 10.25.
        QFont font = font_of(c.font.c_str(), std::max(1.0, std::round(c.font_size * 4) / 4), c.bold, c.italic);
        // Fitted text gets the font shrunk to the width inside the margins and is drawn on one
        // line. Other labels wrap, which is what the `setWordWrap` line below enforces when the
        // two disagree.
        if (c.fit_width) font = fitted(label, font, text, c.width - 2 * label->margin());
        set_font(label, font);
        if (c.fit_width == label->wordWrap()) label->setWordWrap(!c.fit_width);
        const Qt::Alignment alignment = c.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop;
        if (label->alignment() != alignment) label->setAlignment(alignment);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, qt_colour(c.colour));
        palette.setColor(QPalette::Window, qt_colour(c.background));
        if (label->palette() != palette) label->setPalette(palette);
        if (label->autoFillBackground() != c.has_background) label->setAutoFillBackground(c.has_background);
    }
    if (!card) {
        // A plain label that cannot be clicked stands aside for what lies behind it.
        if (label->testAttribute(Qt::WA_TransparentForMouseEvents) == c.clickable)
            label->setAttribute(Qt::WA_TransparentForMouseEvents, !c.clickable);
        if (c.clickable && label->cursor().shape() != Qt::BitmapCursor) label->setCursor(hand_cursor(files_));
        return;
    }
    // Card labels always take the mouse, so an unclickable card shows the forbidden cursor. Any
    // bitmap cursor is taken to be the hand cursor already set.
    const Qt::CursorShape shape = c.clickable ? Qt::BitmapCursor : Qt::ForbiddenCursor;
    if (label->cursor().shape() != shape) label->setCursor(c.clickable ? hand_cursor(files_) : QCursor(Qt::ForbiddenCursor));
}

QFont BoardView::fitted(const QLabel* label, const QFont& font, const QString& text, int width) {
    // One cache entry per label. `fitted_font` runs again only when the font, the text or the
    // width has changed.
    Fitted& f = fitted_[label];
    if (f.width != width || f.text != text || f.font != font) f = {font, text, width, fitted_font(font, text, width)};
    return f.fitted;
}

void BoardView::show_button(QPushButton* button, const Control& c) {
    if (button->isVisibleTo(area()) != c.visible) button->setVisible(c.visible);
    if (!c.visible) return;
    const QString text = QString::fromStdString(c.text);
    if (button->text() != text) button->setText(text);
    if (button->cursor().shape() != Qt::BitmapCursor) button->setCursor(hand_cursor(files_));
}

void BoardView::sync() {
    const MatchingBoard& b = board_;
    setWindowTitle(QString::fromStdString(b.caption));
    set_background(b.background_picture);
    area()->set_colour(qt_colour(b.window_colour));
    sync_menu();

    // Each stacked widget records its z value and its place in this pass. The later sort falls
    // back on that place when z values are equal.
    std::vector<Stacked> stack;
    int order = 0;
    auto stacked = [&](QWidget* widget, int z) { stack.push_back({z, order++, widget}); };

    for (std::size_t i = 0; i < frames_.size(); ++i) {
        frames_[i]->show_frame(b.Shape1[i]);
        stacked(frames_[i], b.Shape1[i].z);
    }
    for (std::size_t i = 0; i < borders_.size(); ++i) {
        borders_[i]->show_frame(b.card_border_shape[i]);
        stacked(borders_[i], b.card_border_shape[i].z);
    }
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        // The panel only paints the background behind a whole-card text. Its text is cleared
        // because the title label draws it.
        Control panel = b.capsule_title_background[i];
        panel.text.clear();
        show_control(panels_[i], panel, false);
        stacked(panels_[i], panel.z);
    }
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        Control title = b.capsule_title[i];
        // Titles beyond `card_clickable` keep their own clickable flag. Images take
        // `card_clickable[i]` without a check, so that vector must cover every image.
        if (i < b.card_clickable.size()) title.clickable = b.card_clickable[i];
        show_control(titles_[i], title, false, true);
        stacked(titles_[i], title.z);
    }
    for (std::size_t i = 0; i < images_.size(); ++i) {
        Control image = b.Image1[i];
        image.clickable = b.card_clickable[i];
        show_control(images_[i], image, true, true);
        stacked(images_[i], image.z);
    }
    essay_background_->show_frame(b.fact_list_background);
    stacked(essay_background_, b.fact_list_background.z);
    for (std::size_t i = 0; i < essay_boxes_.size(); ++i) {
        const EssayBox& e = b.fact_list_rich[i];
        QTextEdit* box = essay_boxes_[i];
        if (box->isVisibleTo(area()) != e.visible) box->setVisible(e.visible);
        if (e.visible) {
            const QRect place(e.left, e.top, e.width, e.height);
            skylore::place(box, place);
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, qt_colour(e.background));
            if (box->palette() != palette) box->setPalette(palette);
            // Setting the text again would scroll the box back: only a new
            // essay does, or the box showing again (or filled ahead).
            if (!same_essay(shown_essays_[i], e)) {
                show_essay(*box, e.text, e.bold, e.caret, e.right_margin);
                shown_essays_[i] = e;
            } else if (unscrolled_[i]) {
                scroll_to_clue(*box, e.text, e.bold, e.caret);
            }
            // Once the box is shown it counts as scrolled. A hidden box is marked unscrolled
            // again, so it scrolls to the clue the next time it appears.
            unscrolled_[i] = false;
        } else {
            unscrolled_[i] = true;
        }
        stacked(box, e.z);
    }
    circle_->show_frame(b.correct_circle_shape);
    stacked(circle_, b.correct_circle_shape.z);

    show_control(instruction_, b.instruction_label, false);
    for (std::size_t j = 0; j < choices_.size(); ++j) {
        Control choice = b.correct_choice[j];
        show_control(choices_[j], choice, false);
        stacked(choices_[j], choice.z);
    }
    for (std::size_t j = 0; j < essay_buttons_.size(); ++j) {
        const Control& c = b.command_facts[j];
        // Essay buttons are placed even while hidden, so they are already in position when they
        // appear.
        place(essay_buttons_[j], QRect(c.left, c.top, c.width, c.height));
        show_button(essay_buttons_[j], c);
    }
    show_button(play_again_, b.play_again_command);
    show_button(continue_, b.CONTINUE_COMMAND);
    // The Go Back button's size is fixed per board kind; only its position comes from the board.
    place(go_back_, QRect(b.Command_off.left, b.Command_off.top, b.rules().pairs == 3 ? 120 : 89, 20));
    show_button(go_back_, b.Command_off);
    stacked(go_back_, b.Command_off.z);

    for (QLabel* zany : {zany_label_, zany_q_, zany_e_}) {
        const Control& c = zany == zany_label_ ? b.zany_label : zany == zany_q_ ? b.zany_q : b.zany_e;
        show_control(zany, c, false);
        // The zany label is placed again at its control's position after its text has been set.
        if (zany == zany_label_) place_fitting_text(zany, QPoint(c.left, c.top));
    }
    show_control(hundred_, b.one_hundred_percent, false);
    stacked(hundred_, b.one_hundred_percent.z);
    show_control(game_over_, b.GAME_OVER, false);
    stacked(game_over_, b.GAME_OVER.z);
    show_control(red_x_, b.Big_red_X, true);
    stacked(red_x_, b.Big_red_X.z);
    Control reward = b.reward;
    show_control(reward_, reward, false);
    if (reward.visible) {
        // It grows from the corner: its size follows its text at the zoomed font.
        reward_->adjustSize();
        // The label's bottom-right corner stays at the zoomed `reward_right`, `reward_bottom`. For
        // example, with zoom 1 a 200×40 reward moves to (570, 475).
        reward_->move(zoomed(b.reward_right) - reward_->width(), zoomed(b.reward_bottom) - reward_->height());
    }
    // A shown reward stands in front of everything, the status strip too.
    if (!reward.visible) stacked(reward_, reward.z);

    const std::pair<QLabel*, const Control*> status[] = {
        {level_, &b.game_level_label},   {round_, &b.Problem_number_label}, {average_, &b.average_score_label},
        {bonus_, &b.time_status_bonus},  {score_, &b.score_status_label},   {total_, &b.total_game_score_label}};
    for (const auto& [label, control] : status) {
        // Each status label is made 40 pixels wider and 4 taller than its control's size.
        place(label, QRect(control->left, control->top, control->width + 40, control->height + 4));
        if (label->isVisibleTo(area()) != control->visible) label->setVisible(control->visible);
        set_announced_text(label, control->text);
    }
    // What appears for the player to read is spoken as it appears.
    for (const auto& [label, control] : {std::pair<QLabel*, const Control*>{zany_q_, &b.zany_q}, {reward_, &b.reward},
                                         {instruction_, &b.instruction_label}, {game_over_, &b.GAME_OVER},
                                         {hundred_, &b.one_hundred_percent}}) {
        // A hidden control counts as empty. Text that shows again after being hidden is therefore
        // announced again, while a change to nothing is only recorded.
        const std::string spoken = control->visible ? control->text : "";
        std::string& said = announced_[label];
        if (spoken != said && !spoken.empty()) announce(label, QAccessible::Alert);
        said = spoken;
    }

    // Controls stand in the order they were brought to the front; the others
    // in their order of creation. The status strip covers whatever reaches
    // below the drawing area.
    stacked(instruction_, b.instruction_label.z);
    stacked(zany_label_, b.zany_label.z);
    stacked(zany_q_, b.zany_q.z);
    stacked(zany_e_, b.zany_e.z);
    for (std::size_t j = 0; j < essay_buttons_.size(); ++j) stacked(essay_buttons_[j], b.command_facts[j].z);
    stacked(play_again_, b.play_again_command.z);
    stacked(continue_, b.CONTINUE_COMMAND.z);
    // Sorted by z, with ties kept in the order of this pass. Controls sent to the back have
    // negative z and go below the untouched ones at 0; controls brought to the front go above
    // them. For example, z −4, 0, 0, 3 stack in that order.
    std::stable_sort(stack.begin(), stack.end(),
                     [](const Stacked& x, const Stacked& y) { return x.z != y.z ? x.z < y.z : x.order < y.order; });
    std::vector<QWidget*> wanted;
    for (const Stacked& s : stack) wanted.push_back(s.widget);
    // The badges go over the cards they mark.
    for (std::size_t i = 0; i < badges_.size(); ++i) {
        badges_[i]->show_mark(b.card_mark(int(i)), rect_of(b.Shape1[i]));
        if (badges_[i]->isVisibleTo(area())) wanted.push_back(badges_[i]);
    }
    wanted.push_back(status_strip_);
    if (reward.visible) wanted.push_back(reward_);
    // Restack only what moved: every raise repaints the widget. Raising
    // the wanted order's tail puts it on top of the rest in that order, so
    // the longest head of the wanted order that already stands in that
    // order among the children stays where it is.
    std::vector<QWidget*> current;
    // `children()` lists the widgets in their present stacking order, since raising one moves it
    // to the end of that list.
    for (QObject* child : area()->children())
        if (auto* widget = qobject_cast<QWidget*>(child);
            widget && std::find(wanted.begin(), wanted.end(), widget) != wanted.end())
            current.push_back(widget);
    // `kept` counts how much of the wanted order appears, in order, among the current children.
    // With wanted A B C D and current A C B D, A and B match, so kept is 2 and only C and then D
    // are raised, which gives A B C D.
    std::size_t kept = 0;
    for (QWidget* widget : current)
        if (kept < wanted.size() && widget == wanted[kept]) ++kept;
    for (std::size_t i = kept; i < wanted.size(); ++i) wanted[i]->raise();
    sync_keyboard();
}

// The spoken name joins the visible title text and the words for the visible picture with ". ". A
// card counts as unavailable when it has no clickable entry or that entry is false.
Spoken BoardView::card_spoken(int card) const {
    const MatchingBoard& b = board_;
    const std::size_t i = std::size_t(card);
    Spoken spoken;
    QStringList words;
    const Control& title = b.capsule_title[i];
    if (title.visible && !title.text.empty()) words << QString::fromStdString(title.text);
    if (i < b.Image1.size() && b.Image1[i].visible && !b.Image1[i].text.empty())
        words << picture_words(b.content(), b.Image1[i].text);
    spoken.name = words.join(". ");
    switch (b.card_mark(card)) {
        case CardMark::picked: spoken.picked = true; break;
        case CardMark::wrong_pair: spoken.wrong = true; break;
        case CardMark::matched: spoken.matched = true; break;
        case CardMark::right_answer: spoken.extra = "right answer"; break;
        case CardMark::wrong_answer: spoken.extra = "wrong answer"; break;
        case CardMark::none: break;
    }
    spoken.unavailable = i >= b.card_clickable.size() || !b.card_clickable[i];
    return spoken;
}

void BoardView::sync_keyboard() {
    const MatchingBoard& b = board_;
    for (std::size_t i = 0; i < card_items_.size(); ++i) {
        // A card is on the board while its name strip or its picture is.
        QRect place;
        const Control& title = b.capsule_title[i];
        if (title.visible) place |= rect_of(title);
        if (i < b.Image1.size()) {
            if (b.Image1[i].visible) place |= rect_of(b.Image1[i]);
            if (b.capsule_title_background[i].visible) place |= rect_of(b.capsule_title_background[i]);
            if (!place.isNull() && b.card_border_shape[i].visible) place |= rect_of(b.card_border_shape[i]);
        }
        // The ring goes round the card's frame, where the marks are drawn (the
        // zany cards have none: they stand where they like).
        if (!place.isNull() && !b.zany_q.visible && i < b.Shape1.size() && !b.Shape1[i].filled &&
            rect_of(b.Shape1[i]).contains(place))
            place = rect_of(b.Shape1[i]);
        FocusItem* item = card_items_[i];
        if (!place.isNull()) {
            skylore::place(item, place);
            item->set_spoken(card_spoken(int(i)));
        }
        // A card with no visible part loses its focus item, which takes it out of the tab order.
        if (item->isVisibleTo(area()) != !place.isNull()) item->setVisible(!place.isNull());
    }
    for (std::size_t j = 0; j < choice_items_.size(); ++j) {
        const Control& choice = b.correct_choice[j];
        FocusItem* item = choice_items_[j];
        if (choice.visible) {
            place(item, rect_of(choice));
            Spoken spoken;
            spoken.name = QString::fromStdString(choice.text);
            // A choice's state is read from its background colour: green means the name was
            // matched, red means it was the wrong name.
            spoken.matched = choice.background == colours::green;
            if (choice.background == colours::red) spoken.extra = "wrong name";
            spoken.unavailable = !choice.clickable;
            item->set_spoken(spoken);
        }
        if (item->isVisibleTo(area()) != choice.visible) item->setVisible(choice.visible);
    }
    keep_focus_in_order();
    ring_->follow();
}

// Cards come first in reading order, then the choices and the essay boxes in index order. All
// shown buttons come last, sorted by reading order among themselves.
std::vector<QWidget*> BoardView::keyboard_order() const {
    auto shown = [this](QWidget* w) { return w->isVisibleTo(area()); };
    std::vector<QWidget*> order;
    for (FocusItem* item : card_items_)
        if (shown(item)) order.push_back(item);
    std::stable_sort(order.begin(), order.end(), reads_before);
    for (FocusItem* item : choice_items_)
        if (shown(item)) order.push_back(item);
    for (QTextEdit* box : essay_boxes_)
        if (shown(box)) order.push_back(box);
    std::vector<QWidget*> buttons;
    for (QPushButton* button : essay_buttons_)
        if (shown(button)) buttons.push_back(button);
    for (QPushButton* button : {play_again_, continue_, go_back_})
        if (shown(button)) buttons.push_back(button);
    std::stable_sort(buttons.begin(), buttons.end(), reads_before);
    order.insert(order.end(), buttons.begin(), buttons.end());
    return order;
}

}  // namespace skylore
