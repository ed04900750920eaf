// The host keeps only the windows on screen: a hidden screen gives back its
// native window, drawing buffer and background when another screen opens,
// keeps its widgets' state, and opens again as it was; a picture that no
// window shows any more is let go.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QImage>
#include <QLabel>

#include "fakes.h"
#include "shell/view/screen_host.h"
#include "shell/view/screen_view.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

class CountingScreen : public Screen {
public:
    int loads = 0;
    void load() override { ++loads; }
};

// A screen whose background and one label picture are set as it opens, as
// every screen of the game does.
class PictureView : public ScreenView {
public:
    PictureView(Screen& logic, const FileLocations& files, std::string background)
        : ScreenView(logic, files, 200, 100),
          background_(std::move(background)),
          label(new QLabel(area())),
          note(new QLabel(area())) {}
    void opened() override {
        set_background(background_);
        label->setPixmap(picture(files_, "card.png"));
    }
    std::string background_;
    QLabel* label;
    QLabel* note;  // state the screen's opening leaves alone
};

struct HostedScreens : ::testing::Test {
    TempDir data;
    FileLocations files;
    CountingScreen first_logic, second_logic;
    std::unique_ptr<PictureView> first, second;
    ScreenHost host;

    HostedScreens() {
        ensure_application();
        files.data_dir = data.path();
        for (const char* name : {"one.png", "two.png", "card.png", "spare.png"}) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::darkBlue);
            image.save(QString::fromStdString(data.file(name)));
        }
        first = std::make_unique<PictureView>(first_logic, files, "one.png");
        second = std::make_unique<PictureView>(second_logic, files, "two.png");
        host.add(ScreenId::welcome, first_logic, *first);
        host.add(ScreenId::study, second_logic, *second);
    }
    ~HostedScreens() override {
        first->close_silently();
        second->close_silently();
    }
};

}  // namespace

TEST_F(HostedScreens, AHiddenScreenGivesBackItsWindowAndOpensAgainAsItWas) {
    host.open(ScreenId::welcome);
    first->note->setText("kept");
    first->note->move(30, 40);
    ASSERT_NE(first->windowHandle(), nullptr);

    host.close_current();
    host.open(ScreenId::study);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(first->windowHandle(), nullptr);  // no native window, no drawing buffer
    EXPECT_FALSE(first->isVisible());

    host.close_current();
    host.open(ScreenId::welcome);
    EXPECT_TRUE(first->isVisible());
    ASSERT_NE(first->windowHandle(), nullptr);
    EXPECT_EQ(second->windowHandle(), nullptr);
    EXPECT_EQ(first->note->text(), "kept");
    EXPECT_EQ(first->note->pos(), QPoint(30, 40));
    EXPECT_EQ(first_logic.loads, 2);
    // The background is drawn again.
    const QImage shown = first->area()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(4, 4), QColor(Qt::darkBlue));
}

TEST_F(HostedScreens, TheSameScreenOpenedAgainKeepsItsWindow) {
    host.open(ScreenId::welcome);
    const QWindow* window = first->windowHandle();
    host.close_current();
    host.open(ScreenId::welcome);  // a board's next round
    EXPECT_EQ(first->windowHandle(), window);
}

TEST_F(HostedScreens, APictureNoWindowShowsIsLetGo) {
    host.open(ScreenId::welcome);
    const qint64 card = picture(files, "card.png").cacheKey();
    const qint64 one = picture(files, "one.png").cacheKey();
    const qint64 spare = picture(files, "spare.png").cacheKey();  // read, shown nowhere

    host.close_current();
    host.open(ScreenId::study);
    // Both screens show the card (the hidden one in its label); the first
    // screen's background went with its window; the spare was never shown.
    EXPECT_EQ(picture(files, "card.png").cacheKey(), card);
    EXPECT_NE(picture(files, "one.png").cacheKey(), one);
    EXPECT_NE(picture(files, "spare.png").cacheKey(), spare);
}
