// skylore_make_pictures: draws every picture Skylore shows, from code alone.
//
//   skylore_make_pictures OUTDIR [--contact-sheet FILE]
//
// Writes zsolar1.BMP .. zsolar38.BMP (149 x 149, one per space object), the
// screen backgrounds and strips (24-bit BMP), big_red_x.png, hand.png and
// skylore.png into OUTDIR. With --contact-sheet it also writes FILE: all 38
// object pictures at 84 x 84 with their numbers and names, for checking them
// by eye.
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

QImage contactSheet(const QImage (&objects)[pics::kObjectCount])
{
    const int cols = 8, cellW = 104, cellH = 120, pad = 10;
    const int rows = (pics::kObjectCount + cols - 1) / cols;
    QImage sheet(cols * cellW + 2 * pad, rows * cellH + 2 * pad, QImage::Format_RGB32);
    sheet.fill(QColor(40, 42, 50));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    for (int i = 0; i < pics::kObjectCount; ++i) {
        int x = pad + (i % cols) * cellW, y = pad + (i / cols) * cellH;
        QImage small = objects[i].scaledToWidth(84, Qt::SmoothTransformation);
        p.drawImage(QPointF(x + (cellW - 84) / 2.0, y), small);
        p.setPen(QColor(235, 235, 240));
        p.drawText(QRectF(x, y + 86, cellW, cellH - 88), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("%1 %2").arg(i + 1).arg(QString::fromUtf8(pics::objectName(i + 1))));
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
