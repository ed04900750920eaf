/*
 * Shows a class table and a player's page in one main window, one page at a time in a stack.
 * reload runs read_class on a pool thread, and the watcher's finished signal brings the result to
 * show_class on the window's thread. show_class replaces data_, hands the model an aliasing
 * pointer to the table, writes the status line and opens any player named on the command line.
 * update_actions must run after each change of data, filter or page. Printing and export take the
 * proxy's shown rows, so they follow the filter and the sort.
 */
#include "progress/view/progress_window.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QSaveFile>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>
#include <utility>

#include "shell/printing.h"

namespace skylore::progress {

namespace {

QString text_of(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* title = "Skylore Progress";

// Down in the name box goes on to the table; Enter there opens the player.
class FilterKeys : public QObject {
public:
    // The filter is parented to the table, so it is deleted with the table.
    FilterKeys(QTableView* table, std::function<void()> open) : QObject(table), table_(table), open_(std::move(open)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Down moves the focus into the table only when rows are shown, and starts on the first
        // row if none is current; returning true keeps the key from the line edit.
        if (key == Qt::Key_Down && table_->model()->rowCount() > 0) {
            table_->setFocus();
            if (!table_->currentIndex().isValid()) table_->selectRow(0);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter with no current row picks the first shown row, so typing part of a name and
            // pressing Enter opens the top match.
            if (!table_->currentIndex().isValid() && table_->model()->rowCount() > 0) table_->selectRow(0);
            open_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* table_;
    std::function<void()> open_;
};

}  // namespace

std::shared_ptr<const ClassData> read_class(const std::string& path) {
    // The table is built even when loading reported a problem; show_class checks the problem first
    // and shows the message instead.
    auto data = std::make_shared<ClassData>();
    data->loaded = load_history(path);
    data->table = build_class_table(data->loaded.history);
    return data;
}

ProgressWindow::ProgressWindow(QString path) : path_(std::move(path)) {
    setWindowTitle(title);
    // The proxy must exist before build_class_page, which connects the name box to it.
    model_ = new ClassTableModel(this);
    proxy_ = new ClassTableProxy(this);
    proxy_->setSourceModel(model_);

    pages_ = new QStackedWidget(this);
    build_class_page();
    player_page_ = new PlayerPageView(pages_);
    player_page_->setObjectName("player_page");
    pages_->addWidget(class_page_);
    pages_->addWidget(player_page_);
    setCentralWidget(pages_);
    // Menus come before update_actions below, which reads print_action_ and export_action_ as well
    // as the buttons.
    build_menus();
    connect(player_page_, &PlayerPageView::back_requested, this, &ProgressWindow::back_to_class);
    connect(player_page_, &PlayerPageView::print_requested, this, &ProgressWindow::print);
    // The connection is made before reload, so the first read's finish is not missed.
    connect(&reading_, &QFutureWatcher<std::shared_ptr<const ClassData>>::finished, this,
            [this] { show_class(reading_.result()); });
    update_actions();
    // The first read starts at once; until it ends, data_ is empty and update_actions has turned
    // every button off.
    reload();
}

// Blocks until a read in progress ends, so no read is still running once the window is gone.
ProgressWindow::~ProgressWindow() { reading_.waitForFinished(); }

void ProgressWindow::build_class_page() {
    class_page_ = new QWidget(pages_);
    auto* find_label = new QLabel("&Name contains:", class_page_);
    filter_ = new QLineEdit(class_page_);
    filter_->setObjectName("name_filter");
    filter_->setPlaceholderText("part of a player's name");
    filter_->setClearButtonEnabled(true);
    filter_->setAccessibleName("Name contains");
    filter_->setAccessibleDescription("Shows only the players whose name contains this text, letter case aside");
    find_label->setBuddy(filter_);
    // Each edit refilters at once, and update_actions follows, since a filter that matches nobody
    // must turn the buttons off.
    connect(filter_, &QLineEdit::textChanged, proxy_, &QSortFilterProxyModel::setFilterFixedString);
    connect(filter_, &QLineEdit::textChanged, this, [this] { update_actions(); });

    open_button_ = new QPushButton("&Open player's page", class_page_);
    print_button_ = new QPushButton("&Print", class_page_);
    export_button_ = new QPushButton("&Export CSV...", class_page_);
    open_button_->setToolTip("Scores and games of the chosen player (Enter)");
    print_button_->setToolTip("Print the players shown (Ctrl+P)");
    export_button_->setToolTip("Save the players shown as a spreadsheet file (Ctrl+S)");
    connect(open_button_, &QPushButton::clicked, this, &ProgressWindow::open_current_player);
    connect(print_button_, &QPushButton::clicked, this, &ProgressWindow::print);
    connect(export_button_, &QPushButton::clicked, this, &ProgressWindow::export_csv);

    table_ = new QTableView(class_page_);
    table_->setObjectName("class_table");
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    // The initial order is the number column ascending, compared by the proxy's lessThan.
    table_->sortByColumn(int(Column::number), Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    // Tab leaves the table for the next widget instead of moving between cells, matching the tab
    // order set at the end.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setHighlightSections(false);
    // Column widths from a sample of the rows: a school of players is
    // measured in a blink, and the rest rarely differ.
    table_->horizontalHeader()->setResizeContentsPrecision(150);
    table_->setAccessibleName("Class table");
    table_->setAccessibleDescription(
        "One row per player. Click a column heading, or press its number with Ctrl, to sort. Enter opens the "
        "player's page.");
    connect(table_, &QTableView::activated, this, &ProgressWindow::open_current_player);
    filter_->installEventFilter(new FilterKeys(table_, [this] { open_current_player(); }));

    message_ = new QLabel(class_page_);
    message_->setObjectName("message");
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Focusable, so a keyboard or screen reader user can reach the message when it replaces the
    // table.
    message_->setFocusPolicy(Qt::StrongFocus);
    message_->setAccessibleName("Message");
    QFont big = message_->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    message_->setFont(big);
    table_or_message_ = new QStackedWidget(class_page_);
    table_or_message_->addWidget(table_);
    table_or_message_->addWidget(message_);

    status_ = new QLabel(class_page_);
    status_->setObjectName("status");
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    status_->setAccessibleName("About the file");

    auto* top = new QHBoxLayout;
    top->addWidget(find_label);
    top->addWidget(filter_, 1);
    top->addWidget(open_button_);
    top->addWidget(print_button_);
    top->addWidget(export_button_);
    auto* layout = new QVBoxLayout(class_page_);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addLayout(top);
    layout->addWidget(table_or_message_, 1);
    layout->addWidget(status_);
    setTabOrder(filter_, table_);
    setTabOrder(table_, open_button_);
    setTabOrder(open_button_, print_button_);
    setTabOrder(print_button_, export_button_);
}

void ProgressWindow::build_menus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&Open score history...", QKeySequence::Open, this, &ProgressWindow::choose_file);
    file->addAction("&Reload", QKeySequence(Qt::Key_F5), this, &ProgressWindow::reload);
    // Not Ctrl+E: the name box takes it (the end of the line).
    export_action_ = file->addAction("&Export CSV...", QKeySequence(Qt::CTRL | Qt::Key_S), this,
                                     &ProgressWindow::export_csv);
    print_action_ = file->addAction("&Print", QKeySequence::Print, this, &ProgressWindow::print);
    file->addSeparator();
    file->addAction("&Quit", QKeySequence::Quit, this, &QWidget::close);
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    // The Find shortcut works from either page: it returns to the class first, then selects the
    // name box's text so that typing replaces it.
    connect(find, &QAction::triggered, this, [this] {
        back_to_class();
        filter_->setFocus();
        filter_->selectAll();
    });
    addAction(find);
    // Wherever the focus is on a player's page (even nowhere, after a
    // message box), Esc goes back to the class.
    auto* back = new QAction(this);
    back->setShortcut(Qt::Key_Escape);
    connect(back, &QAction::triggered, this, &ProgressWindow::back_to_class);
    addAction(back);
}

void ProgressWindow::reload() {
    // A request made while a read is running is dropped, so pressing F5 twice starts one read.
    if (reading_.isRunning()) return;
    status_->setText("Reading " + path_ + " ...");
    // The worker gets its own copy of the path and never touches path_, which choose_file can
    // change meanwhile.
    const std::string path = path_.toStdString();
    reading_.setFuture(QtConcurrent::run([path] { return read_class(path); }));
}

void ProgressWindow::show_class(std::shared_ptr<const ClassData> data) {
    // A long history takes a while to free: not on the window's thread.
    if (data_ && data_.use_count() == 1) (void)QtConcurrent::run([old = std::move(data_)] {});
    data_ = std::move(data);
    const ClassTable& table = data_->table;
    // The aliasing constructor points at the table inside ClassData but shares ownership of the
    // whole, so the records and the table live as long as the model holds the pointer.
    model_->set_table(std::shared_ptr<const ClassTable>(data_, &data_->table));
    // On a problem, the message replaces the table, and the column widths and selection are left
    // alone.
    if (!data_->loaded.problem.empty()) {
        message_->setText(text_of(data_->loaded.problem));
        table_or_message_->setCurrentWidget(message_);
        status_->setText("Nothing read. File, Open score history (Ctrl+O) opens another file.");
    } else {
        if (table.rows.empty())
            message_->setText("No finished game is recorded in " + path_ +
                              " yet. The table fills as the players finish games.");
        table_or_message_->setCurrentWidget(table.rows.empty() ? static_cast<QWidget*>(message_) : table_);
        // Games are summed over every row, not just the shown ones: rows with 3 and 4 games count
        // 7.
        std::size_t games = 0;
        for (const PlayerRow& row : table.rows) games += std::size_t(row.games);
        std::string status = count_of(table.rows.size(), "player", "players") + ", " +
                             count_of(games, "game", "games") + " in " + path_.toStdString() + ".";
        if (table.damaged_lines > 0)
            status += " " + count_of(std::size_t(table.damaged_lines), "damaged line", "damaged lines") +
                      " skipped, as the game skips them.";
        else
            status += " No damaged lines.";
        status_->setText(text_of(status));
        // Widths are fitted to the contents, then the subject column is capped at 130 pixels and
        // the player column at 170: a measured 240 becomes 130, and a measured 90 stays.
        table_->resizeColumnsToContents();
        const int subject = int(Column::subject);
        table_->setColumnWidth(subject, std::min(table_->columnWidth(subject), 130));
        table_->setColumnWidth(int(Column::player), std::min(table_->columnWidth(int(Column::player)), 170));
        // A current row is set only when none exists, so a row that is already current is kept.
        if (!table_->currentIndex().isValid() && proxy_->rowCount() > 0) table_->selectRow(0);
    }
    update_actions();
    if (!player_on_load_.isEmpty()) {
        // std::exchange empties the pending name first, so it is tried once, on the first read
        // only; a miss is appended to the status line.
        const QString name = std::exchange(player_on_load_, QString());
        if (!open_player_named(name)) status_->setText(status_->text() + " No player is named " + name + ".");
    }
    emit class_loaded();
}

void ProgressWindow::update_actions() {
    // The buttons need data read without a problem and at least one shown row, so a filter
    // matching nobody turns them off; print stays on while a player's page shows, since it then
    // prints that page.
    const bool any = data_ && proxy_->rowCount() > 0 && data_->loaded.problem.empty();
    const bool on_player = pages_->currentWidget() == player_page_;
    for (QPushButton* b : {open_button_, print_button_, export_button_}) b->setEnabled(any);
    print_action_->setEnabled(any || on_player);
    export_action_->setEnabled(any);
}

bool ProgressWindow::open_player_named(const QString& name) {
    if (!data_) return false;
    const std::string wanted = name.toStdString();
    // This is an exact, case-sensitive match over the full table, not the filtered rows; with two
    // players of one name, the first in table order wins.
    for (std::size_t i = 0; i < data_->table.rows.size(); ++i)
        if (data_->table.rows[i].name == wanted) {
            open_player(i);
            return true;
        }
    return false;
}

void ProgressWindow::open_current_player() {
    const QModelIndex current = table_->currentIndex();
    if (!data_ || !current.isValid()) return;
    // The view's row is a proxy row; mapToSource turns it into the index into data_->table that
    // the rest of the code uses.
    open_player(std::size_t(proxy_->mapToSource(current).row()));
}

void ProgressWindow::open_player(std::size_t row) {
    const PlayerRow& player = data_->table.rows[row];
    player_page_->show_player(player, build_player_page(data_->loaded.history.records, player.name));
    pages_->setCurrentWidget(player_page_);
    setWindowTitle(QString(title) + " - " + text_of(player.name));
    update_actions();
}

void ProgressWindow::back_to_class() {
    // On the class page nothing changes, so Esc there leaves the focus where it is.
    if (pages_->currentWidget() == class_page_) return;
    pages_->setCurrentWidget(class_page_);
    setWindowTitle(title);
    update_actions();
    table_->setFocus();
}

void ProgressWindow::print() {
    if (pages_->currentWidget() == player_page_) {
        print_page(printer_, messages_, "Skylore Progress: " + player_page_->row().name,
                   player_print_text(player_page_->row(), player_page_->page()));
        return;
    }
    if (!data_ || proxy_->rowCount() == 0) return;
    // Only the shown rows are printed, in the shown order.
    const std::vector<std::size_t> rows = proxy_->shown_rows();
    print_page(printer_, messages_, "Skylore Progress: the class", class_table_print_text(data_->table, rows));
}

void ProgressWindow::export_csv() {
    if (!data_ || proxy_->rowCount() == 0) return;
    const QString suggested = QDir::current().filePath("skylore-class.csv");
    const QString target = QFileDialog::getSaveFileName(this, "Export the class table", suggested,
                                                        "CSV files (*.csv);;All files (*)");
    if (target.isEmpty()) return;
    const std::vector<std::size_t> rows = proxy_->shown_rows();
    const std::string csv = class_table_csv(data_->table, rows);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves any old file as it was.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv.data(), qint64(csv.size())) != qint64(csv.size()) ||
        !file.commit()) {
        QMessageBox::warning(this, "Export", "The table could not be saved as " + target + ": " + file.errorString());
        return;
    }
    status_->setText(text_of("Saved " + count_of(rows.size(), "player", "players") + " as ") + target + ".");
}

void ProgressWindow::choose_file() {
    // The dialog starts in the folder of the file read last.
    const QString chosen = QFileDialog::getOpenFileName(this, "Open a score history", QFileInfo(path_).absolutePath(),
                                                        "Score histories (skylore.txt *.txt);;All files (*)");
    if (chosen.isEmpty()) return;
    path_ = chosen;
    // The window goes back to the class first, so the new table is what shows once the read ends.
    back_to_class();
    reload();
}

}  // namespace skylore::progress
