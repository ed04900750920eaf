// The sign-in window hands the whole typed name to its logic: a name too
// long for the game is refused with a message, never cut short unseen.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include "fakes.h"
#include "shell/name_form.h"
#include "shell/view/name_view.h"

using namespace skylore;
using namespace skylore::fakes;

TEST(SignInWindow, ALongNameIsKeptWholeAndRefusedWithAMessage) {
    ensure_application();
    TempDir dir;
    for (const char* name : {"galaxy4.bmp", "hand.png"}) {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::black);
        image.save(QString::fromStdString(dir.file(name)));
    }
    FakeServices fakes;
    AppState state;
    state.files.data_dir = dir.path();
    state.files.score_file = dir.file("skylore.txt");
    SoundEffects sounds{fakes.sound, fakes.clock, fakes.random, state.files};
    NameForm form(state, fakes.services, sounds);
    NameView view(form, state.files);
    form.load();
    view.opened();
    view.show();

    // Pasted, as a long name most likely arrives.
    const QString typed = "Alexandra " + QString(70, QChar(u'\u00E9'));
    QGuiApplication::clipboard()->setText(typed);
    QTest::keyClick(view.name_box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(view.name_box()->text().toStdString(), typed.toStdString());
    QTest::mouseClick(view.ok_button(), Qt::LeftButton);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, NameForm::name_too_long_message);
    EXPECT_TRUE(state.player_name.empty());
    EXPECT_TRUE(fakes.navigator.opened.empty());
    EXPECT_EQ(view.name_box()->text().toStdString(), typed.toStdString());  // still there, to be shortened
}
