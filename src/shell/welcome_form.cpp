/*
 * Starts a level over all subjects by setting the shared state, then handing it to move_to_level.
 */
#include "shell/welcome_form.h"

#include "shell/screen_flow.h"

namespace skylore {

void WelcomeForm::start(int level) {
    state_.current_level = level;
    state_.current_subject = 0;
    move_to_level(level, state_, services_.navigator);
}

}  // namespace skylore
