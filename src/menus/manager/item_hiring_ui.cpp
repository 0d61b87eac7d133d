/*
 * Runs one hiring row from three inputs: the unlock rule, the flags of its role's hiring board and
 * the readiness of a rewarded ad. InitLoad subscribes to the board, whose events store two flags
 * and call RefreshStates; that recomputes the unlock and has ShowTextRequireStoreLevel choose the
 * state and the nodes to show. The row stays locked until GetUnlockState is first given a game
 * model. Paying by ad or by tickets ends in the same OnRewardCompleted, which reports quests and
 * asks for the employee.
 */
#include "menus/manager/item_hiring_ui.h"

#include <charconv>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/config/remote_configs.h"
#include "foundation/core/unlock_system.h"
#include "foundation/core/utilities/game_stattics.h"
#include "foundation/domain/game_model.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/manager/manager_content.h"
#include "menus/manager/manager_texts.h"
#include "menus/shop/shop_gates.h"
#include "progression/quest/quest_tracking.h"
#include "services/analytics/analytics_manager.h"
#include "services/mediation/mediation_manager.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Shop {

using Analytics::AnalyticsManager;
using Config::HiringType;
using Quest::KeyQuestTracking;
using Quest::QuestStageData;

namespace {

void SetShown(const engine::Weak<engine::Node>& node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}
void SetShown(const engine::Weak<ItemIPointBtn>& button, bool shown) {
    if (button && button->GetNode().ActiveSelf() != shown) button->GetNode().SetActive(shown);
}
void SetShown(const engine::Weak<engine::Label>& label, bool shown) {
    if (label && label->GetNode().ActiveSelf() != shown) label->GetNode().SetActive(shown);
}
void SetText(const engine::Weak<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The shortest decimal text that reads back as `value` (5, 2.5, 0.75).
std::string Shortest(float value) {
    // Room enough for the shortest form of a float. std::to_chars writes no terminating zero, so
    // the string is built from the start and end pointers.
    char text[32];
    auto [end, error] = std::to_chars(std::begin(text), std::end(text), value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

// Returns a copy, with default fields when the service or its config is absent, so callers need no
// null check.
Config::HiringFields Hiring() {
    if (auto* remote = Config::RemoteConfigService::InstanceOrNone())
        if (auto config = remote->RemoteHiringConfig()) return *config;
    return {};
}
Config::EmployeeFields Employee() {
    if (auto* remote = Config::RemoteConfigService::InstanceOrNone())
        if (auto config = remote->RemoteEmployeeConfig()) return *config;
    return {};
}
// The running test comes first so that the ad service is not reached during shutdown.
bool IsRewardedReady() { return Core::IsRunning() && Mediation::MediationManager::Instance().IsRewardedReady(); }

}  // namespace

void ItemHiringUI::InitLoad(ManagerContent& managerContent, HiringType type, const Config::HiringData& data,
                            const Config::GameConfig* gameConfig) {
    if (auto* dots = NotificationController::Instance(); dots && _indicatorIcon)
        dots->Initialized(IndicatorType::Shop, *_indicatorIcon);
    _managerContent = &managerContent;
    _hiriingData = data;
    _gameConfig = gameConfig;
    _hiringType = type;
    isInitialized = true;
    // LoadInfo below sets isReadyShow again from the board, while _isWorking stays false until a
    // board event or a hire sets it.
    isReadyShow = _isReadyUnlock = _isWorking = false;
    // Subscribes once even if InitLoad runs again, since a second entry would handle each event
    // twice. OnDestroy picks the board by the current type, so a row has to keep the role it first
    // got.
    if (!_listening) {
        if (type == HiringType::Cashier)
            Core::GameStattics::CashierIsShowingAdsBoard().Add(
                engine::Delegate<bool, bool>::Bind(this, &ItemHiringUI::OnShowCashierAdsBoard));
        else
            Core::GameStattics::ReStockerIsShowingAdsBoard().Add(
                engine::Delegate<bool, bool>::Bind(this, &ItemHiringUI::OnShowRestockerAdsBoard));
        _listening = true;
    }
    for (auto* button : {&_btnPurchase, &_btnSkipAd})
        if (ItemIPointBtn* b = button->Get()) b->RemoveAllEventOnClick();
    if (ItemIPointBtn* b = _btnPurchase.Get())
        b->RegisterOnClick(engine::Delegate<>::Bind(this, &ItemHiringUI::OnClickPurchase));
    if (ItemIPointBtn* b = _btnSkipAd.Get())
        b->RegisterOnClick(engine::Delegate<>::Bind(this, &ItemHiringUI::OnClickSkipAd));
    LoadInfo(data);
}

void ItemHiringUI::LoadInfo(const Config::HiringData& data) {
    SetText(_textName, data.Name);
    SetText(_textDiscription, data.Discription);
    if (engine::Image* image = _avatarHiring.Get(); image && avatarOf && !data.Poster.empty())
        if (auto sprite = avatarOf(data.Poster)) image->SetSprite(std::move(sprite));
    const Config::EmployeeFields employee = Employee();
    // The configured durations are in seconds: 150 is shown as "2.5" minutes and 300 as "5".
    const float seconds =
        _hiringType == HiringType::Cashier ? employee.CashierWorkingDuration : employee.RestockerWorkingDuration;
    SetText(_textDuration, "Duration <color=#1283EB>" + ConvertSecondtoString(seconds) + " minutes</color>");
    // Asks for the board's present state, because an event raised before this row subscribed would
    // have been missed.
    isReadyShow = _hiringType == HiringType::Cashier ? Core::GameStattics::CashierBannerIsShowing()
                                                     : Core::GameStattics::ReStockerBannerIsShowing();
    RefreshStates();
}

std::string ItemHiringUI::ConvertSecondtoString(float seconds) { return Shortest(seconds / 60); }

void ItemHiringUI::OnShowCashierAdsBoard(bool isShow, bool isWorking) {
    isReadyShow = isShow;
    _isWorking = isWorking;
    RefreshStates();
}

// Both roles are handled alike; the separate method is the one bound to the restocker board and
// removed from it again.
void ItemHiringUI::OnShowRestockerAdsBoard(bool isShow, bool isWorking) { OnShowCashierAdsBoard(isShow, isWorking); }

// Reads the config on each call, so a changed level takes effect at the next refresh.
int ItemHiringUI::RequiredStoreLevel() const {
    const Config::HiringFields hiring = Hiring();
    return _hiringType == HiringType::Cashier ? hiring.StoreLevelRequiredsCashier : hiring.StoreLevelRequiredsRestocker;
}

bool ItemHiringUI::GetUnlockState(Domain::GameModel& model) {
    _gameModel = &model;
    _isReadyUnlock = IsFinishedAllTut(model) &&
                     Core::UnlockSystem::IsRequiredStoreLevel(RequiredStoreLevel(), model.GameData().Level);
    return _isReadyUnlock;
}

// Without a model the unlock result from InitLoad stands, which is locked.
void ItemHiringUI::RefreshStates() {
    if (_gameModel) GetUnlockState(*_gameModel);
    ShowTextRequireStoreLevel();
}

void ItemHiringUI::ShowTextRequireStoreLevel() {
    // The button area and the requirement text exclude each other, and a locked row returns before
    // its hire buttons and marks are updated.
    SetShown(_parentButtonState, _isReadyUnlock);
    SetShown(_textRequireStoreLevel, !_isReadyUnlock);
    if (!_isReadyUnlock) {
        SetText(_textRequireStoreLevel,
                "<color=#EE4D2E>Requires Store Level " + std::to_string(RequiredStoreLevel()) + "</color>");
        _state = State::Locked;
        return;
    }
    // The ad service is asked only while the board offers a hire.
    const bool adReady = isReadyShow && IsRewardedReady();
    // Tested before the ad, so someone at work hides both hire buttons even while the board offers
    // a hire and an ad is ready.
    if (_isWorking) {
        _state = State::Working;
        SetShown(_btnPurchase, false);
        SetShown(_btnSkipAd, false);
        SetShown(_findingstaff, false);
        SetShown(_staffworking, true);
    } else if (adReady) {
        _state = State::CanHire;
        SetShown(_btnPurchase, true);
        SetShown(_btnSkipAd, true);
        SetShown(_iconAds, true);
        SetShown(_findingstaff, false);
        SetShown(_staffworking, false);
    } else {
        // Reached when the board offers no hire and also when it does but no ad is ready. Both
        // buttons are hidden, so the ticket button too depends on a ready ad.
        _state = State::Waiting;
        SetShown(_btnPurchase, false);
        SetShown(_btnSkipAd, false);
        SetShown(_iconAds, false);
        SetShown(_findingstaff, true);
        SetShown(_staffworking, false);
    }
}

// Uses the hub's model until GetUnlockState has supplied one; with neither, the ticket count is
// zero and the "get more" text shows.
void ItemHiringUI::CheckAndSetTextButton() {
    Domain::GameModel* model = _gameModel;
    if (!model)
        if (auto* hub = Managers::GameManager::Instance()) model = hub->Model.get();
    const int tickets = model ? model->GameData().Ticket : 0;
    SetText(_textTicketButton, tickets > 0 ? kTicketOne : kTicketGetMore);
}

void ItemHiringUI::OnClickPurchase() {
    if (!isReadyShow) return;
    AnalyticsManager::SetRewardCurrent(_hiringType == HiringType::Cashier ? Analytics::ActionSeeAd::hire_cashier
                                                                          : Analytics::ActionSeeAd::hire_restocker);
    // Asked again at the tap, because the ad may have gone since the last refresh showed the
    // button.
    if (!IsRewardedReady()) return;
    // The row can be destroyed while the video plays, so the callbacks hold a weak reference and
    // do nothing once it is gone.
    engine::Weak<ItemHiringUI> self(this);
    Mediation::MediationManager::Instance().ShowRewardedVideo(
        [self] {
            if (auto* row = self.Get()) row->OnRewardCompleted();
        },
        [self] {
            if (auto* row = self.Get()) row->OnRewardFail();
        },
        [self] {
            if (auto* row = self.Get()) row->OnRewardNotReady();
        });
}

void ItemHiringUI::OnClickSkipAd() {
    Domain::GameModel* model = _gameModel;
    if (!model)
        if (auto* hub = Managers::GameManager::Instance()) model = hub->Model.get();
    // With a price of 2, holding 3 tickets hires and leaves 1, while holding 1 falls through to
    // the bank callback.
    if (model && model->GameData().Ticket >= _hiriingData.TicketSkip) {
        AnalyticsManager::SkipTicketAdReward(_hiringType == HiringType::Cashier ? "skipticket_hire_cashier"
                                                                                : "skipticket_hire_restocker");
        model->AddTicket(-_hiriingData.TicketSkip);
        OnRewardCompleted();
        return;
    }
    if (_managerContent && _managerContent->OnCallBackOpenBank) _managerContent->OnCallBackOpenBank();
}

void ItemHiringUI::OnRewardCompleted() {
    // One hire counts towards a daily and a discovery quest; both updates go into the cache first
    // and are then sent in one call.
    if (auto* quests = Quest::QuestTracking::Instance()) {
        const bool cashier = _hiringType == HiringType::Cashier;
        quests->UpdateKeyQuestTrackingCache(
            cashier ? KeyQuestTracking::Daily_HireCashier : KeyQuestTracking::Daily_HireRestocker, 1,
            QuestStageData::Daily);
        quests->UpdateKeyQuestTrackingCache(
            cashier ? KeyQuestTracking::Unique_HireCashier : KeyQuestTracking::Unique_HireRestocker, 1,
            QuestStageData::Discovery);
        quests->SendCacheUpdateKeyQuestsTracking();
    }
    // Set before the event so that the refresh below can show the working mark without waiting for
    // the board. A board event raised during the call can still overwrite it.
    _isWorking = true;
    // The event runs outside code that may destroy this row, so the weak reference is checked
    // before any member is used again.
    engine::Weak<ItemHiringUI> self(this);
    if (_managerContent && _managerContent->EventCreateStaff) _managerContent->EventCreateStaff(_hiringType);
    if (self) RefreshStates();
}

void ItemHiringUI::OnDestroy() {
    // At shutdown the boards' listeners went with the game, and a listener of a gone row is skipped anyway.
    if (!_listening || !Core::IsRunning()) return;
    // Binds the same object and method as InitLoad did, so that Remove matches the entry added
    // there.
    if (_hiringType == HiringType::Cashier)
        Core::GameStattics::CashierIsShowingAdsBoard().Remove(
            engine::Delegate<bool, bool>::Bind(this, &ItemHiringUI::OnShowCashierAdsBoard));
    else
        Core::GameStattics::ReStockerIsShowingAdsBoard().Remove(
            engine::Delegate<bool, bool>::Bind(this, &ItemHiringUI::OnShowRestockerAdsBoard));
    _listening = false;
}

// Covers the references set in the scene; the tab, data and role of a cloned row come from its own
// InitLoad.
void ItemHiringUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_indicatorIcon);
    map.Remap(_btnPurchase);
    map.Remap(_btnSkipAd);
    map.Remap(_iconAds);
    map.Remap(_avatarHiring);
    for (auto* label : {&_textRequireStoreLevel, &_textName, &_textDiscription, &_textDuration, &_textTicketButton})
        map.Remap(*label);
    for (auto* node : {&_parentButtonState, &_findingstaff, &_staffworking}) map.Remap(*node);
}

}  // namespace Game::UI::Shop
