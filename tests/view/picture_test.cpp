// Pictures are read whole or not at all: a file cut short (which Qt's bitmap
// reader would show with its missing rows black) or damaged stops the game
// with a message naming the file, like any other damaged data.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QBuffer>
#include <QImage>
#include <cstring>

#include "content/data_file_error.h"
#include "fakes.h"
#include "shell/view/screen_view.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

std::string encoded_image(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

std::string encoded(const char* format, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    return encoded_image(image, format);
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

namespace {

// A picture of `width` x `height` with a different colour in every pixel, as
// a 24-bit bitmap: rows bottom up as usual, or top down (negative height).
std::string patterned_bitmap(int width, int height, bool top_down) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256));
    std::string bytes = encoded_image(image, "BMP");
    if (!top_down) return bytes;
    const std::size_t first = static_cast<unsigned char>(bytes[10]) | static_cast<unsigned char>(bytes[11]) << 8;
    const std::size_t row = (std::size_t(width) * 3 + 3) / 4 * 4;
    std::string flipped = bytes.substr(0, first);
    for (int y = height - 1; y >= 0; --y) flipped += bytes.substr(first + row * std::size_t(y), row);
    const std::int32_t negative = -height;
    std::memcpy(&flipped[22], &negative, 4);
    return flipped;
}

}  // namespace

TEST(Picture, PlainBitmapsReadAsTheToolkitReadsThem) {
    ensure_application();
    TempDir dir;
    FileLocations files;
    files.data_dir = dir.path();
    std::vector<std::pair<std::string, std::string>> pictures;  // name, bytes
    for (int width : {1, 2, 3, 5, 149})
        for (bool top_down : {false, true})
            pictures.emplace_back("w" + std::to_string(width) + (top_down ? "_down.bmp" : ".bmp"),
                                  patterned_bitmap(width, 7, top_down));
    for (const char* shipped : {"splash.bmp", "galaxy4.bmp", "zsolar1.BMP", "zsolar38.BMP"})
        pictures.emplace_back(shipped, read_whole_file(std::string(SKYLORE_DATA_DIR) + "/" + shipped));
    for (const auto& [name, bytes] : pictures) {
        SCOPED_TRACE(name);
        ASSERT_EQ(bytes.substr(28, 1), "\x18");  // 24 bits a pixel: the kind read without the toolkit
        dir.write(name, bytes);
        const QImage expected = QImage::fromData(QByteArray::fromStdString(bytes), "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(picture(files, name).toImage().convertToFormat(QImage::Format_RGB32), expected);
    }
}
