// Pictures are read whole or not at all: a file cut short (which Qt's bitmap
// reader would show with its missing rows black) or damaged stops the game
// with a message naming the file, like any other damaged data.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QBuffer>
#include <QImage>

#include "content/data_file_error.h"
#include "fakes.h"
#include "shell/view/screen_view.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

std::string encoded(const char* format, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

}  // namespace

TEST(Picture, ADamagedPictureIsNamedAndNeverShownBlack) {
    ensure_application();
    const std::string bmp = encoded("BMP", 149, 149);
    const std::string png = encoded("PNG", 32, 32);
    std::string wrong_size = bmp;
    wrong_size[2] = char(0xFF);  // the header claims more bytes than the file holds
    struct Case {
        const char* name;
        std::string file;
        std::string bytes;
        std::string problem;  // empty: the picture loads
    };
    const Case cases[] = {
        {"a whole bitmap", "zsolar1.BMP", bmp, ""},
        {"a whole PNG", "hand.png", png, ""},
        {"a bitmap cut in its pixels", "zsolar2.BMP", bmp.substr(0, 30000), "the picture is cut short"},
        {"a bitmap cut by two bytes", "zsolar3.BMP", bmp.substr(0, bmp.size() - 2), "the picture is cut short"},
        {"a bitmap cut in its header", "zsolar4.BMP", bmp.substr(0, 20), "the picture is cut short"},
        {"a bitmap whose header claims more", "zsolar5.BMP", wrong_size, "the picture is cut short"},
        {"a PNG cut short", "big_red_x.png", png.substr(0, png.size() - 20), "the picture is cut short"},
        {"no picture at all", "galaxy4.bmp", "This is text, not a picture.", "the picture cannot be read"},
        {"an empty file", "splash.bmp", "", "the picture cannot be read"},
    };
    TempDir dir;
    FileLocations files;
    files.data_dir = dir.path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write(c.file, c.bytes);
        try {
            const QPixmap& shown = picture(files, c.file);
            EXPECT_EQ(c.problem, "") << "loaded";
            EXPECT_FALSE(shown.isNull());
            EXPECT_EQ(shown.toImage().pixelColor(shown.width() / 2, shown.height() - 1), QColor(200, 120, 40));
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file(), dir.file(c.file));
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
            EXPECT_NE(c.problem, "") << e.what();
        }
    }
}
