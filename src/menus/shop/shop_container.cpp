/*
 * Runs the shop window: slides its panel in and out, switches between the three tabs and sets the
 * red dots from the saved flags. Opening goes through OnActiveShopContainer, which picks the tab
 * and fills its rows before ContainerActive starts the slide; clicks on a tab button go through
 * the OnClickTab methods instead, which hand over from the old content to the new. The game model
 * and the notification controller have to be given first, since the dots stay as they are without
 * them. _currentTab and _isShowing are the state these paths share.
 */
#include "menus/shop/shop_container.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/storage/settings.h"
#include "engine/tween/ease.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/core/sound/sound_manager.h"
#include "foundation/domain/game_model.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/bank/bank_content.h"
#include "menus/manager/manager_content.h"
#include "menus/manager/manager_lists.h"
#include "menus/shop/shop_gates.h"
#include "menus/shop/shop_statics.h"
#include "menus/store/store_content.h"
#include "menus/tabs/item_tag.h"
#include "services/analytics/analytics_manager.h"

namespace Game::UI::Shop {

using Analytics::AnalyticsManager;

namespace {
// The stored-settings key that makes the early-close report once per installation.
constexpr const char* kCloseStoreKey = "T_CloseStore";
constexpr int kStepCloseReported = 4;  // closing before this base step is reported
constexpr int kStepBankDot = 3;        // the bank dot waits for this base step
}  // namespace

// Copies the scene references only. The tab buttons list, game model, event listeners, tweens and
// flags start fresh, so a copy counts as not set up and not showing. A new scene reference has to
// be added both here and in RemapReferences.
ShopContainer::ShopContainer(const ShopContainer& other)
    : engine::ComponentOf<ShopContainer>(other),
      container(other.container),
      indicators(other.indicators),
      _btnStore(other._btnStore),
      _btnManager(other._btnManager),
      _btnBank(other._btnBank),
      _btnClose(other._btnClose),
      storeContent(other.storeContent),
      managerContent(other.managerContent),
      bankContent(other.bankContent),
      Tut2DContainer(other.Tut2DContainer),
      LockManager(other.LockManager),
      LockBank(other.LockBank),
      LockFurniture(other.LockFurniture),
      ScrollRectProduct(other.ScrollRectProduct),
      ScrollRectDecor(other.ScrollRectDecor),
      _goGachaPopup(other._goGachaPopup),
      _shopMessageNotiContainer(other._shopMessageNotiContainer),
      _textShopMessageNoti(other._textShopMessageNoti) {
    // Asked for again here because a copy doesn't run the default constructor, which makes the
    // same request.
    WantCallbacks(engine::kLateUpdate);
}

ShopContainer::~ShopContainer() = default;

void ShopContainer::OnDestroy() {
    // Stops the pending hiding of the message bar, which would otherwise outlive the window.
    _notifcationTokenSource.Cancel();
    if (auto* statics = ShopStatics::Find(); statics && _listensToMessages)
        statics->onSetNotifi.Remove(this, &ShopContainer::SetNotification);
}

void ShopContainer::LoadGameModel(std::shared_ptr<Domain::GameModel> model) { _gameModel = std::move(model); }

void ShopContainer::InitIndicators(NotificationController* notificationController) {
    _notificationController = notificationController;
    if (notificationController)
        for (auto& dot : indicators)
            if (IndicatorView* view = dot.Get()) notificationController->Initialized(IndicatorType::Shop, *view);
    // The flag keeps a second call from adding the handler twice, which would handle each message
    // twice; OnDestroy removes it only if it was added.
    if (auto* statics = ShopStatics::Find(); statics && !_listensToMessages) {
        statics->onSetNotifi.Add(this, &ShopContainer::SetNotification);
        _listensToMessages = true;
    }
}

// ---- opening and closing

void ShopContainer::OnActiveShopContainer(int index, std::function<void()> callback) {
    if (engine::Node* gacha = _goGachaPopup.Get(); gacha && _gameModel) {
        // Without remote settings the mystery-box panel shows from store level 1.
        int gachaLevel = 1;
        if (auto* remote = Config::RemoteConfigService::InstanceOrNone())
            if (auto settings = remote->RemoteGachaConfig()) gachaLevel = settings->StoreLevel;
        gacha->SetActive(_gameModel->GameData().Level >= gachaLevel);
    }
    CheckIndicatorsStateTabs();
    _isShowing = true;
    // With three tab buttons an index of 5 opens tab 2 and -1 opens tab 0. Before the buttons are
    // built the upper bound is 2 as well, so a content can still be shown.
    index = std::clamp(index, 0, int(lstTabBtn.empty() ? 2 : lstTabBtn.size() - 1));
    ItemTabBtn* pressed = index < int(lstTabBtn.size()) ? lstTabBtn[std::size_t(index)].Get() : nullptr;
    if (pressed) pressed->ForceClickVisual();
    ResetOtherTabs(pressed);
    RefreshTab(index);
    ContainerActive(true, std::move(callback));
}

// Hides all three contents first, as the tab shown before isn't necessarily the one in
// _currentTab's place now. Rows are refreshed after their tab is active.
void ShopContainer::RefreshTab(int index) {
    if (auto* store = storeContent.Get()) store->GetNode().SetActive(false);
    if (auto* manager = managerContent.Get()) manager->GetNode().SetActive(false);
    if (auto* bank = bankContent.Get()) bank->GetNode().SetActive(false);
    ShowTab(index);
    if (index == kStore) RefreshStoreRows();
    if (index == kManager) RefreshManagerRows();
}

// Null for -1, the value before the first opening, and for a content the scene doesn't set;
// callers check for both.
IShopContent* ShopContainer::Content(int index) const {
    switch (index) {
        case kStore:
            return storeContent.Get();
        case kManager:
            return managerContent.Get();
        case kBank:
            return bankContent.Get();
        default:
            return nullptr;
    }
}

void ShopContainer::ShowTab(int index) {
    _currentTab = index;
    IShopContent* content = Content(index);
    if (!content) return;
    content->ResetVisual();
    // IShopContent has no node of its own, so the cast crosses over to the component side of the
    // same object. Every tab content must therefore be an engine::Component too.
    dynamic_cast<engine::Component*>(content)->GetNode().SetActive(true);
}

void ShopContainer::ContainerActive(bool isActive, std::function<void()> callback) {
    engine::RectTransform* panel = container.Get();
    // With no panel to slide, the end of the slide is acted out at once: closing raises the event,
    // opening runs the callback.
    if (!panel) {
        if (!isActive) {
            CloseShopEvent.Invoke();
            _isShowing = false;
        } else if (callback) {
            callback();
        }
        return;
    }
    // Measured once, at the first slide, and kept; -1 means not measured yet. The laid-out height
    // is preferred and the authored size stands in while the layout still gives 0.
    if (_height < 0) _height = panel->GetRect().size.y > 0 ? panel->GetRect().size.y : panel->SizeDelta().y;
    const float height = _height;
    // The tween's functions hold weak references, so a step after the panel is gone reads 0 and
    // writes nothing.
    engine::Weak<engine::RectTransform> weakPanel = panel;
    auto getY = [weakPanel] { return weakPanel ? weakPanel->AnchoredPosition().y : 0.f; };
    auto setY = [weakPanel](float y) {
        if (auto* p = weakPanel.Get()) p->SetAnchoredPosition({p->AnchoredPosition().x, y});
    };
    engine::Weak<ShopContainer> self = this;
    if (isActive) {
        // Opening takes over from a slide-out under way, whose completion would raise the close
        // event and clear _isShowing.
        _sequenceOff.Kill();
        _sequenceOff = {};
        _slideIn.Kill();
        // A jump to a tab while the window still slides in keeps what the opening waits for.
        if (callback) {
            // Callbacks are chained in the order they came: if A waits and B is added, the slide's
            // end runs A, then B.
            _onSlideIn = [before = std::move(_onSlideIn), callback = std::move(callback)] {
                if (before) before();
                callback();
            };
        }
        // A slide-in starts from fully below, even if the panel was partly up.
        setY(-height);
        _slideIn = engine::To<float>(*panel, getY, setY, 0.f, kSlideSeconds).OnComplete([self] {
            if (!self) return;
            if (auto* tut = Tut()) tut->Refresh2DTut();
            self->ShowWayOut();
            // The stored callback is taken out before it runs, so one that opens the window again
            // can store its own without it being lost or run twice.
            if (auto done = std::exchange(self->_onSlideIn, nullptr)) done();
        });
        return;
    }
    _slideIn.Kill();
    // Closing drops whatever the opening was waiting for. A callback passed along with a close
    // isn't run either.
    _onSlideIn = nullptr;
    _sequenceOff.Kill();
    // No start position is set here, unlike the slide-in: a panel 800 high caught at -300 goes on
    // from there to -800.
    _sequenceOff =
        engine::To<float>(*panel, getY, setY, -height, kSlideSeconds).SetEase(engine::Ease::OutQuad).OnComplete([self] {
            if (!self) return;
            self->_sequenceOff = {};
            self->CloseShopEvent.Invoke();
            // Checked again because a listener of the close event may have destroyed the window.
            // Listeners still see IsShowing() as true.
            if (self) self->_isShowing = false;
        });
}

// Stops both slides without raising CloseShopEvent, and forgets the waiting callback so it can't
// run at a later opening.
void ShopContainer::ResetClosed() {
    _slideIn.Kill();
    _onSlideIn = nullptr;
    _sequenceOff.Kill();
    _sequenceOff = {};
    _isShowing = false;
}

void ShopContainer::OnClickClose() {
    // While the tutorial overlay is up, the close button does nothing, not even its sound.
    if (IsTut2D()) return;
    auto* tut = Tut();
    engine::Settings* settings = engine::Engine::Current()->GetWorld().GetSystem<engine::Settings>();
    // The report needs all four: a tutorial running, its step 4 unfinished, settings to write to,
    // and no key stored yet. Storing the key makes later closes skip it.
    if (tut && tut->IsTutorial && !tut->IsFinishTut(kStepCloseReported) && settings &&
        !settings->HasKey(kCloseStoreKey)) {
        settings->SetInt(kCloseStoreKey, 1);
        AnalyticsManager::EventTutFinish("00_CloseStore");
    }
    ContainerActive(false, nullptr);
    PlayShopSound();
}

void ShopContainer::OnCallCloseNotSound() {
    if (IsTut2D()) return;
    ContainerActive(false, nullptr);
}

void ShopContainer::OnClickGoGacha() {
    ContainerActive(false, nullptr);
    PlayShopSound();
}

// ---- tabs

void ShopContainer::ResetOtherTabs(const ItemTabBtn* pressed) {
    // Passing null resets every button.
    for (auto& tab : lstTabBtn)
        if (ItemTabBtn* button = tab.Get(); button && button != pressed) button->ResetClick();
}

void ShopContainer::OnClickTabStore() {
    ResetOtherTabs(_btnStore.Get());
    // The old content is told to leave only when it is another tab; pressing the open tab again
    // just activates it once more. _currentTab has to stay unchanged until after this line.
    if (IShopContent* current = Content(_currentTab); current && _currentTab != kStore) current->OnActiveContent(false);
    if (auto* store = storeContent.Get()) static_cast<IShopContent*>(store)->OnActiveContent(true);
    _currentTab = kStore;
    PlayShopSound();
}

void ShopContainer::OnClickTabBanking() {
    AnalyticsManager::EvenImpressionReward("bank_cash");
    AnalyticsManager::EvenImpressionReward("bank_energy");
    // The first visit puts the saved flag down and the dot out together with its parents; later
    // visits skip this until the flag is raised again.
    if (_gameModel && _gameModel->GameData().NotificationModel && _gameModel->GameData().NotificationModel->IsBankTab) {
        _gameModel->GameData().NotificationModel->IsBankTab = false;
        ShowDot(ShopDot::BankTab, false, true);
        if (auto* dots = _notificationController.Get()) dots->CheckIndicatorActives();
    }
    ResetOtherTabs(_btnBank.Get());
    if (IShopContent* current = Content(_currentTab); current && _currentTab != kBank) current->OnActiveContent(false);
    if (auto* bank = bankContent.Get()) {
        bank->OnActiveContent(true);
        bank->parentBanking.RefreshUseTicket();
    }
    _currentTab = kBank;
    PlayShopSound();
}

void ShopContainer::OnClickTabManager() {
    ManagerContent* manager = managerContent.Get();
    if (manager) {
        // Set before OnActiveContent(true) so it is in place whenever the tab runs it. It captures
        // nothing and looks the tutorial up when run, so setting it anew on each click does no
        // harm.
        manager->OnCallBackActive = [] {
            if (auto* tut = Tut(); tut && tut->IsCurrentTutExtra(20)) tut->FinishTutExtra(20, true);
        };
    }
    ResetOtherTabs(_btnManager.Get());
    if (IShopContent* current = Content(_currentTab); current && _currentTab != kManager)
        current->OnActiveContent(false);
    if (manager) {
        manager->OnActiveContent(true);
        manager->GetParentHiring().RefreshTicketButton();
    }
    _currentTab = kManager;
    PlayShopSound();
}

void ShopContainer::PlayShopSound() const {
    if (auto* sound = Core::SoundManager::Instance())
        sound->PlaySoundFX(Core::SoundFXID::SOUNDFX_Btn_Shop, kSoundVolume);
}

// ---- red dots

IndicatorView* ShopContainer::Dot(ShopDot dot) const { return indicators[std::size_t(dot)].Get(); }

// The two events differ in reach: ON_CHANGED with a true last argument also updates the parents,
// ON_CHANGED_CUSTOM carries the one dot. Callers that set many dots pass false and call
// CheckIndicatorActives once at the end.
void ShopContainer::ShowDot(ShopDot dot, bool show, bool withParents) const {
    IndicatorView* view = Dot(dot);
    NotificationController* dots = _notificationController.Get();
    if (!view || !dots) return;
    if (withParents)
        dots->ON_CHANGED.Invoke(view, show, true);
    else
        dots->ON_CHANGED_CUSTOM.Invoke(view, show);
}

void ShopContainer::CheckIndicatorsStateTabs() {
    if (!_gameModel || !_gameModel->GameData().NotificationModel) return;
    const Domain::NotificationModel& flags = *_gameModel->GameData().NotificationModel;
    // Until all tutorials are finished these six dots are left as they were, not switched off.
    if (IsFinishedAllTut(*_gameModel)) {
        ShowDot(ShopDot::Product, flags.IsNewProduct, false);
        ShowDot(ShopDot::Furniture, flags.IsNewFurniture, false);
        ShowDot(ShopDot::Licenses, flags.IsNewLicenses, false);
        ShowDot(ShopDot::Growth, flags.IsNewGrowth, false);
        ShowDot(ShopDot::Decoration, flags.IsNewDecoration, false);
        ShowDot(ShopDot::Hiring, flags.IsNewHiring, false);
    }
    if (IsFinishTut(*_gameModel, kStepBankDot)) {
        bool remoteOn = false;
        if (auto* remote = Config::RemoteConfigService::InstanceOrNone())
            if (auto bank = remote->RemoteIndicatorBankConfig()) remoteOn = bank->TurnOn;
        // Either source lights the dot, so with the remote switch on it comes back at the next
        // check even after a visit cleared the saved flag.
        ShowDot(ShopDot::BankTab, remoteOn || flags.IsBankTab, false);
        ShowIndicatorGacha();
    }
    if (auto* dots = _notificationController.Get()) dots->CheckIndicatorActives();
}

void ShopContainer::ShowIndicatorGacha() {
    if (!_gameModel) return;
    Domain::GameData& data = _gameModel->GameData();
    bool adOff = false;
    if (auto* remote = Config::RemoteConfigService::InstanceOrNone())
        if (auto gacha = remote->RemoteGachaConfig()) adOff = gacha->Option == 1;
    // Two separate reasons. With FreeGachaCount 1 and GachaCount 3 the dot is on, unless the
    // remote Option is 1; with GachaCount 0 it is on whatever the other two say.
    const bool shown = (data.FreeGachaCount >= 1 && !adOff) || data.GachaCount == 0;
    ShowDot(ShopDot::Gacha, shown, true);
    // Reached by callers that haven't checked for the flags, so they are created on first need.
    if (!data.NotificationModel) data.NotificationModel = std::make_shared<Domain::NotificationModel>();
    data.NotificationModel->IsGachabox = shown;
}

// Points a copied window's references at the copied nodes. One left out would keep pointing into
// the window it was copied from, so this list must match the copy constructor's.
void ShopContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(container);
    for (auto& dot : indicators) map.Remap(dot);
    for (auto* tab : {&_btnStore, &_btnManager, &_btnBank}) map.Remap(*tab);
    map.Remap(_btnClose);
    map.Remap(storeContent);
    map.Remap(managerContent);
    map.Remap(bankContent);
    map.Remap(Tut2DContainer);
    for (auto* node : {&LockManager, &LockBank, &LockFurniture, &_shopMessageNotiContainer, &_goGachaPopup})
        map.Remap(*node);
    map.Remap(ScrollRectProduct);
    map.Remap(ScrollRectDecor);
    map.Remap(_textShopMessageNoti);
}

}  // namespace Game::UI::Shop
