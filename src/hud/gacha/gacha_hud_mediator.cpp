/*
 * Takes a roll from the button press to the reward popup. The paid and the ad path both go through
 * GachaRun, which draws and grants the prize, then ShowReward, which fills the popup and starts
 * the strip; ActiveShowReward ends the roll and unlocks the buttons. Two flags decide what may be
 * pressed: _rolling, raised in ShowRandom and lowered in ActiveShowReward, and readyGachaFree,
 * true once the ad cooldown is over. Show sets the game model and the strip's rest position that
 * the later steps rely on, and Hide takes back the click handlers, the tween and the tick.
 */
#include "hud/gacha/gacha_hud_mediator.h"

#include <chrono>
#include <exception>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/config/staff_config.h"
#include "foundation/core/timer.h"
#include "foundation/core/utilities/utilities_helper.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/manager/decoration_list.h"
#include "menus/manager/manager_content.h"
#include "menus/shop/shop_container_mediator.h"
#include "progression/tutorial/tut_system_module.h"
#include "services/analytics/analytics_manager.h"
#include "services/mediation/mediation_manager.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

using Analytics::AnalyticsManager;
using Self = GachaHudMediator;

namespace {

// Show starts step 17 and the roll button finishes it; the end of the strip starts 18 and the
// go-to-decoration button finishes that. Step 22 is only tested here, to decide whether the
// decoration list is snapped to its origin.
constexpr int kStepRoll = 17, kStepGoToDecor = 18, kStepUseDecor = 22;

Level::Modules::TutSystemModule* Tut() { return Level::Modules::TutSystemModule::Instance(); }

// Null when the service or its config is missing, so callers bring their own fallback: 80 for both
// the price base and the unique rate, ads left on, and the interval already held for the cooldown.
std::shared_ptr<const Config::RemoteGachaConfig> Remote() {
    auto* remote = Config::RemoteConfigService::InstanceOrNone();
    return remote ? remote->RemoteGachaConfig() : nullptr;
}

void SetButton(const engine::Weak<ItemIPointBtn>& button, bool enabled) {
    if (ItemIPointBtn* b = button.Get(); b && b->button) b->button->SetInteractable(enabled);
}
void SetColor(const engine::Weak<engine::Image>& image, engine::Color color) {
    if (engine::Image* i = image.Get()) i->SetColor(color);
}
void SetText(const engine::Weak<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}
// Compares the node's own flag, so a node under a hidden parent still counts as shown, and
// SetActive is called only on a change.
void SetShown(engine::Node* node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

std::string AdLabel(int count) { return "<sprite name=\"WatchAd\"> FREE(" + std::to_string(count) + ")"; }

}  // namespace

void GachaHudMediator::InjectFields(Injection::Injector& inject) {
    inject(_timer, _hudManager, _gameManager, _decorationItemConfig, _gachaDecorationConfig);
}

// ---- show and hide

void GachaHudMediator::Show() {
    GachaHudView& view = View();
    _gameModel = _gameManager->Model.get();
    // Read while the strip is at rest. ShowRandom measures from this position, and
    // ActiveShowReward and Hide put the strip back on it.
    if (engine::RectTransform* bar = view.RandomBar.Get()) RandomBarPos = bar->AnchoredPosition();
    if (auto gacha = Remote()) _gachaRewardInterval = gacha->GachaRewardInterval;
    if (auto* dots = NotificationController::Instance()) {
        if (view.IndicatorViewFree) dots->Initialized(IndicatorType::Shop, *view.IndicatorViewFree);
        if (view.IndicatorViewReward) dots->Initialized(IndicatorType::Shop, *view.IndicatorViewReward);
    }
    SetShown(view.PopupReward.Get(), false);
    for (auto& image : view.FakePopupImages)
        if (engine::Image* i = image.Get()) i->GetNode().SetActive(false);
    // The strip at rest already shows what may be won.
    FillStrip();
    // CheckNextTimeGacha raises this flag but doesn't lower it, so it is lowered first.
    // UpdateFreeGachaButton reads the outcome and has to come after both.
    readyGachaFree = false;
    CheckNextTimeGacha();
    ResetPriceButton();
    UpdateFreeGachaButton();
    Bind(true);
    auto& anchors = Managers::GameManager::TutAnchors();
    if (ItemIPointBtn* roll = view.GachaButton.Get())
        Managers::TutorialAnchors::SetFirst(anchors.Tut_BtnFreeRollGacha, &roll->GetNode());
    if (ItemIPointBtn* go = view.GoToDecorationButton.Get())
        Managers::TutorialAnchors::SetFirst(anchors.Tut_BtnGotoDecor, &go->GetNode());
    if (auto* tut = Tut(); tut && tut->IsCurrentTutExtra(kStepRoll)) tut->StartNextTutExtra();
}

void GachaHudMediator::Hide() {
    Bind(false);
    if (GachaHudView* view = ViewOrNone()) {
        view->CancelNotification();
        if (engine::RectTransform* bar = view->RandomBar.Get()) {
            // Killed before the strip is put back, or a running tween would go on writing its own
            // position over the rest position.
            engine::KillTweensOf(*bar);
            bar->SetAnchoredPosition(RandomBarPos);
        }
    }
    // Outside the view test on purpose: the tick is registered with the timer, so it has to be
    // removed even when the view is already gone.
    if (_ticking) _timer->ONE_SECOND_TICK.Remove(engine::Delegate<>::Bind(this, &Self::UpdateCountDownGachaFree));
    _ticking = false;
}

// Clears each button in both directions, so a second Show can't leave a handler registered twice
// and make one press count as two.
void GachaHudMediator::Bind(bool bind) {
    GachaHudView* view = ViewOrNone();
    if (!view) return;
    const std::pair<engine::Weak<ItemIPointBtn>*, void (Self::*)()> buttons[] = {
        {&view->CloseButton, &Self::OnClickCloseButton},
        {&view->GachaButton, &Self::OnClickGachaButton},
        {&view->GachaWatchAdsButtonMain, &Self::OnClickGachaWatchAd},
        {&view->GoToDecorationButton, &Self::OnClickGoToDecoration},
        {&view->ClosePopupReward, &Self::OnClickPopupReward}};
    for (auto [button, handler] : buttons) {
        ItemIPointBtn* b = button->Get();
        if (!b) continue;
        b->RemoveAllEventOnClick();
        if (bind) b->RegisterOnClick(engine::Delegate<>::Bind(this, handler));
    }
}

// ---- the roll button

float GachaHudMediator::CurrentPrice() const {
    // With a base of 80, counts of 0, 1, 2 and 3 give 0, 80, 160 and 320. Without a game model the
    // count is taken as 0, but OnClickGachaButton refuses to roll in that case.
    auto gacha = Remote();
    return GachaRoll::Price(_gameModel ? _gameModel->GameData().GachaCount : 0, gacha ? gacha->PriceBase : 80);
}

// Enables the button whatever the player's cash; whether the roll can be paid is tested on the
// press, where a notice can give the reason.
void GachaHudMediator::ResetPriceButton() {
    GachaHudView& view = View();
    const float price = CurrentPrice();
    SetText(view.PriceGachaButtonMain, GachaRoll::PriceText(price));
    SetDot(view.IndicatorViewFree.Get(), price == 0);
    SetColor(view.BGNomalGacha, kRollColor);
    SetButton(view.GachaButton, true);
}

void GachaHudMediator::OnClickGachaButton() {
    if (_rolling || !_gameModel) return;
    GachaHudView& view = View();
    SeeIndicator(view.IndicatorViewFree.Get());
    // Read once, before AddGachaCount changes what CurrentPrice returns, so that the cash test,
    // the analytics event and the charge use the same figure.
    const float price = CurrentPrice();
    // Cash equal to the price is enough: 160 in hand pays for a roll at 160 and leaves 0.
    if (price > _gameModel->GameData().Cash) {
        view.SetNotification(kNotEnoughMoney);
        return;
    }
    // Drawn before paying: a roll that cannot give anything takes nothing.
    std::optional<GachaRoll::Prize> prize = GachaRun();
    if (!prize) {
        view.SetNotification(kNothingToWin);
        return;
    }
    AnalyticsManager::EventRollLootBox(price);
    _gameModel->AddCash(-price);
    _gameModel->AddGachaCount();
    ShowReward(*prize);
    LockControls();
    if (auto* tut = Tut(); tut && tut->IsCurrentTutExtra(kStepRoll)) tut->FinishTutExtra(kStepRoll, false);
}

// Needs a game model, which both callers have tested for. ActiveShowReward is the counterpart that
// gives the buttons and their colours back.
void GachaHudMediator::LockControls() {
    GachaHudView& view = View();
    SetButton(view.GachaButton, false);
    SetButton(view.GachaWatchAdsButtonMain, false);
    SetButton(view.CloseButton, false);
    SetColor(view.BGFreeGacha, kLockedColor);
    SetColor(view.BGNomalGacha, kLockedColor);
    SetText(view.FreeGachaButtonMain, AdLabel(_gameModel->GameData().FreeGachaCount));
}

// ---- the ad button

bool GachaHudMediator::IsAdOff() const {
    auto gacha = Remote();
    return gacha && gacha->Option == 1;
}

void GachaHudMediator::OnClickGachaWatchAd() {
    if (_rolling || !_gameModel || _gameModel->GameData().FreeGachaCount < 1) return;
    SeeIndicator(View().IndicatorViewReward.Get());
    AnalyticsManager::SetRewardCurrent(Analytics::ActionSeeAd::gacha);
    auto& ads = Mediation::MediationManager::Instance();
    if (!ads.IsRewardedReady()) return;
    // The ad may finish after this mediator or its view has gone, so the callback holds a weak
    // pointer and checks both before it touches anything.
    std::weak_ptr<Core::UI::Mediator> weak = weak_from_this();
    ads.ShowRewardedVideo(
        [weak] {
            if (auto self = std::static_pointer_cast<GachaHudMediator>(weak.lock()); self && self->ViewOrNone())
                self->OnAdWatched();
        },
        [] { engine::CurrentLog().Info("RewardFail"); }, [] { engine::CurrentLog().Info("RewardError"); });
}

void GachaHudMediator::OnAdWatched() {
    // Tested again because the ad ran between the press and this call, and the count may have
    // changed meanwhile.
    if (!_gameModel || _gameModel->GameData().FreeGachaCount < 1) return;
    _gameModel->SubFreeGachaCount();
    if (std::optional<GachaRoll::Prize> prize = GachaRun()) {
        ShowReward(*prize);
        LockControls();
    } else {
        View().SetNotification(kNothingToWin);
    }
    // A new cooldown starts only while ad rolls remain: going from 3 to 2 starts the wait, going
    // from 1 to 0 leaves the button grey with nothing to count down to.
    if (_gameModel->GameData().FreeGachaCount > 0) {
        readyGachaFree = false;
        _gameModel->SetNextTimeGachaFreeAds(_gachaRewardInterval);
        CheckNextTimeGacha();
    }
    // Comes last so that it sees the lowered count and the new cooldown; while the strip runs,
    // _rolling keeps the button locked here.
    UpdateFreeGachaButton();
}

// The interactable state set here is what enforces the cooldown, since the press handler tests
// only the count and _rolling. Call this after any change to the count, readyGachaFree or
// _rolling.
void GachaHudMediator::UpdateFreeGachaButton() {
    GachaHudView& view = View();
    const int count = _gameModel ? _gameModel->GameData().FreeGachaCount : 0;
    if (count < 1 || IsAdOff()) {
        SetButton(view.GachaWatchAdsButtonMain, false);
        SetColor(view.BGFreeGacha, kLockedColor);
        // With ads switched off but rolls left, the label keeps the text it had.
        if (count <= 0) SetText(view.FreeGachaButtonMain, AdLabel(count));
        SetDot(view.IndicatorViewReward.Get(), false);
    } else {
        const bool ready = readyGachaFree && !_rolling;
        SetColor(view.BGFreeGacha, ready ? kAdColor : kLockedColor);
        SetButton(view.GachaWatchAdsButtonMain, ready);
        if (engine::Label* countdown = view.TextCountDownTimeGachaFreeAds.Get())
            SetShown(&countdown->GetNode(), !readyGachaFree);
        SetText(view.FreeGachaButtonMain, AdLabel(count));
        // The dot follows the rolls left and not the cooldown, so it is lit during the wait as
        // well.
        SetDot(view.IndicatorViewReward.Get(), true);
    }
    // SetDot returns before its own check when the view has no such dot; this one runs either way.
    if (auto* dots = NotificationController::Instance()) dots->CheckIndicatorActives();
}

// ---- the cooldown

void GachaHudMediator::CheckNextTimeGacha() {
    if (!_gameModel) return;
    const auto next = _gameModel->GetNextTimeGachaFreeAds();
    const auto now = Core::UtilitiesHelper::GetDateTimeNow();
    if (next <= now) {
        readyGachaFree = true;
        return;
    }
    // Whole seconds, rounded down: 90.8 s left becomes 90 and shows as 01:30. With 0.4 s left it
    // becomes 0, and the next tick takes it to -1 and ends the wait.
    _localGachaRewardInterval = int(std::chrono::duration_cast<std::chrono::seconds>(next - now).count());
    GachaHudView& view = View();
    SetText(view.TextCountDownTimeGachaFreeAds, GachaRoll::ConvertSecondtoString(_localGachaRewardInterval));
    // _ticking keeps the handler registered once; a second registration would take two seconds off
    // per tick.
    if (!_ticking) _timer->ONE_SECOND_TICK.Add(engine::Delegate<>::Bind(this, &Self::UpdateCountDownGachaFree));
    _ticking = true;
    if (engine::Label* countdown = view.TextCountDownTimeGachaFreeAds.Get()) SetShown(&countdown->GetNode(), true);
}

void GachaHudMediator::UpdateCountDownGachaFree() {
    GachaHudView* view = ViewOrNone();
    if (!view) return;
    // Counts down a local number and doesn't read the saved time again; that happens in
    // CheckNextTimeGacha, on Show and after an ad roll.
    --_localGachaRewardInterval;
    if (_localGachaRewardInterval > 0) {
        SetText(view->TextCountDownTimeGachaFreeAds, GachaRoll::ConvertSecondtoString(_localGachaRewardInterval));
        return;
    }
    // Raised before UpdateFreeGachaButton below, which would otherwise draw the button as still
    // waiting.
    readyGachaFree = true;
    if (engine::Label* countdown = view->TextCountDownTimeGachaFreeAds.Get()) SetShown(&countdown->GetNode(), false);
    _timer->ONE_SECOND_TICK.Remove(engine::Delegate<>::Bind(this, &Self::UpdateCountDownGachaFree));
    _ticking = false;
    UpdateFreeGachaButton();
}

// ---- the roll

int GachaHudMediator::RateUniqueList() const {
    // A percentage: Draw compares it with a number from 0 to 99, so 80 sends about four rolls in
    // five to the unique list first.
    auto gacha = Remote();
    return gacha ? gacha->RateUniqueList : 80;
}

// Needs a game model, which the callers check. An exception from the draw or the grant is logged
// and turned into an empty result, so callers have a single failure case to handle.
std::optional<GachaRoll::Prize> GachaHudMediator::GachaRun() {
    try {
        if (GachaHudView* view = ViewOrNone()) SetShown(view->PopupReward.Get(), false);
        std::optional<GachaRoll::Prize> prize =
            GachaRoll::Draw(*_gameModel, *_gachaDecorationConfig, *_decorationItemConfig, RateUniqueList(),
                            engine::Engine::Current()->GetRandom());
        if (!prize) {
            engine::CurrentLog().Warning("[Gacha] the mystery box had nothing to give");
            return std::nullopt;
        }
        GachaRoll::Grant(*_gameModel, *_gachaDecorationConfig, *prize);
        engine::CurrentLog().Info("[Gacha] won {}", prize->key);
        return prize;
    } catch (const std::exception& error) {
        engine::CurrentLog().Error("[Gacha] the roll failed: {}", error.what());
        return std::nullopt;
    }
}

void GachaHudMediator::ShowReward(const GachaRoll::Prize& prize) {
    GachaHudView& view = View();
    auto icon = view.IconOf(prize.key);
    // The prize's cell is set here because FillStrip touches only the random cells before it.
    if (engine::Image* real = view.RealRewardImage.Get()) real->SetSprite(icon);
    // A copy, kept after the roll so that OnClickGoToDecoration can hand it on.
    currentDecorationItemData = *prize.data;
    ShowRandom();
    if (engine::Image* reward = view.RewardImage.Get()) reward->SetSprite(icon);
    SetText(view.NameDecoration, prize.data->Name);
    SetText(view.TextMoTa, prize.data->GetInfoStats());
}

void GachaHudMediator::FillStrip() {
    GachaHudView& view = View();
    // These icons are for show and have no bearing on the prize. The empty test below matters
    // because the random index needs at least one row.
    const auto& table = _decorationItemConfig->GetDecorationItemDict().Entries();
    engine::Random& random = engine::Engine::Current()->GetRandom();
    for (auto& cell : view.FakeRewardImage)
        if (engine::Image* image = cell.Get(); image && !table.empty())
            image->SetSprite(view.IconOf(table[std::size_t(random.Range(0, int(table.size())))].Value.KeyCode));
}

void GachaHudMediator::ShowRandom() {
    GachaHudView& view = View();
    FillStrip();
    for (auto& image : view.FakePopupImages)
        if (engine::Image* i = image.Get()) i->GetNode().SetActive(true);
    _rolling = true;
    engine::RectTransform* bar = view.RandomBar.Get();
    engine::Image* real = view.RealRewardImage.Get();
    engine::Image* first = view.FakeRewardImage.empty() ? nullptr : view.FakeRewardImage.front().Get();
    engine::Node* popup = view.PopupReward.Get();
    // The strip can't be placed without all four parts, so the reward is shown at once; the prize
    // has been granted by then.
    if (!bar || !real || !first || !popup) {
        ActiveShowReward();
        return;
    }
    // Where the cells and the popup stand, in the canvas, before the strip moves.
    if (auto* ui = engine::Engine::Current()->GetWorld().GetSystem<engine::UiSystem>()) ui->UpdateLayout();
    auto centreX = [](engine::Node& node) {
        auto* rect = node.GetComponent<engine::RectTransform>();
        return rect ? rect->CanvasRect().Center().x : 0.f;
    };
    // All three centres are taken before the strip moves, as the cells move with it.
    const float xr = centreX(real->GetNode()), xf = centreX(first->GetNode()), xp = centreX(*popup);
    // Puts the first cell under the popup, then aims for the prize's cell. With the popup at 0,
    // the first cell at 300 and the prize at 1500, the strip starts 300 left of rest and slides
    // another 1200 left, which brings the prize to 0.
    bar->SetAnchoredPosition(RandomBarPos + engine::Vec2(-(xf - xp), 0));
    const engine::Vec2 goal = bar->AnchoredPosition() + engine::Vec2(-(xr - xf), 0);
    // The tween's callbacks hold the strip and the mediator weakly, so neither is kept alive by a
    // running animation, and each is tested before use.
    engine::Weak<engine::RectTransform> weakBar = bar;
    std::weak_ptr<Core::UI::Mediator> weak = weak_from_this();
    engine::To<engine::Vec2>(
        *bar, [weakBar] { return weakBar ? weakBar->AnchoredPosition() : engine::Vec2(0); },
        [weakBar](engine::Vec2 v) {
            if (auto* b = weakBar.Get()) b->SetAnchoredPosition(v);
        },
        goal, kStripSeconds)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete([weak] {
            if (auto self = std::static_pointer_cast<GachaHudMediator>(weak.lock()); self && self->ViewOrNone())
                self->ActiveShowReward();
        });
}

void GachaHudMediator::ActiveShowReward() {
    // Lowered first, because UpdateFreeGachaButton below keeps the ad button locked while it is
    // set.
    _rolling = false;
    GachaHudView& view = View();
    SetShown(view.PopupReward.Get(), true);
    // Back to rest, since the next ShowRandom adds its offset to the rest position but measures
    // the cells where they stand.
    if (engine::RectTransform* bar = view.RandomBar.Get()) bar->SetAnchoredPosition(RandomBarPos);
    ResetPriceButton();
    UpdateFreeGachaButton();
    SetButton(view.CloseButton, true);
    for (auto& image : view.FakePopupImages)
        if (engine::Image* i = image.Get()) i->GetNode().SetActive(false);
    if (auto* tut = Tut(); tut && tut->IsCurrentTutExtra(kStepGoToDecor)) tut->StartNextTutExtra();
}

// ---- the other buttons

void GachaHudMediator::OnClickCloseButton() {
    if (_rolling) return;
    _hudManager->HideAdditional<GachaHudMediator>();
}

// Only hides the popup; the prize was granted before the strip ran.
void GachaHudMediator::OnClickPopupReward() { SetShown(View().PopupReward.Get(), false); }

void GachaHudMediator::OnClickGoToDecoration() {
    auto keep = shared_from_this();  // the hide below drops this mediator
    if (auto* tut = Tut(); tut && tut->IsCurrentTutExtra(kStepGoToDecor)) tut->FinishTutExtra(kStepGoToDecor, false);
    // No decoration is held until a first prize has been shown, and calling an empty std::function
    // would throw, hence both tests.
    if (currentDecorationItemData && OnGachaSuccess) OnGachaSuccess(*currentDecorationItemData);
    auto shop = Shop::ShopContainerMediator::Open(*_hudManager);
    if (shop) {
        shop->OnOpenDecorationTag();
        shop->RefreshDecorationUIItem();
        auto* tut = Tut();
        if ((!tut || !tut->IsFinishTutExtra(kStepUseDecor)) && shop->Window())
            if (Shop::ManagerContent* manager = shop->Window()->managerContent.Get())
                manager->GetParentDecoration().SnapTo({0, 0, 0});
    }
    SetShown(View().PopupReward.Get(), false);
    _hudManager->HideAdditional<GachaHudMediator>();
}

// ---- red dots

void GachaHudMediator::SetDot(IndicatorView* dot, bool shown) {
    auto* dots = NotificationController::Instance();
    if (!dot || !dots) return;
    dots->ON_CHANGED.Invoke(dot, shown, true);
    dots->CheckIndicatorActives();
}

// Puts out the dot of a pressed button; ResetPriceButton and UpdateFreeGachaButton work out afresh
// whether it should be lit.
void GachaHudMediator::SeeIndicator(IndicatorView* dot) { SetDot(dot, false); }

}  // namespace Game::UI::Hud
