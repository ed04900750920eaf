#pragma once
#include <string>

#include "shell/app_state.h"
#include "shell/screen.h"
#include "shell/services.h"

namespace skylore {

// Greets a new player and starts the game, the IQ test or the study level,
// always over every subject.
class WelcomeForm : public Screen {
public:
    WelcomeForm(AppState& state, Services& services) : state_(state), services_(services) {}

    void load() override { welcome_line = "Welcome to Skylore " + state_.player_first_name + "!!!"; }
    void on_game() { start(1); }
    void on_iq_test() { start(-1); }
    void on_study() { start(0); }

    std::string welcome_line;

private:
    void start(int level);

    AppState& state_;
    Services& services_;
};

// The last screen: says goodbye; its Exit ends the program.
class GoodByeForm : public Screen {
public:
    GoodByeForm(AppState& state, Services& services) : state_(state), services_(services) {}

    void load() override { goodbye_line = "Goodbye, " + state_.player_first_name + "!!!"; }
    void on_exit() { services_.navigator.quit(); }
    bool close_requested() override {
        services_.navigator.quit();
        return true;
    }

    std::string goodbye_line;

private:
    AppState& state_;
    Services& services_;
};

}  // namespace skylore
