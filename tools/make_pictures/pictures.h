// Every picture Skylore ships, drawn from code.
#pragma once

#include <QImage>

#include "paint_kit.h"

namespace pics {

constexpr int kObjectCount = 38;
constexpr int kObjectSize = 149;

// Object pictures, numbered 1..38 as in the game.
const char* objectName(int number);
QImage drawObject(int number);

// Shared pieces used by the objects and the screens.
Surf earthSurface(const V3& q);
void drawRocket(Canvas& c, QPointF base, double scale, double angleDeg, bool flame);

// Backgrounds, strips, panels, cursor and icon.
QImage drawGalaxyBackground();  // 780 x 515
QImage drawSplash();            // 536 x 284
QImage drawGoodbye();           // 640 x 339
QImage drawStatusStrip();       // 803 x 31
QImage drawBottomStrip();       // 780 x 22
QImage drawSummaryPanel();      // 210 x 346
QImage drawSummarySmall();      // 90 x 60
QImage drawPromotion();         // 150 x 150
QImage drawBigRedX();           // 140 x 140, transparent
QImage drawHandCursor();        // 32 x 32, transparent
QImage drawAppIcon();           // 256 x 256, transparent corners

}  // namespace pics
