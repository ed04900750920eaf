/*
 * Builds the sign-in window: yellow captions, a name box with OK, a list of known names with Exit.
 * Typing, Enter, clicks and double-clicks go to NameForm, and sync() then applies what the form
 * decided: whether OK is enabled and whether the name box takes the focus. An event filter lets Up
 * and Down move from the box into the list, and Enter in the list choose the highlighted name.
 * opened() empties the box and refills the list from form_.list_entries each time the screen
 * appears.
 */
#include "shell/view/name_view.h"

#include <QKeyEvent>
#include <algorithm>

namespace skylore {

NameView::NameView(NameForm& form, const FileLocations& files) : ScreenView(form, files, 780, 515), form_(form) {
    setWindowTitle(" Skylore");
    const QColor yellow(255, 255, 0);
    make_label(area(), "Welcome to Skylore", px(960), px(600), font_of("Arial", 20.25, true, true), yellow);
    make_label(area(), "Please Sign In", px(960), px(1125), font_of("Arial", 20.25, true, true), yellow);
    make_label(area(), "First time players, please type your name.  When you're done, click OK.", px(930), px(2085),
               font_of("Arial", 12, true), yellow, px(4725), px(570));
    make_label(area(), "Otherwise, please select your name from the list.", px(915), px(3300), font_of("Arial", 12, true),
               yellow, px(4740), px(675));
    name_box_ = new QLineEdit(area());
    place(name_box_, QRect(px(6360), px(2040), px(3000), px(420)));
    set_font(name_box_, font_of("Times New Roman", 12));
    ok_button_ = make_button(area(), "OK", px(9615), px(2040), px(735), px(420), font_of("MS Sans Serif", 8.25));
    list_ = new QListWidget(area());
    place(list_, QRect(px(6375), px(3210), px(3000), px(3480)));
    set_font(list_, font_of("Times New Roman", 12));
    exit_button_ = make_button(area(), "Exit", px(9720), px(7080), px(735), px(375), font_of("MS Sans Serif", 8.25));

    // textEdited fires for the player's edits only, not for clear() in opened(), so the form hears
    // only typing.
    connect(name_box_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.on_text_changed(text.toStdString());
        sync();
    });
    // Enter in the name box does what the OK button does.
    connect(name_box_, &QLineEdit::returnPressed, this, [this] { form_.on_ok(); sync(); });
    connect(ok_button_, &QPushButton::clicked, this, [this] { form_.on_ok(); sync(); });
    // The double-click's first press has already made the clicked row current, so currentRow names
    // it.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { form_.on_list_chosen(list_->currentRow()); });
    connect(exit_button_, &QPushButton::clicked, this, [this] { form_.on_exit(); });
    list_->installEventFilter(this);
    name_box_->installEventFilter(this);
}

bool NameView::eventFilter(QObject* watched, QEvent* event) {
    // Up and Down in the name box walk into the list of names.
    if (watched == name_box_ && event->type() == QEvent::KeyPress && list_->count() > 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            const int row = list_->currentRow();
            // With no current row, Down picks row 0 and Up the last; otherwise one step, clamped:
            // in a list of 5, Down from row 2 gives 3, and Down from row 4 stays at 4.
            list_->setCurrentRow(row < 0 ? (key == Qt::Key_Down ? 0 : list_->count() - 1)
                                         : std::clamp(row + (key == Qt::Key_Down ? 1 : -1), 0, list_->count() - 1));
            list_->setFocus(Qt::TabFocusReason);
            // Returning true keeps the name box from also handling the arrow.
            return true;
        }
    }
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            form_.on_list_chosen(list_->currentRow());
            // Consumed here, so the list does not act on Enter as well.
            return true;
        }
    }
    // Everything else goes on to the base class's filter.
    return ScreenView::eventFilter(watched, event);
}

void NameView::opened() {
    set_background("galaxy4.bmp");
    ok_button_->setCursor(hand_cursor(files_));
    exit_button_->setCursor(hand_cursor(files_));
    name_box_->clear();
    list_->clear();
    for (const std::string& name : form_.list_entries) list_->addItem(QString::fromStdString(name));
    sync();
    name_box_->setFocus();
}

void NameView::sync() {
    ok_button_->setEnabled(form_.ok_enabled);
    // A one-shot request: focus moves once and the flag is cleared, so later syncs leave the focus
    // where the player put it.
    if (form_.text_box_first_in_tab_order) {
        name_box_->setFocus();
        form_.text_box_first_in_tab_order = false;
    }
}

}  // namespace skylore
