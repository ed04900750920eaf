// skylore-progress: a teacher's view of the class from the game's score
// history. Reads the file only; never writes it.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QScreen>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string_view>
#include <numeric>

#include "progress/history_source.h"
#include "progress/view/progress_window.h"
#include "shell/view/qt_services.h"

using namespace skylore;
using namespace skylore::progress;

namespace {

// The whole class as CSV, without a window: for scripts and spreadsheets.
int export_without_window(const std::string& history, const std::string& target) {
    // The whole read happens on this thread; a non-empty problem means nothing usable was read, so
    // it goes to stderr and the exit code is 1.
    const std::shared_ptr<const ClassData> data = read_class(history);
    if (!data->loaded.problem.empty()) {
        std::fprintf(stderr, "skylore-progress: %s\n", data->loaded.problem.c_str());
        return 1;
    }
    // Every row in table order, so 3 players give {0, 1, 2}; no filter or sort applies here,
    // unlike the window's export of the rows shown.
    std::vector<std::size_t> rows(data->table.rows.size());
    std::iota(rows.begin(), rows.end(), std::size_t(0));
    const std::string csv = class_table_csv(data->table, rows);
    // An OUT of "-" writes to standard output, and the flush result sets the exit code, so a
    // failed write to a closed pipe ends with 1.
    if (target == "-") {
        std::fwrite(csv.data(), 1, csv.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // Binary mode writes the CSV bytes exactly, with no newline translation on platforms that
    // would make one.
    std::ofstream out(target, std::ios::binary);
    out << csv;
    // Closing before the check makes a failure in the final flush show in the stream's state.
    out.close();
    if (!out) {
        std::fprintf(stderr, "skylore-progress: cannot write %s\n", target.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The export and the help need no display: they run where none is.
    bool window = true;
    // This scan of argv runs before any Qt application exists, because the kind of application
    // must be chosen first; starts_with matches both "--export-csv OUT" and "--export-csv=OUT".
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--export-csv") || arg == "--help" || arg == "-h" || arg == "--help-all") window = false;
    }
    // QApplication derives from QCoreApplication, so one owner and one reference serve both kinds.
    std::unique_ptr<QCoreApplication> running =
        window ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& application = *running;
    application.setApplicationName("Skylore Progress");
    if (window) {
        QGuiApplication::setDesktopFileName("org.skylore.SkyloreProgress");
        QGuiApplication::setWindowIcon(QIcon(":/skylore-progress.png"));
        install_font_substitutions();
    }

    QCommandLineParser options;
    options.setApplicationDescription(
        "The progress of every player of Skylore, from the game's score history. Without FILE, reads the history "
        "the game keeps when started from the same place.");
    options.addHelpOption();
    options.addPositionalArgument("FILE", "A score history (skylore.txt) to read instead.", "[FILE]");
    const QCommandLineOption export_option("export-csv", "Write the class table as CSV to OUT (- for the output) and end.",
                                           "OUT");
    const QCommandLineOption player_option("player", "Open the page of the player NAME at once.", "NAME");
    options.addOption(export_option);
    options.addOption(player_option);
    // process handles --help itself and ends the program there; it also ends it with a message on
    // an unknown option.
    options.process(application);

    const QStringList files = options.positionalArguments();
    // Without FILE, the path comes from the place this executable runs from; a given FILE is made
    // absolute, so the window's open dialog later starts in its folder.
    const std::string history = files.isEmpty()
                                    ? game_history_path(this_run_place(QCoreApplication::applicationDirPath().toStdString()))
                                    : QFileInfo(files.first()).absoluteFilePath().toStdString();
    if (options.isSet(export_option)) return export_without_window(history, options.value(export_option).toStdString());

    ProgressWindow main_window(QString::fromStdString(history));
    // The name is only stored here; the page opens once the first read has finished.
    if (options.isSet(player_option)) main_window.open_player_on_load(options.value(player_option));
    // Roomy where the screen allows, never larger than the screen.
    QScreen* screen = QGuiApplication::primaryScreen();
    // primaryScreen can return null, and then 800 by 600 is assumed; a 1366 by 728 screen gives
    // 1100 by 720, and a 1024 by 600 screen gives 1024 by 600.
    const QSize room = screen ? screen->availableSize() : QSize(800, 600);
    main_window.resize(std::min(1100, room.width()), std::min(720, room.height()));
    main_window.show();
    return application.exec();
}
