#include "shell/view/screen_view.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <map>

#include "content/data_file_error.h"

namespace skylore {

const QPixmap& picture(const FileLocations& files, const std::string& name) {
    static std::map<std::string, QPixmap> cache;
    const std::string path = files.data(name);
    auto it = cache.find(path);
    if (it == cache.end()) {
        QPixmap pixmap(QString::fromStdString(path));
        if (pixmap.isNull()) throw DataFileError(path, "the picture is missing or cannot be read");
        it = cache.emplace(path, std::move(pixmap)).first;
    }
    return it->second;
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

ScreenView::ScreenView(Screen& logic, const FileLocations& files, int width, int height)
    : logic_(logic), files_(files) {
    setFixedSize(width, height);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_QuitOnClose, true);
}

void ScreenView::close_silently() {
    closing_silently_ = true;
    hide();
    closing_silently_ = false;
}

void ScreenView::set_background(const std::string& picture_name) {
    background_ = picture_name.empty() ? QPixmap() : picture(files_, picture_name);
    update();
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

void ScreenView::paintEvent(QPaintEvent*) {
    if (background_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

}  // namespace skylore
