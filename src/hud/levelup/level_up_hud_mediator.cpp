/*
 * Fills the level-up window with one line per thing the new level unlocks, and on closing decides
 * whether a tutorial step ends or starts. The unlocks are worked out afresh at each show from the
 * remote, licence and growth configurations and the current level. Closing hides the window first
 * and touches the tutorial only afterwards.
 */
#include "hud/levelup/level_up_hud_mediator.h"

#include <fmt/format.h>

#include "foundation/config/game_config.h"
#include "foundation/config/growth_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "hud/checkout/checkout_hud_mediator.h"
#include "progression/tutorial/tut_system_module.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

namespace {

int GachaStoreLevel() {
    const auto* remote = Config::RemoteConfigService::InstanceOrNone();
    const auto gacha = remote ? remote->RemoteGachaConfig() : nullptr;
    // Without a remote gacha configuration the level is 1, so the gate in OnCloseBtnClick lets
    // level 1 and above through.
    return gacha ? gacha->StoreLevel : 1;
}

}  // namespace

void LevelUpHudMediator::InjectFields(Injection::Injector& inject) {
    inject(_gameManager, _hudManager, _gameConfig, _licenseConfig, _growthConfig);
}

std::vector<std::string> LevelUpHudMediator::UnlocksOfLevel(int level, const Config::LicenseConfig& licences,
                                                            const Config::GrowthConfig& sections) {
    // Levels are compared for equality, so a line appears at the exact level that unlocks it and
    // not at later ones. Without a remote configuration its lines are left out, while licences and
    // expansions are still listed.
    std::vector<std::string> lines;
    const auto* remote = Config::RemoteConfigService::InstanceOrNone();
    if (remote) {
        if (auto machine = remote->RemoteCheckoutMachineConfig(); machine && level == machine->LevelRequired)
            lines.emplace_back("Auto Checkout Unlocked");
        if (auto hiring = remote->RemoteHiringConfig()) {
            if (level == hiring->StoreLevelRequiredsCashier) lines.emplace_back("Cashier Unlocked");
            if (level == hiring->StoreLevelRequiredsRestocker) lines.emplace_back("Restocker Unlocked");
        }
        if (auto gacha = remote->RemoteGachaConfig(); gacha && level == gacha->StoreLevel)
            lines.emplace_back("Mystery Box Unlocked");
    }
    for (const auto& entry : licences.GetLicenseDataDict().Entries())
        if (entry.Value.RequiredStoreLevel == level) lines.push_back(entry.Value.Name + " Unlocked");
    for (const auto& section : sections.GetGrowthDatas())
        if (section.RequiredStoreLevel == level) lines.push_back("Expansion " + section.Name + " Unlocked");
    return lines;
}

void LevelUpHudMediator::Show() {
    // The click is bound once per mediator, so a repeated Show does not bind it again; the
    // contents are rebuilt each time.
    if (!_isInit) {
        if (ItemIPointBtn* close = View().BtnClose())
            close->RegisterOnClick(engine::Delegate<>::Bind(this, &LevelUpHudMediator::OnCloseBtnClick));
        _isInit = true;
    }
    Init();
    _gameManager->Model->CheckFirstShowLevelUp();
}

void LevelUpHudMediator::Hide() {
    if (LevelUpHudView* view = ViewOrNone())
        if (ItemIPointBtn* close = view->BtnClose())
            close->UnRegisterOnClick(engine::Delegate<>::Bind(this, &LevelUpHudMediator::OnCloseBtnClick));
}

void LevelUpHudMediator::Init() {
    LevelUpHudView& view = View();
    // Old rows go first, or a second show would add its lines below the earlier ones.
    view.ClearItems();
    view.SetBanner();
    const int level = _gameManager->Model->GameData().Level;
    if (engine::Label* title = view.TxtLevelUp()) title->SetText(fmt::format("Level {}", level));
    for (const std::string& line : UnlocksOfLevel(level, *_licenseConfig, *_growthConfig))
        if (ItemLevelUp* item = view.SpawnItem()) item->Setup(line);
}

void LevelUpHudMediator::OnCloseBtnClick() {
    // Kept: the hide drops this mediator.
    auto self = shared_from_this();
    // The services are bound to locals before the hide, so nothing after it reads this mediator's
    // fields.
    Managers::GameManager& hub = *_gameManager;
    HudManager& huds = *_hudManager;
    const Config::GameConfig& config = *_gameConfig;
    huds.HideAdditional<LevelUpHudMediator>();
    Domain::GameModel& model = *hub.Model;
    if (model.GameData().Level < GachaStoreLevel()) return;
    // One style that differs from its default is enough to show that a decoration is in use; the
    // step is then finished and no further one is started here.
    if (model.GetStyleSan() != config.StyleSanDefault || model.GetStyleTuong() != config.StyleTuongDefault ||
        model.GetStyleTran() != config.StyleTranDefault) {
        model.FinishTutExtra("23_ConfirmUseDecor");
        model.CheckTutExtraCompelete();
        return;
    }
    // Not over a step already running: starting it again would stack its pointers.
    auto* tutorial = Level::Modules::TutSystemModule::Instance();
    // Starts the next extra step only when step 14 is finished, no tutorial is running and the
    // checkout HUD is not present.
    if (tutorial && tutorial->IsFinishTut(14) && !tutorial->IsTutorial && !huds.GetHUD<CheckoutHudMediator>())
        tutorial->StartNextTutExtra();
}

}  // namespace Game::UI::Hud
