/*
 * Declares the sign-in window, which shows NameForm's state and passes the player's typing, list
 * choices, OK and Exit to it.
 */
#pragma once
#include <QLineEdit>
#include <QListWidget>

#include "shell/name_form.h"
#include "shell/view/screen_view.h"

namespace skylore {

class NameView : public ScreenView {
public:
    NameView(NameForm& form, const FileLocations& files);
    void opened() override;
    // The background, read while the splash shows: the sign-in follows it.
    void prepare() override { set_background("galaxy4.bmp"); }
    void sync() override;

    QLineEdit* name_box() const { return name_box_; }
    QPushButton* ok_button() const { return ok_button_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Only a reference is kept, so the form must outlive the view.
    NameForm& form_;
    QLineEdit* name_box_;
    QPushButton* ok_button_;
    QListWidget* list_;
    QPushButton* exit_button_;
};

}  // namespace skylore
