#pragma once
class QObject;
class QEvent;

namespace skylore {

// A double-click is one click everywhere in the game: the toolkit delivers a
// double-click's second press as a double-click event, whose default handling
// presses the card, label or button a second time. Text boxes and lists keep
// their double-click (word selection, choosing a name).
bool swallow_double_click(QObject* receiver, QEvent* event);

// Installs that rule on the whole application.
void install_one_click_rule();

}  // namespace skylore
