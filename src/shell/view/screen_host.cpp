#include "shell/view/screen_host.h"

#include <QApplication>

namespace skylore {

void ScreenHost::add(ScreenId id, Screen& logic, ScreenView& view) { screens_[id] = {&logic, &view}; }

ScreenView* ScreenHost::view(ScreenId id) const {
    const auto it = screens_.find(id);
    return it == screens_.end() ? nullptr : it->second.view;
}

bool ScreenHost::close_current() {
    if (!has_current_) return true;
    Entry& entry = screens_.at(current_);
    if (!entry.logic->close_requested()) return false;
    has_current_ = false;
    entry.view->close_silently();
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
    it->second.view->opened();
    it->second.view->center_on_screen();
    it->second.view->show();
    it->second.view->raise();
    it->second.view->activateWindow();
}

void ScreenHost::quit() {
    has_current_ = false;
    for (auto& [id, entry] : screens_) entry.view->close_silently();
    QCoreApplication::exit(0);
}

}  // namespace skylore
