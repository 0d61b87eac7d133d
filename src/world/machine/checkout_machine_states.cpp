/*
 * Decides when a rewarded ad may activate the machine, and what its monitor says in each state.
 * The idle state checks the cool-down, the unlock and the ad's readiness every second; a tap then
 * shows the ad, and the reward refills the count and switches to waiting. The waiting state holds
 * the reservation flag and falls back to idle if the store level is too low. Handlers added while
 * a state runs are removed in its Dispose, so a state must be disposed before it is dropped.
 */
#include "world/machine/checkout_machine_states.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/config/remote_config_service.h"
#include "foundation/config/remote_defaults.h"
#include "foundation/core/per_run.h"
#include "foundation/core/timer.h"
#include "foundation/core/unlock_system.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/quest_keys.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/gameplay/game_play_hud_view.h"
#include "progression/quest/quest_tracking.h"
#include "services/analytics/analytics_manager.h"
#include "services/mediation/mediation_manager.h"
#include "world/entity/item_controller.h"
#include "world/hub/game_manager.h"
#include "world/machine/checkout_machine_controller.h"
#include "world/machine/checkout_machine_view.h"

namespace Game::Level::Entity {

namespace {

using Analytics::AnalyticsManager;

Config::RemoteConfigService* Remote() { return Config::RemoteConfigService::InstanceOrNone(); }

int StoreLevel(const Managers::GameManager& hub) { return hub.Model->GameData().Level; }

// The lock is the opposite of the other two flags. CheckToCanWatchAds later changes only outline
// and reach, so an idle machine stays unlocked even while it can't be activated.
void SetItem(ItemController& item, bool open) {
    ItemModel& model = item.Model();
    model.IsOutline = open;
    model.IsLocked = !open;
    model.IsPickable = open;
    model.SetChanged();
}

}  // namespace

// Asked afresh on each check, so a remote level replaces the shipped one as soon as it arrives.
// The shipped one is loaded once and kept.
int MachineLevelRequired() {
    if (auto* remote = Remote())
        if (auto machine = remote->RemoteCheckoutMachineConfig()) return machine->LevelRequired;
    // Before the settings arrive, the level of the shipped defaults.
    static const int kShipped = Config::RMechineConfig::Load()->StoreLevelRequireds;
    return kShipped;
}

// Serves both as the count a reward gives and as the total on the waiting monitor, so the two
// agree while the settings stay the same.
int MachineProcessCount() {
    if (auto* remote = Remote())
        if (auto inGame = remote->RemoteInGameConfig()) return inGame->CheckoutMachineProcessCount;
    return Config::InGameFields().CheckoutMachineProcessCount;
}

void CheckoutMachineState::InjectFields(Injection::Injector& inject) { inject(_checkoutMachineController); }

// ---- idle

void CheckoutMachineIdleState::InjectFields(Injection::Injector& inject) {
    CheckoutMachineState::InjectFields(inject);
    inject(_gameManager, _timer);
    // Optional: without a HUD manager the machine works the same but gives no unlock notice.
    if (inject.Bound().Has<UI::Hud::HudManager>()) inject(_hudManager);
}

void CheckoutMachineIdleState::Initialize() {
    ItemController& item = *_checkoutMachineController->ItemController();
    // Opens the item first; the check at the end then takes outline and reach back at once if the
    // machine isn't available, without waiting for the first tick.
    SetItem(item, true);
    item.PLAYER_TOUCHED_ITEM.Add(this, &CheckoutMachineIdleState::OnTouched);
    _timer->ONE_SECOND_TICK.Add(engine::Delegate<>::Bind(this, &CheckoutMachineIdleState::OnOneSecond));
    _subscribed = true;
    CheckToCanWatchAds();
}

void CheckoutMachineIdleState::Dispose() {
    // Makes a second call, or one without Initialize before it, do nothing. The machine and the
    // timer are looked up separately below, as either may already be gone.
    if (!_subscribed) return;
    _subscribed = false;
    if (CheckoutMachineController* machine = _checkoutMachineController.Get()) {
        ItemController& item = *machine->ItemController();
        SetItem(item, false);
        item.PLAYER_TOUCHED_ITEM.Remove(this, &CheckoutMachineIdleState::OnTouched);
        machine->CanShowOutLine = false;
    }
    if (Core::Timer* timer = _timer.Get())
        timer->ONE_SECOND_TICK.Remove(engine::Delegate<>::Bind(this, &CheckoutMachineIdleState::OnOneSecond));
}

// Counts the cool-down in whole ticks. With a cool-down of 3 the third tick ends it, and the check
// below can offer the ad in that same tick.
void CheckoutMachineIdleState::OnOneSecond() {
    if (_isCooldown) {
        _currentCooldownTime += 1;
        if (_currentCooldownTime >= _cooldownTime) {
            _isCooldown = false;
            _currentCooldownTime = 0;
        }
    }
    CheckToCanWatchAds();
}

// Works out afresh whether the ad can be offered, then brings the outline, reach and monitor in
// line with the answer.
void CheckoutMachineIdleState::CheckToCanWatchAds() {
    CheckoutMachineController& machine = *_checkoutMachineController;
    Domain::GameModel& game = *_gameManager->Model;
    const int required = MachineLevelRequired();
    const bool levelReached = Core::UnlockSystem::IsRequiredStoreLevel(required, StoreLevel(*_gameManager));
    bool available = !_isCooldown;
    // The level holds the ad back only until the unlock is in the save. After that this block is
    // skipped, and the level affects nothing here but the monitor text.
    if (!game.GameData().UnLockMechineCheckOut) {
        if (levelReached) {
            game.UnLockMechineCheckOutFunc();
            AnalyticsManager::EventUnLockMachine();
        } else {
            available = false;
        }
    }
    // The ad service is asked only while a game runs; otherwise the cool-down and the unlock
    // decide alone.
    if (Core::IsRunning() && !Mediation::MediationManager::Instance().IsRewardedReady()) available = false;
    _canWatchAds = available;
    machine.CanShowOutLine = available;
    ItemController& item = *machine.ItemController();
    ItemModel& model = item.Model();
    // This runs every second, so the view is notified only when something differs.
    if (model.IsOutline != available || model.IsPickable != available) {
        model.IsOutline = available;
        model.IsPickable = available;
        model.SetChanged();
    }
    CheckoutMachineView* view = machine.View();
    if (available) {
        UI::Hud::HudManager* hud = _hudManager.Get();
        // The notice is given once per idle state. While another HUD is showing the flag stays
        // unset, so a later tick tries again.
        if (!_isShowNotificationUnlock && hud && hud->IsHUDShowing<UI::Hud::GamePlayHudMediator>()) {
            _isShowNotificationUnlock = true;
            if (auto gameplay = hud->GetHUD<UI::Hud::GamePlayHudMediator>())
                if (auto* gameplayView = gameplay->ViewOrNone()) gameplayView->SetNotification(kMachineUnlockedNotice);
        }
        if (view) view->SetMonitorText(kMachineActivateText);
        return;
    }
    // With the level reached, the maintenance text covers both a running cool-down and an ad that
    // isn't ready.
    if (view)
        view->SetMonitorText(levelReached ? std::string(kMachineMaintenanceText)
                                          : fmt::format(kMachineRequiresLevelText, required));
}

void CheckoutMachineIdleState::OnTouched(ItemController& item) {
    if (!_canWatchAds) return;
    ItemModel& model = item.Model();
    model.IsBeingLookedAt = false;
    model.SetChanged();
    AnalyticsManager::SetRewardCurrent(Analytics::ActionSeeAd::seft_checkout);
    auto& ads = Mediation::MediationManager::Instance();
    // `_canWatchAds` may be up to a second old, so readiness is asked again just before showing.
    if (!ads.IsRewardedReady()) return;
    // The callback holds the state weakly: an ad that ends after the state is gone gives no reward
    // and doesn't keep it alive.
    std::weak_ptr<Core::State> weak = weak_from_this();
    ads.ShowRewardedVideo(
        [weak] {
            if (auto self = std::static_pointer_cast<CheckoutMachineIdleState>(weak.lock())) self->GetRewardedAds();
        },
        [] {}, [] {});
}

void CheckoutMachineIdleState::GetRewardedAds() {
    if (!Remote()) return;
    CheckoutMachineController& machine = *_checkoutMachineController;
    // Only the idle machine takes a reward: a late one after another activation would reset the count.
    if (machine.CurrentState() != this) return;
    auto pin = shared_from_this();  // the switch below lets go of this state
    auto& saved = _gameManager->Model->GameData().CheckoutMachineModel;
    if (!saved) saved = machine.SharedModel();  // the save keeps the machine's own record
    // Sets the count rather than adding to it, and does so before the switch, because the waiting
    // state reads it on starting. With a process count of 10, the monitor gets 10 left of 10.
    machine.Model().RemainCheckoutCount = MachineProcessCount();
    machine.CheckRenainCheckoutCount();
    machine.SwitchToState(std::make_shared<CheckoutMachineWaitCustomerState>());
    if (auto* quests = Quest::QuestTracking::Instance()) {
        using Quest::KeyQuestTracking;
        using Quest::QuestStageData;
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Daily_ActiveMechineCheckOut, 1, QuestStageData::Daily);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_ActiveMechineCheckOut, 1,
                                            QuestStageData::Discovery);
        quests->SendCacheUpdateKeyQuestsTracking();
    }
}

// ---- waiting for a customer

void CheckoutMachineWaitCustomerState::InjectFields(Injection::Injector& inject) {
    CheckoutMachineState::InjectFields(inject);
    inject(_gameManager, _timer);
}

void CheckoutMachineWaitCustomerState::Initialize() {
    CheckoutMachineController& machine = *_checkoutMachineController;
    // The required level can change with the remote settings, so a saved count doesn't prove that
    // the store still meets it. The count is cleared before the switch, and the tint follows it
    // afterwards.
    if (!Core::UnlockSystem::IsRequiredStoreLevel(MachineLevelRequired(), StoreLevel(*_gameManager))) {
        machine.Model().RemainCheckoutCount = 0;
        auto pin = shared_from_this();
        machine.SwitchToState(std::make_shared<CheckoutMachineIdleState>());
        machine.CheckRenainCheckoutCount();
        return;
    }
    machine.CanShowOutLine = false;
    _isHasCustomer = false;
    ShowAvailable();
}

// Until the remote settings are fetched, shows only the checkouts left and listens to the timer;
// afterwards adds the total and stops listening. `_waitingForFetch` keeps it to one subscription
// however often this is called.
void CheckoutMachineWaitCustomerState::ShowAvailable() {
    CheckoutMachineController& machine = *_checkoutMachineController;
    CheckoutMachineView* view = machine.View();
    const int remain = machine.Model().RemainCheckoutCount;
    auto* remote = Remote();
    if (remote && remote->isFinishFetching) {
        if (view) view->SetMonitorText(fmt::format(kMachineAvailableOfText, remain, MachineProcessCount()));
        if (_waitingForFetch) {
            _waitingForFetch = false;
            _timer->TICK.Remove(engine::Delegate<>::Bind(this, &CheckoutMachineWaitCustomerState::OnTick));
        }
        return;
    }
    if (view) view->SetMonitorText(fmt::format(kMachineAvailableText, remain));
    if (!_waitingForFetch) {
        _waitingForFetch = true;
        _timer->TICK.Add(engine::Delegate<>::Bind(this, &CheckoutMachineWaitCustomerState::OnTick));
    }
}

void CheckoutMachineWaitCustomerState::OnTick() {
    auto* remote = Remote();
    // Waits for the fetch to finish, so the same text isn't set again on every tick.
    if (remote && remote->isFinishFetching) ShowAvailable();
}

// The tick is the only thing to undo, and only if the fetch hadn't finished; otherwise the timer
// would go on calling a state that has ended.
void CheckoutMachineWaitCustomerState::Dispose() {
    if (!_waitingForFetch) return;
    _waitingForFetch = false;
    if (Core::Timer* timer = _timer.Get())
        timer->TICK.Remove(engine::Delegate<>::Bind(this, &CheckoutMachineWaitCustomerState::OnTick));
}

// ---- processing

void CheckoutMachineProcessingState::Initialize() {
    // Nothing else is needed to turn customers away, as IsFreeForCustomer accepts only the waiting
    // state.
    if (CheckoutMachineView* view = _checkoutMachineController->View()) view->SetMonitorText(kMachineProcessingText);
}

}  // namespace Game::Level::Entity
