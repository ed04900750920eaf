/*
 * Keyboard focus for card-like widgets and a ring drawn around the focused one. FocusItem takes
 * focus without taking mouse clicks. It reports its Spoken name, role and states to screen readers
 * through an accessibility factory, and moves focus with arrows, Home and End among its visible
 * siblings. FocusRing watches the whole application's input events and, after each one, places
 * itself around the focused widget inside its area. It shows only while the window's
 * keyboard-focus attribute is set, which keys set through note_keyboard_use and clicks clear.
 */
#include "shell/view/focus_ring.h"

#include "shell/view/zoom.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace skylore {

// Words joined in a fixed order; picked and matched give "picked, matched", and nothing set gives
// an empty text.
QString Spoken::state_words() const {
    QStringList words;
    if (picked) words << "picked";
    if (wrong) words << "wrong pair";
    if (matched) words << "matched";
    if (!extra.isEmpty()) words << extra;
    if (unavailable) words << "not available";
    return words.join(", ");
}

namespace {

// Reads every answer from the item's current Spoken, so changes through set_spoken are heard
// without rebuilding the interface.
class FocusItemAccessible : public QAccessibleWidget {
public:
    explicit FocusItemAccessible(FocusItem* item) : QAccessibleWidget(item, QAccessible::Button) {}

    QAccessible::Role role() const override { return item()->spoken().role; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return item()->spoken().name;
        if (t == QAccessible::Description) return item()->spoken().state_words();
        return QAccessibleWidget::text(t);
    }

    // Picked, wrong, matched and unavailable map onto selected, invalid, checked and disabled;
    // selectable and checkable are always set so readers speak them.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const Spoken& spoken = item()->spoken();
        s.selectable = true;
        s.selected = spoken.picked;
        s.invalid = spoken.wrong;
        s.checkable = true;
        s.checked = spoken.matched;
        s.disabled = spoken.unavailable;
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // Press does nothing when no activated handler is set.
        if (name == pressAction() && item()->activated) item()->activated();
    }

private:
    FocusItem* item() const { return static_cast<FocusItem*>(widget()); }
};

// Returns nullptr for any other object, so Qt goes on to its other factories.
QAccessibleInterface* focus_item_interface(const QString&, QObject* object) {
    if (auto* item = dynamic_cast<FocusItem*>(object)) return new FocusItemAccessible(item);
    return nullptr;
}

// Reading order: by rows (a few pixels of slack), then left to right.
bool reads_before(const QWidget* a, const QWidget* b) {
    const QRect x = a->geometry(), y = b->geometry();
    // Tops within 8 pixels count as one row.
    if (std::abs(x.top() - y.top()) > 8) return x.top() < y.top();
    return x.left() < y.left();
}

std::vector<QWidget*> visible_siblings(const QWidget* item) {
    std::vector<QWidget*> items;
    for (QObject* child : item->parentWidget()->children())
        if (auto* other = dynamic_cast<FocusItem*>(child); other && other->isVisibleTo(item->parentWidget()))
            items.push_back(other);
    // A stable sort keeps the children's order for items at the same place.
    std::stable_sort(items.begin(), items.end(), reads_before);
    return items;
}

}  // namespace

void note_keyboard_use(QWidget* widget) {
    QWidget* window = widget->window();
    // The attribute is what FocusRing::follow needs to show; the focused widget is repainted once
    // when it first turns on.
    if (window->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    window->setAttribute(Qt::WA_KeyboardFocusChange, true);
    if (QWidget* focus = window->focusWidget()) focus->update();
}

FocusItem::FocusItem(QWidget* parent) : QWidget(parent) {
    // The static initialiser installs the factory once, at the first item built.
    static const bool factory_installed = [] {
        QAccessible::installFactory(focus_item_interface);
        return true;
    }();
    (void)factory_installed;
    setFocusPolicy(Qt::StrongFocus);
    // Clicks pass through to the widgets beneath; only keys and focus reach the item.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void FocusItem::set_spoken(const Spoken& spoken) {
    // An identical Spoken sends no events.
    if (spoken == spoken_) return;
    const Spoken before = spoken_;
    spoken_ = spoken;
    if (before.name != spoken.name) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (before.state_words() != spoken.state_words()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        // Only flags that changed are set in the state-change event.
        QAccessible::State changed;
        changed.selected = before.picked != spoken.picked;
        changed.invalid = before.wrong != spoken.wrong;
        changed.checked = before.matched != spoken.matched;
        changed.disabled = before.unavailable != spoken.unavailable;
        QAccessibleStateChangeEvent state(this, changed);
        QAccessible::updateAccessibility(&state);
    }
}

void FocusItem::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Keys with Ctrl, Alt or Meta are ignored, so shortcuts reach the parent.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return event->ignore();
    switch (key) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            if (event->isAutoRepeat()) return event->accept();  // a held key is one press, as a held button is
            note_keyboard_use(this);
            event->accept();
            if (activated) activated();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // No neighbour in that direction leaves focus where it is, but the key is still taken.
            if (QWidget* next = neighbour_towards(this, visible_siblings(this), key))
                next->setFocus(Qt::TabFocusReason);
            note_keyboard_use(this);
            return event->accept();
        case Qt::Key_Home:
        case Qt::Key_End: {
            const std::vector<QWidget*> items = visible_siblings(this);
            if (!items.empty()) (key == Qt::Key_Home ? items.front() : items.back())->setFocus(Qt::TabFocusReason);
            note_keyboard_use(this);
            return event->accept();
        }
        default:
            return event->ignore();
    }
}

// Scores each item ahead of the centre of `from`. With `from` at (100, 100) and Right, a card at
// (200, 110) scores 100 + 30 = 130, and one at (160, 160) scores 60 + 180 = 240, so the first
// wins.
QWidget* neighbour_towards(const QWidget* from, const std::vector<QWidget*>& items, int key) {
    const QPointF here = QRectF(from->geometry()).center();
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    const int sign = key == Qt::Key_Right || key == Qt::Key_Down ? 1 : -1;
    QWidget* best = nullptr;
    double best_score = std::numeric_limits<double>::max();
    for (QWidget* item : items) {
        if (item == from || !item->isVisibleTo(item->parentWidget())) continue;
        const QPointF d = QRectF(item->geometry()).center() - here;
        const double ahead = sign * (across ? d.x() : d.y());
        const double aside = std::abs(across ? d.y() : d.x());
        // Items level with or behind the start, within one pixel, are never chosen.
        if (ahead <= 1) continue;
        // Along the row (or column) first: a card beside beats one diagonal.
        const double score = ahead + 3 * aside;
        if (score < best_score) best_score = score, best = item;
    }
    return best;
}

FocusRing::FocusRing(QWidget* area) : QWidget(area), area_(area) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // The filter sees events of every object in the program; eventFilter keeps only those of this
    // window.
    qApp->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::FocusIn &&
        type != QEvent::FocusOut)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Events of other windows are let through untouched.
    if (!widget || widget->window() != window()) return false;
    // A click puts the keys aside: the ring goes until the next key.
    if (type == QEvent::MouseButtonPress) window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    // Deferred until the event has been handled, when the focus it moves has settled; every event
    // goes on.
    QTimer::singleShot(0, this, [this] { follow(); });
    return false;
}

void FocusRing::follow() {
    QWidget* focus = window()->focusWidget();
    const bool shown = focus && focus != this && window()->testAttribute(Qt::WA_KeyboardFocusChange) &&
                       area_->isAncestorOf(focus) && focus->isVisibleTo(window());
    if (!shown) {
        if (isVisible()) hide();
        return;
    }
    const QRect target(focus->mapTo(area_, QPoint(0, 0)), focus->size());
    const int out = zoomed(margin);
    const QRect place = target.adjusted(-out, -out, out, out);
    if (geometry() != place) setGeometry(place);
    if (!isVisible()) show();
    // On top of everything, and raised only when something went over it: a raise repaints.
    const QObjectList& siblings = area_->children();
    // The children list is in stacking order, so the last visible child is the topmost; a raise
    // happens only when that child is not the ring.
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        if (!widget || widget->isHidden()) continue;
        if (widget != this) raise();
        break;
    }
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Three nested bands; the middle stays clear and the card shows through.
    auto band_of = [&](int inset, int width, const QColor& colour) {
        const QRect r = rect().adjusted(inset, inset, -inset, -inset);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
        painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
        painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
        painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
    };
    // Each band is at least one pixel wide after zooming.
    const int e = std::max(1, zoomed(edge)), b = std::max(1, zoomed(band));
    band_of(0, e, Qt::black);
    // The white band sits inside the outer black edge, and a second black edge sits inside it.
    band_of(e, b, Qt::white);
    band_of(e + b, e, Qt::black);
}

}  // namespace skylore
