#include "shell/view/screen_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cctype>
#include <map>

#include "content/data_file_error.h"
#include "shell/menu_bar.h"
#include "shell/picture_file.h"
#include "shell/view/keyboard_cues.h"

namespace skylore {

namespace {

QImage plain_bitmap_image(std::string_view bytes, const PlainBitmap& bitmap) {
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height; ++y) {
        const int row = bitmap.bottom_up ? bitmap.height - 1 - y : y;
        const auto* in = reinterpret_cast<const unsigned char*>(bytes.data()) + bitmap.first_row +
                         bitmap.row_bytes * std::size_t(row);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

// The whole picture or an error: Qt's bitmap reader shows a file cut short
// with its missing rows black and says nothing.
QPixmap read_picture(const std::string& path) {
    const std::string bytes = read_whole_file(path);
    if (const std::string damage = picture_damage(bytes); !damage.empty()) throw DataFileError(path, damage);
    if (const auto plain = plain_bitmap(bytes)) return QPixmap::fromImage(plain_bitmap_image(bytes, *plain));
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    const QSize announced = reader.size();
    const QImage image = reader.read();
    if (image.isNull())
        throw DataFileError(path, "the picture cannot be read: " + reader.errorString().toLower().toStdString());
    if (announced.isValid() && image.size() != announced)
        throw DataFileError(path, "the picture is cut short: only part of it could be read");
    return QPixmap::fromImage(image);
}

// The only cache of the pictures: read through QImageReader, since a QPixmap
// read from a file would also be kept in Qt's own QPixmapCache.
std::map<std::string, QPixmap>& picture_cache() {
    static std::map<std::string, QPixmap> cache;
    return cache;
}

}  // namespace

const QPixmap& picture(const FileLocations& files, const std::string& name) {
    auto& cache = picture_cache();
    const std::string path = files.data(name);
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.emplace(path, read_picture(path)).first;
    return it->second;
}

void forget_unshown_pictures() {
    // A picture that nothing but the cache holds is shown nowhere.
    std::erase_if(picture_cache(), [](const auto& entry) { return entry.second.isDetached(); });
}

QString picture_words(const ContentDatabase& content, const std::string& picture_file) {
    int object = 0;
    const std::string prefix = "zsolar";
    if (picture_file.compare(0, prefix.size(), prefix) == 0)
        for (std::size_t i = prefix.size(); i < picture_file.size() && std::isdigit(static_cast<unsigned char>(picture_file[i])); ++i)
            object = object * 10 + (picture_file[i] - '0');
    if (object < 1 || object > max_objects || content.picture_description[std::size_t(object)].empty())
        return "a picture";
    return QString::fromStdString(content.picture_description[std::size_t(object)]);
}

QCursor hand_cursor(const FileLocations& files) {
    // The glove's fingertip is the hot spot; the glove grows with the zoom.
    static std::map<int, QCursor> cursors;
    const int size = zoomed(32);
    auto it = cursors.find(size);
    if (it == cursors.end()) {
        const QPixmap& glove = picture(files, "hand.png");
        const QPixmap shown =
            size == glove.width() ? glove : glove.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        it = cursors.emplace(size, QCursor(shown, zoomed(10), 0)).first;
    }
    return it->second;
}

QFont font_of(const char* family, double points, bool bold, bool italic) {
    QFont font(family);
    // Our texts are plain Latin: their letters need no shaping, which
    // otherwise costs most of the time of laying out an essay.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QLabel* make_label(QWidget* parent, const QString& text, int x, int y, const QFont& font, const QColor& colour,
                   int width, int height) {
    auto* label = new QLabel(text, parent);
    set_font(label, font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    if (width > 0) {
        label->setWordWrap(true);
        if (height > 0)
            place(label, QRect(x, y, width, height));
        else
            place_fitting_width(label, QPoint(x, y), width);
    } else {
        place_fitting_text(label, QPoint(x, y));
    }
    return label;
}

QPushButton* make_button(QWidget* parent, const QString& text, int x, int y, int width, int height,
                         const QFont& font) {
    auto* button = new QPushButton(text, parent);
    set_font(button, font);
    place(button, QRect(x, y, width, height));
    return button;
}

void DrawingArea::set_picture(const QPixmap& picture) {
    // Repainting the area repaints every control on it: only on a change.
    if (picture.cacheKey() == picture_.cacheKey()) return;
    picture_ = picture;
    update();
}

void DrawingArea::set_colour(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void DrawingArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (colour_.isValid()) painter.fillRect(rect(), colour_);
    if (picture_.isNull()) return;
    // Smooth where the picture is scaled: by the zoom, or to a high-density screen's pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (zoom() == 1.0) return painter.drawPixmap(0, 0, picture_);
    painter.drawPixmap(QRectF(0, 0, zoomed(double(picture_.width())), zoomed(double(picture_.height()))), picture_,
                       QRectF(picture_.rect()));
}

ScreenView::ScreenView(Screen& logic, const FileLocations& files, int width, int height, MenuBar* menu)
    : logic_(logic), files_(files), area_(new DrawingArea(this)), design_width_(width), design_height_(height),
      menu_(menu) {
    install_keyboard_cues();
    if (menu_) build_menu();
    lay_out_window();
    on_zoom_change(this, [this] { rezoom(); });
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_QuitOnClose, true);
}

void ScreenView::lay_out_window() {
    int top = 0;
    if (menu_bar_) {
        top = menu_bar_->sizeHint().height();
        menu_bar_->setGeometry(0, 0, zoomed(design_width_), top);
    }
    area_->setGeometry(0, top, zoomed(design_width_), zoomed(design_height_));
    setFixedSize(zoomed(design_width_), zoomed(design_height_) + top);
}

void ScreenView::rezoom() {
    apply_zoom(this);
    lay_out_window();
    // The hand follows the zoom too.
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::BitmapCursor)
            widget->setCursor(hand_cursor(files_));
    zoom_changed();
    if (isVisible()) {
        sync();
        // Grown or shrunk, the window stands where a screen opens, whole.
        place_centred();
        keep_on_screen();
    }
    area_->update();
}

void ScreenView::close_silently() {
    closing_silently_ = true;
    hide();
    closing_silently_ = false;
}

void ScreenView::release_window() {
    if (isVisible()) return;
    if (testAttribute(Qt::WA_WState_Created)) destroy();
    // Every screen sets its background again as it opens.
    area_->set_picture(QPixmap());
}

void ScreenView::set_background(const std::string& picture_name) {
    area_->set_picture(picture_name.empty() ? QPixmap() : picture(files_, picture_name));
}

namespace {

std::vector<std::string> keyed(std::vector<std::string> captions) { return with_access_keys(captions); }

QString qt_text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void ScreenView::build_menu() {
    menu_bar_ = new QMenuBar(this);
    const auto titles =
        keyed({"Level", menu_->subject_menu_title(), "Settings", "View", "Help", "Exit"});
    QMenu* level = menu_bar_->addMenu(qt_text(titles[0]));
    const auto level_captions = menu_->level_captions();
    const auto level_keyed = keyed({level_captions.begin(), level_captions.end()});
    for (int i = 0; i < int(level_keyed.size()); ++i) {
        QAction* action = level->addAction(qt_text(level_keyed[std::size_t(i)]));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, i] { menu_->on_level(i); });
        level_actions_.push_back(action);
    }
    QMenu* subject = menu_bar_->addMenu(qt_text(titles[1]));
    const auto subject_captions = MenuBar::subject_captions();
    const auto subject_keyed = keyed({subject_captions.begin(), subject_captions.end()});
    for (int i = 0; i < int(subject_keyed.size()); ++i) {
        QAction* action = subject->addAction(qt_text(subject_keyed[std::size_t(i)]));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, i] { menu_->on_subject(i); });
        subject_actions_.push_back(action);
    }
    QMenu* settings = menu_bar_->addMenu(qt_text(titles[2]));
    QMenu* sound = settings->addMenu(qt_text(keyed({"Sound"})[0]));
    const auto on_off = keyed({"On", "Off"});
    sound_on_ = sound->addAction(qt_text(on_off[0]));
    sound_off_ = sound->addAction(qt_text(on_off[1]));
    for (QAction* action : {sound_on_, sound_off_}) {
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, action] {
            menu_->on_sound(action == sound_on_);
            sync_menu();
        });
    }
    QMenu* view = menu_bar_->addMenu(qt_text(titles[3]));
    const auto zoom_keyed = keyed({"Zoom In", "Zoom Out", "Actual Size", "Fit Screen"});
    const std::pair<QList<QKeySequence>, std::function<int()>> zoom_entries[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         [this] { return zoom_in_step(zoom_percent(), largest_zoom()); }},
        {{QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { return zoom_out_step(zoom_percent()); }},
        {{QKeySequence(Qt::CTRL | Qt::Key_0)}, [] { return 100; }},
        {{QKeySequence(Qt::Key_F11)}, [this] { return largest_zoom(); }},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        QAction* action = view->addAction(qt_text(zoom_keyed[i]));
        action->setShortcuts(zoom_entries[i].first);
        connect(action, &QAction::triggered, this, [step = zoom_entries[i].second] { set_zoom(step() / 100.0); });
    }
    QMenu* help = menu_bar_->addMenu(qt_text(titles[4]));
    std::vector<std::string> help_captions(MenuBar::help_captions.begin(), MenuBar::help_captions.end());
    help_captions.push_back("About");
    const auto help_keyed = keyed(help_captions);
    for (int i = 0; i < int(MenuBar::help_captions.size()); ++i)
        connect(help->addAction(qt_text(help_keyed[std::size_t(i)])), &QAction::triggered, this,
                [this, i] { menu_->on_help(i); });
    connect(help->addAction(qt_text(help_keyed.back())), &QAction::triggered, this, [this] { menu_->on_about(); });
    QAction* exit = menu_bar_->addAction(qt_text(titles[5]));
    connect(exit, &QAction::triggered, this, [this] { menu_->on_exit(); });
    // The menus' own small font: the toolkit's larger default makes the
    // Subject menu wider than the screen.
    const QFont menu_font = font_of("MS Sans Serif", 8);
    set_font(menu_bar_, menu_font);
    for (QMenu* menu : {level, subject, settings, sound, view, help}) set_font(menu, menu_font);
}

void ScreenView::sync_menu() {
    if (!menu_) return;
    for (int i = 0; i < int(level_actions_.size()); ++i)
        level_actions_[std::size_t(i)]->setChecked(i == menu_->checked_level_entry);
    for (int i = 0; i < int(subject_actions_.size()); ++i)
        subject_actions_[std::size_t(i)]->setChecked(i == menu_->checked_subject_entry);
    sound_on_->setChecked(menu_->sound_checked_on);
    sound_off_->setChecked(!menu_->sound_checked_on);
}

int ScreenView::zoom_percent() { return int(std::lround(zoom() * 100)); }

int ScreenView::largest_zoom() const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return 100;
    const QRect room = screen->availableGeometry();
    // The window system's frame does not grow with the zoom: it is taken off
    // first. The menu bar grows with its font, a little faster than the zoom
    // at times: a tenth more is allowed for it.
    const QSize frame = frameGeometry().size() - size();
    const int bar = menu_bar_ ? int(std::ceil(menu_bar_->height() / zoom() * 1.1)) : 0;
    return fitting_zoom(room.width() - frame.width(), room.height() - frame.height(), design_width_,
                        design_height_ + bar);
}

void ScreenView::center_on_screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // A zoom chosen on a larger window may not fit this one: step it down.
    while (zoom_percent() > 100 && zoom_percent() > largest_zoom())
        set_zoom(zoom_out_step(zoom_percent()) / 100.0);
    place_centred();
}

void ScreenView::place_centred() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QRect frame = frameGeometry();
    move(std::max(area.x(), area.x() + (area.width() - frame.width()) / 2),
         std::max(area.y(), area.y() + (area.height() - frame.height()) / 2 - px(200)));
}

void ScreenView::keep_on_screen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect frame = frameGeometry();
    if (room.contains(frame)) return;
    move(std::clamp(frame.x(), room.x(), std::max(room.x(), room.right() + 1 - frame.width())),
         std::clamp(frame.y(), room.y(), std::max(room.y(), room.bottom() + 1 - frame.height())));
}

void ScreenView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    // A window hidden and shown again at once (the board between rounds)
    // keeps the window system's focus, but the toolkit forgot on hiding that
    // it was the active window, and the keys would reach no focused control:
    // tell it again once the window is back on the screen.
    QTimer::singleShot(50, this, [this] {
        if (isVisible() && !isActiveWindow() && windowHandle() && QGuiApplication::focusWindow() == windowHandle())
            QApplication::setActiveWindow(this);
    });
}

void ScreenView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) return;
    if (hidden_handler_) hidden_handler_();
    // A window closing (the help screen, the about box) hands the keys to
    // the screen still shown, when the window system gave them to nobody.
    hand_keys_to_a_screen(5);
}

void ScreenView::hand_keys_to_a_screen(int tries) {
    // Without a window manager the window system takes a request for the
    // keys only when it is newer than the closing that lost them, that is,
    // once the key that closed the window is up: ask again until it is.
    QTimer::singleShot(100, qApp, [tries] {
        if (QApplication::activeWindow() || QApplication::activePopupWidget()) return;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && dynamic_cast<ScreenView*>(window)) {
                window->activateWindow();
                if (tries > 1) hand_keys_to_a_screen(tries - 1);
                return;
            }
    });
}

void ScreenView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        // The splash has no close box, and nothing to close.
        if (windowType() != Qt::SplashScreen && !event->isAutoRepeat()) close();
        return event->accept();
    }
    if (event->key() == Qt::Key_F10 && modifiers == Qt::NoModifier && menu_bar_) {
        open_menu_bar_by_keyboard(this);
        return event->accept();
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        // A button outside a dialog takes only Space: Enter presses it too.
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget());
            button && button->isVisibleTo(this) && button->isEnabled()) {
            if (!event->isAutoRepeat()) button->click();
            return event->accept();
        }
    }
    QWidget::keyPressEvent(event);
}

bool ScreenView::focusNextPrevChild(bool next) {
    const std::vector<QWidget*> order = keyboard_order();
    if (order.empty()) return QWidget::focusNextPrevChild(next);
    QWidget* focus = focusWidget();
    auto at = std::find(order.begin(), order.end(), focus);
    QWidget* target;
    if (at == order.end())
        target = next ? order.front() : order.back();
    else if (next)
        target = std::next(at) == order.end() ? order.front() : *std::next(at);
    else
        target = at == order.begin() ? order.back() : *std::prev(at);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void ScreenView::keep_focus_in_order() {
    // Only a focus lost with its widget moves on: not one in the menus.
    QWidget* focus = focusWidget();
    if (focus && focus != this && !(area_->isAncestorOf(focus) && !focus->isVisibleTo(this))) return;
    const std::vector<QWidget*> order = keyboard_order();
    if (!order.empty()) order.front()->setFocus(Qt::OtherFocusReason);
}

void ScreenView::closeEvent(QCloseEvent* event) {
    if (closing_silently_ || logic_.close_requested()) {
        event->accept();
    } else {
        event->ignore();
    }
}


}  // namespace skylore
