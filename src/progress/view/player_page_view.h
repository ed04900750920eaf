#pragma once
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <QtCharts/QChartView>
#include <memory>

#include "progress/class_table.h"
#include "progress/player_page.h"

namespace skylore::progress {

// A player's page: who they are and where they stand in words, their scores
// level by level over the rank bands, and the games of each week. Every
// chart can take the focus and says its figures to a screen reader.
class PlayerPageView : public QWidget {
    Q_OBJECT
public:
    explicit PlayerPageView(QWidget* parent = nullptr);

    void show_player(const PlayerRow& row, PlayerPage page);
    const PlayerPage& page() const { return page_; }
    const PlayerRow& row() const { return row_; }

signals:
    void back_requested();
    void print_requested();

private:
    QChartView* add_chart_view(QWidget* parent);

    PlayerRow row_;
    PlayerPage page_;
    QLabel* name_label_;
    QLabel* summary_label_;
    QTabWidget* score_tabs_;
    QChartView* levels_view_;
    QChartView* iq_view_;
    QChartView* weeks_view_;
    QPushButton* back_button_;
    QPushButton* print_button_;
};

}  // namespace skylore::progress
