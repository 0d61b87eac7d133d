// The percent roll, and what the employee module tells the shop's hiring rows about the hiring boards. Kept per
// run: a second game in the same process starts with no listeners and no banner shown.
#pragma once

#include "foundation/core/one_listener.h"

namespace Game::Core {

class GameStattics {
public:
    // False below 0; otherwise whether `percentage` is at least a uniform draw from 0 to 99 (the engine's random
    // source). So 0 passes once in 100 draws, 50 passes 51 times and 99 or more always passes.
    static bool RandomPercentage(float percentage);

    // Raised with (board offered, an employee of that role is present) when the board is offered or hidden.
    static OneListener<bool, bool>& CashierIsShowingAdsBoard();
    static OneListener<bool, bool>& ReStockerIsShowingAdsBoard();
    // The last offered flag of each board (false at start), read by a hiring row when it loads.
    static bool& CashierBannerIsShowing();
    static bool& ReStockerBannerIsShowing();
};

}  // namespace Game::Core
