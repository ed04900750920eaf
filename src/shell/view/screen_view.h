#pragma once
#include <QColor>
#include <QFont>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "content/content_database.h"
#include "shell/app_state.h"
#include "shell/screen.h"
#include "shell/view/zoom.h"

namespace skylore {

// Pixels from twips at the screens' 15 twips a pixel.
constexpr int px(int twips) { return (twips + 7) / 15; }

// Reads a picture once and keeps it while it is shown; a missing, damaged or
// cut picture throws DataFileError naming the file.
const QPixmap& picture(const FileLocations& files, const std::string& name);
// Lets go of the pictures that no window shows any more.
void forget_unshown_pictures();

// An object's picture ("zsolar<N>.BMP") in words for a screen reader: what it
// shows, never the object's name.
QString picture_words(const ContentDatabase& content, const std::string& picture_file);

// The mouse cursor of clickable controls (the hand), at the run's zoom.
QCursor hand_cursor(const FileLocations& files);

QFont font_of(const char* family, double points, bool bold = false, bool italic = false);

// A label placed at a pixel position, sized to its text unless a size is given.
QLabel* make_label(QWidget* parent, const QString& text, int x, int y, const QFont& font, const QColor& colour,
                   int width = 0, int height = 0);
QPushButton* make_button(QWidget* parent, const QString& text, int x, int y, int width, int height,
                         const QFont& font);

class MenuBar;



// The drawing area of a screen: its background colour and picture, with the
// screen's controls placed on it in pixels.
class DrawingArea : public QWidget {
public:
    explicit DrawingArea(QWidget* parent) : QWidget(parent) {}
    void set_picture(const QPixmap& picture);
    void set_colour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QColor colour_;
};

// The window of one main screen. It draws what its screen's logic holds
// (`sync`) and forwards events; the close box asks the logic first. A screen
// with a menu bar gets it above its drawing area.
class ScreenView : public QWidget {
public:
    ScreenView(Screen& logic, const FileLocations& files, int width, int height, MenuBar* menu = nullptr);

    // Where the screen's controls go.
    DrawingArea* area() const { return area_; }

    // Redraws the widgets from the logic's state.
    virtual void sync() {}
    // Called by the host once the logic's load step has run.
    virtual void opened() { sync(); }
    // Called by the host when it builds the window ahead of its first
    // opening: what the screen always shows can be made ready then.
    virtual void prepare() {}
    // Hides the window without asking the logic (the program moves on).
    void close_silently();
    // Gives a hidden window's native window, drawing buffer and background
    // picture back; its widgets and their state stay, and opening it again
    // makes them anew.
    void release_window();
    void set_background(const std::string& picture_name);
    // Places the window as every screen opens: centred, lifted 200 twips.
    // A zoomed window larger than the screen steps the zoom down until it
    // fits, at the screen's top left.
    void center_on_screen();
    // Runs whenever the program or the player hides the window (not when the
    // window system merely minimises it).
    void set_hidden_handler(std::function<void()> handler) { hidden_handler_ = std::move(handler); }
    // Draws the window again at the run's new zoom.
    void rezoom();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Escape is the close box; F10 opens the menus; Enter presses the focused button.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab follow `keyboard_order` when a screen gives one.
    bool focusNextPrevChild(bool next) override;
    // The widgets Tab goes through, in order, as they stand now; empty: the
    // toolkit's own order.
    virtual std::vector<QWidget*> keyboard_order() const { return {}; }
    // Puts the focus on the first of `keyboard_order` unless it is on one of
    // them already (a card taken off the board hands the focus on).
    void keep_focus_in_order();
    // What a view draws itself beyond places and fonts (an essay's wrap width,
    // say), redone at a new zoom; `sync` follows.
    virtual void zoom_changed() {}
    // Sets the menu's check marks from its logic (call after every change).
    void sync_menu();

    Screen& logic_;
    const FileLocations& files_;
    DrawingArea* area_;
    bool closing_silently_ = false;
    int design_width_, design_height_;

private:
    void build_menu();
    // The menu bar, the drawing area and the window's size at the zoom.
    void lay_out_window();
    // Moves the window back onto the screen when the zoom made it reach off.
    void keep_on_screen();
    void place_centred();
    // The largest zoom, in percent, at which this window fits its screen.
    int largest_zoom() const;
    static int zoom_percent();
    static void hand_keys_to_a_screen(int tries);

    MenuBar* menu_;
    std::function<void()> hidden_handler_;
    QMenuBar* menu_bar_ = nullptr;
    std::vector<QAction*> level_actions_;
    std::vector<QAction*> subject_actions_;
    QAction* sound_on_ = nullptr;
    QAction* sound_off_ = nullptr;
};

}  // namespace skylore
