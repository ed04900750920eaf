#pragma once
#include <QPlainTextEdit>
#include <array>

#include "shell/help_form.h"
#include "shell/view/screen_view.h"

namespace skylore {

// The help screen's window: the title, the four editable text boxes (one
// shown), Print and OK. Every opening puts the built-in texts back, so edits
// last only while the window stays open.
class HelpView : public ScreenView {
public:
    HelpView(HelpForm& form, const FileLocations& files);
    void opened() override;
    void sync() override;

    QPlainTextEdit* explanation(int i) const { return explanation_[std::size_t(i)]; }
    QPushButton* print_button() const { return print_button_; }
    QPushButton* ok_button() const { return ok_button_; }
    QLabel* definition_label() const { return definition_label_; }

private:
    HelpForm& form_;
    QLabel* definition_label_;
    std::array<QPlainTextEdit*, 4> explanation_{};
    QPushButton* print_button_;
    QPushButton* ok_button_;
};

}  // namespace skylore
