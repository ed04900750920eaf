/*
 * Builds a player's page as one widget: a large name, a selectable summary, two score charts on
 * tabs (levels 1 to 7, then the IQ test), a short weeks chart, and two buttons whose clicks are
 * passed on as back_requested and print_requested. show_player is the only way data arrives. It
 * stores the row and the page, then swaps in new charts with matching accessible names,
 * descriptions and tool tips. The charts come from make_scores_chart and make_weeks_chart, and
 * each view takes ownership of the chart it is given.
 */
#include "progress/view/player_page_view.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "progress/view/charts.h"

namespace skylore::progress {

namespace {

QString text_of(const std::string& s) { return QString::fromStdString(s); }

// The chart and its words change together; the old chart goes with its view.
void put_chart(QChartView* view, QChart* chart, const QString& name, const std::string& description) {
    // setChart does not delete the chart it replaces, so the old one is deleted here after the
    // view has let go of it; deleting it first would leave the view holding a freed chart.
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
    // The same description serves as the tool tip for mouse users and as the accessible
    // description for screen readers.
    view->setAccessibleName(name);
    view->setAccessibleDescription(text_of(description));
    view->setToolTip(text_of(description));
}

}  // namespace

PlayerPageView::PlayerPageView(QWidget* parent) : QWidget(parent) {
    name_label_ = new QLabel(this);
    QFont big = name_label_->font();
    // One and a half times the default size, in bold: a 10 pt font becomes 15 pt.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    name_label_->setFont(big);
    summary_label_ = new QLabel(this);
    summary_label_->setWordWrap(true);
    summary_label_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Strong focus lets keyboard users Tab onto the summary and select its text.
    summary_label_->setFocusPolicy(Qt::StrongFocus);
    summary_label_->setAccessibleName("Summary");

    score_tabs_ = new QTabWidget(this);
    levels_view_ = add_chart_view(score_tabs_);
    levels_view_->setObjectName("levels_chart");
    iq_view_ = add_chart_view(score_tabs_);
    iq_view_->setObjectName("iq_chart");
    score_tabs_->addTab(levels_view_, "Levels &1 to 7");
    score_tabs_->addTab(iq_view_, "&IQ test");
    weeks_view_ = add_chart_view(this);
    weeks_view_->setObjectName("weeks_chart");
    // The scores matter most; the weeks need only their bars.
    weeks_view_->setFixedHeight(150);

    back_button_ = new QPushButton("&Back to the class", this);
    print_button_ = new QPushButton("&Print this page", this);
    back_button_->setToolTip("Back to the class table (Esc)");
    print_button_->setToolTip("Print this player's page (Ctrl+P)");
    connect(back_button_, &QPushButton::clicked, this, &PlayerPageView::back_requested);
    connect(print_button_, &QPushButton::clicked, this, &PlayerPageView::print_requested);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_button_);
    buttons->addStretch();
    buttons->addWidget(print_button_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(3);
    layout->addWidget(name_label_);
    layout->addWidget(summary_label_);
    // Stretch factor 1 gives the score tabs any spare height, while the weeks chart keeps its
    // fixed height.
    layout->addWidget(score_tabs_, 1);
    layout->addWidget(weeks_view_);
    layout->addLayout(buttons);
}

QChartView* PlayerPageView::add_chart_view(QWidget* parent) {
    auto* view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    // Reached by Tab, so that a screen reader reads its description.
    view->setFocusPolicy(Qt::StrongFocus);
    view->setMinimumHeight(120);
    return view;
}

void PlayerPageView::show_player(const PlayerRow& row, PlayerPage page) {
    // The charts point into the page: they go before it does.
    for (QChartView* view : {levels_view_, iq_view_, weeks_view_}) {
        // Each view first gets an empty chart, so no view still shows a chart built from the page
        // that the move below replaces.
        QChart* old = view->chart();
        view->setChart(new QChart);
        delete old;
    }
    row_ = row;
    page_ = std::move(page);
    name_label_->setText(text_of(row_.name));
    summary_label_->setText(text_of(player_summary(row_)));

    const std::string name = row_.name;
    put_chart(levels_view_, make_scores_chart(page_, 1, 7, RankTable::game),
              text_of("Scores of " + name + " at levels 1 to 7"),
              describe_scores(page_, 1, 7) + " " + describe_bands(RankTable::game));
    // The IQ table ranks every level below 1: the IQ test, and the study
    // level should the file name it.
    bool any_iq = false;
    // Any series with a level below 1 belongs on the IQ tab: levels 0 and 3 give any_iq true.
    for (const LevelSeries& s : page_.levels) any_iq |= s.level < 1;
    put_chart(iq_view_, make_scores_chart(page_, -1, 0, RankTable::iq), text_of("IQ test results of " + name),
              describe_scores(page_, -1, 0) + " " + describe_bands(RankTable::iq));
    // The IQ tab is hidden for players with no IQ results, and the levels tab is chosen again for
    // each player unless they have only IQ series: levels {0} alone leave any_level false and open
    // tab 1.
    score_tabs_->setTabVisible(1, any_iq);
    score_tabs_->setCurrentIndex(0);
    bool any_level = false;
    for (const LevelSeries& s : page_.levels) any_level |= s.level >= 1;
    if (!any_level && any_iq) score_tabs_->setCurrentIndex(1);
    put_chart(weeks_view_, make_weeks_chart(page_), text_of("Games per week of " + name), describe_weeks(page_));
    // Focus lands on the back button, so the way back to the class is one key away when the page
    // opens.
    back_button_->setFocus();
}

}  // namespace skylore::progress
