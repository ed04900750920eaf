// skylore_make_pictures: draws every picture Skylore shows, from code alone.
//
//   skylore_make_pictures OUTDIR [--contact-sheet FILE]
//
// Writes zsolar1.BMP .. zsolar38.BMP (149 x 149, one per space object), the
// screen backgrounds and strips (24-bit BMP), big_red_x.png, hand.png and
// skylore.png into OUTDIR. With --contact-sheet it also writes FILE: all 38
// object pictures at 84 x 84 with their numbers and names, one row per
// subject, for checking them by eye.
//
// The output is the same, byte for byte, on every run: all randomness comes
// from fixed-seed generators.
//
// hand.png is the mouse cursor: its hotspot (the fingertip) is at (10, 0).
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "pictures.h"

namespace {

bool save(const QImage& img, const QString& path, const char* format)
{
    QImage out = img;
    if (std::strcmp(format, "BMP") == 0)
        out = img.convertToFormat(QImage::Format_RGB888);
    if (!out.save(path, format)) {
        std::fprintf(stderr, "skylore_make_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The game's subjects, in the order of its Subject menu. Kept here so the tool
// builds on its own; the sheet only groups pictures for checking by eye, so a
// stale table would show up at once as a misplaced picture.
struct SheetSubject {
    const char* title;
    std::vector<int> objects;
};
const SheetSubject kSheetSubjects[] = {
    {"The Nine Planets", {5, 7, 8, 12, 13, 14, 15, 16, 17}},
    {"Smaller Than A Star", {2, 3, 4, 20, 21, 22, 23}},
    {"Stellar Objects", {24, 25, 26, 27, 28, 29, 30, 31, 32}},
    {"Larger Than A Star", {33, 34, 35, 36, 37, 38}},
    {"Other", {1, 6, 9, 10, 11, 18, 19}},
};

// One row per subject, every picture at the 84 x 84 it has on a board, so a
// picture is judged beside the ones it shares a board with.
QImage contactSheet(const QImage (&objects)[pics::kObjectCount])
{
    const int cols = 9, cellW = 100, picture = 84, titleH = 16, nameH = 26, pad = 10;
    const int rowH = titleH + picture + nameH;
    const int rows = int(std::size(kSheetSubjects));
    QImage sheet(cols * cellW + 2 * pad, rows * rowH + 2 * pad, QImage::Format_RGB32);
    sheet.fill(QColor(40, 42, 50));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    QFont bold = font;
    bold.setPixelSize(11);
    bold.setBold(true);
    for (int row = 0; row < rows; ++row) {
        const SheetSubject& subject = kSheetSubjects[row];
        const int y = pad + row * rowH;
        p.setFont(bold);
        p.setPen(QColor(250, 214, 110));
        p.drawText(QRectF(pad, y, cols * cellW, titleH), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1. %2").arg(row + 1).arg(QString::fromLatin1(subject.title)));
        p.setFont(font);
        for (std::size_t i = 0; i < subject.objects.size(); ++i) {
            const int n = subject.objects[i];
            const int x = pad + int(i) * cellW;
            QImage small = objects[n - 1].scaled(picture, picture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            p.drawImage(QPointF(x + (cellW - picture) / 2.0, y + titleH), small);
            p.setPen(QColor(235, 235, 240));
            p.drawText(QRectF(x, y + titleH + picture + 2, cellW, nameH - 2),
                       Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                       QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(pics::objectName(n))));
        }
    }
    p.end();
    return sheet;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    QString outDir, sheetPath;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--contact-sheet") && i + 1 < args.size())
            sheetPath = args[++i];
        else if (outDir.isEmpty())
            outDir = args[i];
        else {
            outDir.clear();
            break;
        }
    }
    if (outDir.isEmpty()) {
        std::fprintf(stderr, "usage: skylore_make_pictures OUTDIR [--contact-sheet FILE]\n");
        return 2;
    }
    QDir dir;
    if (!dir.mkpath(outDir)) {
        std::fprintf(stderr, "skylore_make_pictures: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    QDir out(outDir);
    bool ok = true;

    static QImage objects[pics::kObjectCount];
    for (int n = 1; n <= pics::kObjectCount; ++n) {
        objects[n - 1] = pics::drawObject(n);
        ok &= save(objects[n - 1], out.filePath(QStringLiteral("zsolar%1.BMP").arg(n)), "BMP");
    }

    struct Named {
        const char* file;
        QImage (*draw)();
        const char* format;
    };
    const Named others[] = {
        {"galaxy4.bmp", pics::drawGalaxyBackground, "BMP"},
        {"splash.bmp", pics::drawSplash, "BMP"},
        {"goodbye.bmp", pics::drawGoodbye, "BMP"},
        {"status_strip.bmp", pics::drawStatusStrip, "BMP"},
        {"bottom_strip.bmp", pics::drawBottomStrip, "BMP"},
        {"summary_panel.bmp", pics::drawSummaryPanel, "BMP"},
        {"summary_small.bmp", pics::drawSummarySmall, "BMP"},
        {"promotion.bmp", pics::drawPromotion, "BMP"},
        {"big_red_x.png", pics::drawBigRedX, "PNG"},
        {"hand.png", pics::drawHandCursor, "PNG"},
        {"skylore.png", pics::drawAppIcon, "PNG"},
    };
    for (const Named& o : others)
        ok &= save(o.draw(), out.filePath(QString::fromLatin1(o.file)), o.format);

    if (!sheetPath.isEmpty())
        ok &= save(contactSheet(objects), sheetPath, "PNG");
    return ok ? 0 : 1;
}
