/*
 * Builds the playable store on a level that is already loaded, and takes it down again. Initialize
 * creates the hub, publishes it in the context, applies the settings and then adds the level
 * modules, the player, the HUD and the item controllers; later steps read what earlier ones left
 * in the hub or the context. Touches on the items come back through handlers that change the hub
 * or the level view, and pause and quit write the save. Dispose releases the hub last, because the
 * other steps still reach their objects through it.
 */
#include "foundation/startup/game_play_state.h"

#include <optional>
#include <utility>

#include "characters/customer/customer_module.h"
#include "characters/employee/employee_module.h"
#include "characters/player/first_person_controller.h"
#include "characters/player/player_controller.h"
#include "characters/player/states/player_find_item_state.h"
#include "engine/core/screen.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/storage/settings.h"
#include "foundation/config/ads_config.h"
#include "foundation/config/game_config.h"
#include "foundation/config/player_config.h"
#include "foundation/core/module.h"
#include "foundation/core/sound/sound_manager.h"
#include "foundation/core/timer.h"
#include "foundation/domain/game_model.h"
#include "hud/base/game_view.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/settings/settings_hud_mediator.h"
#include "hud/settings/settings_record.h"
#include "menus/shop/shop_container_mediator.h"
#include "progression/offers/offer_ads_module.h"
#include "progression/offers/reward_free_module.h"
#include "progression/quest/quest_system.h"
#include "progression/quest/quest_tracking.h"
#include "progression/stats/store_stat_data.h"
#include "progression/styles/decor_tex_module.h"
#include "progression/tutorial/tut_system_module.h"
#include "services/analytics/analytics_manager.h"
#include "services/loading/loading_screen_container.h"
#include "world/checkout/checkout_controller.h"
#include "world/checkout/checkout_view.h"
#include "world/deliver/deliver_module.h"
#include "world/entity/item_controller.h"
#include "world/expand/expand_store_module.h"
#include "world/hub/game_manager.h"
#include "world/level/level_view.h"
#include "world/machine/checkout_machine_controller.h"
#include "world/pool/go_pool_module.h"
#include "world/sign/open_close_sign_module.h"

namespace Game::States {

namespace {

using Config::SettingDataCache;

}  // namespace

void GamePlayState::InjectFields(Injection::Injector& inject) {
    // The level view is among these, so it must be registered in the context before this state is
    // entered.
    inject(_injector, _context, _gameView, _hudManager, _config, _levelView, _timer, _adsConfig, _settingConfig);
}

void GamePlayState::Initialize() {
    _gameManager = std::make_shared<Managers::GameManager>(*_config);
    _gameManager->LoadConfigAd(*_adsConfig);
    // The totals object is registered and has its own fields injected before Init, so Init can
    // already use them.
    auto stats = _gameManager->StoreStatData;
    _context->Install(stats);
    _injector->Inject(*stats);
    stats->Init();
    if (auto* loading = Services::LoadingScreenContainer::Instance()) loading->LoadGameModel(_gameManager->Model);
    if (auto* quests = Quest::QuestTracking::Instance()) quests->LoadGameModel(_gameManager->Model);
    _gameManager->Model->TutorialStepFinished.Connect(
        [](std::string_view step) { Analytics::AnalyticsManager::EventTutFinish(std::string(step)); });
    // Before the level modules: the pools hand the quest system its box configurations when they start.
    if (auto* quests = Quest::QuestSystem::Instance()) quests->LoadGameModel(*_gameManager);
    // Registered before the modules and controllers are made: they are injected from this context
    // or created with it, and may ask for the hub.
    _context->Install(_gameManager);
    InitSettings();
    // Dispose binds the same object and method again to remove these three, so a handler added
    // here needs its matching removal there.
    _timer->AddApplicationPause(engine::Delegate<bool>::Bind(this, &GamePlayState::OnApplication_Pause));
    _timer->AddApplicationFocus(engine::Delegate<bool>::Bind(this, &GamePlayState::OnApplication_Focus));
    _timer->AddApplicationQuit(engine::Delegate<>::Bind(this, &GamePlayState::OnApplication_Quit));
    InitLevelModules();
    if (auto* playerView = _levelView->PlayerView())
        _gameManager->Player = Level::Player::PlayerController::Create(*playerView, *_context);
    // Shown only after the modules have started: a module's Initialize runs before this HUD
    // mediator exists.
    _gamePlayHudMediator = _hudManager->ShowAdditional<UI::Hud::GamePlayHudMediator>();
    UI::Hud::GamePlayHudView& hud = _gamePlayHudMediator->View();
    hud.SetMessage({});
    hud.SetHintMessage({});
    // The subscription names the view by plain address, so Dispose removes it before the mediator
    // is hidden and released.
    _gameManager->MESSAGE_LOOK.Add(&hud, &UI::Hud::GamePlayHudView::SetMessage);
    // The callback holds the mediator weakly: a shared pointer would keep the HUD alive for as
    // long as the model keeps the handler. When the mediator or its view has gone, the message is
    // dropped.
    std::weak_ptr<UI::Hud::GamePlayHudMediator> shown = _gamePlayHudMediator;
    _gameManager->Model->SaveFailed.Connect(_gamePlayHudMediator, [shown] {
        if (auto mediator = shown.lock())
            if (auto* view = mediator->ViewOrNone()) view->SetNotification(kSaveFailedMessage);
    });
    InitItemViews();
    // The idle state is entered once the HUD and the item controllers are in place.
    if (_gameManager->Player) _gameManager->Player->SwitchToState<Level::Player::PlayerIdleState>();
    if (auto* sound = Core::SoundManager::Instance()) {
        sound->DoActionSound(Core::SoundSignalData(Core::SoundActionType::PLAY, Core::SoundType::SOUND_MUSIC,
                                                   Core::SoundFXID::NONE, Core::SoundMusicID::BGM_MainPlay, 1));
    }
}

// Gets the player's record, or makes the first run's, and then applies it to the camera, graphics,
// resolution and volume. In a world without a settings store nothing is read or applied.
void GamePlayState::InitSettings() {
    using UI::Hud::SettingsHudMediator;
    engine::World& world = engine::Engine::Current()->GetWorld();
    engine::Settings* settings = world.GetSystem<engine::Settings>();
    if (!settings) return;
    const Config::SettingData& config = _settingConfig->GetSettingData();
    const engine::Screen* screen = world.GetSystem<engine::Screen>();
    // The size goes both into reading a record and into building the defaults; with no screen
    // system it is 0 by 0.
    const engine::IVec2 size = screen ? screen->size : engine::IVec2(0);
    // Three cases follow. Without the key this stays empty and defaults are stored; with readable
    // text the record is used and nothing is written; with unreadable text it is empty again, a
    // warning is logged and the defaults overwrite the text.
    std::optional<SettingDataCache> record;
    if (settings->HasKey(kSettingKey)) {
        record = UI::Hud::ReadSettingData(settings->GetString(kSettingKey), config, size);
        // A record that cannot be read is replaced by the first run's, which the player can change again.
        if (!record)
            engine::Engine::Current()->GetLog().Warning("[Setting Manager]: stored settings unreadable; defaults used");
    }
    if (!record) {
        // Asked before SetString, which creates the key. Asked afterwards, it would be true on a
        // first run as well, and that run would save at once too.
        const bool damaged = settings->HasKey(kSettingKey);
        record = UI::Hud::DefaultSettingData(config, size);
        settings->SetString(kSettingKey, UI::Hud::WriteSettingData(*record));
        if (damaged) settings->Save();  // the unreadable text goes at once; a first run's record waits for a save
    }
    if (auto* controller = _levelView->FirstPersonController()) {
        // One stored value feeds both rotation speeds, so a difference between them set up in the
        // level does not survive this call.
        controller->RotationSpeed = float(record->CameraValueCurrent);
        controller->RotationSpeedY = float(record->CameraValueCurrent);
    }
    // These are static calls, so the record takes effect without a settings window having been
    // opened.
    SettingsHudMediator::SettingQuanlity(record->GraphicTypesCurrent);
    SettingsHudMediator::SettingResolution(record->ResolutionTypeCurrent, *record);
    SettingsHudMediator::SettingVolume(record->VolumeValueCurrent, *_settingConfig);
}

template <class TModule, class TView>
void GamePlayState::AddModule(engine::Component& component) {
    auto module = std::make_shared<TModule>(component.GetNode().GetComponent<TView>());
    _levelModules.push_back(module);
    _injector->Inject(*module);
    // Registration comes before Initialize, so whatever the module sets off while starting can
    // already find it in the context.
    _context->InstallByType<TModule>(module);
    module->Initialize();
}

void GamePlayState::InitLevelModules() {
    // The ten level modules, in their fixed order: later ones may read earlier ones.
    AddModule<Level::Modules::GOPoolModule, Level::Modules::GOPoolModuleView>(*_levelView);
    // For example, CustomerModule can be injected with the pool module above it but not with
    // DeliverModule, which is registered only after this one has started. Moving a line changes
    // what its module can find.
    AddModule<Level::Modules::CustomerModule, Level::Modules::CustomerModuleView>(*_levelView);
    AddModule<Level::Modules::DeliverModule, Level::Modules::DeliverModuleView>(*_levelView);
    AddModule<Level::Modules::ExpandStoreModule, Level::Modules::ExpandStoreModuleView>(*_levelView);
    AddModule<Level::Modules::TutSystemModule, Level::Modules::TutSystemModuleView>(*_levelView);
    AddModule<Level::Modules::RewardFreeModule, Level::Modules::RewardFreeModuleView>(*_levelView);
    AddModule<Level::Modules::OfferAdsModule, Level::Modules::OfferAdsModuleView>(*_levelView);
    AddModule<Level::Modules::EmployeeModule, Level::Modules::EmployeeModuleView>(*_levelView);
    AddModule<Level::Modules::DecorTexModule, Level::Modules::DecorTexModuleView>(*_levelView);
    AddModule<Level::Modules::OpenCloseSignModule, Level::Modules::OpenCloseSignView>(*_levelView);
}

// Each fixed item is optional: where the level has no view for it, no controller is made and the
// others are still set up.
void GamePlayState::InitItemViews() {
    using Level::Entity::EntityType;
    using Level::Entity::ItemController;
    if (auto* laptop = _levelView->LaptopItemView()) {
        _gameManager->LaptopItem = ItemController::Create(*laptop, EntityType::Computer);
        _injector->Inject(*_gameManager->LaptopItem);
        _gameManager->LaptopItem->PLAYER_TOUCHED_ITEM.Add(this, &GamePlayState::OnPlayerTouchedLaptop);
    }
    if (auto* trash = _levelView->TrashCanItemView()) {
        // The trash can gets a controller in the hub, but this state subscribes to no touch on it.
        _gameManager->TrashCanItem = ItemController::Create(*trash, EntityType::TrashCan);
        _injector->Inject(*_gameManager->TrashCanItem);
    }
    if (auto* sign = _levelView->SignOpenCloseView()) {
        auto item = ItemController::Create(*sign, EntityType::OpenCloseDoor);
        _gameManager->SignOpenCloseItem = item;
        _injector->Inject(*item);
        item->PLAYER_TOUCHED_ITEM.Add(this, &GamePlayState::OnPlayerTouchedSignOpenClose);
        // Passes the model's own value through the setter once the controller is in the hub, so
        // the sign starts out in step with the loaded game.
        _gameManager->SetSignOpenClose(_gameManager->Model->IsOpenStore());
    }
    if (auto* desk = _levelView->CheckoutView()) {
        auto controller = Level::Entity::EntityController::Create<Level::Entity::CheckoutController>(
            *desk, desk->entityType, *_context);
        _injector->Inject(*controller);
        _gameManager->CheckoutController = controller;
        // Added, not assigned, so slots already counted are kept: a count of 1 and a desk with 2
        // slots give 3.
        _gameManager->CheckoutslotCount += controller->GetCheckoutslotCount();
    }
    if (auto* lightSwitch = _levelView->LightSwitchView()) {
        _lightSwitch = ItemController::Create(*lightSwitch, EntityType::LightSwitch);
        _injector->Inject(*_lightSwitch);
        _lightSwitch->PLAYER_TOUCHED_ITEM.Add(this, &GamePlayState::OnPlayerTouchedLightSwitch);
    }
    if (auto* machine = _levelView->CheckoutMachineView()) {
        // A reference to the pointer inside the game data, not a copy of it. A model made here for
        // a game that has none therefore becomes part of that data, and the controller is given
        // the same object.
        auto& saved = _gameManager->Model->GameData().CheckoutMachineModel;
        if (!saved) saved = std::make_shared<Domain::CheckoutMachineModel>();
        auto controller = Level::Entity::EntityController::Create<Level::Entity::CheckoutMachineController>(
            EntityType::CheckoutMachine, saved, *machine, *_context);
        _injector->Inject(*controller);
        _gameManager->CheckoutMachineController = controller;
    }
}

void GamePlayState::OnPlayerTouchedSignOpenClose(Level::Entity::ItemController&) {
    // Once the day has ended a tap does nothing at all: no change, no event, no tutorial step.
    if (_gameManager->IsDayEnded) return;
    _gameManager->SetSignOpenClose(!_gameManager->Model->IsOpenStore());
    // The model is read again after the change, so the event names the state the store ended up
    // in: a closed store that has just opened reports "Open".
    Analytics::AnalyticsManager::EventTapSign(_gameManager->Model->IsOpenStore() ? "Open" : "Close");
    if (auto* tutorial = Level::Modules::TutSystemModule::Instance(); tutorial && tutorial->IsTutorial)
        tutorial->FinishTutIfOpen(9, true);
    _gameManager->UpdateOpenCloseIconButton();
}

void GamePlayState::OnPlayerTouchedLaptop(Level::Entity::ItemController&) {
    // With the shop already showing, a touch opens nothing more but can still finish the tutorial
    // step below.
    if (!_hudManager->IsHUDShowing<UI::Shop::ShopContainerMediator>())
        UI::Shop::ShopContainerMediator::OpenWithCart(*_hudManager);
    auto* tut = Level::Modules::TutSystemModule::Instance();
    // The last test keeps later touches of the laptop from finishing step 1 again.
    if (tut && tut->IsTutorial && !tut->IsFinishTut(1)) tut->FinishTutIfOpen(1, true);
}

void GamePlayState::OnPlayerTouchedLightSwitch(Level::Entity::ItemController&) {
    // The flag is flipped first and then read back for the lamps: if it was on, false is stored
    // and false is passed to SetStoreLightOnOff.
    _levelView->SetIsLightOn(!_levelView->IsLightOn());
    _levelView->SetStoreLightOnOff(_levelView->IsLightOn());
}

// Paused, the game may be ended without a word: the save is on disk before this returns, as it is at quit.
void GamePlayState::OnApplication_Pause(bool pauseStatus) {
    // The event comes for pausing and for resuming; only pausing saves.
    if (!pauseStatus) return;
    // The order matters: flushing first would settle only earlier saves and leave this one
    // pending.
    _gameManager->Model->SaveGameData();
    _gameManager->Model->FlushSaves();
}

void GamePlayState::OnApplication_Quit() {
    _gameManager->Model->SaveGameData();
    _gameManager->Model->FlushSaves();
}

void GamePlayState::DisposeLevelModules() {
    // Modules go in the order they were added, not in reverse, so a module's Dispose must not
    // count on an earlier one still working: CustomerModule is disposed after the pool module. The
    // list is cleared only after the whole pass.
    for (auto& module : _levelModules) module->Dispose();
    _levelModules.clear();
}

void GamePlayState::Dispose() {
    // The camera component is switched off first, so it does not act on a level that is half taken
    // down.
    if (engine::Component* follow = _gameView->CameraController.Get()) follow->SetEnabled(false);
    DisposeLevelModules();
    if (_gamePlayHudMediator) {
        // The view can be gone while the mediator is still held; then there is no address to
        // unsubscribe, but the mediator is hidden and released all the same.
        if (auto* hud = _gamePlayHudMediator->ViewOrNone())
            _gameManager->MESSAGE_LOOK.Remove(hud, &UI::Hud::GamePlayHudView::SetMessage);
        _hudManager->HideAdditional<UI::Hud::GamePlayHudMediator>();
        _gamePlayHudMediator.reset();
    }
    _timer->RemoveApplicationPause(engine::Delegate<bool>::Bind(this, &GamePlayState::OnApplication_Pause));
    _timer->RemoveApplicationFocus(engine::Delegate<bool>::Bind(this, &GamePlayState::OnApplication_Focus));
    _timer->RemoveApplicationQuit(engine::Delegate<>::Bind(this, &GamePlayState::OnApplication_Quit));
    for (auto* item :
         {&_gameManager->LaptopItem, &_gameManager->TrashCanItem, &_gameManager->SignOpenCloseItem, &_lightSwitch})
        if (*item) (*item)->Dispose();
    // This pointer is the state's own; the other three items belong to the hub.
    _lightSwitch.reset();
    if (_gameManager && _gameManager->CheckoutController) _gameManager->CheckoutController->Dispose();
    if (_gameManager && _gameManager->CheckoutMachineController) _gameManager->CheckoutMachineController->Dispose();
    // The player's container holds the hub: letting go of the player breaks that loop.
    if (_gameManager && _gameManager->Player) std::exchange(_gameManager->Player, nullptr)->Dispose();
    if (_gameManager) _gameManager->Dispose();
    // Uninstall identifies the hub by this pointer, so the reset has to come after it.
    if (_gameManager) _context->Uninstall(_gameManager);
    _gameManager.reset();
}

}  // namespace Game::States
