#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <iostream>

#include "content/data_file_error.h"
#include "shell/file_locations.h"
#include "shell/view/one_click.h"
#include "shell/view/qt_services.h"
#include "shell/view/skylore_app.h"

namespace {

[[noreturn]] void stop_for_data(const skylore::DataFileError& error) {
    std::cerr << "skylore: " << error.what() << "\n";
    QMessageBox::critical(nullptr, "Skylore", QString::fromStdString(error.message_for_player()));
    std::exit(1);
}

// Every event goes through here: a data file that turns out missing or
// damaged in the middle of a game, or a score that cannot be saved, ends the
// program with a clear message.
class SkyloreApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const skylore::DataFileError& error) {
            stop_for_data(error);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    SkyloreApplication application(argc, argv);
    application.setApplicationName("Skylore");
    application.setDesktopFileName("org.skylore.Skylore");
    skylore::install_font_substitutions();
    skylore::install_one_click_rule();
    try {
        skylore::SkyloreApp app(skylore::locate_files(QCoreApplication::applicationDirPath().toStdString()));
        if (!app.start()) return 0;
        return application.exec();
    } catch (const skylore::DataFileError& error) {
        stop_for_data(error);
    }
}
