/*
 * Builds the help window and keeps it in step with HelpForm. The constructor lays out a caption
 * label, four hidden text boxes that share one rectangle, and Print and OK buttons that call into
 * the form. opened() reloads every box from the form's texts and sets the OK cursor, then sync()
 * sets the caption and shows only the box of form_.shown_topic. Print sends the shown box's
 * current text, edits included, to the form.
 */
#include "shell/view/help_view.h"

#include <QScrollBar>

namespace skylore {

HelpView::HelpView(HelpForm& form, const FileLocations& files)
    : ScreenView(form, files, px(7425), px(5145)), form_(form) {
    // A fixed border with the close box only: no minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setWindowTitle(" Skylore Help");
    definition_label_ =
        make_label(area(), "", px(420), px(225), font_of("Times New Roman", 18, true), palette().color(QPalette::WindowText));
    const HelpForm::Box box = HelpForm::explanation_box;
    // All four boxes take the same rectangle from HelpForm::explanation_box; sync() decides which
    // one is visible.
    for (QPlainTextEdit*& edit : explanation_) {
        edit = new QPlainTextEdit(area());
        place(edit, QRect(box.x, box.y, box.width, box.height));
        set_font(edit, font_of("MS Sans Serif", 9.75));
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->hide();
    }
    const QFont button_font = font_of("MS Sans Serif", 8.25);
    print_button_ = make_button(area(), "Print", px(2760), px(4680), px(675), px(375), button_font);
    ok_button_ = make_button(area(), "OK", px(4800), px(4680), px(765), px(390), button_font);

    connect(print_button_, &QPushButton::clicked, this, [this] {
        // The text is read from the box, not from the form, so whatever the player typed since
        // opening is what gets printed.
        form_.on_print(explanation(form_.shown_topic)->toPlainText().toStdString());
    });
    connect(ok_button_, &QPushButton::clicked, this, [this] {
        form_.on_ok();
        // on_ok may leave the form open; the window closes only once the form reports is_open as
        // false.
        if (!form_.is_open) close_silently();
    });
}

void HelpView::opened() {
    // The help screen closed and opened again: edits made last time are gone.
    for (int i = 0; i < int(explanation_.size()); ++i) {
        QPlainTextEdit* edit = explanation_[std::size_t(i)];
        QString text = QString::fromStdString(form_.explanation[std::size_t(i)]);
        // replace turns each \r\n pair in the form's text into a single \n before the box gets it.
        edit->setPlainText(text.replace("\r\n", "\n"));
        edit->moveCursor(QTextCursor::Start);
    }
    ok_button_->setCursor(form_.ok_hand_cursor ? hand_cursor(files_) : QCursor());
    sync();
    // This comes after sync(), so the box that takes the focus is the one now visible.
    explanation(form_.shown_topic)->setFocus();
}

void HelpView::sync() {
    definition_label_->setText(QString::fromStdString(form_.definition_caption));
    definition_label_->adjustSize();
    // Exactly one box shows when shown_topic is 0 to 3; any other value hides all four.
    for (int i = 0; i < int(explanation_.size()); ++i) explanation_[std::size_t(i)]->setVisible(i == form_.shown_topic);
}

}  // namespace skylore
