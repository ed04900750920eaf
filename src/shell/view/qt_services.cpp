#include "shell/view/qt_services.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QUrl>
#include <cmath>

namespace skylore {

void QtSoundPlayer::play(const std::string& file) {
    if (playing_) playing_->stop();
    playing_ = nullptr;
    const QString path = QString::fromStdString(file);
    if (!QFileInfo(path).isReadable()) return;
    auto& effect = effects_[file];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    }
    if (effect->status() == QSoundEffect::Error) return;
    playing_ = effect.get();
    effect->play();
}

void QtSoundPlayer::beep() { QApplication::beep(); }

MessageAnswer QtMessageBoxes::show(const Message& message) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(message.title));
    box.setText(QString::fromStdString(message.text));
    switch (message.icon) {
        case MessageIcon::exclamation: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::critical: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::none: break;
    }
    if (message.buttons == MessageButtons::yes_no) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(message.default_answer == MessageAnswer::no ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::yes : MessageAnswer::no;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::ok;
}

namespace {

QScreen* screen() { return QGuiApplication::primaryScreen(); }

double twips_per_pixel() {
    const double dpi = screen() ? screen()->logicalDotsPerInchX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

}  // namespace

int QtDisplay::screen_width_twips() {
    return screen() ? int(std::lround(screen()->geometry().width() * twips_per_pixel())) : 12000;
}

int QtDisplay::screen_height_twips() {
    return screen() ? int(std::lround(screen()->geometry().height() * twips_per_pixel())) : 9000;
}

int QtDisplay::text_width_pixels(const std::string& text) {
    // The label's default font draws 10-pixel glyphs on an ordinary 96 dpi
    // desktop; a desktop set to larger fonts (a higher logical dpi, or a
    // scale factor) draws them bigger, and the same text grows with it.
    QFont font("MS Sans Serif");
    font.setPixelSize(10);
    const double width = QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text));
    const double dpi = screen() ? screen()->logicalDotsPerInchX() : 96.0;
    const double ratio = screen() ? screen()->devicePixelRatio() : 1.0;
    return int(std::lround(width * dpi / 96.0 * ratio));
}

void QtPrinter::print_line(const std::string& text) { lines_.push_back(text); }

void QtPrinter::print_empty_line() { lines_.emplace_back(); }

std::string QtPrinter::end_document() {
    const std::vector<std::string> lines = std::move(lines_);
    lines_.clear();
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    std::string note;
    if (QPrinterInfo::defaultPrinter().isNull()) {
        const QString name = "skylore-print-" + QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss") + ".pdf";
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QFileInfo(name).absoluteFilePath());
        note = "No printer is set up, so the page was saved as " + QFileInfo(name).absoluteFilePath().toStdString();
    }
    QPainter painter;
    if (!painter.begin(&printer)) return "The page could not be printed.";
    const QRect page = painter.viewport();
    const int line_height = painter.fontMetrics().lineSpacing();
    int y = line_height;
    for (const std::string& line : lines) {
        if (y > page.height() - line_height) {
            printer.newPage();
            y = line_height;
        }
        painter.drawText(0, y, QString::fromStdString(line));
        y += line_height;
    }
    painter.end();
    return note;
}

void install_font_substitutions() {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

}  // namespace skylore
