#pragma once
#include <QAccessible>
#include <QLabel>
#include <functional>
#include <string>

namespace skylore {

// Tells a screen reader about a change it should speak although the player
// did not move to it: a status line's new text (NameChanged), a banner or a
// question that appears (Alert).
void announce(QWidget* widget, QAccessible::Event kind);

// Sets a label's text; a new text is announced.
void set_announced_text(QLabel* label, const std::string& text);

// Hears every announcement besides the platform's reader (the tests do; the
// platform has no reader on the offscreen platform). Empty: none.
void listen_to_announcements(std::function<void(QWidget*, QAccessible::Event)> listener);

}  // namespace skylore
