// Printing for real: QtPrinter, with no printer set up, writes a PDF whose
// text pdftotext reads back; and the help window prints what its box holds.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>
#include <set>

#include "fakes.h"
#include "shell/help_form.h"
#include "shell/view/help_view.h"
#include "shell/view/qt_services.h"
#include "shell/view/screen_host.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

// Runs the test in its own folder, since the PDF lands in the working directory.
struct InTempDir {
    // Members are built in order, so `before` records the working directory before the constructor
    // body moves into `dir`. The destructor body restores that directory before `dir` itself is
    // destroyed, so the temporary folder is never the working directory when it goes away.
    TempDir dir;
    std::filesystem::path before = std::filesystem::current_path();
    InTempDir() { std::filesystem::current_path(dir.path()); }
    ~InTempDir() { std::filesystem::current_path(before); }
};

// Waits up to 30000 ms, that is 30 seconds, and returns only standard output decoded as UTF-8. A
// program that cannot be started gives an empty string, which makes the later searches fail.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF that a note names.
QString pdf_named_in(const std::string& note) {
    // Takes an absolute path that ends the note: a slash, no whitespace, and ".pdf" at the very
    // end. For example, "Saved to /tmp/a/skylore-print-1.pdf" gives "/tmp/a/skylore-print-1.pdf".
    // No match gives an empty string, which then fails the exists check.
    const QRegularExpressionMatch match = QRegularExpression("(/\\S+\\.pdf)$").match(QString::fromStdString(note));
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

TEST(QtPrinterPdf, WritesTheLinesInOrderOntoAsManyPagesAsNeeded) {
    ensure_application();
    // With a real printer set up, QtPrinter would print on paper instead of writing a PDF, so the
    // test is skipped.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is set up; nothing is printed on paper";
    InTempDir here;

    std::vector<std::string> many;
    for (int i = 1; i <= 150; ++i) many.push_back("Line number " + std::to_string(i) + " of the long document");
    const std::string no_blanks(300, 'w');
    struct Case {
        const char* name;
        std::vector<std::string> lines;  // "" prints an empty line
        std::vector<std::string> read_back;  // in this order
        int pages;
    };
    // The long document's 150 lines must spread over 3 pages. The 300 letters with no blank must
    // be broken across lines, so their first 40 letters are looked for at two separate places.
    const Case cases[] = {
        {"a help text",
         {"Scoring", "", "Your score is made up of three parts.", " a continued line starting with a blank"},
         {"Scoring", "Your score is made up of three parts.", "a continued line starting with a blank"},
         1},
        {"a long document", many, {many.front(), many[70], many.back()}, 3},
        {"a line too wide for the page", {"Before", no_blanks, "After"},
         {"Before", no_blanks.substr(0, 40), no_blanks.substr(0, 40), "After"}, 1},
    };
    // Holds the distinct PDF paths, so repeated names would shrink the count checked after the
    // loop.
    std::set<QString> files;
    for (const Case& c : cases) {
        QtPrinter printer;
        for (const std::string& line : c.lines) {
            if (line.empty()) {
                printer.print_empty_line();
            } else {
                printer.print_line(line);
            }
        }
        // end_document returns the note that names the written PDF.
        const std::string note = printer.end_document();
        const QString pdf = pdf_named_in(note);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << c.name << ": " << note;
        EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith("skylore-print-")) << c.name;
        EXPECT_EQ(QFileInfo(pdf).absolutePath(), QDir::currentPath()) << c.name;
        files.insert(pdf);

        // "-layout" keeps the page layout, and "-" sends the text to standard output.
        const QString text = run("pdftotext", {"-layout", pdf, "-"});
        // Each search starts one character past the previous match, so the expected strings must
        // appear in order. A repeated string such as the 40-letter prefix must therefore be found
        // at two distinct places.
        qsizetype at = 0;
        for (const std::string& expected : c.read_back) {
            at = text.indexOf(QString::fromStdString(expected), at);
            ASSERT_GE(at, 0) << c.name << ": missing " << expected << "\n" << text.toStdString();
            at += 1;
        }
        // pdftotext ends each page with a form feed, so counting them counts the pages.
        EXPECT_EQ(text.count('\f'), c.pages) << c.name;
        // Every character of the wide line arrives, on the lines below.
        if (c.lines.size() > 1 && c.lines[1] == no_blanks) EXPECT_EQ(text.count('w'), 300) << c.name;

        // The page keeps a margin: no word closer than 15 mm to the left or top edge.
        const QString boxes = run("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
        QRegularExpressionMatchIterator words =
            QRegularExpression("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"").globalMatch(boxes);
        // At least one word must be found, or the margin loop would check nothing.
        ASSERT_TRUE(words.hasNext()) << c.name;
        while (words.hasNext()) {
            const QRegularExpressionMatch word = words.next();
            EXPECT_GT(word.captured(1).toDouble(), 42.5) << c.name;
            EXPECT_GT(word.captured(2).toDouble(), 42.5) << c.name;
        }
    }
    EXPECT_EQ(files.size(), std::size(cases));  // a print never overwrites an earlier one
    // Deletes every written PDF, then checks that no PDF remains in the working folder.
    for (const QString& pdf : files) QFile::remove(pdf);
    EXPECT_TRUE(QDir::current().entryList({"*.pdf"}).isEmpty());
}

namespace {

// Members are built in declaration order, so `sounds` and `form` see the fakes and the state
// already constructed. The constructor points the data folder at a temporary one and writes a
// white hand.png there before the view is built and registered with the host.
struct HelpWindow : ::testing::Test {
    TempDir data;
    FakeServices fakes;
    AppState state;
    SoundEffects sounds{fakes.sound, fakes.clock, fakes.random, state.files};
    HelpForm form{state, fakes.services, sounds};
    std::unique_ptr<HelpView> view;
    ScreenHost host;

    HelpWindow() {
        ensure_application();
        state.files.data_dir = data.path();
        QPixmap hand(32, 32);
        hand.fill(Qt::white);
        hand.save(QString::fromStdString(data.file("hand.png")));
        view = std::make_unique<HelpView>(form, state.files);
        host.add(ScreenId::help, form, *view);
    }
    // The topic must be stored in the state before the host opens the help screen.
    void open(int topic) {
        state.help_topic = topic;
        host.open(ScreenId::help);
    }
};

}  // namespace

// Topics are opened in mixed order, so each opening must also hide the box shown before it. Only
// the first 20 characters of the text are compared.
TEST_F(HelpWindow, ShowsTheChosenTextAloneInItsPlace) {
    const char* const titles[] = {"Instructions", "Scoring", "Features", "IQ Test"};
    for (int topic : {1, 0, 3, 2}) {
        open(topic);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->definition_label()->text(), titles[topic]);
        EXPECT_EQ(view->definition_label()->pos(), QPoint(28, 15));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(view->explanation(i)->isVisible(), i == topic) << topic << " " << i;
        EXPECT_EQ(view->explanation(topic)->geometry(), QRect(32, 47, 437, 251));
        EXPECT_EQ(view->explanation(topic)->toPlainText().toStdString().substr(0, 20),
                  form.explanation[std::size_t(topic)].substr(0, 20));
    }
    EXPECT_EQ(view->print_button()->geometry(), QRect(184, 312, 45, 25));
    EXPECT_EQ(view->ok_button()->geometry(), QRect(320, 312, 51, 26));
    EXPECT_EQ(view->windowTitle(), " Skylore Help");
    EXPECT_FALSE(view->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

// selectAll makes the typed lines replace the box's text. Printing then gives the title, an empty
// line and the box's lines as typed, without closing the window. Opening the topic again must
// bring back the form's text, with CRLF line ends turned into LF.
TEST_F(HelpWindow, PrintsTheBoxAsTypedAndForgetsEditsWhenOpenedAgain) {
    open(1);
    QPlainTextEdit* box = view->explanation(1);
    box->selectAll();
    QTest::keyClicks(box, "First line");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "Second line");
    QTest::mouseClick(view->print_button(), Qt::LeftButton);
    EXPECT_EQ(fakes.printer.lines, (std::vector<std::string>{"Scoring", "", "First line", "Second line"}));
    EXPECT_EQ(fakes.printer.documents, 1);
    EXPECT_TRUE(view->isVisible());

    open(1);
    EXPECT_EQ(box->toPlainText(), QString::fromStdString(form.explanation[1]).replace("\r\n", "\n"));
}

// OK is expected to play Musica.wav even with sound_on false. Closing through the window's close
// box with sound on must play nothing.
TEST_F(HelpWindow, OkChimesAndClosesTheCloseBoxIsSilent) {
    state.sound_on = false;
    open(0);
    QTest::mouseClick(view->ok_button(), Qt::LeftButton);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(fakes.sound.played, std::vector<std::string>{data.file("Musica.wav")});

    fakes.sound.played.clear();
    state.sound_on = true;
    open(2);
    view->close();
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(fakes.sound.played.empty());
}
