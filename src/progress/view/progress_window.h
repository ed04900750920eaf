#pragma once
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <memory>

#include "progress/class_table.h"
#include "progress/history_source.h"
#include "progress/view/class_table_model.h"
#include "progress/view/player_page_view.h"
#include "shell/view/qt_services.h"

namespace skylore::progress {

// What one reading of the history gives: the records (for the players'
// pages) and the class table built from them.
struct ClassData {
    LoadedHistory loaded;
    ClassTable table;
};

// Reads the history and builds the table; runs off the window's thread.
std::shared_ptr<const ClassData> read_class(const std::string& path);

// Skylore Progress: the class table, and a player's page opened from it.
class ProgressWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ProgressWindow(QString path);
    ~ProgressWindow() override;

    // Reads the file again, off the window's thread; the table stays usable.
    void reload();
    // Opens the page of the first player of that exact name, once the file
    // has been read; false when there is none.
    bool open_player_named(const QString& name);
    void open_player_on_load(const QString& name) { player_on_load_ = name; }

signals:
    void class_loaded();

private:
    void build_class_page();
    void build_menus();
    void show_class(std::shared_ptr<const ClassData> data);
    void open_current_player();
    void open_player(std::size_t row);
    void back_to_class();
    void print();
    void export_csv();
    void choose_file();
    void update_actions();

    QString path_;
    std::shared_ptr<const ClassData> data_;
    QFutureWatcher<std::shared_ptr<const ClassData>> reading_;
    QString player_on_load_;

    QStackedWidget* pages_;
    QWidget* class_page_;
    QLineEdit* filter_;
    QStackedWidget* table_or_message_;
    QTableView* table_;
    QLabel* message_;
    QLabel* status_;
    QPushButton* open_button_;
    QPushButton* print_button_;
    QPushButton* export_button_;
    PlayerPageView* player_page_;
    ClassTableModel* model_;
    ClassTableProxy* proxy_;
    QAction* print_action_;
    QAction* export_action_;

    QtPrinter printer_;
    QtMessageBoxes messages_;
};

}  // namespace skylore::progress
