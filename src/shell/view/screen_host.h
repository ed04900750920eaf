#pragma once
#include <QObject>
#include <functional>
#include <map>
#include <memory>

#include "shell/screen.h"
#include "shell/services.h"
#include "shell/view/screen_view.h"

namespace skylore {

// Opens and closes the screens: one main screen at a time, the help screen
// and the about box beside it. Closing a screen hides its window and keeps
// its logic, so the next opening carries on with its fields.
//
// The program ends once no window of the game is left showing after an event
// has been handled, however the last one went: the help screen's OK and the
// about box hide their windows rather than close them, and a main screen may
// already have gone by its close box while one of them stayed open.
class ScreenHost : public Navigator {
public:
    ScreenHost();
    void add(ScreenId id, Screen& logic, ScreenView& view);
    // A screen whose window is built the first time it opens (and kept).
    void add(ScreenId id, Screen& logic, std::function<std::unique_ptr<ScreenView>()> make_view);
    bool close_current() override;
    void open(ScreenId id) override;
    void quit() override;
    // Builds a screen's window ahead of its first opening (while the splash
    // shows, say), so that opening it only loads, draws and shows it.
    void prepare(ScreenId id);

    ScreenView* view(ScreenId id) const;
    ScreenId current() const { return current_; }
    // Whether a window of the game or a message box is showing.
    bool any_window_showing() const;

private:
    struct Entry {
        Screen* logic;
        ScreenView* view;
        std::function<std::unique_ptr<ScreenView>()> make_view;
        std::unique_ptr<ScreenView> owned;
    };
    ScreenView& view_of(Entry& entry);
    void watch(ScreenView& view);
    // Looks again once the event that hid a window has been handled: moving
    // between screens hides one window before it shows the next.
    void end_if_no_window_left();

    std::map<ScreenId, Entry> screens_;
    ScreenId current_ = ScreenId::startup;
    bool has_current_ = false;
    bool quitting_ = false;
    // Ties the pending look to the host's life.
    std::unique_ptr<QObject> context_;
};

}  // namespace skylore
