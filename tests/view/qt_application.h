#pragma once
// The widget tests share one QApplication, made by whichever test needs it
// first, with the game's font substitutions.
#include <QApplication>

#include "shell/view/qt_services.h"

namespace skylore::fakes {

inline void ensure_application() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "skylore_view_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives as long as the test program
    install_font_substitutions();
}

}  // namespace skylore::fakes
