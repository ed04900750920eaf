#pragma once
#include <string>
#include <vector>

#include "content/essay.h"

// What a screen shows, as plain data: every control's place, text, look and
// state. The views draw exactly this; the screens' logic changes only this.
namespace skylore {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

namespace colours {
constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr Rgb window_text{0, 0, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb red{255, 0, 0};
constexpr Rgb olive{192, 192, 0};
constexpr Rgb light_cyan{192, 255, 255};
constexpr Rgb green{0, 255, 0};
constexpr Rgb yellow{255, 255, 0};
constexpr Rgb cyan{0, 255, 255};
constexpr Rgb magenta{255, 0, 255};
}  // namespace colours

// A label, picture or button.
struct Control {
    int left = 0, top = 0, width = 0, height = 0;
    std::string text;     // caption; for a picture, its file name ("" none)
    bool visible = false;
    // Only what a player may click says so: it shows the hand cursor. A card
    // that cannot be clicked shows the no-drop cursor; any other label lets
    // clicks through to what stands behind it.
    bool clickable = false;
    // Shown on one line, the font shrinking (never below 7 points) until the
    // text fits the width: names must show whole on the narrow strips.
    bool fit_width = false;
    std::string font = "Arial";
    double font_size = 12;
    bool bold = true;
    bool italic = false;
    bool centred = false;
    bool has_background = false;  // an opaque label
    Rgb background = colours::white;
    Rgb colour = colours::black;  // text colour
    int z = 0;                    // larger is in front

    void place(int l, int t, int w, int h) { left = l, top = t, width = w, height = h; }
};

// A rectangle or oval outline (`Shape1`, the borders, the panels, the circle).
struct Frame {
    int left = 0, top = 0, width = 0, height = 0;
    bool line_drawn = false;
    int line_width = 2;
    Rgb colour = colours::window_text;
    bool filled = false;
    Rgb fill = colours::white;
    bool visible = true;
    int z = 0;

    void place(int l, int t, int w, int h) { left = l, top = t, width = w, height = h; }
    bool operator==(const Frame&) const = default;
};

// A rich-text essay box.
struct EssayBox {
    int left = 0, top = 0, width = 0, height = 0;
    int right_margin = 0;
    bool visible = false;
    Rgb background = colours::white;
    std::string text;  // offsets below count its CR and LF apart
    std::vector<ClueRange> bold;
    int caret = 0;
    int z = 0;

    void place(int l, int t, int w, int h) { left = l, top = t, width = w, height = h; }
};

}  // namespace skylore
