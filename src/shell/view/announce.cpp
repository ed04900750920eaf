/*
 * Sends accessibility events to the platform's screen reader and to an optional in-process
 * listener. set_announced_text changes a label and announces the new text once the label is
 * visible.
 */
#include "shell/view/announce.h"

#include <QTimer>

namespace skylore {

namespace {

std::function<void(QWidget*, QAccessible::Event)>& listener() {
    // One function-local hook, replaced by each call of listen_to_announcements.
    static std::function<void(QWidget*, QAccessible::Event)> hook;
    return hook;
}

}  // namespace

void announce(QWidget* widget, QAccessible::Event kind) {
    QAccessibleEvent event(widget, kind);
    QAccessible::updateAccessibility(&event);
    if (listener()) listener()(widget, kind);
}

void set_announced_text(QLabel* label, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    // An unchanged text is neither set again nor announced.
    if (label->text() == shown) return;
    label->setText(shown);
    // A screen opening sets its texts before it shows: they are spoken once it does.
    if (label->isVisible()) return announce(label, QAccessible::NameChanged);
    // The zero-delay timer runs after the current event finishes, when the screen has shown; a
    // label still hidden then stays silent, and the label as context drops the call if it is
    // destroyed.
    QTimer::singleShot(0, label, [label] {
        if (label->isVisible()) announce(label, QAccessible::NameChanged);
    });
}

void listen_to_announcements(std::function<void(QWidget*, QAccessible::Event)> hook) { listener() = std::move(hook); }

}  // namespace skylore
