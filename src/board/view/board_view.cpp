#include "board/view/board_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "content/view/essay_box.h"
#include "shell/view/fit_text.h"

namespace skylore {

namespace {

QColor qt_colour(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// A label in a font too large for the toolkit's glyph cache (the banners and
// the grown reward): such text is filled as outlines, which costs
// milliseconds on every repaint, also of whatever changes beneath it. It is
// drawn once into a picture while its look stays the same.
class BannerLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (drawing_) return QLabel::paintEvent(event);
        const Look look{text(), font(), palette(), size(), alignment(), autoFillBackground()};
        if (drawn_.isNull() || !(look == look_)) {
            const qreal ratio = devicePixelRatioF();
            drawn_ = QPixmap(size() * ratio);
            drawn_.setDevicePixelRatio(ratio);
            drawn_.fill(Qt::transparent);
            drawing_ = true;
            render(&drawn_, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            drawing_ = false;
            look_ = look;
        }
        QPainter(this).drawPixmap(0, 0, drawn_);
    }
    void hideEvent(QHideEvent* event) override {
        drawn_ = QPixmap();  // shown for a few seconds at a time
        QLabel::hideEvent(event);
    }

private:
    struct Look {
        QString text;
        QFont font;
        QPalette palette;
        QSize size;
        Qt::Alignment alignment;
        bool filled = false;
        bool operator==(const Look&) const = default;
    };
    Look look_;
    QPixmap drawn_;
    bool drawing_ = false;
};

}  // namespace

FrameWidget::FrameWidget(QWidget* parent, bool oval) : QWidget(parent), oval_(oval) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameWidget::show_frame(const Frame& frame) {
    // Redraw only what changed: a repaint here repaints the board beneath.
    if (frame == frame_ && isVisible() == (frame.visible && (frame.line_drawn || frame.filled))) return;
    frame_ = frame;
    const bool shown = frame.visible && (frame.line_drawn || frame.filled);
    setGeometry(frame.left, frame.top, std::max(frame.width, 1), std::max(frame.height, 1));
    setVisible(shown);
    update();
}

void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, oval_);
    if (frame_.filled) painter.fillRect(rect(), qt_colour(frame_.fill));
    if (!frame_.line_drawn) return;
    const int w = frame_.line_width;
    QPen pen(qt_colour(frame_.colour), w);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const QRectF inside = QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    if (oval_)
        painter.drawEllipse(inside);
    else
        painter.drawRect(inside);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    // A double-click's second press comes as a double-click event (not
    // handled here), so each press is one click.
    event->accept();
    if (event->button() == Qt::LeftButton && clicked) clicked();
}

BoardView::BoardView(MatchingBoard& board, const FileLocations& files)
    : ScreenView(board, files, 780, 515, &board.menu), board_(board) {
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    QWidget* a = area();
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
    for (std::size_t i = 0; i < board.fact_list_rich.size(); ++i) {
        auto* box = new QTextEdit(a);
        box->setReadOnly(true);
        box->setFont(font_of("Times New Roman", 12));
        box->setFrameStyle(QFrame::NoFrame);
        essay_boxes_.push_back(box);
    }
    shown_essays_.resize(essay_boxes_.size());
    essay_background_ = new FrameWidget(a);
    circle_ = new FrameWidget(a, true);

    status_strip_ = new QLabel(a);
    status_strip_->setGeometry(-6, 488, 803, 31);
    status_strip_->setScaledContents(true);
    auto status = [&]() {
        auto* label = new QLabel(status_strip_);
        label->setFont(font_of("Arial", 12, true));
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
        button->setFont(button_font);
        const int index = int(j);
        connect(button, &QPushButton::clicked, this, [this, index] { handle([this, index] { board_.on_essay(index); }); });
        essay_buttons_.push_back(button);
    }
    play_again_ = new QPushButton(a);
    play_again_->setFont(button_font);
    play_again_->setGeometry(board.rules().pairs == 3 ? QRect(275, 2, 219, 23) : QRect(240, 8, 265, 23));
    connect(play_again_, &QPushButton::clicked, this, [this] { handle([this] { board_.on_play_again(); }); });
    continue_ = new QPushButton(a);
    continue_->setFont(button_font);
    continue_->setGeometry(board.rules().pairs == 3 ? QRect(20, 445, 140, 23) : QRect(20, 440, 138, 23));
    continue_->setStyleSheet(board.rules().pairs == 3 ? "background-color: rgb(255, 255, 0);"
                                                       : "background-color: rgb(192, 192, 192);");
    connect(continue_, &QPushButton::clicked, this, [this] { handle([this] { board_.on_continue(); }); });
    go_back_ = new QPushButton("Go Back", a);
    go_back_->setFont(button_font);
    go_back_->setStyleSheet("background-color: rgb(255, 255, 0);");
    connect(go_back_, &QPushButton::clicked, this, [this] { handle([this] { board_.on_go_back(); }); });

    zany_label_ = new QLabel(a);
    zany_q_ = new QLabel(a);
    zany_e_ = new QLabel(a);
    for (QLabel* zany : {zany_q_, zany_e_}) zany->setWordWrap(true);
    hundred_ = new BannerLabel(a);
    game_over_ = new BannerLabel(a);
    reward_ = new BannerLabel(a);
    reward_->setAutoFillBackground(true);
    red_x_ = new QLabel(a);
    red_x_->setScaledContents(true);

    timer1_.setInterval(100);
    timer2_.setInterval(200);
    connect(&timer1_, &QTimer::timeout, this, [this] { handle([this] { board_.on_timer1(); }); });
    connect(&timer2_, &QTimer::timeout, this, [this] { handle([this] { board_.on_timer2(); }); });
}

void BoardView::handle(const std::function<void()>& event) {
    event();
    // The event may have closed this board (next round, summary, menus).
    if (isVisible()) sync();
}

void BoardView::opened() {
    status_strip_->setPixmap(picture(files_, "status_strip.bmp"));
    sync();
    timer1_.start();
    timer2_.start();
}

void BoardView::show_control(QLabel* label, const Control& c, bool picture_control, bool card) {
    // Every setter runs only on a change: each repaint of a label also
    // repaints the board beneath it.
    if (label->isVisible() != c.visible) label->setVisible(c.visible);
    if (!c.visible) return;
    const QRect place(c.left, c.top, std::max(c.width, 1), std::max(c.height, 1));
    if (label->geometry() != place) label->setGeometry(place);
    if (picture_control) {
        const QPixmap pixmap = c.text.empty() ? QPixmap() : picture(files_, c.text);
        if (label->pixmap().cacheKey() != pixmap.cacheKey()) label->setPixmap(pixmap);
    } else {
        const QString text = QString::fromStdString(c.text);
        if (label->text() != text) label->setText(text);
        QFont font = font_of(c.font.c_str(), std::max(1.0, std::round(c.font_size * 4) / 4), c.bold, c.italic);
        if (c.fit_width) font = fitted(label, font, text, c.width - 2 * label->margin());
        if (label->font() != font) label->setFont(font);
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
    const Qt::CursorShape shape = c.clickable ? Qt::BitmapCursor : Qt::ForbiddenCursor;
    if (label->cursor().shape() != shape) label->setCursor(c.clickable ? hand_cursor(files_) : QCursor(Qt::ForbiddenCursor));
}

QFont BoardView::fitted(const QLabel* label, const QFont& font, const QString& text, int width) {
    Fitted& f = fitted_[label];
    if (f.width != width || f.text != text || f.font != font) f = {font, text, width, fitted_font(font, text, width)};
    return f.fitted;
}

void BoardView::show_button(QPushButton* button, const Control& c) {
    if (button->isVisible() != c.visible) button->setVisible(c.visible);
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
        Control panel = b.capsule_title_background[i];
        panel.text.clear();
        show_control(panels_[i], panel, false);
        stacked(panels_[i], panel.z);
    }
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        Control title = b.capsule_title[i];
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
        if (box->isVisible() != e.visible) box->setVisible(e.visible);
        if (e.visible) {
            const QRect place(e.left, e.top, e.width, e.height);
            if (box->geometry() != place) box->setGeometry(place);
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, qt_colour(e.background));
            if (box->palette() != palette) box->setPalette(palette);
            // Setting the text again would scroll the box back: only a new essay does.
            const EssayBox& shown = shown_essays_[i];
            if (shown.text != e.text || shown.bold != e.bold || shown.caret != e.caret ||
                shown.right_margin != e.right_margin) {
                show_essay(*box, e.text, e.bold, e.caret, e.right_margin);
                shown_essays_[i] = e;
            }
        } else {
            shown_essays_[i] = EssayBox{};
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
        const QRect place(c.left, c.top, c.width, c.height);
        if (essay_buttons_[j]->geometry() != place) essay_buttons_[j]->setGeometry(place);
        show_button(essay_buttons_[j], c);
    }
    show_button(play_again_, b.play_again_command);
    show_button(continue_, b.CONTINUE_COMMAND);
    const QRect go_back_place(b.Command_off.left, b.Command_off.top, b.rules().pairs == 3 ? 120 : 89, 20);
    if (go_back_->geometry() != go_back_place) go_back_->setGeometry(go_back_place);
    show_button(go_back_, b.Command_off);
    stacked(go_back_, b.Command_off.z);

    for (QLabel* zany : {zany_label_, zany_q_, zany_e_}) {
        const Control& c = zany == zany_label_ ? b.zany_label : zany == zany_q_ ? b.zany_q : b.zany_e;
        show_control(zany, c, false);
        if (zany == zany_label_) zany->adjustSize();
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
        reward_->adjustSize();
        reward_->move(b.reward_right - reward_->width(), b.reward_bottom - reward_->height());
    }
    // A shown reward stands in front of everything, the status strip too.
    if (!reward.visible) stacked(reward_, reward.z);

    const std::pair<QLabel*, const Control*> status[] = {
        {level_, &b.game_level_label},   {round_, &b.Problem_number_label}, {average_, &b.average_score_label},
        {bonus_, &b.time_status_bonus},  {score_, &b.score_status_label},   {total_, &b.total_game_score_label}};
    for (const auto& [label, control] : status) {
        const QRect place(control->left, control->top, control->width + 40, control->height + 4);
        if (label->geometry() != place) label->setGeometry(place);
        const QString text = QString::fromStdString(control->text);
        if (label->text() != text) label->setText(text);
        if (label->isVisible() != control->visible) label->setVisible(control->visible);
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
    std::stable_sort(stack.begin(), stack.end(),
                     [](const Stacked& x, const Stacked& y) { return x.z != y.z ? x.z < y.z : x.order < y.order; });
    std::vector<QWidget*> wanted;
    for (const Stacked& s : stack) wanted.push_back(s.widget);
    wanted.push_back(status_strip_);
    if (reward.visible) wanted.push_back(reward_);
    // Restack only what moved: every raise repaints the widget. Raising
    // the wanted order's tail puts it on top of the rest in that order, so
    // the longest head of the wanted order that already stands in that
    // order among the children stays where it is.
    std::vector<QWidget*> current;
    for (QObject* child : area()->children())
        if (auto* widget = qobject_cast<QWidget*>(child);
            widget && std::find(wanted.begin(), wanted.end(), widget) != wanted.end())
            current.push_back(widget);
    std::size_t kept = 0;
    for (QWidget* widget : current)
        if (kept < wanted.size() && widget == wanted[kept]) ++kept;
    for (std::size_t i = kept; i < wanted.size(); ++i) wanted[i]->raise();
}

}  // namespace skylore
