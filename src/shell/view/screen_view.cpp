#include "shell/view/screen_view.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QHideEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <map>

#include "content/data_file_error.h"
#include "shell/menu_bar.h"
#include "shell/picture_file.h"

namespace skylore {

namespace {

// The whole picture or an error: Qt's bitmap reader shows a file cut short
// with its missing rows black and says nothing.
QPixmap read_picture(const std::string& path) {
    const std::string bytes = read_whole_file(path);
    if (const std::string damage = picture_damage(bytes); !damage.empty()) throw DataFileError(path, damage);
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

const QCursor& hand_cursor(const FileLocations& files) {
    // The glove's fingertip is the hot spot.
    static const QCursor cursor(picture(files, "hand.png"), 10, 0);
    return cursor;
}

QFont font_of(const char* family, double points, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QLabel* make_label(QWidget* parent, const QString& text, int x, int y, const QFont& font, const QColor& colour,
                   int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(x, y);
    if (width > 0) {
        label->setWordWrap(true);
        label->resize(width, height > 0 ? height : label->heightForWidth(width));
    } else {
        label->adjustSize();
    }
    return label;
}

QPushButton* make_button(QWidget* parent, const QString& text, int x, int y, int width, int height,
                         const QFont& font) {
    auto* button = new QPushButton(text, parent);
    button->setFont(font);
    button->setGeometry(x, y, width, height);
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
    if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
}

ScreenView::ScreenView(Screen& logic, const FileLocations& files, int width, int height, MenuBar* menu)
    : logic_(logic), files_(files), area_(new DrawingArea(this)), menu_(menu) {
    int top = 0;
    if (menu_) {
        build_menu();
        top = menu_bar_->sizeHint().height();
        menu_bar_->setGeometry(0, 0, width, top);
    }
    area_->setGeometry(0, top, width, height);
    setFixedSize(width, height + top);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_QuitOnClose, true);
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

void ScreenView::build_menu() {
    menu_bar_ = new QMenuBar(this);
    QMenu* level = menu_bar_->addMenu("Level");
    const auto level_captions = menu_->level_captions();
    for (int i = 0; i < int(level_captions.size()); ++i) {
        QAction* action = level->addAction(QString::fromStdString(level_captions[std::size_t(i)]));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, i] { menu_->on_level(i); });
        level_actions_.push_back(action);
    }
    QMenu* subject = menu_bar_->addMenu(menu_->subject_menu_title());
    const auto subject_captions = MenuBar::subject_captions();
    for (int i = 0; i < int(subject_captions.size()); ++i) {
        QAction* action = subject->addAction(QString::fromStdString(subject_captions[std::size_t(i)]));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, i] { menu_->on_subject(i); });
        subject_actions_.push_back(action);
    }
    QMenu* settings = menu_bar_->addMenu("Settings");
    QMenu* sound = settings->addMenu("Sound");
    sound_on_ = sound->addAction("On");
    sound_off_ = sound->addAction("Off");
    for (QAction* action : {sound_on_, sound_off_}) {
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, action] {
            menu_->on_sound(action == sound_on_);
            sync_menu();
        });
    }
    QMenu* help = menu_bar_->addMenu("Help");
    for (int i = 0; i < int(MenuBar::help_captions.size()); ++i)
        connect(help->addAction(MenuBar::help_captions[std::size_t(i)]), &QAction::triggered, this,
                [this, i] { menu_->on_help(i); });
    connect(help->addAction("About"), &QAction::triggered, this, [this] { menu_->on_about(); });
    QAction* exit = menu_bar_->addAction("Exit");
    connect(exit, &QAction::triggered, this, [this] { menu_->on_exit(); });
    // The menus' own small font: the toolkit's larger default makes the
    // Subject menu wider than the screen.
    const QFont menu_font = font_of("MS Sans Serif", 8);
    menu_bar_->setFont(menu_font);
    for (QMenu* menu : {level, subject, settings, sound, help}) menu->setFont(menu_font);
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

void ScreenView::center_on_screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QRect frame = frameGeometry();
    move(area.x() + (area.width() - frame.width()) / 2,
         std::max(area.y(), area.y() + (area.height() - frame.height()) / 2 - px(200)));
}

void ScreenView::closeEvent(QCloseEvent* event) {
    if (closing_silently_ || logic_.close_requested()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void ScreenView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous() && hidden_handler_) hidden_handler_();
}

}  // namespace skylore
