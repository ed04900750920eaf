/*
 * Declares the welcome and goodbye views; each keeps its form by reference plus the label whose
 * text opened() takes from that form.
 */
#pragma once
#include "shell/view/screen_view.h"
#include "shell/welcome_form.h"

namespace skylore {

class WelcomeView : public ScreenView {
public:
    WelcomeView(WelcomeForm& form, const FileLocations& files);
    void opened() override;

private:
    WelcomeForm& form_;
    QLabel* welcome_line_;
    QList<QPushButton*> buttons_;
};

class GoodByeView : public ScreenView {
public:
    GoodByeView(GoodByeForm& form, const FileLocations& files);
    void opened() override;

private:
    GoodByeForm& form_;
    QLabel* goodbye_line_;
};

}  // namespace skylore
