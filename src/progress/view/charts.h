#pragma once
#include <QColor>
#include <QtCharts/QChart>

#include "progress/player_page.h"
#include "scores/ranks.h"

namespace skylore::progress {

// The player's scores at the levels first_level to last_level, game by game,
// one line per level, over the rank bands of `table` (named on the right),
// with the promotions the score summary announced marked by stars.
QChart* make_scores_chart(const PlayerPage& page, int first_level, int last_level, RankTable table);

// The tint of a rank band (0 Novice to 7 Einstein), behind the lines and in the table.
QColor rank_band_colour(int band);

// Games played in each week, from the player's first week to the last.
QChart* make_weeks_chart(const PlayerPage& page);

}  // namespace skylore::progress
