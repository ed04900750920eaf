/*
 * swallow_double_click decides for each event; a single OneClickRule installed on qApp applies
 * that decision to every object in the program.
 */
#include "shell/view/one_click.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>

namespace skylore {

bool swallow_double_click(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    // Line edits keep their double-click.
    if (qobject_cast<QLineEdit*>(receiver)) return false;
    // A list's or text box's double-click goes to its viewport.
    if (receiver && qobject_cast<QAbstractScrollArea*>(receiver->parent())) return false;
    // Returning true drops the event, so the widget never sees it.
    return true;
}

namespace {

class OneClickRule : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* receiver, QEvent* event) override { return swallow_double_click(receiver, event); }
};

}  // namespace

void install_one_click_rule() {
    // The static pointer turns later calls into no-ops; the rule is owned by qApp.
    static OneClickRule* rule = nullptr;
    if (rule) return;
    rule = new OneClickRule(qApp);
    qApp->installEventFilter(rule);
}

}  // namespace skylore
