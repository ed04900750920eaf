/*
 * Draws a player's page as Qt charts: a score chart over tinted rank bands and a bar chart of
 * games per week. make_scores_chart first widens the axes so that every shown score fits. It then
 * adds one filled area per rank band from rank_bands, one line per level, and a star series for
 * promotions. The line series keep pointers into the page for their tooltips. Each chart is
 * returned unowned, with its axes and series parented to it by addAxis and addSeries.
 */
#include "progress/view/charts.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QToolTip>
#include <QCursor>
#include <algorithm>
#include <cmath>

namespace skylore::progress {

namespace {

// Each level keeps its colour on every page, so that a teacher comparing
// two children compares like with like.
QColor level_colour(int level) {
    static const QColor colours[] = {
        QColor(117, 80, 163),  // IQ test
        QColor(23, 139, 139),  // study level
        QColor(31, 97, 180),   QColor(230, 120, 20), QColor(40, 140, 60), QColor(200, 40, 40),
        QColor(140, 86, 75),   QColor(200, 60, 160), QColor(60, 60, 60),
    };
    // Any level outside -1 to 7 is drawn in black instead of indexing past the table.
    return level >= -1 && level <= 7 ? colours[level + 1] : QColor(Qt::black);
}

// A tick interval of 1, 2 or 5 times a power of ten giving at most `ticks` ticks.
double nice_interval(double span, int ticks) {
    // For example, span 37 with 10 ticks gives rough 3.7 and power 1; 1 and 2 are too small, so
    // the step is 5. Spans below ticks still give a step of at least 1.
    const double rough = std::max(1.0, span / ticks);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= rough) return step * power;
    return 10 * power;
}

QValueAxis* value_axis(const QString& title, double low, double high, double interval) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(low, high);
    axis->setLabelFormat("%d");
    axis->setTickType(QValueAxis::TicksDynamic);
    // Ticks fall on multiples of the interval counted from zero, whatever the low end of the range
    // is.
    axis->setTickAnchor(0);
    axis->setTickInterval(interval);
    QFont font = axis->labelsFont();
    font.setPointSizeF(8);
    axis->setLabelsFont(font);
    axis->setTitleFont(font);
    return axis;
}

void hide_from_legend(QChart* chart, QAbstractSeries* series) {
    // Only the legend entry is hidden; the series is still drawn.
    for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
}

}  // namespace

// Light tints from grey (Novice) through blue and green to gold (Einstein).
QColor rank_band_colour(int band) {
    static const QColor colours[] = {QColor(238, 238, 238), QColor(226, 236, 250), QColor(210, 226, 246),
                                     QColor(222, 241, 222), QColor(204, 233, 204), QColor(252, 241, 214),
                                     QColor(250, 228, 190), QColor(246, 210, 150)};
    // Band indexes above 7 share the gold tint, and indexes below 0 share the grey.
    return colours[std::clamp(band, 0, 7)];
}

QChart* make_scores_chart(const PlayerPage& page, int first_level, int last_level, RankTable table) {
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    // At the side, so that the height goes to the bands and the lines.
    chart->legend()->setAlignment(Qt::AlignRight);
    QFont legend_font = chart->legend()->font();
    legend_font.setPointSizeF(8);
    chart->legend()->setFont(legend_font);

    // Room for every score and a little of the Novice band at least.
    int games = 1, low = table == RankTable::game ? 70 : 10, high = table == RankTable::game ? 125 : 100;
    for (const LevelSeries& s : page.levels) {
        if (s.level < first_level || s.level > last_level) continue;
        for (const GamePoint& p : s.points) {
            games = std::max(games, p.game);
            low = std::min(low, p.score);
            high = std::max(high, p.score);
        }
    }
    // The IQ scale always shows zero.
    if (table == RankTable::iq) low = std::min(low, 0);
    const double x_low = 0.5, x_high = games + 0.5;
    // For example, game-table scores from 66 to 112 give low 66 and high 125, so the y axis runs
    // from 61 to 128.
    const double y_low = low - 5, y_high = high + (table == RankTable::game ? 3 : 5);

    auto* x_axis = value_axis("Game", x_low, x_high, nice_interval(games, 10));
    auto* y_axis = value_axis("Score", y_low, y_high, nice_interval(y_high - y_low, 8));
    chart->addAxis(x_axis, Qt::AlignBottom);
    chart->addAxis(y_axis, Qt::AlignLeft);

    // The bands behind, named on the right at their middles.
    auto* band_names = new QCategoryAxis;
    band_names->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    band_names->setRange(y_low, y_high);
    band_names->setStartValue(y_low);
    band_names->setGridLineVisible(false);
    QFont band_font = band_names->labelsFont();
    band_font.setPointSizeF(7);
    band_names->setLabelsFont(band_font);
    chart->addAxis(band_names, Qt::AlignRight);
    const std::vector<Band> bands = rank_bands(table);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Band edges sit half a point below each band's lowest score, so an integer score lies
        // inside its own band. Edges are clipped to the visible range.
        const double from = std::max(y_low, bands[i].lowest ? *bands[i].lowest - 0.5 : y_low);
        const double to = std::min(y_high, i + 1 < bands.size() ? *bands[i + 1].lowest - 0.5 : y_high);
        // Bands wholly outside the visible range are skipped. Their colours still follow the band
        // index i.
        if (to <= from) continue;
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        upper->append(x_low, to);
        upper->append(x_high, to);
        lower->append(x_low, from);
        lower->append(x_high, from);
        // The area is filled between two horizontal lines spanning the whole x range. Reparenting
        // hands the lines' lifetime to the area.
        auto* area = new QAreaSeries(upper, lower);
        upper->setParent(area);
        lower->setParent(area);
        area->setName(QString::fromStdString(bands[i].name));
        area->setColor(rank_band_colour(int(i)));
        area->setPen(Qt::NoPen);
        chart->addSeries(area);
        area->attachAxis(x_axis);
        // The first band is attached to the category axis so that the axis has a series and draws
        // its names. Every band uses the same y axis.
        area->attachAxis(i == 0 ? static_cast<QAbstractAxis*>(band_names) : y_axis);
        if (i == 0) area->attachAxis(y_axis);
        hide_from_legend(chart, area);
        // Each category ends at the band's top edge. With centred labels, each name sits midway
        // between its band's bottom and top.
        band_names->append(QString::fromStdString(bands[i].name), to);
    }

    auto* promotions = new QScatterSeries;
    promotions->setName("Promotion");
    promotions->setMarkerShape(QScatterSeries::MarkerShapeStar);
    promotions->setMarkerSize(18);
    promotions->setColor(QColor(245, 190, 0));
    promotions->setBorderColor(QColor(120, 80, 0));
    for (const LevelSeries& s : page.levels) {
        if (s.level < first_level || s.level > last_level) continue;
        auto* line = new QLineSeries;
        line->setName(QString::fromStdString(level_name(s.level)));
        QPen pen(level_colour(s.level));
        pen.setWidthF(2);
        line->setPen(pen);
        // A dot per game while they can be told apart; a long line alone
        // draws thousands of games in a blink.
        line->setPointsVisible(s.points.size() <= 400);
        for (const GamePoint& p : s.points) {
            line->append(p.game, p.score);
            if (p.promotion) promotions->append(p.game, p.score);
        }
        chart->addSeries(line);
        line->attachAxis(x_axis);
        line->attachAxis(y_axis);
        // A point's game, date and score when the mouse is over it.
        const LevelSeries* series = &s;
        QObject::connect(line, &QLineSeries::hovered, line, [series](const QPointF& at, bool over) {
            if (!over) return QToolTip::hideText();
            // The nearest point is chosen by game number alone, whatever the score under the
            // mouse.
            const auto nearest = std::min_element(series->points.begin(), series->points.end(),
                                                  [&](const GamePoint& a, const GamePoint& b) {
                                                      return std::abs(a.game - at.x()) < std::abs(b.game - at.x());
                                                  });
            if (nearest == series->points.end()) return;
            std::string text = level_name(series->level) + ", game " + std::to_string(nearest->game) + " (" +
                               nearest->date + ", " + subject_name(nearest->subject) + "): " +
                               std::to_string(nearest->score);
            if (nearest->promotion) text += "; promoted to " + nearest->promotion->new_rank;
            QToolTip::showText(QCursor::pos(), QString::fromStdString(text));
        });
    }
    chart->addSeries(promotions);
    promotions->attachAxis(x_axis);
    promotions->attachAxis(y_axis);
    // The star series always stays in the chart; it is only left out of the legend when there is
    // no promotion.
    if (promotions->count() == 0) hide_from_legend(chart, promotions);
    return chart;
}

QChart* make_weeks_chart(const PlayerPage& page) {
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->hide();
    auto* games = new QBarSet("Games");
    games->setColor(QColor(31, 97, 180));
    games->setBorderColor(QColor(31, 97, 180));
    // Starts at 1 so the y axis keeps a height when every week has no games.
    int most = 1;
    for (const WeekCount& w : page.weeks) {
        games->append(w.games);
        most = std::max(most, w.games);
    }
    auto* bars = new QBarSeries;
    bars->append(games);
    bars->setBarWidth(0.8);
    chart->addSeries(bars);

    // Weeks by their Monday, a label every few weeks so that they never
    // run into each other.
    const int weeks = std::max<int>(1, int(page.weeks.size()));
    auto* x_axis = new QCategoryAxis;
    x_axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Bar i is centred on category value i, so the axis runs from half a week before the first bar
    // to half a week after the last.
    x_axis->setRange(-0.5, weeks - 0.5);
    x_axis->setStartValue(-0.5);
    x_axis->setTitleText("Games played each week (weeks begin on Monday)");
    QFont font = x_axis->labelsFont();
    font.setPointSizeF(8);
    x_axis->setLabelsFont(font);
    x_axis->setTitleFont(font);
    // For example, 30 weeks give every = 4, so labels go at weeks 0, 4, …, 28, which is eight
    // labels.
    const int every = std::max(1, int(std::ceil(weeks / 8.0)));
    for (int i = 0; i < int(page.weeks.size()); i += every)
        x_axis->append(QString::fromStdString(iso_date(page.weeks[std::size_t(i)].monday)), i);
    chart->addAxis(x_axis, Qt::AlignBottom);
    bars->attachAxis(x_axis);
    auto* y_axis = value_axis("Games", 0, most + 0.5, nice_interval(most, 4));
    chart->addAxis(y_axis, Qt::AlignLeft);
    bars->attachAxis(y_axis);
    return chart;
}

}  // namespace skylore::progress
