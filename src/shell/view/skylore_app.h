#pragma once
#include <memory>

#include "content/content_database.h"
#include "shell/app_state.h"
#include "shell/name_form.h"
#include "shell/services.h"
#include "shell/sound_effects.h"
#include "shell/startup_form.h"
#include "shell/view/qt_services.h"
#include "shell/view/screen_host.h"
#include "shell/welcome_form.h"
#include "board3/solarez.h"
#include "board6/solartz.h"
#include "study/solarez_study.h"
#include "shell/help_form.h"
#include "iqtest/solar_iq.h"
#include "scores/show_scores_form.h"

namespace skylore {

class StartupView;

// A screen with nothing to do but show itself (the about box).
class PlainScreen : public Screen {
public:
    void load() override {}
};

// The whole program: the shared state, the services bound to Qt, every
// screen's logic and view, and the host that moves between them.
class SkyloreApp {
public:
    explicit SkyloreApp(FileLocations files);
    ~SkyloreApp();

    // Opens the splash; false when the player ended the program at a display question.
    bool start();

    AppState state;
    ContentDatabase content;

private:
    SystemClock clock_;
    SeededRandom random_;
    QtSoundPlayer sound_player_;
    QtPrinter printer_;
    QtMessageBoxes messages_;
    QtDisplay display_;
    QtBackgroundWork background_;
    ScreenHost host_;
    Services services_;
    SoundEffects sounds_;

    StartupForm startup_;
    NameForm name_form_;
    WelcomeForm welcome_;
    GoodByeForm goodbye_;
    PlainScreen about_;
    Solarez solarez_;
    Solartz solartz_;
    SolarezStudy study_;
    HelpForm help_;
    SolarIq iq_;
    ShowScoresForm scores_;

    std::unique_ptr<StartupView> startup_view_;
};

}  // namespace skylore
