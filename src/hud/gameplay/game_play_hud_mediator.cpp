/*
 * Joins the gameplay HUD to the rest of the game. Show binds the view's buttons, the hub's events,
 * the delivery module and the timer to methods here, and Hide undoes those bindings, so an
 * addition to one needs its counterpart in the other. While shown, hub events change icons, hints
 * and countdowns. The per-frame tick checks the network and gathers frame times, and the
 * one-second tick opens and closes the sampling windows and runs the staff countdowns.
 */
#include "hud/gameplay/game_play_hud_mediator.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/selectable.h"
#include "foundation/config/economy_config.h"
#include "foundation/config/game_config.h"
#include "foundation/config/growth_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/player_config.h"
#include "foundation/config/product_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/core/timer.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/deliver_container.h"
#include "hud/quest/quest_container.h"
#include "menus/shop/shop_container_mediator.h"
#include "services/loading/loading_screen_container.h"
#include "world/deliver/deliver_module.h"
#include "world/hub/game_manager.h"
#include "world/level/level_view.h"

namespace Game::UI::Hud {

using Level::Entity::EntityType;

namespace {

// Counted in frames, so the real interval follows the frame rate: 2 seconds at 60 frames a second,
// 4 at 30.
constexpr int kNetworkCheckFrames = 120;
// Sampling alternates between a window of kSampleSeconds and a rest of this length.
constexpr int kSampleWaitSeconds = 30;
constexpr int kSampleSeconds = 10;

// Accepts a null node, and calls SetActive only when the state really changes.
void SetShown(engine::Node* node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}
// Looks at the node's own flag and not at its ancestors', so a countdown counts as shown even
// inside a hidden parent.
bool Shown(const engine::Weak<engine::Node>& node) { return node && node->ActiveSelf(); }

template <class... A>
void AddTo(std::vector<engine::Delegate<A...>>& list, const engine::Delegate<A...>& action) {
    list.push_back(action);
}
template <class... A>
void RemoveFrom(std::vector<engine::Delegate<A...>>& list, const engine::Delegate<A...>& action) {
    // Removes one registration, the newest equal one, and does nothing when there is none. A
    // reverse iterator's base lies one past its element, so the iterator is advanced before taking
    // the base to erase the element itself.
    if (auto it = std::find(list.rbegin(), list.rend(), action); it != list.rend()) list.erase(std::next(it).base());
}

}  // namespace

void GamePlayHudMediator::InjectFields(Injection::Injector& inject) {
    inject(_gameManager, _gameConfig, _timer, _hudManager, _levelView, _experienceConfig, _dailyReportConfig,
           _productConfig, _ratingConfig, _licenseConfig, _growthConfig);
}

void GamePlayHudMediator::Show() {
    GamePlayHudView& view = View();
    InitShopIndicator();
    view.SetupLayout();
    // The setting is in seconds: 2.5 becomes 2500 ms, and anything below a millisecond is dropped.
    const auto showTime = std::chrono::milliseconds(std::int64_t(_gameConfig->HintNotiShowTime * 1000));
    view.HintShowTime = view.NotificationShowTime = showTime;
    view.SetModel(_gameManager->Model);
    BindShopButtons(true);
    BindDeveloperButton(true);
    BindSettingButton(true);
    BindDelivery(true);
    BindOffers(true);
    BindTutorial(true);
    BindQuest(true);
    BindExperience(true);
    // Also puts the day clock's tick and the pause and quit callbacks on the timer; Hide removes
    // them together with the rest.
    InitDayTime();

    if (auto* remote = Config::RemoteConfigService::InstanceOrNone()) {
        // Without remote staff settings the durations keep the values they already have. They are
        // in seconds, since the countdown takes off 1 at each one-second tick.
        if (auto staff = remote->RemoteEmployeeConfig()) {
            _durationCashierWorkTime = staff->CashierWorkingDuration;
            _durationRestockerWorkTime = staff->RestockerWorkingDuration;
        }
    }

    Managers::GameManager& hub = *_gameManager;
    // Each of these nine subscriptions has its Remove in Hide.
    hub.OPEN_SIGN_DOOR.Add(this, &GamePlayHudMediator::OnOpenSignDoor);
    hub.HINT_MESSAGE_CONDITION.Add(this, &GamePlayHudMediator::OnHintMessageCondition);
    hub.STORE_EMPTY.Add(this, &GamePlayHudMediator::OnStoreEmpty);
    hub.CASHIER_RENTED.Add(this, &GamePlayHudMediator::OnCashierRented);
    hub.RESTOCKER_RENTED.Add(this, &GamePlayHudMediator::OnRestockerRented);
    hub.PLAYER_LOOK_ITEM.Add(this, &GamePlayHudMediator::ChangeIconGamePad);
    hub.UPDATE_ICON_OPEN_CLOSE_BUTTON.Add(this, &GamePlayHudMediator::OnUpdateIconOpenClose);
    hub.PLAYER_CHANGE_STATE_CHECKOUT.Add(this, &GamePlayHudMediator::OnPlayerChangeStateCheckout);
    hub.CHANGE_STATE_MAIN_GAME_PAD.Add(this, &GamePlayHudMediator::OnChangeStateMainGamePad);
    // The action button reports the click, the press and the release separately. The last two are
    // plain lists on the button, hence the two list helpers.
    if (Item2IPointBtn* button = view._allInButton.Get()) {
        button->RegisterOnClick(engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnClickAllInButton));
        AddTo(button->ON_BUTTON_CLICK_DOWN,
              engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnClickDownAllInButton));
        AddTo(button->ON_BUTTON_CLICK_UP, engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnClickUpAllInButton));
    }
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnTick));
    _timer->ONE_SECOND_TICK.Add(engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnOneSecondTick));
    // Opens the first sampling window.
    StartFrameRate();
}

// Links the delivery module with its panel in both directions: module events go to the panel or
// its queue, and the panel's buttons go straight to the module. Does nothing when the module is
// absent.
void GamePlayHudMediator::BindDelivery(bool bind) {
    Level::Modules::DeliverModule* deliver = Level::Modules::DeliverModule::Instance();
    if (!deliver) return;
    ProjectionContainer* panels = View()._projectionContainer.Get();
    DeliverContainer* panel = panels ? panels->deliverContainer.Get() : nullptr;
    // The delegates are built from the same target and method for binding and unbinding, so the
    // ones passed to unregister match those registered.
    const auto ad = engine::Delegate<>::Bind(deliver, &Level::Modules::DeliverModule::HandleSpeedUpAdClick);
    const auto tickets = engine::Delegate<>::Bind(deliver, &Level::Modules::DeliverModule::HandleSpeedUpEnegyClick);
    if (!bind) {
        // Some of these callbacks hold this mediator by plain pointer, so they must be emptied
        // before it goes away.
        deliver->EventCallNotiDeliver = nullptr;
        deliver->EventActiveDeliver = nullptr;
        deliver->EventUpdateTimeDeliver = nullptr;
        deliver->EventSetEnegySpeedUp = nullptr;
        deliver->EventOpenBank = nullptr;
        if (panel) {
            panel->UnRegisterSpeedAd(ad);
            panel->UnRegisterSpeedEnegy(tickets);
        }
        return;
    }
    // Held weakly because the module keeps the callbacks; once the queue or the panel is gone,
    // they do nothing.
    engine::Weak<ProjectionContainer> queue = panels;
    engine::Weak<DeliverContainer> weakPanel = panel;
    deliver->EventCallNotiDeliver = [queue] {
        if (ProjectionContainer* q = queue.Get()) q->OnActiveNotiDeliver(true);
    };
    deliver->EventActiveDeliver = [this](bool active) { OnActiveDeliver(active); };
    deliver->EventUpdateTimeDeliver = [weakPanel](int seconds) {
        if (DeliverContainer* p = weakPanel.Get()) p->UpdateTextTimeDeliver(seconds);
    };
    deliver->EventSetEnegySpeedUp = [weakPanel](int tickets) {
        if (DeliverContainer* p = weakPanel.Get()) p->SettingEnegySpeedUp(tickets);
    };
    deliver->EventOpenBank = [this] {
        if (auto shop = UI::Shop::ShopContainerMediator::Open(*_hudManager)) shop->OnActiveCustom(2);
    };
    if (panel) {
        panel->RegisterSpeedAd(ad);
        panel->RegisterSpeedEnegy(tickets);
    }
    // Called last, so that whatever the module reports on starting finds its callbacks and buttons
    // in place.
    deliver->StartOpenGame();
}

// Activation does not open the panel. It registers an entry with the side-panel queue, and the
// queue's call to ActiveEvent slides the panel in. Deactivation slides the panel out and removes
// its entry.
void GamePlayHudMediator::OnActiveDeliver(bool active) {
    ProjectionContainer* panels = View()._projectionContainer.Get();
    DeliverContainer* panel = panels ? panels->deliverContainer.Get() : nullptr;
    if (!panels || !panel) return;
    if (!active) {
        panel->OnActiveDeliver(false);
        panels->UnregisterProjection(ProjectionType::Delivery);
        return;
    }
    auto entry = std::make_shared<ProjectionData>();
    entry->Obj = &panel->GetNode();
    entry->Tier = 9;
    entry->projectionType = ProjectionType::Delivery;
    engine::Weak<DeliverContainer> weakPanel = panel;
    // The queue hands over a number that this panel does not use.
    entry->ActiveEvent = [weakPanel](float) {
        if (DeliverContainer* p = weakPanel.Get()) p->OnActiveDeliver(true);
    };
    // The queue can take the panel off the screen while the delivery still runs; the entry is not
    // unregistered here.
    entry->UnShowEvent = [weakPanel] {
        if (DeliverContainer* p = weakPanel.Get()) p->OnActiveDeliver(false);
    };
    panels->RegisterProjection(std::move(entry));
}

// Undoes Show. The hub, the view and the timer are each checked first, so whichever is already
// gone is passed over and the others are still released.
void GamePlayHudMediator::Hide() {
    BindDelivery(false);
    BindOffers(false);
    BindShopButtons(false);
    BindDeveloperButton(false);
    BindSettingButton(false);
    BindTutorial(false);
    BindQuest(false);
    BindExperience(false);
    // Stops a wait for the store to empty, which would otherwise go on polling for a closed HUD.
    _waitEmpty.Cancel();
    if (_gameManager) {
        Managers::GameManager& hub = *_gameManager;
        hub.OPEN_SIGN_DOOR.Remove(this, &GamePlayHudMediator::OnOpenSignDoor);
        hub.HINT_MESSAGE_CONDITION.Remove(this, &GamePlayHudMediator::OnHintMessageCondition);
        hub.STORE_EMPTY.Remove(this, &GamePlayHudMediator::OnStoreEmpty);
        hub.CASHIER_RENTED.Remove(this, &GamePlayHudMediator::OnCashierRented);
        hub.RESTOCKER_RENTED.Remove(this, &GamePlayHudMediator::OnRestockerRented);
        hub.PLAYER_LOOK_ITEM.Remove(this, &GamePlayHudMediator::ChangeIconGamePad);
        hub.UPDATE_ICON_OPEN_CLOSE_BUTTON.Remove(this, &GamePlayHudMediator::OnUpdateIconOpenClose);
        hub.PLAYER_CHANGE_STATE_CHECKOUT.Remove(this, &GamePlayHudMediator::OnPlayerChangeStateCheckout);
        hub.CHANGE_STATE_MAIN_GAME_PAD.Remove(this, &GamePlayHudMediator::OnChangeStateMainGamePad);
    }
    if (GamePlayHudView* view = ViewOrNone()) {
        if (Item2IPointBtn* button = view->_allInButton.Get()) {
            button->UnRegisterOnClick(engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnClickAllInButton));
            RemoveFrom(button->ON_BUTTON_CLICK_DOWN,
                       engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnClickDownAllInButton));
            RemoveFrom(button->ON_BUTTON_CLICK_UP,
                       engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnClickUpAllInButton));
        }
        // Takes back the model that Show gave the view.
        view->SetModel(nullptr);
    }
    if (_timer) {
        // The two staff countdowns are on the timer only while they run. They are removed here in
        // any case, so that a countdown cut short by closing does not tick on.
        for (auto method : {&GamePlayHudMediator::OnOneSecondTick, &GamePlayHudMediator::CashierCountDown,
                            &GamePlayHudMediator::RestockerCountDown, &GamePlayHudMediator::HandleOneSecondTick})
            _timer->ONE_SECOND_TICK.Remove(engine::Delegate<>::Bind(this, method));
        _timer->TICK.Remove(engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnTick));
        // Likewise present only while a notification is up.
        _timer->TICK.Remove(engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnTickNotification));
        _timer->RemoveApplicationPause(engine::Delegate<bool>::Bind(this, &GamePlayHudMediator::OnApplicationPause));
        _timer->RemoveApplicationQuit(engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnApplicationQuit));
    }
}

void GamePlayHudMediator::SetLongHoldProgress(float progress) {
    engine::Image* fill = View()._holdingFillImage.Get();
    if (!fill) return;
    // Zero or less hides the ring instead of drawing it empty; 0.25 shows it a quarter full.
    if (progress <= 0) {
        SetShown(&fill->GetNode(), false);
        return;
    }
    SetShown(&fill->GetNode(), true);
    fill->SetFillAmount(progress);
}

// ---- the action button

void GamePlayHudMediator::SetIcon(int index) {
    GamePlayHudView& view = View();
    engine::Image* icon = view._iconAllInButton.Get();
    // An index outside the list leaves the present icon in place.
    if (icon && index >= 0 && std::size_t(index) < view._listIconButtonPad.size())
        icon->SetSprite(view._listIconButtonPad[std::size_t(index)]);
}

// Chooses the action button's icon and ring from what the player looks at. The ring marks
// something that can be used; looking at nothing removes it and restores icon 0.
void GamePlayHudMediator::ChangeIconGamePad(EntityType type) {
    engine::Node* ring = View()._strokeAllInButton.Get();
    switch (type) {
        case EntityType::None:
            SetShown(ring, false);
            SetIcon(0);
            return;
        case EntityType::ProductBox:
        case EntityType::CheckoutDesk:
        case EntityType::Computer:
        case EntityType::LightSwitch:
        case EntityType::Cashier_Ads_Board:
            SetShown(ring, true);
            SetIcon(0);
            return;
        case EntityType::Rack:
        case EntityType::PriceTag:
            SetShown(ring, true);
            SetIcon(4);
            return;
        case EntityType::OpenCloseDoor:
            SetShown(ring, true);
            // An open store gets icon 2 and a closed one icon 1, the same choice as in
            // OnUpdateIconOpenClose.
            SetIcon(_gameManager->Model->IsOpenStore() ? 2 : 1);
            return;
        case EntityType::CheckoutMachine:
            SetShown(ring, true);
            SetIcon(3);
            return;
        default:  // products, shelves, card, cash, trash can, decorations keep the last look's icon
            return;
    }
}

// Needed because the store can open or close without a new look event to redraw the icon.
void GamePlayHudMediator::OnUpdateIconOpenClose() { SetIcon(_gameManager->Model->IsOpenStore() ? 2 : 1); }

void GamePlayHudMediator::OnChangeStateMainGamePad(bool active) {
    GamePlayHudView& view = View();
    // Asks about the whole hierarchy, so a crosshair under a hidden parent counts as hidden. The
    // pad appears only when requested while the crosshair is visible; a request to hide it is
    // followed either way.
    const bool crosshair = view._centerPoint && view._centerPoint->ActiveInHierarchy();
    SetShown(view._groupButtonPad.Get(), active && crosshair);
}

// Raised with false when the checkout screen opens and true when it closes: the shop waits while serving, and an
// open quest list folds away, since from the desk it lies over the belt's customer end.
void GamePlayHudMediator::OnPlayerChangeStateCheckout(bool enabled) {
    if (ItemIPointBtn* shop = View()._shopContainerButton.Get())
        if (engine::Button* button = shop->button.Get()) button->SetInteractable(enabled);
    // Closing the checkout only gives the shop button back; a quest list folded earlier stays
    // folded.
    if (enabled) return;
    if (auto* quests = View().GetNode().GetComponentInChildren<QuestContainer>(true); quests && quests->IsListQuestShow)
        quests->OnActiveListUI(false);
}

void GamePlayHudMediator::OnClickAllInButton() { _gameManager->OnClickAllInButton(); }
void GamePlayHudMediator::OnClickDownAllInButton() { _gameManager->OnClickDownAllInButton(); }
void GamePlayHudMediator::OnClickUpAllInButton() { _gameManager->OnClickUpAllInButton(); }

// ---- messages from the hub

void GamePlayHudMediator::OnOpenSignDoor() { SetShown(View()._hintMessageContainer.Get(), false); }

void GamePlayHudMediator::OnHintMessageCondition(const std::string& text, const std::function<void(bool)>& callback) {
    View().SetHintMessage(text, callback);
}

void GamePlayHudMediator::OnStoreEmpty(bool empty) {
    // Hints share one container, so the report that goods are back hides whatever hint it holds.
    if (empty)
        View().SetHintMessage("No products left, order more");
    else
        SetShown(View()._hintMessageContainer.Get(), false);
}

void GamePlayHudMediator::OnNotification(const std::string& text) {
    View().SetNotification(text);
    // Reset for each message, so a new one gets the full display time even when it replaces
    // another.
    locationNotiTime = 0;
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnTickNotification));
}

void GamePlayHudMediator::OnTickNotification() {
    // Adds the scaled frame time, unlike OnTick, so a notification lasts longer in real time when
    // game time is slowed.
    locationNotiTime += float(engine::Engine::Current()->GetTime().deltaTime);
    if (locationNotiTime < durationNotification) return;
    SetShown(View()._notificationContainer.Get(), false);
    // Takes itself off the timer, so nothing runs per frame until the next notification.
    _timer->TICK.Remove(engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnTickNotification));
}

// ---- staff countdowns

std::string GamePlayHudMediator::ConvertSecondtoString(float seconds) {
    // Fractions are cut, not rounded: 75.9 gives "01:15". The leading zero is for minutes below
    // 10, which means fewer than 600 seconds, and long times keep counting minutes: 6000 gives
    // "100:00".
    const long n = long(std::trunc(seconds));
    const long s = n % 60, m = n / 60;
    std::string text = (n < 600 ? "0" : "") + std::to_string(m) + ":";
    return text + (s < 10 ? "0" : "") + std::to_string(s);
}

void GamePlayHudMediator::OnCashierRented() {
    GamePlayHudView& view = View();
    view.SetNotification("Your cashier will arrive shortly!");
    // The last argument is the method that goes on the one-second tick. It hands itself on to
    // StepCountDown, which can then remove exactly that registration.
    StartCountDown(_cashier, _durationCashierWorkTime, view._cashierCountDownTimeContainer.Get(),
                   view._countDownTimeText.Get(), &GamePlayHudMediator::CashierCountDown);
}

void GamePlayHudMediator::OnRestockerRented() {
    GamePlayHudView& view = View();
    view.SetNotification("Your restocker will arrive shortly!");
    StartCountDown(_restocker, _durationRestockerWorkTime, view._restockerCountDownTimeContainer.Get(),
                   view._countDownRestockerTimeText.Get(), &GamePlayHudMediator::RestockerCountDown);
}

// Takes no arguments because the timer's delegate passes none; it supplies the cashier's own
// state, container and label to the shared step.
void GamePlayHudMediator::CashierCountDown() {
    GamePlayHudView& view = View();
    StepCountDown(_cashier, view._cashierCountDownTimeContainer.Get(), view._countDownTimeText.Get(),
                  &GamePlayHudMediator::CashierCountDown);
}

void GamePlayHudMediator::RestockerCountDown() {
    GamePlayHudView& view = View();
    StepCountDown(_restocker, view._restockerCountDownTimeContainer.Get(), view._countDownRestockerTimeText.Get(),
                  &GamePlayHudMediator::RestockerCountDown);
}

void GamePlayHudMediator::StartCountDown(CountDown& countDown, float duration, engine::Node* container,
                                         engine::Label* text, void (GamePlayHudMediator::*tick)()) {
    countDown.secondsLeft = duration;
    // Written at once, since the first tick comes only later and the label would show an old time
    // until then.
    if (text) text->SetText(ConvertSecondtoString(countDown.secondsLeft));
    SetShown(container, true);
    // The staff countdowns sit under one parent, which has to be on for either to be seen.
    SetShown(View()._parentCoundDown.Get(), true);
    _timer->ONE_SECOND_TICK.Add(engine::Delegate<>::Bind(this, tick));
}

void GamePlayHudMediator::StepCountDown(CountDown& countDown, engine::Node* container, engine::Label* text,
                                        void (GamePlayHudMediator::*tick)()) {
    // A duration of 3 goes to 2, then 1, and ends on the third tick; 2.5 ends on the third tick
    // too, at -0.5.
    countDown.secondsLeft -= 1;
    if (countDown.secondsLeft > 0) {
        if (text) text->SetText(ConvertSecondtoString(countDown.secondsLeft));
        return;
    }
    // Must come before the check below, or this countdown would count itself as still shown and
    // keep the parent on.
    SetShown(container, false);
    GamePlayHudView& view = View();
    // The parent goes only when the cashier, restocker and price-buff timers are all hidden, so
    // one ending does not take another off the screen.
    if (!Shown(view._cashierCountDownTimeContainer) && !Shown(view._restockerCountDownTimeContainer) &&
        !Shown(view._buffPriceCountDownTimeContainer))
        SetShown(view._parentCoundDown.Get(), false);
    _timer->ONE_SECOND_TICK.Remove(engine::Delegate<>::Bind(this, tick));
}

// ---- frame loop: network check and frame-rate sampling

void GamePlayHudMediator::OnTick() {
    const engine::Time& time = engine::Engine::Current()->GetTime();
    // Moves a tenth of the way to each new frame time, so a single long frame is softened: from
    // 0.016, a frame of 0.116 gives 0.026. Unscaled time keeps slowed game time out of the
    // measurement.
    _deltaTime += (time.unscaledDeltaTime - _deltaTime) * 0.1f;
    // Smoothing goes on during the rest, but figures are gathered only inside a window. The second
    // test keeps a zero frame time out of the division.
    if (!_isWait && _deltaTime > 0) {
        // Both come from the smoothed value: 0.02 seconds is 50 fps and 20 ms.
        const float fps = 1 / _deltaTime, msec = _deltaTime * 1000;
        _dataFrame.sumFps += fps;
        _dataFrame.sumMsec += msec;
        _dataFrame.minFps = std::min(_dataFrame.minFps, fps);
        _dataFrame.maxFps = std::max(_dataFrame.maxFps, fps);
        _dataFrame.minMsec = std::min(_dataFrame.minMsec, msec);
        _dataFrame.maxMsec = std::max(_dataFrame.maxMsec, msec);
        ++_dataFrame.count;
    }
    // Passes on frames whose number is a multiple of the interval; the check below also waits
    // until loading has finished.
    if (time.frameCount % kNetworkCheckFrames != 0) return;
    if (auto* loading = Services::LoadingScreenContainer::Instance(); loading && loading->IsFinishLoading())
        Services::LoadingScreenContainer::CheckConnectNetwork();
}

// Runs the sampling cycle: a window of 10 ticks, one event with its figures, a rest of 30 ticks,
// then a new window.
void GamePlayHudMediator::OnOneSecondTick() {
    if (_isWait) {
        if (++_secondWait < kSampleWaitSeconds) return;
        // Cleared together with the restart of the figures, so the new window begins with none of
        // the old ones.
        _isWait = false;
        StartFrameRate();
        return;
    }
    if (++_secondCurrent < kSampleSeconds) return;
    _secondCurrent = 0;
    // A window without frames sends nothing, yet the rest still begins.
    if (_dataFrame.count > 0) {
        const float now = float(engine::Engine::Current()->GetTime().time);
        Analytics::AnalyticsManager::EventFrameRate(_dataFrame, now - _startTime, _startFrame, _startTime);
    }
    // The rest counter must be zeroed before waiting, or the next rest would end at once on its
    // old count.
    _secondWait = 0;
    _isWait = true;
}

void GamePlayHudMediator::StartFrameRate() {
    const engine::Time& time = engine::Engine::Current()->GetTime();
    // Start time and start frame go into the event, which also takes the window's length from this
    // time.
    _startTime = float(time.time);
    _startFrame = int(time.frameCount);
    _secondCurrent = 0;
    _dataFrame = Analytics::FrameRateData{};
    // The minimums start far above real readings so that the first frame replaces them; at 0 they
    // would never change.
    _dataFrame.minFps = _dataFrame.minMsec = 99999;
}

}  // namespace Game::UI::Hud
