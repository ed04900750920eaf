#pragma once
#include <QAccessible>
#include <QString>
#include <QWidget>
#include <functional>

namespace skylore {

// What a screen reader says of a card or a name label.
struct Spoken {
    QString name;         // what the card shows, in words
    QAccessible::Role role = QAccessible::Button;
    bool picked = false;  // chosen, waiting for its partner
    bool wrong = false;   // half of a wrong pair
    bool matched = false;
    bool unavailable = false;  // a click would do nothing now
    QString extra;        // any further state in words ("right answer")

    // The states in words, as the description reads them.
    QString state_words() const;
    bool operator==(const Spoken&) const = default;
};

// A card or a name label as the keyboard and a screen reader reach it: it
// takes the focus (Tab, the arrows), Space or Enter acts as a click on it,
// and it reads its name and state. It draws nothing and lets the mouse
// through to the card's own parts.
class FocusItem : public QWidget {
public:
    explicit FocusItem(QWidget* parent);

    // What a key press stands for: the very click on the card or label.
    std::function<void()> activated;

    void set_spoken(const Spoken& spoken);
    const Spoken& spoken() const { return spoken_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Spoken spoken_;
};

// The arrow keys' step from `from` among `items` (the visible ones count):
// the nearest item in the key's direction, favouring its row or column; null
// when there is none that way.
QWidget* neighbour_towards(const QWidget* from, const std::vector<QWidget*>& items, int key);

// The thick ring around whatever holds the keyboard focus on a board: white
// with a black edge on both sides, outside the card's frame, in colours the
// board never uses for its marks. It shows only while the player uses the
// keys (a mouse click hides it), so a mouse player's board looks as always.
class FocusRing : public QWidget {
public:
    // Rings the focused widgets among the children of `area`.
    explicit FocusRing(QWidget* area);
    // Places the ring around the focus, or hides it (call after each redraw).
    void follow();

    static constexpr int gap = 1, edge = 1, band = 3;
    static constexpr int margin = gap + edge + band + edge;  // from the widget's edge to the ring's outside

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* area_;
};

// Marks the window as used by keyboard, as Tab does, so that focus shows.
void note_keyboard_use(QWidget* widget);

}  // namespace skylore
