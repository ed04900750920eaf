#pragma once
// The IQ test on the shipped content, with fake services: a fixed clock,
// scripted draws and recorders, and a score file in a folder of its own.
#include "board_harness.h"
#include "iqtest/solar_iq.h"

namespace skylore::fakes {

struct IqHarness {
    TempDir dir;
    FakeServices fakes;
    AppState state;
    SoundEffects sounds{fakes.sound, fakes.clock, fakes.random, state.files};
    SolarIq iq{state, shipped_content(), fakes.services, sounds};

    IqHarness() {
        state.files.data_dir = shipped_data();
        state.files.score_file = dir.file("skylore.txt");
        state.player_name = "Ada Lovelace";
        state.current_level = -1;
        fakes.navigator.current = &iq;
    }
};

}  // namespace skylore::fakes
