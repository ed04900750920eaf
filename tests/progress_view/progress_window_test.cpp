// The Skylore Progress window on the offscreen platform: the table it shows,
// sorting and the name filter, a player's page and its charts' words, the
// keyboard alone reaching every control, and a file it may never change.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QtCharts/QChartView>
#include <set>

#include "fakes.h"
#include "progress/view/progress_window.h"
#include "scores/score_history.h"

// Failures show the texts.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

using namespace skylore;
using namespace skylore::progress;
using skylore::fakes::TempDir;

namespace {

// Builds one record line through format_score_line, so the fixture file holds the same bytes the
// game writes for a record.
std::string line(const std::string& name, const std::string& date, int level, int subject, int score) {
    return format_score_line({name, date, level, subject, score});
}

// Seven good records and one damaged line. Ann has four games: three at level 2 scoring 66, 112
// and 99, and one at level -1 scoring 85. Bo Smith, zed and anna have one game each, which gives
// the status its 4 players, 7 games and 1 damaged line.
const std::string history = line("Ann", "03-03-2025", 2, 0, 66) + line("Bo Smith", "03-03-2025", 1, 0, 123) +
                            line("Ann", "03-04-2025", -1, 3, 85) + line("Ann", "03-05-2025", 2, 0, 112) +
                            "a damaged line\r\n" + line("zed", "03-05-2025", 4, 0, 70) +
                            line("Ann", "03-07-2025", 2, 0, 99) + line("anna", "03-08-2025", 3, 0, 101);

// Opens a ProgressWindow on a score file in a fresh temporary folder and waits until it has
// loaded, so each test starts from a shown, active, filled window.
struct Window {
    TempDir dir;
    std::unique_ptr<ProgressWindow> window;
    QTableView* table = nullptr;

    explicit Window(const std::string& bytes, bool write = true) {
        fakes::ensure_application();
        // With write false no file is made, which is how the missing-file case is set up.
        if (write) dir.write("skylore.txt", bytes);
        window = std::make_unique<ProgressWindow>(QString::fromStdString(dir.file("skylore.txt")));
        // The spy is made only after the constructor returns, so this relies on class_loaded
        // arriving later through the event loop. A signal sent inside the constructor would be
        // missed, and the wait would fail after 10 seconds.
        QSignalSpy loaded(window.get(), &ProgressWindow::class_loaded);
        EXPECT_TRUE(loaded.wait(10000));
        window->resize(800, 600);
        window->show();
        // Key clicks and focus moves on the offscreen platform need an active window, so typing
        // waits until activation is confirmed.
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        table = window->findChild<QTableView*>("class_table");
    }
    // Reads through the view's own model, so rows come in the order and subset the current sort
    // and filter leave.
    QString cell(int row, Column column) const {
        return table->model()->index(row, int(column)).data().toString();
    }
    QStringList names() const {
        QStringList shown;
        for (int r = 0; r < table->model()->rowCount(); ++r) shown << cell(r, Column::player);
        return shown;
    }
    QString text_of(const char* label) const { return window->findChild<QLabel*>(label)->text(); }
};

}  // namespace

TEST(ProgressWindow, TableSortsByEveryColumnAndFiltersByName) {
    Window w(history);
    EXPECT_EQ(w.names(), (QStringList{"Ann", "Bo Smith", "zed", "anna"}));
    EXPECT_EQ(w.cell(0, Column::level), "Level 2");
    // 92 agrees with Ann's level-2 scores, (66 + 112 + 99) / 3 = 92.3. Counting the IQ-test 85 as
    // well would give 90.5.
    EXPECT_EQ(w.cell(0, Column::recent_average), "92");
    EXPECT_EQ(w.cell(0, Column::best_iq), "85");
    // The damaged line counts neither as a player nor as a game.
    EXPECT_TRUE(w.text_of("status").contains("4 players, 7 games in ")) << w.text_of("status").toStdString();
    EXPECT_TRUE(w.text_of("status").contains("1 damaged line skipped, as the game skips them."));

    struct Case {
        Column column;
        Qt::SortOrder order;
        QStringList names;
    };
    // The sorts run one after another on the same table. In the games case the one-game players
    // come in file order (Bo Smith, zed, anna), not in the order the level sort left them (Bo
    // Smith, anna, zed). So ties fall back to the file's order, not to the previous sort.
    const Case cases[] = {
        {Column::player, Qt::AscendingOrder, {"Ann", "anna", "Bo Smith", "zed"}},  // letter case aside
        {Column::rank, Qt::DescendingOrder, {"Bo Smith", "anna", "Ann", "zed"}},   // Einstein first, not by name
        {Column::level, Qt::AscendingOrder, {"Bo Smith", "Ann", "anna", "zed"}},
        {Column::games, Qt::DescendingOrder, {"Ann", "Bo Smith", "zed", "anna"}},  // ties keep the file's order
        {Column::number, Qt::AscendingOrder, {"Ann", "Bo Smith", "zed", "anna"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(column_title(c.column));
        w.table->sortByColumn(int(c.column), c.order);
        EXPECT_EQ(w.names(), c.names);
    }
    auto* filter = w.window->findChild<QLineEdit*>("name_filter");
    // "AN" keeps Ann and anna, so the match ignores letter case. They stay in the file order that
    // the last sort, by number, set.
    QTest::keyClicks(filter, "AN");
    EXPECT_EQ(w.names(), (QStringList{"Ann", "anna"}));
    // Clearing the filter brings all four players back.
    filter->clear();
    EXPECT_EQ(w.names().size(), 4);
}

TEST(ProgressWindow, APlayersPageOpensFromTheKeyboardAndSaysItsChartsInWords) {
    Window w(history);
    auto* filter = w.window->findChild<QLineEdit*>("name_filter");
    filter->setFocus();
    QTest::keyClicks(filter, "ann");
    // Down leaves the filter for the table, whose current row is then Ann, the first of the two
    // matches, so Return opens her page.
    QTest::keyClick(filter, Qt::Key_Down);  // on to the table: Ann, then anna
    EXPECT_EQ(QApplication::focusWidget(), w.table);
    QTest::keyClick(w.table, Qt::Key_Return);
    EXPECT_EQ(w.window->windowTitle(), "Skylore Progress - Ann");

    // Each chart carries its data as sentences in its accessible description, and the checks
    // search that text.
    const auto description = [&](const char* chart) {
        return w.window->findChild<QChartView*>(chart)->accessibleDescription().toStdString();
    };
    // From Ann's three level-2 games: lowest 66, highest 112, and 99 from the latest date.
    EXPECT_NE(description("levels_chart").find("Level 2: 3 games, from 66 to 112, last 99."), std::string::npos);
    // 123 is where the Einstein band of the game rank table begins.
    EXPECT_NE(description("levels_chart").find("Einstein from 123"), std::string::npos);
    EXPECT_NE(description("iq_chart").find("IQ test: 1 game, 85."), std::string::npos);
    // Ann's four dates, March 3, 4, 5 and 7 of 2025 in month-day-year form, land in one week shown
    // as 2025-03-03 with a count of 4.
    EXPECT_NE(description("weeks_chart").find("Each week: 2025-03-03 4."), std::string::npos);

    // Tab alone reaches every control of the page, the charts included.
    std::set<QString> reached;
    // Twelve Tab presses bound the walk, so a control further along the focus chain would not be
    // reached. Each focused widget's object name and class name are both kept, so the checks can
    // ask for a named chart or for any button or tab bar.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QWidget* focus = QApplication::focusWidget()) {
            reached.insert(focus->objectName());
            reached.insert(focus->metaObject()->className());
        }
    }
    for (const char* control : {"levels_chart", "weeks_chart", "QPushButton", "QTabBar"})
        EXPECT_TRUE(reached.count(control)) << control;

    // Escape leaves the player page for the class table and restores the plain title.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(w.window->windowTitle(), "Skylore Progress");
    EXPECT_TRUE(w.table->isVisible());
}

TEST(ProgressWindow, TheFileIsNeverChanged) {
    Window w(history);
    ::chmod(w.dir.file("skylore.txt").c_str(), 0444);
    // With the file made read-only, a player page is opened and the class reloaded, the steps that
    // read the file.
    w.window->open_player_named("Ann");
    // The spy is made before reload so the finished load cannot slip past it, and ASSERT stops the
    // test if it never arrives.
    QSignalSpy loaded(w.window.get(), &ProgressWindow::class_loaded);
    w.window->reload();
    ASSERT_TRUE(loaded.wait(10000));
    // The bytes must be unchanged, the damaged line included, and the folder's first entry must
    // still be the score file.
    EXPECT_EQ(w.dir.read("skylore.txt"), history);
    EXPECT_EQ(std::filesystem::directory_iterator(w.dir.path())->path().filename(), "skylore.txt");
}

TEST(ProgressWindow, AMissingFileIsSaidInTheWindow) {
    // No file is written, yet the constructor still waits for class_loaded, so a missing file must
    // also finish loading.
    Window w("", false);
    EXPECT_TRUE(w.text_of("message").startsWith("There is no score history at "));
    EXPECT_FALSE(w.table->isVisible());
    // Every visible button except Back to the class is disabled while there is nothing to show.
    for (QPushButton* button : w.window->findChildren<QPushButton*>())
        if (button->isVisible() && button->text() != "&Back to the class") EXPECT_FALSE(button->isEnabled());
    // Unlike the game's start-up, which makes a missing score file, the window leaves the folder
    // without one.
    EXPECT_FALSE(std::filesystem::exists(w.dir.file("skylore.txt")));
}
