/*
 * Builds the game's logic objects and the services they share, then registers each screen with the
 * host. Only the splash's view is built at once; every other view comes from a factory the host
 * calls on first opening or on `prepare`. When the test variable is set, timers poll the two
 * boards and write each new deal to stderr. `start` opens the splash, builds two more windows
 * after it, and returns what the startup logic decides.
 */
#include "shell/view/skylore_app.h"

#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "board/view/board_view.h"
#include "study/view/solarez_study_view.h"
#include "shell/view/help_view.h"
#include "iqtest/view/solar_iq_view.h"
#include "scores/view/show_scores_view.h"
#include "shell/view/name_view.h"
#include "shell/view/startup_view.h"
#include "shell/view/welcome_view.h"

namespace skylore {

SkyloreApp::SkyloreApp(FileLocations files)
    : services_{clock_, random_, sound_player_, printer_, messages_, display_, host_, background_},
      sounds_(sound_player_, clock_, random_, state.files),
      startup_(state, content, services_),
      name_form_(state, services_, sounds_),
      welcome_(state, services_),
      goodbye_(state, services_),
      solarez_(state, content, services_, sounds_),
      solartz_(state, content, services_, sounds_),
      study_(state, content, services_, sounds_),
      help_(state, services_, sounds_),
      iq_(state, content, services_, sounds_),
      scores_(state, services_, sounds_) {
    // The files move into `state` before any view is built, since every view and factory below is
    // handed `state.files`.
    state.files = std::move(files);
    startup_view_ = std::make_unique<StartupView>(startup_, state.files);
    host_.add(ScreenId::startup, startup_, *startup_view_);
    // The other windows are built when they first open, so the splash shows
    // without waiting for screens the player may never see.
    const FileLocations& f = state.files;
    // The factories hold `f` by reference, so views built later get `state.files` itself, which
    // lives as long as the app.
    host_.add(ScreenId::sign_in, name_form_, [this, &f] { return std::make_unique<NameView>(name_form_, f); });
    host_.add(ScreenId::welcome, welcome_, [this, &f] { return std::make_unique<WelcomeView>(welcome_, f); });
    host_.add(ScreenId::goodbye, goodbye_, [this, &f] { return std::make_unique<GoodByeView>(goodbye_, f); });
    host_.add(ScreenId::about, about_, [this, &f] { return std::make_unique<AboutView>(about_, f); });
    host_.add(ScreenId::board3, solarez_, [this, &f] { return std::make_unique<BoardView>(solarez_, f); });
    host_.add(ScreenId::board6, solartz_, [this, &f] { return std::make_unique<BoardView>(solartz_, f); });
    host_.add(ScreenId::study, study_, [this, &f] { return std::make_unique<SolarezStudyView>(study_, f); });
    host_.add(ScreenId::help, help_, [this, &f] { return std::make_unique<HelpView>(help_, f); });
    host_.add(ScreenId::iq_test, iq_, [this, &f] { return std::make_unique<SolarIqView>(iq_, f); });
    host_.add(ScreenId::score_summary, scores_, [this, &f] { return std::make_unique<ShowScoresView>(scores_, f); });

    // The end-to-end tests play the boards without seeing them: when asked,
    // every new deal goes to stderr as the card indices of each pair and of
    // the right zany card. Nothing else changes.
    if (std::getenv("SKYLORE_TEST_REPORT")) {
        for (auto [board, id] : {std::pair<MatchingBoard*, ScreenId>{&solarez_, ScreenId::board3},
                                 {&solartz_, ScreenId::board6}}) {
            // Parented to the splash's view, each timer is deleted with it.
            auto* poll = new QTimer(startup_view_.get());
            // `last` keeps the previous deal, so a deal is printed once however many polls see it.
            QObject::connect(poll, &QTimer::timeout, [this, board, id, last = std::string()]() mutable {
                const QWidget* view = host_.view(id);
                // A deal is reported only while its board shows, before any pair is matched and
                // after a round has begun. Otherwise `last` is cleared so the next round prints
                // even if its deal repeats.
                if (!view || !view->isVisible() || board->pairs_done != 0 || state.rounds_played == 0) {
                    last.clear();
                    return;
                }
                std::string deal = "skylore-test: round " + std::to_string(state.rounds_played) + " pairs";
                std::string objects;
                int zany = 0;
                for (std::size_t k = 1; k <= std::size_t(board->rules().pairs); ++k) {
                    // Pairs count from 1 and the printed card indices from 0: cards 4 and 9 print
                    // as "3-8".
                    deal += " " + std::to_string(board->pair_card_a[k] - 1) + "-" +
                            std::to_string(board->pair_card_b[k] - 1);
                    objects += " " + std::to_string(board->pair_object[k]);
                    // With `zany_first_card` 7, a zany object in pair 2 makes card 8 the zany one.
                    if (board->pair_object[k] == board->zany_object) zany = board->rules().zany_first_card + int(k) - 1;
                }
                deal += " zany " + std::to_string(zany);
                // The objects are compared but not printed, so a new deal with the same card
                // positions but other objects still prints.
                if (deal + objects != last) std::cerr << deal << std::endl;
                last = deal + objects;
            });
            poll->start(50);
        }
    }
}

SkyloreApp::~SkyloreApp() = default;

bool SkyloreApp::start() {
    host_.open(ScreenId::startup);
    // Built while the splash shows: the sign-in screen, which follows it, and
    // the score summary, which would otherwise be built as a game ends.
    after_first_window([this] {
        host_.prepare(ScreenId::sign_in);
        host_.prepare(ScreenId::score_summary);
    });
    // What the splash's logic decided: whether the run goes on.
    return startup_.carrying_on();
}

}  // namespace skylore
