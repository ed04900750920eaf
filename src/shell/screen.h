#pragma once

namespace skylore {

// A screen's logic: long-lived, opened and closed many times. Opening runs
// `load`; closing asks `close_requested`, which may keep the screen open.
class Screen {
public:
    virtual ~Screen() = default;
    virtual void load() = 0;
    virtual bool close_requested() { return true; }
};

}  // namespace skylore
