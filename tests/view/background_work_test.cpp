// The program's background work (the score file's sync): off the screens'
// thread, one piece after another, its failure thrown again on the screens'
// thread, and nothing left running when it goes.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "content/data_file_error.h"
#include "shell/view/qt_services.h"

using namespace skylore;
using skylore::fakes::ensure_application;

TEST(QtBackgroundWork, RunsAwayFromTheScreensAndWaitsForItsWorkWhenItGoes) {
    ensure_application();
    std::atomic<bool> on_screens_thread{true};
    std::atomic<int> done{0};
    {
        QtBackgroundWork background;
        background.run([&] {
            on_screens_thread = QThread::currentThread() == QCoreApplication::instance()->thread();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ++done;
        });
        background.run([&] { done = done * 10 + 2; });  // after the first: one piece at a time
    }
    EXPECT_FALSE(on_screens_thread);
    EXPECT_EQ(done, 12);
}

TEST(QtBackgroundWork, AFailureIsThrownAgainOnTheScreensThread) {
    ensure_application();
    QtBackgroundWork background;
    background.run([] { throw ScoreFileError("skylore.txt", "this game's score may not have been saved: disk full", ""); });
    bool caught = false;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!caught && std::chrono::steady_clock::now() < give_up) {
        try {
            QCoreApplication::sendPostedEvents();
        } catch (const ScoreFileError& error) {
            caught = true;
            EXPECT_NE(std::string(error.what()).find("disk full"), std::string::npos);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(caught);
}
