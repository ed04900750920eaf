// The View menu's zoom steps: from 100% up to what fits the screen and back.
#include <gtest/gtest.h>

#include "shell/menu_bar.h"

using namespace skylore;

namespace {

TEST(ZoomSteps, InAndOutStayBetweenActualSizeAndWhatFits) {
    struct Case {
        int current, largest, in, out;
    };
    const Case cases[] = {
        {100, 400, 125, 100},  // nothing below actual size
        {125, 400, 150, 100},
        {137, 400, 150, 125},  // a fitted zoom between steps
        {175, 190, 190, 150},  // the next step would not fit: as far as fits
        {190, 190, 190, 175},  // fitted already: no further
        {100, 100, 100, 100},  // a screen that holds only actual size
        {400, 900, 400, 350},  // the last step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(zoom_in_step(c.current, c.largest), c.in);
        EXPECT_EQ(zoom_out_step(c.current), c.out);
    }
}

TEST(ZoomSteps, FitScreenIsTheLargestZoomThatFitsBothWays) {
    EXPECT_EQ(fitting_zoom(1920, 1080 - 40, 780, 515 + 20), 194);  // the height decides
    EXPECT_EQ(fitting_zoom(1024, 2000, 780, 535), 131);             // the width decides
    EXPECT_EQ(fitting_zoom(800, 600, 780, 535), 102);               // the 800 x 600 screen: a hair more
    EXPECT_EQ(fitting_zoom(640, 480, 780, 535), 100);               // never below actual size
}

}  // namespace
