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
    : services_{clock_, random_, sound_player_, printer_, messages_, display_, host_},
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
    state.files = std::move(files);
    startup_view_ = std::make_unique<StartupView>(startup_, state.files);
    name_view_ = std::make_unique<NameView>(name_form_, state.files);
    welcome_view_ = std::make_unique<WelcomeView>(welcome_, state.files);
    goodbye_view_ = std::make_unique<GoodByeView>(goodbye_, state.files);
    about_view_ = std::make_unique<AboutView>(about_, state.files);
    solarez_view_ = std::make_unique<BoardView>(solarez_, state.files);
    solartz_view_ = std::make_unique<BoardView>(solartz_, state.files);
    study_view_ = std::make_unique<SolarezStudyView>(study_, state.files);
    help_view_ = std::make_unique<HelpView>(help_, state.files);
    iq_view_ = std::make_unique<SolarIqView>(iq_, state.files);
    scores_view_ = std::make_unique<ShowScoresView>(scores_, state.files);
    host_.add(ScreenId::startup, startup_, *startup_view_);
    host_.add(ScreenId::sign_in, name_form_, *name_view_);
    host_.add(ScreenId::welcome, welcome_, *welcome_view_);
    host_.add(ScreenId::goodbye, goodbye_, *goodbye_view_);
    host_.add(ScreenId::about, about_, *about_view_);
    host_.add(ScreenId::board3, solarez_, *solarez_view_);
    host_.add(ScreenId::board6, solartz_, *solartz_view_);
    host_.add(ScreenId::study, study_, *study_view_);
    host_.add(ScreenId::help, help_, *help_view_);
    host_.add(ScreenId::iq_test, iq_, *iq_view_);
    host_.add(ScreenId::score_summary, scores_, *scores_view_);

    // The end-to-end tests play the boards without seeing them: when asked,
    // every new deal goes to stderr as the card indices of each pair and of
    // the right zany card. Nothing else changes.
    if (std::getenv("SKYLORE_TEST_REPORT")) {
        for (auto [board, view] : {std::pair<MatchingBoard*, QWidget*>{&solarez_, solarez_view_.get()},
                                   {&solartz_, solartz_view_.get()}}) {
            auto* poll = new QTimer(view);
            QObject::connect(poll, &QTimer::timeout, [this, board, view, last = std::string()]() mutable {
                if (!view->isVisible() || board->pairs_done != 0 || state.rounds_played == 0) {
                    last.clear();
                    return;
                }
                std::string deal = "skylore-test: round " + std::to_string(state.rounds_played) + " pairs";
                std::string objects;
                int zany = 0;
                for (std::size_t k = 1; k <= std::size_t(board->rules().pairs); ++k) {
                    deal += " " + std::to_string(board->pair_card_a[k] - 1) + "-" +
                            std::to_string(board->pair_card_b[k] - 1);
                    objects += " " + std::to_string(board->pair_object[k]);
                    if (board->pair_object[k] == board->zany_object) zany = board->rules().zany_first_card + int(k) - 1;
                }
                deal += " zany " + std::to_string(zany);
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
    return startup_.carrying_on();
}

}  // namespace skylore
