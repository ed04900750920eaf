// The printing module: prints to the default printer without a dialog; with
// no printer set up, writes the page to a PDF file in the working directory
// instead.
#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>
#include <string>
#include <vector>

#include "shell/modules/module_entry.h"

namespace skylore {

namespace {

// A name in the working directory that no earlier print has taken.
QString unused_pdf_path() {
    const QString stem = "skylore-print-" + QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss");
    QString name = stem + ".pdf";
    for (int n = 2; QFileInfo::exists(name); ++n) name = stem + "-" + QString::number(n) + ".pdf";
    return QFileInfo(name).absoluteFilePath();
}

class PagePrinter : public Printer {
public:
    void print_line(const std::string& text) override { lines_.push_back(text); }
    void print_empty_line() override { lines_.emplace_back(); }
    std::string end_document() override;

private:
    std::vector<std::string> lines_;
};

std::string PagePrinter::end_document() {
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

}  // namespace

}  // namespace skylore

extern "C" __attribute__((visibility("default"))) skylore::Printer* skylore_make_printer() {
    return new skylore::PagePrinter;
}
