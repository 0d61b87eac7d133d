/*
 * Loads the configurations, installs them and switches state in one straight run, with each step
 * relying on the one before.
 */
#include "foundation/startup/game_initialize_state.h"

#include <tuple>

#include "foundation/config/all_configs.h"
#include "foundation/startup/game_load_level_state.h"

namespace Game::States {

void GameInitializeState::Initialize() {
    using namespace Config;
    // All twenty are read before any is registered: a broken one stops the start with nothing half-installed.
    auto assets = std::make_tuple(
        GameConfig::Load(), SettingConfig::Load(), TutorialConfig::Load(), ProductConfig::Load(),
        FurnitureConfig::Load(), LicenseConfig::Load(), GrowthConfig::Load(), BankConfig::Load(),
        CashReceivedConfig::Load(), DeliverConfig::Load(), ExperienceConfig::Load(), EnegyConfig::Load(),
        AdsConfig::Load(), TutSystemConfig::Load(), DecorationItemConfig::Load(), GachaDecorationConfig::Load(),
        RatingConfig::Load(), DecorTexMoskConfig::Load(), HiringConfig::Load(), DailyReportConfig::Load());
    // The comma fold installs the assets from left to right, in the order they stand in the tuple.
    std::apply([this](auto&... asset) { (_context->Install(asset), ...); }, assets);
    _context->ApplyInstall();
    // Comes last, so the next state starts with the configurations already registered and applied.
    _gameStateManager->SwitchToState(std::make_shared<GameLoadLevelState>());
}

}  // namespace Game::States
