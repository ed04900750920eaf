#pragma once
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/matching_board.h"
#include "shell/view/focus_ring.h"
#include "shell/view/screen_view.h"

namespace skylore {

// An outline (or filled box) drawn over the board; clicks pass through it.
class FrameWidget : public QWidget {
public:
    explicit FrameWidget(QWidget* parent, bool oval = false);
    void show_frame(const Frame& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Frame frame_;
    bool oval_;
};

// A shape beside a card's coloured frame, so that its state shows without
// the colour too: a filled circle on a picked card, a cross on a wrong pair,
// a tick on a right one. It stands on the frame's bottom right corner, over
// the card's border, clear of its name and text; clicks pass through it.
class Badge : public QWidget {
public:
    explicit Badge(QWidget* parent);
    // Shows `mark`'s shape at the corner of `frame` (none hides it).
    void show_mark(CardMark mark, const QRect& frame);

    static constexpr int size = 22;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CardMark mark_ = CardMark::none;
};

// A label or picture that reports clicks.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// Draws either matching board exactly as its logic describes it and forwards
// the clicks and the two timers' ticks.
class BoardView : public ScreenView {
public:
    BoardView(MatchingBoard& board, const FileLocations& files);
    void opened() override;
    void sync() override;

    // The keyboard's stand-ins for card i and for name label j, for the tests.
    FocusItem* card_item(int i) const { return card_items_[std::size_t(i)]; }
    FocusItem* choice_item(int j) const { return choice_items_[std::size_t(j)]; }
    int card_items() const { return int(card_items_.size()); }
    Badge* badge(int card) const { return badges_[std::size_t(card)]; }

protected:
    // Cards in reading order, then the name labels, the essays, the buttons.
    std::vector<QWidget*> keyboard_order() const override;
    // The essays wrap again at the new width.
    void zoom_changed() override;

private:
    // Places the cards' and labels' stand-ins and tells what they read.
    void sync_keyboard();
    Spoken card_spoken(int card) const;
    struct Stacked {
        int z;
        int order;
        QWidget* widget;
    };
    // `card`: a part of a card, which shows the no-drop cursor when it cannot
    // be clicked; any other label that cannot be clicked lets clicks through.
    void show_control(QLabel* label, const Control& control, bool picture, bool card = false);
    void show_button(QPushButton* button, const Control& control);
    void handle(const std::function<void()>& event);
    // fitted_font() measures the text again and again: worked out once for
    // each text, font and width a label is given.
    QFont fitted(const QLabel* label, const QFont& font, const QString& text, int width);

    MatchingBoard& board_;
    QTimer timer1_, timer2_;
    std::vector<FrameWidget*> frames_, borders_;
    std::vector<Badge*> badges_;
    std::vector<ClickLabel*> titles_, panels_, images_;
    std::vector<ClickLabel*> choices_;
    std::vector<QPushButton*> essay_buttons_;
    std::vector<QTextEdit*> essay_boxes_;
    std::vector<EssayBox> shown_essays_;  // what each box holds now
    std::vector<bool> unscrolled_;        // holds it, not yet scrolled to its clue
    // Lays out, while the board waits, the essays the round's review will
    // show, one box at a time: the review then only shows them.
    QTimer fill_ahead_;
    void fill_one_ahead();
    struct Fitted {
        QFont font;
        QString text;
        int width = -1;
        QFont fitted;
    };
    std::unordered_map<const QLabel*, Fitted> fitted_;
    FrameWidget* essay_background_;
    FrameWidget* circle_;
    QLabel *instruction_, *reward_, *hundred_, *game_over_, *zany_label_, *zany_q_, *zany_e_, *red_x_;
    QLabel* status_strip_;
    QLabel *level_, *round_, *average_, *bonus_, *score_, *total_;
    QPushButton *play_again_, *continue_, *go_back_;
    std::vector<FocusItem*> card_items_, choice_items_;
    FocusRing* ring_;
    std::map<QLabel*, std::string> announced_;  // what each banner said when it last showed
};

}  // namespace skylore
