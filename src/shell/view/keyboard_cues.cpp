/*
 * One application-wide event filter, KeyboardCues, tracks whether Alt is held and whether the
 * player is walking the menus by keyboard. A proxy style reads that state whenever
 * SH_UnderlineShortcut is asked, so access keys are underlined only then. When the answer changes,
 * menu bars and open menus are repainted so the underlines appear or vanish. install_keyboard_cues
 * creates the filter and the style once; open_menu_bar_by_keyboard marks walking before it
 * activates the first menu.
 */
#include "shell/view/keyboard_cues.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace skylore {

namespace {

class KeyboardCues : public QObject {
public:
    using QObject::QObject;

    // Cues show while either flag is set.
    bool shown() const { return alt_held_ || walking_menus_; }

    void walk_menus() {
        walking_menus_ = true;
        repaint_if_changed();
    }

    // Every path returns false, so the filter only watches and never stops an event.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                const auto* key = static_cast<QKeyEvent*>(event);
                if (key->key() == Qt::Key_Alt) {
                    // A press sets the flag and a release clears it, so alt_held_ follows the key.
                    alt_held_ = event->type() == QEvent::KeyPress;
                    // Alt alone walks into the menu bar (the bar itself
                    // decides on the release); a shortcut with Alt opens a menu.
                    if (alt_held_) walking_menus_ = true;
                }
                break;
            }
            // Any mouse press ends keyboard walking at once.
            case QEvent::MouseButtonPress:
                walking_menus_ = false;
                break;
            case QEvent::Hide:
            case QEvent::Show:
                // Only a menu showing or hiding matters here, since it can start or end menu use;
                // other widgets' Show and Hide are ignored.
                if (!qobject_cast<QMenu*>(receiver)) return false;
                break;
            // Unrelated events return before the queued check is scheduled.
            default:
                return false;
        }
        // The bar enters (or leaves) its keyboard mode after this event: look once it has.
        QMetaObject::invokeMethod(this, [this] {
            // Walking ends once Alt is up and no menu is in use: Alt pressed sets walking_menus_,
            // and if the bar does not take an active action on the release, this check clears it.
            if (walking_menus_ && !alt_held_ && !menus_in_use()) walking_menus_ = false;
            repaint_if_changed();
        }, Qt::QueuedConnection);
        return false;
    }

private:
    // The menus count as in use while any popup (an open menu) exists, or while a visible menu bar
    // has an active action.
    static bool menus_in_use() {
        if (QApplication::activePopupWidget()) return true;
        for (QWidget* window : QApplication::topLevelWidgets())
            for (QMenuBar* bar : window->findChildren<QMenuBar*>())
                if (bar->isVisible() && bar->activeAction()) return true;
        return false;
    }

    void repaint_if_changed() {
        const bool now = shown();
        // painted_ holds the state last drawn, so windows repaint only when shown() actually
        // changes.
        if (now == painted_) return;
        painted_ = now;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            // An open menu is a top-level window of its own and is updated directly; menu bars are
            // found among each window's children.
            if (qobject_cast<QMenu*>(window)) window->update();
            for (QMenuBar* bar : window->findChildren<QMenuBar*>()) bar->update();
        }
    }

    bool alt_held_ = false;
    bool walking_menus_ = false;
    bool painted_ = false;
};

// The single instance, parented to qApp; it stays null until install_keyboard_cues runs.
KeyboardCues* cues = nullptr;

class KeyboardCuesStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        // Asked on each repaint, so the next paint follows the current state; with no cues
        // installed it answers 0.
        if (hint == SH_UnderlineShortcut) return cues && cues->shown() ? 1 : 0;
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

}  // namespace

void install_keyboard_cues() {
    // A second call finds cues set and leaves both the filter and the style as they are.
    if (cues) return;
    cues = new KeyboardCues(qApp);
    qApp->installEventFilter(cues);
    // A fresh copy of the style in use: the application deletes the one it replaces.
    QApplication::setStyle(new KeyboardCuesStyle(QStyleFactory::create(QApplication::style()->name())));
}

bool keyboard_cues_shown() { return cues && cues->shown(); }

void open_menu_bar_by_keyboard(QWidget* window) {
    QMenuBar* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    if (!bar || bar->actions().isEmpty()) return;
    // The flag is set first, so the menu that opens finds walking already on and the queued check
    // keeps it.
    if (cues) cues->walk_menus();
    bar->setActiveAction(bar->actions().first());
}

}  // namespace skylore
