// The window's side of its tabs: the requests bound at the first show, the bank's rewards, licence and store-section
// purchases, the tutorial overlay and the message bar.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/product_config.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/game_model.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/bank/bank_content.h"
#include "menus/manager/decoration_list.h"
#include "menus/manager/manager_content.h"
#include "menus/manager/manager_lists.h"
#include "menus/shop/shop_container.h"
#include "menus/shop/shop_gates.h"
#include "menus/shop/shop_statics.h"
#include "menus/store/store_content.h"
#include "menus/tabs/item_tag.h"
#include "progression/quest/quest_tracking.h"
#include "services/analytics/analytics_manager.h"

namespace Game::UI::Shop {

using Analytics::AnalyticsManager;
using Quest::KeyQuestTracking;
using Quest::QuestStageData;

namespace {

// Same number as kStepOrdered but a separate use: once this step is finished, OnActiveTut2D also
// refreshes the bank dot and the gacha indicator.
constexpr int kStepBankDot = 3;
constexpr float kHandScaleFrom = 0.9f, kHandScaleTo = 1.1f, kHandPulseSeconds = 0.5f;
constexpr int kStepOrdered = 3;  // the base step that orders the first tray

// Accepts null, and skips SetActive when the node is already in the wanted state, so callers can
// repeat a request freely.
void SetShown(engine::Node* node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

// Counts `value` under the quest key named `name` when there is one; other names are skipped quietly.
void ReportNamed(Quest::QuestTracking& quests, const std::string& name, double value) {
    // The name is put together at run time from a licence or section key, so it may match no quest
    // key; the parse result is therefore tested before use.
    if (auto key = Quest::ParseKeyQuestTracking(name))
        quests.UpdateKeyQuestTrackingCache(*key, value, QuestStageData::Discovery);
}

// One purchase counts towards both the daily and the lifetime spending quest. This only fills the
// cache: the caller still has to call SendCacheUpdateKeyQuestsTracking once its other counts are
// in.
void ReportSpend(Quest::QuestTracking& quests, float price) {
    quests.UpdateKeyQuestTrackingCache(KeyQuestTracking::Daily_SpendMoney, price, QuestStageData::Daily);
    quests.UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_SpendMoney, price, QuestStageData::Discovery);
}

}  // namespace

// Meant to run once per window: the mediator's Show checks IsInitLoad first, since a second run
// would add the store handler and the tab clicks again. The game model has to be loaded by then,
// because RefreshStoreRows and the end of BindManager return early without it.
void ShopContainer::InitLoad(const DataConfigScriptsTable& table) {
    _table = table;
    // The tabs keep these callbacks, so they hold the window weakly and test it on each call
    // instead of assuming it still exists.
    engine::Weak<ShopContainer> self = this;
    if (auto* store = storeContent.Get()) {
        static_cast<IShopContent*>(store)->InitLoadContent(_table);
        RefreshStoreRows();
        store->EventBuyStore.Add(engine::Delegate<const OrderLines&>::From([self](const OrderLines& lines) {
            if (self) self->EventStoreContent.Invoke(lines);
        }));
        // With the window gone the answer is "not enough", so an order is refused rather than let
        // through.
        store->EventGetResultEnoughCash = [self](const Domain::Money& total) {
            return self && self->IsEnoughCash(total);
        };
    }
    BindManager();
    if (auto* bank = bankContent.Get()) {
        bank->EventBankRewardAd = [self](Config::TypeBankReward type, float value) {
            if (self) self->HandleBankingRewardAd(type, value);
        };
        // Without a window or model both queries answer yes, but no reward can follow from that:
        // HandleBankingRewardAd returns without a model and checks the day's limit again itself.
        bank->EventIsHasCashAd = [self] { return !self || !self->_gameModel || self->_gameModel->IsHasCashAd(); };
        bank->EventIsHasEnegyAd = [self] { return !self || !self->_gameModel || self->_gameModel->IsHasEnegyAd(); };
        // Loaded after the callbacks are set, so the bank can already ask about the remaining ads
        // while it builds its content.
        bank->InitLoadContent(_table);
    }
    lstTabBtn.clear();
    if (auto* tab = _btnStore.Get())
        tab->RegisterOnClick(engine::Delegate<>::Bind(this, &ShopContainer::OnClickTabStore));
    if (auto* tab = _btnManager.Get())
        tab->RegisterOnClick(engine::Delegate<>::Bind(this, &ShopContainer::OnClickTabManager));
    if (auto* tab = _btnBank.Get())
        tab->RegisterOnClick(engine::Delegate<>::Bind(this, &ShopContainer::OnClickTabBanking));
    lstTabBtn = {_btnStore, _btnManager, _btnBank};
    if (auto* close = _btnClose.Get())
        close->RegisterOnClick(engine::Delegate<>::Bind(this, &ShopContainer::OnClickClose));
    _isInitLoad = true;
}

// Gives the manager tab its questions (level, cash, owned styles) and its actions (unlock, hire,
// buy, preview). Questions are answered from the game model at the moment of the call, so nothing
// here goes stale when cash or level changes.
void ShopContainer::BindManager() {
    ManagerContent* manager = managerContent.Get();
    if (!manager) return;
    engine::Weak<ShopContainer> self = this;
    manager->EventGetCurrentLevelStore = [self] {
        return self && self->_gameModel ? self->_gameModel->GameData().Level : 0;
    };
    manager->OnCallBackOpenBank = [self] {
        // As if the player tapped the Bank tab.
        if (self && self->_btnBank) self->_btnBank->OnClick();
    };
    // Both conditions must hold. Reaching the level exactly is enough, and so is having exactly
    // the price.
    manager->EventIsCanUnLockWithCondition = [self](Domain::Money price, int level) {
        return self && self->_gameModel && self->_gameModel->GameData().Level >= level && self->IsEnoughCash(price);
    };
    // Answers 0 when nothing is lacking, 1 when cash is short and 2 when the level is too low.
    // Level is tested first: a level 3 player without the money for a level 5 item gets 2, not 1.
    manager->EventWhatIsNotEnough = [self](Domain::Money price, int level) {
        if (!self || !self->_gameModel) return 0;
        if (self->_gameModel->GameData().Level < level) return 2;
        return self->IsEnoughCash(price) ? 0 : 1;
    };
    manager->EventUnLockLicense = [self](Domain::Money price, Config::LicenseKey key) {
        if (self) self->UnLockLicense(price, key);
    };
    manager->EventUnLockGrowth = [self](Domain::Money price, int key) {
        if (self) self->UnLockSection(price, key);
    };
    manager->EventCreateStaff = [self](Config::HiringType type) {
        if (self) self->EventCreateStaff.Invoke(type);
    };
    // The order is fixed as San, Tuong, Tran. Without a model the list is empty, not three blank
    // names.
    manager->EventGetDataDecorTex = [self] {
        if (!self || !self->_gameModel) return std::vector<std::string>{};
        const Domain::GameModel& model = *self->_gameModel;
        return std::vector<std::string>{model.GetStyleSan(), model.GetStyleTuong(), model.GetStyleTran()};
    };
    manager->EventGetDecorationActive = [self] {
        if (!self || !self->_gameModel) return std::vector<std::string>{};
        return self->_gameModel->GameData().DecorationsTextureActive.value_or(std::vector<std::string>{});
    };
    manager->EventBuyDecorItems = [self](const OrderLines& lines) {
        if (self) self->EventBuyDecorItems.Invoke(lines);
    };
    manager->EventShowDecorPreview = [self](const Config::DecorationItemData& data) {
        if (self) self->EventShowPreviewDecorTex.Invoke(data);
    };
    // Comes after every callback above is assigned, since building the rows may already call them.
    static_cast<IShopContent*>(manager)->InitLoadContent(_table);
    if (!_gameModel) return;
    const Domain::GameData& data = _gameModel->GameData();
    // The saved lists are optional and absent until something is first bought; value_or turns that
    // into an empty list, so each row is still refreshed.
    manager->Licenses().RefreshItemUIActive(data.LicenseKeysActive.value_or(std::vector<std::string>{}));
    manager->Growth().RefreshItemUIActive(data.GrowthKeysActive.value_or(std::vector<int>{}));
    manager->RefreshItemUIWithDecorationItem(data.DecorationsTextureActive.value_or(std::vector<std::string>{}));
    manager->GetParentHiring().RefreshItemUIActive();
}

// Brings the level-dependent texts up to date on the licence, growth and decoration rows, then the
// hiring state. Ownership is not touched here; the RefreshItemUI calls handle that.
void ShopContainer::RefreshManagerRows() {
    ManagerContent* manager = managerContent.Get();
    if (!manager || !_gameModel) return;
    const int level = _gameModel->GameData().Level;
    manager->Licenses().RefreshRequimentText(level);
    manager->Growth().RefreshRequimentText(level);
    manager->GetParentDecoration().RefreshRequimentText(level);
    manager->GetParentHiring().RefreshState();
}

// Needs both the store tab and a model, and does nothing otherwise. UnLockLicense calls it again
// so that newly licensed products show up in the store.
void ShopContainer::RefreshStoreRows() {
    StoreContent* store = storeContent.Get();
    if (!store || !_gameModel) return;
    const Domain::GameData& data = _gameModel->GameData();
    // Static so that both branches of the choice below are existing objects and the owned list is
    // passed on without a copy. The new-product list is passed as null when absent.
    static const std::vector<std::string> kNone;
    store->RefreshItemUI(data.LicenseKeysActive ? *data.LicenseKeysActive : kNone,
                         data.ProductNewActive ? &*data.ProductNewActive : nullptr);
}

bool ShopContainer::IsEnoughCash(const Domain::Money& total) const {
    if (!_gameModel) return false;
    const Domain::Money cash = Domain::Money::ConvertToMoney(_gameModel->GameData().Cash);
    // Equality counts as enough: a total of 20.00 against 20.00 in cash compares as 0 and passes.
    return Domain::Money::CompareMoney(total, cash) <= 0;
}

// Takes one from the day's limit, then pays out. With no model, or with none of that kind left, it
// changes nothing.
void ShopContainer::HandleBankingRewardAd(Config::TypeBankReward type, float value) {
    if (!_gameModel) return;
    // A reward is given only while the day still has one of its kind left.
    switch (type) {
        case Config::TypeBankReward::Cash:
            if (!_gameModel->IsHasCashAd()) return;
            _gameModel->AddLimitAdCash(-1);
            _gameModel->AddCash(value);
            return;
        case Config::TypeBankReward::Enegy:
            if (!_gameModel->IsHasEnegyAd()) return;
            _gameModel->AddLimitAdEnegy(-1);
            // Tickets are whole numbers and the cast drops the fraction, so a value of 2.9 gives
            // 2. Cash above keeps its fraction.
            _gameModel->AddTicket(int(value));
            return;
        default:
            return;
    }
}

// Buys a licence once. Asking again for an owned one charges and reports nothing, but the rows are
// still refreshed at the end, so a stale row corrects itself.
void ShopContainer::UnLockLicense(Domain::Money price, Config::LicenseKey key) {
    if (!_gameModel) return;
    Domain::GameData& data = _gameModel->GameData();
    // Licences are saved by name, not by enum value, and the same name also builds the quest key:
    // a key named Foo is counted as I_BuyFoo.
    const std::string name = Core::EnumUtils::GetName(key);
    if (!data.LicenseKeysActive) data.LicenseKeysActive.emplace();
    const bool owned = std::find(data.LicenseKeysActive->begin(), data.LicenseKeysActive->end(), name) !=
                       data.LicenseKeysActive->end();
    if (!owned) {
        const float value = price.GetMoneyFloatValue();
        data.LicenseKeysActive->push_back(name);
        _gameModel->AddCash(-value);
        if (!data.NotificationModel) data.NotificationModel = std::make_shared<Domain::NotificationModel>();
        data.NotificationModel->IsNewProduct = true;
        if (!data.ProductNewActive) data.ProductNewActive.emplace();
        // Puts every product that depends on this licence on the new-product list, which
        // RefreshStoreRows hands to the store below.
        if (auto* products = _table.Get<Config::ProductConfig>(ConfigShopContent::Product_Content))
            for (const auto& entry : products->GetProductDataDict())
                if (entry.Value.LicenseKey == key) data.ProductNewActive->push_back(entry.Value.Name);
        ShowDot(ShopDot::Product, true, true);
        if (auto* quests = Quest::QuestTracking::Instance()) {
            ReportSpend(*quests, value);
            quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_BuyLicense, 1, QuestStageData::Discovery);
            ReportNamed(*quests, "I_Buy" + name, 1);
            quests->SendCacheUpdateKeyQuestsTracking();
        }
        AnalyticsManager::EventBuyLicense(name, data.Level, data.TotalClient, value);
    }
    if (ManagerContent* manager = managerContent.Get()) manager->RefreshItemUIWithLicense(*data.LicenseKeysActive);
    RefreshStoreRows();
}

// Creates the list before BuySection needs it, and buys only a key not yet in it. The reference
// stays bound to the saved list, so the refresh sees a key that was just added.
void ShopContainer::UnLockSection(Domain::Money price, int key) {
    if (!_gameModel) return;
    Domain::GameData& data = _gameModel->GameData();
    if (!data.GrowthKeysActive) data.GrowthKeysActive.emplace();
    auto& owned = *data.GrowthKeysActive;
    if (std::find(owned.begin(), owned.end(), key) == owned.end()) BuySection(price, key);
    if (ManagerContent* manager = managerContent.Get()) manager->Growth().RefreshItemUIActive(owned);
}

// Expects a loaded model and an existing growth list, and does not look for duplicates;
// UnLockSection ensures all three before calling.
void ShopContainer::BuySection(Domain::Money price, int key) {
    Domain::GameData& data = _gameModel->GameData();
    auto& owned = *data.GrowthKeysActive;
    const float value = price.GetMoneyFloatValue();
    owned.push_back(key);
    _gameModel->AddCash(-value);
    if (auto* quests = Quest::QuestTracking::Instance()) {
        ReportSpend(*quests, value);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_BuyGrowth, 1, QuestStageData::Discovery);
        ReportNamed(*quests, "I_BuyGrowth_" + std::to_string(key), 1);
        quests->SendCacheUpdateKeyQuestsTracking();
    }
    const int licences = data.LicenseKeysActive ? int(data.LicenseKeysActive->size()) : 0;
    AnalyticsManager::EventBuyGrowth(std::to_string(key), licences, value, data.Level);
    // Raised last, with the key stored and the price taken, because the mediator's handler closes
    // the window and starts the wall animation.
    EventUnLockGrowth.Invoke(key);
}

// ---- tutorial overlay

void ShopContainer::OnActiveTut2D(bool isActive, engine::RectTransform* target) {
    engine::Node* hand = Tut2DContainer ? &Tut2DContainer->GetNode() : nullptr;
    SetShown(hand, isActive);
    for (auto* cover : {&LockManager, &LockBank, &LockFurniture}) SetShown(cover->Get(), isActive);
    if (auto* scroll = ScrollRectProduct.Get()) scroll->vertical = !isActive;
    if (auto* statics = ShopStatics::Find()) statics->isTut2D = isActive;

    if (_gameModel && IsFinishTut(*_gameModel, kStepBankDot)) {
        const auto& flags = _gameModel->GameData().NotificationModel;
        // Read after the covers were switched above. While the bank tab is covered its dot stays
        // hidden, even if the saved flag asks for one.
        const bool covered = LockBank && LockBank->ActiveInHierarchy();
        ShowDot(ShopDot::BankTab, !covered && flags && flags->IsBankTab, false);
        ShowIndicatorGacha();
    }
    PointHand(target, isActive);
    if (!isActive) ShowWayOut();
}

// Aims the hand and restarts its pulse. A null target is stored too, which stops LateUpdate from
// moving the hand.
void ShopContainer::PointHand(engine::RectTransform* target, bool pulse) {
    engine::Node* hand = Tut2DContainer ? &Tut2DContainer->GetNode() : nullptr;
    engine::RectTransform* handRect = Tut2DContainer.Get();
    _handTarget = target;
    if (target && handRect) {
        // A target shown this frame (the cart's Buy) has its final box only once laid out.
        if (auto* ui = GetWorld().GetSystem<engine::UiSystem>()) ui->UpdateLayout();
        PlaceHand(*target);
    }
    // The old pulse loops forever, so it has to be killed before a new one starts or the scale is
    // reset; otherwise two tweens would fight over it.
    _sequenceFxHand.Kill();
    if (!hand) return;
    if (pulse) {
        hand->SetLocalScale(engine::Vec3(kHandScaleFrom));
        _sequenceFxHand = engine::Scale(*hand, kHandScaleTo, kHandPulseSeconds)
                              .SetEase(engine::Ease::InOutSine)
                              .SetLoops(-1, engine::LoopType::Yoyo);
    } else {
        hand->SetLocalScale(engine::Vec3(1));
    }
}

// Converts between two origins. With a parent at (100, 50), size (800, 600) and anchor (0.5, 0.5),
// the anchor point is (500, 350); a target centred at (620, 300) then gives an anchored position
// of (120, -50). Only AnchorMin is read, so the hand must be anchored to a single point.
void ShopContainer::PlaceHand(engine::RectTransform& target) {
    engine::RectTransform* handRect = Tut2DContainer.Get();
    engine::RectTransform* parent = handRect ? handRect->ParentRect() : nullptr;
    if (!parent) return;
    // Both boxes in the canvas's units: the hand's centre goes to the target's centre.
    const engine::Rect to = target.CanvasRect(), within = parent->CanvasRect();
    const engine::Vec2 origin = within.min + within.size * handRect->AnchorMin();
    const engine::Vec2 at = to.Center() - origin;
    // Called every frame by LateUpdate, so moves of half a unit or less are skipped to avoid
    // rewriting the position of a resting hand.
    if (glm::length(at - handRect->AnchoredPosition()) > 0.5f) handRect->SetAnchoredPosition(at);
}

// Keeps the hand on a target that moves, for instance with a sliding window, and does no work
// while the hand is hidden.
void ShopContainer::LateUpdate() {
    engine::RectTransform* target = _handTarget.Get();
    if (target && Tut2DContainer && Tut2DContainer->GetNode().ActiveInHierarchy()) PlaceHand(*target);
}

// Acts only when the overlay is off. If the conditions below fail, it also hides a hand left from
// an earlier step.
void ShopContainer::ShowWayOut() {
    auto* tut = Tut();
    ItemIPointBtn* close = _btnClose.Get();
    engine::Node* hand = Tut2DContainer ? &Tut2DContainer->GetNode() : nullptr;
    if (!tut || !hand || IsTut2D()) return;
    // From the order on, the first lesson goes on in the store: the hand shows the way out of the window.
    const bool wanted = _isShowing && close && tut->IsFinishTut(kStepOrdered) && !tut->IsFinishedAllTut();
    SetShown(hand, wanted);
    if (wanted) PointHand(close->GetNode().GetComponent<engine::RectTransform>(), true);
}

// The arguments are ignored: whichever way the event fires, the decoration list stops scrolling
// until OnFinishTut releases it.
void ShopContainer::OnActiveTut2DGlobal(bool /*isActive*/, engine::Node* /*target*/, engine::Vec3 /*offset*/,
                                        engine::Vec3 /*handOffset*/) {
    if (auto* scroll = ScrollRectDecor.Get()) scroll->vertical = false;
}

void ShopContainer::OnFinishTut() {
    if (auto* scroll = ScrollRectDecor.Get()) scroll->vertical = true;
}

// ---- message bar

void ShopContainer::SetNotification(const std::string& text) {
    engine::Node* bar = _shopMessageNotiContainer.Get();
    if (text.empty()) {
        SetShown(bar, false);
        return;
    }
    SetShown(bar, true);
    if (auto* label = _textShopMessageNoti.Get()) label->SetText(text);
    // Cancels the previous message's timer first; otherwise that timer would hide this newer
    // message too early.
    _notifcationTokenSource.Cancel();
    _notifcationTokenSource = engine::CancelSource();
    HideMessageLater(_notifcationTokenSource.Token());
}

engine::Task ShopContainer::HideMessageLater(engine::CancelToken cancel) {
    co_await engine::Delay(kMessageShowTime, cancel);
    SetShown(_shopMessageNotiContainer.Get(), false);
}

}  // namespace Game::UI::Shop
