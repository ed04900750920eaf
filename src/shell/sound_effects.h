#pragma once
#include <string>

#include "shell/app_state.h"
#include "shell/services.h"

namespace skylore {

// The game's eight sound effects. Callers check `sound_on` first, except
// where a screen always plays (the help screen's OK).
class SoundEffects {
public:
    SoundEffects(SoundPlayer& player, Clock& clock, Random& random, const FileLocations& files)
        : player_(player), clock_(clock), random_(random), files_(files) {}

    void play_tada_sound() { play("tada.wav"); }
    void play_good_sound() { play("good.wav"); }
    void play_excellent_sound() { play("excellent.wav"); }
    void play_yes_sound() { play("yes2.wav"); }
    void play_great_job_sound() { play("greatjob.wav"); }
    void play_error_sound() { play("M_Error.wav"); }
    void play_applause_sound() { play("5applaus.wav"); }
    void play_musica_sound() { play("Musica.wav"); }
    void beep() { player_.beep(); }

    // One of the five praise effects, drawn at random.
    void play_praise_sound();

private:
    void play(const char* file) { player_.play(files_.data(file)); }

    SoundPlayer& player_;
    Clock& clock_;
    Random& random_;
    const FileLocations& files_;
};

}  // namespace skylore
