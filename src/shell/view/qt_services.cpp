#include "shell/view/qt_services.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QLibrary>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "shell/modules/module_entry.h"
#include "shell/view/zoom.h"

namespace skylore {

namespace {

// Where the modules are: beside the program (the build tree), where the
// installation puts them, and the build tree itself for its other programs
// (tests, benchmarks), which live in folders of their own.
QString module_path(const char* name) {
    const QString file = "lib" + QString::fromLatin1(name) + ".so";
    const QString here = QCoreApplication::applicationDirPath();
    QStringList folders{here};
#ifdef SKYLORE_MODULES_FROM_BIN
    folders << here + "/" SKYLORE_MODULES_FROM_BIN;
#endif
#ifdef SKYLORE_BUILD_MODULE_DIR
    folders << SKYLORE_BUILD_MODULE_DIR;
#endif
    for (const QString& folder : folders)
        if (QFileInfo::exists(folder + "/" + file)) return QDir::cleanPath(folder + "/" + file);
    return {};
}

// The module's factory, or null when the module is missing or damaged (the
// service then does without). The library stays loaded for the whole run:
// the objects it made live on.
QFunctionPointer module_factory(const char* module, const char* factory) {
    const QString path = module_path(module);
    if (path.isEmpty()) {
        std::fprintf(stderr, "skylore: the module %s is missing\n", module);
        return nullptr;
    }
    QLibrary library(path);
    QFunctionPointer make = library.resolve(factory);
    if (!make) std::fprintf(stderr, "skylore: %s\n", library.errorString().toLocal8Bit().constData());
    return make;
}

class AfterFirstExpose : public QObject {
public:
    explicit AfterFirstExpose(std::function<void()> then) : then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() && !seen_) {
            seen_ = true;
            qApp->removeEventFilter(this);
            // Queued: the window draws itself first.
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
    bool seen_ = false;
};

// With SKYLORE_TEST_REPORT set, each sound's request goes to stderr with the
// steady clock's time (the module reports its start alike).
void note_sound_request(const std::string& file) {
    static const bool report = std::getenv("SKYLORE_TEST_REPORT") != nullptr;
    if (!report) return;
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    std::fprintf(stderr, "skylore-test: sound request %lld %s\n", static_cast<long long>(ns), file.c_str());
}

}  // namespace

void after_first_window(std::function<void()> then) {
    if (qApp) new AfterFirstExpose(std::move(then));
}

QtSoundPlayer::QtSoundPlayer() {
    if (!qApp) return;
    // The splash shows first; the sound module loads while it is on screen.
    guard_ = new AfterFirstExpose([this] { preload(); });
}

QtSoundPlayer::~QtSoundPlayer() {
    if (guard_) delete guard_.data();
}

void QtSoundPlayer::preload() { player(); }

SoundPlayer* QtSoundPlayer::player() {
    if (!loaded_) {
        loaded_ = true;
        if (auto make = reinterpret_cast<modules::MakeSoundPlayer>(
                module_factory(modules::sound_module, modules::make_sound_player)))
            player_.reset(make());
    }
    return player_.get();
}

void QtSoundPlayer::play(const std::string& file) {
    note_sound_request(file);
    if (SoundPlayer* p = player()) p->play(file);
}

void QtSoundPlayer::beep() { QApplication::beep(); }

MessageAnswer QtMessageBoxes::show(const Message& message) {
    QMessageBox box(QApplication::activeWindow());
    if (zoom() != 1.0) box.setFont(zoomed(box.font()));  // as large as the screens around it
    box.setWindowTitle(QString::fromStdString(message.title));
    box.setText(QString::fromStdString(message.text));
    switch (message.icon) {
        case MessageIcon::exclamation: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::critical: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::none: break;
    }
    if (message.buttons == MessageButtons::yes_no) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(message.default_answer == MessageAnswer::no ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::yes : MessageAnswer::no;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::ok;
}

namespace {

QScreen* screen() { return QGuiApplication::primaryScreen(); }

double twips_per_pixel() {
    const double dpi = screen() ? screen()->logicalDotsPerInchX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

}  // namespace

int QtDisplay::screen_width_twips() {
    return screen() ? int(std::lround(screen()->geometry().width() * twips_per_pixel())) : 12000;
}

int QtDisplay::screen_height_twips() {
    return screen() ? int(std::lround(screen()->geometry().height() * twips_per_pixel())) : 9000;
}

double QtDisplay::logical_dpi() {
    // Qt's logical dpi leaves out the device pixel ratio: a 200% display
    // draws everything twice as large in device pixels and still reads 96.
    const double dpi = screen() ? screen()->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

void QtPrinter::print_line(const std::string& text) { lines_.push_back(text); }

void QtPrinter::print_empty_line() { lines_.emplace_back(); }

std::string QtPrinter::end_document() {
    const std::vector<std::string> lines = std::move(lines_);
    lines_.clear();
    static const auto make =
        reinterpret_cast<modules::MakePrinter>(module_factory(modules::print_module, modules::make_printer));
    if (!make) return "The page could not be printed.";
    const std::unique_ptr<Printer> printer(make());
    for (const std::string& line : lines) {
        if (line.empty()) {
            printer->print_empty_line();
        } else {
            printer->print_line(line);
        }
    }
    return printer->end_document();
}

void install_font_substitutions() {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

QtBackgroundWork::QtBackgroundWork() { pool_.setMaxThreadCount(1); }

QtBackgroundWork::~QtBackgroundWork() { pool_.waitForDone(); }

void QtBackgroundWork::run(std::function<void()> work) {
    pool_.start([this, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            QMetaObject::invokeMethod(
                &pool_, [failure = std::current_exception()] { std::rethrow_exception(failure); },
                Qt::QueuedConnection);
        }
    });
}

}  // namespace skylore
