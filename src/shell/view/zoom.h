#pragma once
#include <QFont>
#include <QPoint>
#include <QRect>
#include <functional>

class QWidget;

namespace skylore {

// The run's zoom: the one factor from the screens' design pixels (the 800 x
// 600 layout every screen is drawn in) to the window's pixels. Every place,
// size, font and line width of the views goes through here, so a zoomed
// screen is the same screen drawn bigger: fonts at the zoomed size, pictures
// scaled smooth, never a scaled bitmap. At 1 nothing changes.
double zoom();

// Sets the zoom for the run; every screen built so far takes it at once
// (through the hook each one registers), those built later open at it.
void set_zoom(double factor);

// Called with the new factor whenever it changes.
void on_zoom_change(QObject* owner, std::function<void()> hook);

int zoomed(int design);
double zoomed(double design);
QPoint zoomed(const QPoint& design);
// Edges are scaled, not sizes, so that neighbours stay neighbours.
QRect zoomed(const QRect& design);
QFont zoomed(const QFont& design);

// Placing and fonts go through these: each widget keeps its design values,
// so that a new zoom places it again (`apply_zoom`).
void place(QWidget* widget, const QRect& design);
// A widget whose size follows its text at the zoomed font (adjustSize).
void place_fitting_text(QWidget* widget, const QPoint& design);
// A word-wrapped label: the width is given, the height follows the text.
void place_fitting_width(QWidget* widget, const QPoint& design, int width);
void set_font(QWidget* widget, const QFont& design);
// Places `widget` and every widget inside it again at the current zoom.
void apply_zoom(QWidget* widget);

}  // namespace skylore
