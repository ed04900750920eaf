#pragma once
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "shell/view/screen_view.h"
#include "study/solarez_study.h"

namespace skylore {

// The study level's window: draws what SolarezStudy holds and forwards the
// three buttons and the menus to it.
class SolarezStudyView : public ScreenView {
public:
    SolarezStudyView(SolarezStudy& form, const FileLocations& files);
    void opened() override;
    void sync() override;

    QTextEdit* essay_box() const { return essay_; }

protected:
    // The essay wraps again at the new width.
    void zoom_changed() override;

private:
    SolarezStudy& form_;
    QPushButton* print_button_;
    QPushButton* next_button_;
    QPushButton* first_level_button_;
    QFrame* frame_;
    QLabel* name_;
    QLabel* picture_;
    QTextEdit* essay_;
    QLabel* strip_;
    QLabel* problem_number_;
};

}  // namespace skylore
