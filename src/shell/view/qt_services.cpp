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
#include <QTextLayout>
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

double QtDisplay::logical_dpi() {
    // Qt's logical dpi leaves out the device pixel ratio: a 200% display
    // draws everything twice as large in device pixels and still reads 96.
    const double dpi = screen() ? screen()->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

void QtPrinter::print_line(const std::string& text) { lines_.push_back(text); }

void QtPrinter::print_empty_line() { lines_.emplace_back(); }

namespace {

// A name in the working directory that no earlier print has taken.
QString unused_pdf_path() {
    const QString stem = "skylore-print-" + QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss");
    QString name = stem + ".pdf";
    for (int n = 2; QFileInfo::exists(name); ++n) name = stem + "-" + QString::number(n) + ".pdf";
    return QFileInfo(name).absoluteFilePath();
}

}  // namespace

std::string QtPrinter::end_document() {
    const std::vector<std::string> lines = std::move(lines_);
    lines_.clear();
    QPrinter printer(QPrinter::HighResolution);
    std::string note;
    if (const QPrinterInfo info = QPrinterInfo::defaultPrinter(); !info.isNull()) {
        printer.setPrinterName(info.printerName());
    } else {
        const QString path = unused_pdf_path();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        note = "No printer is set up, so the page was saved as " + path.toStdString();
    }
    printer.setDocName("Skylore");
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);

    QPainter painter;
    if (!painter.begin(&printer)) return "The page could not be printed.";
    // The printer's default font, measured at the printer's resolution.
    const QFont font = painter.font();
    const double line_height = QFontMetricsF(font, &printer).lineSpacing();
    const double width = printer.width();
    const double height = printer.height();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    double y = 0;
    // A line too wide for the page goes on below rather than off its edge;
    // the text runs onto as many pages as it needs.
    for (const std::string& text : lines) {
        QTextLayout layout(QString::fromStdString(text), font, &printer);
        layout.setTextOption(option);
        layout.beginLayout();
        std::vector<QTextLine> rows;
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width);
            row.setPosition(QPointF(0, 0));
            rows.push_back(row);
        }
        layout.endLayout();
        if (rows.empty()) rows.emplace_back();  // an empty line still takes its place
        for (const QTextLine& row : rows) {
            if (y + line_height > height) {
                printer.newPage();
                y = 0;
            }
            if (row.isValid()) row.draw(&painter, QPointF(0, y));
            y += line_height;
        }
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
