#include "shell/view/screen_host.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

namespace skylore {

ScreenHost::ScreenHost() : context_(std::make_unique<QObject>()) {}

void ScreenHost::add(ScreenId id, Screen& logic, ScreenView& view) {
    screens_[id] = {&logic, &view, {}, {}};
    watch(view);
}

void ScreenHost::add(ScreenId id, Screen& logic, std::function<std::unique_ptr<ScreenView>()> make_view) {
    screens_[id] = {&logic, nullptr, std::move(make_view), {}};
}

ScreenView& ScreenHost::view_of(Entry& entry) {
    if (!entry.view) {
        entry.owned = entry.make_view();
        entry.view = entry.owned.get();
        watch(*entry.view);
    }
    return *entry.view;
}

void ScreenHost::watch(ScreenView& view) {
    view.set_hidden_handler([this] { end_if_no_window_left(); });
}

ScreenView* ScreenHost::view(ScreenId id) const {
    const auto it = screens_.find(id);
    return it == screens_.end() ? nullptr : it->second.view;
}

bool ScreenHost::any_window_showing() const {
    for (const auto& [id, entry] : screens_)
        if (entry.view && entry.view->isVisible()) return true;
    return QApplication::activeModalWidget() != nullptr;
}

void ScreenHost::end_if_no_window_left() {
    if (quitting_) return;
    QTimer::singleShot(0, context_.get(), [this] {
        if (!quitting_ && !any_window_showing()) quit();
    });
}

bool ScreenHost::close_current() {
    if (!has_current_) return true;
    Entry& entry = screens_.at(current_);
    if (!entry.logic->close_requested()) return false;
    has_current_ = false;
    if (entry.view) entry.view->close_silently();
    return true;
}

void ScreenHost::open(ScreenId id) {
    const auto it = screens_.find(id);
    if (it == screens_.end()) return;
    const bool beside = id == ScreenId::help || id == ScreenId::about;
    if (!beside) {
        current_ = id;
        has_current_ = true;
    }
    it->second.logic->load();
    // A load step may already have moved on (a display question answered No).
    if (!beside && (!has_current_ || current_ != id)) return;
    ScreenView& view = view_of(it->second);
    // Every other window that is hidden gives back its native window and
    // drawing buffer before this one shows: a run holds only the windows on
    // screen. A screen closed and opened again (the boards' rounds) keeps
    // its own.
    for (auto& [other, entry] : screens_)
        if (other != id && entry.view) entry.view->release_window();
    view.opened();
    view.center_on_screen();
    view.show();
    view.raise();
    view.activateWindow();
    // The pictures of what was shown before (the last round's cards, the
    // last screen's background) go unless this screen shows them too.
    forget_unshown_pictures();
}

void ScreenHost::prepare(ScreenId id) {
    const auto it = screens_.find(id);
    if (it == screens_.end()) return;
    ScreenView& view = view_of(it->second);
    view.prepare();
    // Drawn once off screen: its style, fonts and glyphs are ready (and the
    // toolkit's code for its kinds of widgets is in memory) before it shows.
    QPixmap scratch(view.size());
    view.render(&scratch);
}

void ScreenHost::quit() {
    quitting_ = true;
    has_current_ = false;
    for (auto& [id, entry] : screens_)
        if (entry.view) entry.view->close_silently();
    QCoreApplication::exit(0);
}

}  // namespace skylore
