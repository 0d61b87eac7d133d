// The tutorial's gates as the shop window asks them. Without a tutorial module in the level every base step counts
// as finished exactly when the saved game has finished them all.
#pragma once

#include "foundation/domain/game_model.h"
#include "progression/tutorial/tut_system_module.h"

namespace Game::UI::Shop {

inline Level::Modules::TutSystemModule* Tut() { return Level::Modules::TutSystemModule::Instance(); }

inline bool IsFinishTut(const Domain::GameModel& model, int step) {
    auto* tut = Tut();
    return tut ? tut->IsFinishTut(step) : model.IsFinishAllTutorialBase();
}

inline bool IsFinishedAllTut(const Domain::GameModel& model) {
    auto* tut = Tut();
    return tut ? tut->IsFinishedAllTut() : model.IsFinishAllTutorialBase();
}

// The tutorial runs and base step `step` is not finished yet.
inline bool IsTutorialBefore(int step) {
    auto* tut = Tut();
    return tut && tut->IsTutorial && !tut->IsFinishTut(step);
}

}  // namespace Game::UI::Shop
