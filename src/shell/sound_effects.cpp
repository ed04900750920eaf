/*
 * Plays named wave files through the player; the praise draw reseeds the generator from the clock
 * each time, then picks one of five effects.
 */
#include "shell/sound_effects.h"

namespace skylore {

void SoundEffects::play_praise_sound() {
    random_.seed(clock_.seconds_since_midnight());
    switch (draw(random_, 5)) {
        case 1: play_tada_sound(); break;
        case 2: play_good_sound(); break;
        case 3: play_excellent_sound(); break;
        case 4: play_yes_sound(); break;
        default: play_great_job_sound(); break;
    }
}

}  // namespace skylore
