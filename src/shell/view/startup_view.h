#pragma once
#include <QTimer>

#include "shell/startup_form.h"
#include "shell/view/screen_view.h"

namespace skylore {

class StartupView : public ScreenView {
public:
    StartupView(StartupForm& form, const FileLocations& files);
    void opened() override;

private:
    StartupForm& form_;
    QTimer timer1_;
};

// The about box: the splash picture with the title; a click on its
// background, title, heading or the line under the version closes it.
class AboutView : public ScreenView {
public:
    AboutView(Screen& logic, const FileLocations& files);
    void opened() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// Puts the splash's texts on a splash-sized window; the about box shows the
// same picture and title.
void add_title_texts(QWidget* window, int title_x, int version_x, int heading_x, bool about);

}  // namespace skylore
