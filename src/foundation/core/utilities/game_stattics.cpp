/*
 * Keeps the two hiring boards' listeners and banner flags in one per-run record and hands them out
 * as references, so callers change them directly and nothing here keeps a flag in step with its
 * listener.
 */
#include "foundation/core/utilities/game_stattics.h"

#include <stdexcept>

#include "engine/loop/engine.h"
#include "foundation/core/per_run.h"

namespace Game::Core {

namespace {
struct Boards {
    OneListener<bool, bool> cashierShowing, restockerShowing;
    bool cashierBanner = false, restockerBanner = false;
};
Boards& State() { return PerRun<Boards>(); }
}  // namespace

bool GameStattics::RandomPercentage(float percentage) {
    // A negative chance is answered before the engine is looked up, so it neither needs a running
    // game nor uses up a draw.
    if (percentage < 0) return false;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) throw std::logic_error("no game is running");
    int draw = engine->GetRandom().Range(0, 100);
    return percentage >= float(draw);
}

OneListener<bool, bool>& GameStattics::CashierIsShowingAdsBoard() { return State().cashierShowing; }
OneListener<bool, bool>& GameStattics::ReStockerIsShowingAdsBoard() { return State().restockerShowing; }
bool& GameStattics::CashierBannerIsShowing() { return State().cashierBanner; }
bool& GameStattics::ReStockerBannerIsShowing() { return State().restockerBanner; }

}  // namespace Game::Core
