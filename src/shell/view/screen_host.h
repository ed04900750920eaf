#pragma once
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
class ScreenHost : public Navigator {
public:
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

private:
    struct Entry {
        Screen* logic;
        ScreenView* view;
        std::function<std::unique_ptr<ScreenView>()> make_view;
        std::unique_ptr<ScreenView> owned;
    };
    ScreenView& view_of(Entry& entry);
    std::map<ScreenId, Entry> screens_;
    ScreenId current_ = ScreenId::startup;
    bool has_current_ = false;
};

}  // namespace skylore
