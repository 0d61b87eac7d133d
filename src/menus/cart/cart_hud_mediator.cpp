/*
 * Drives the cart from opening to payment, with the store tab holding the lines and the view
 * holding the rows. Show hooks the tab's EventOpenCart to ShowCartView, which has the view build
 * the rows; their refresh hands back _instantDeliveryAmount, and InstantLines turns that number
 * into lines. The ad path and the ticket path both end in Reward, which takes those lines out of
 * the cart and leaves the rest to OnBuyBtnClick. _isClicked bars a second instant delivery until
 * the panel is opened again or the ad falls through.
 */
#include "menus/cart/cart_hud_mediator.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/economy_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/cart/item_product_cart_ui.h"
#include "menus/manager/manager_content.h"
#include "menus/shop/shop_container_mediator.h"
#include "menus/shop/shop_statics.h"
#include "menus/store/store_content.h"
#include "menus/store/store_gates.h"
#include "progression/quest/quest_tracking.h"
#include "progression/tutorial/tut_system_module.h"
#include "services/analytics/analytics_manager.h"
#include "services/mediation/mediation_manager.h"
#include "world/deliver/deliver_module.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

using Analytics::AnalyticsManager;
using Domain::Money;

namespace {
// Tutorial step that Clear and Close wait for: while IsTutorialBefore(3) holds, both return at
// once and the panel stays up.
constexpr int kCartStep = 3;
}

void CartHudMediator::InjectFields(Injection::Injector& inject) {
    inject(_gameManager, _deliverModule, _productConfig, _furnitureConfig, _decorationItemConfig, _deliverConfig,
           _hudManager);
}

// These accessors dereference the injected pointers, so InjectFields must have run first. The rows
// reach the configs through them to look up icons.
Managers::GameManager& CartHudMediator::GameManage() const { return *_gameManager; }
const Config::ProductConfig& CartHudMediator::ProductConfig() const { return *_productConfig; }
const Config::FurnitureConfig& CartHudMediator::FurnitureConfig() const { return *_furnitureConfig; }
const Config::DecorationItemConfig& CartHudMediator::DecorationItemConfig() const { return *_decorationItemConfig; }
const Config::DeliverConfig& CartHudMediator::DeliverConfig() const { return *_deliverConfig; }

void CartHudMediator::BindButtons(bool bind) {
    CartHudView& view = View();
    const std::pair<engine::Weak<ItemIPointBtn>*, void (CartHudMediator::*)()> buttons[] = {
        {&view._btnClear, &CartHudMediator::OnClearBtnClick},
        {&view._btnClose, &CartHudMediator::OnCloseBtnClick},
        {&view._btnInstantDelivery, &CartHudMediator::OnInstantDeliveryBtnClick},
        {&view._btnSkipAd, &CartHudMediator::OnSkipAdClick},
        {&view._btnBuy, &CartHudMediator::OnBuyBtnClick}};
    for (auto [button, method] : buttons) {
        ItemIPointBtn* b = button->Get();
        if (!b) continue;
        // Old handlers go first in both modes: binding twice still leaves one handler per button,
        // and bind == false is just this removal.
        b->RemoveAllEventOnClick();
        if (bind) b->RegisterOnClick(engine::Delegate<>::Bind(this, method));
    }
}

void CartHudMediator::Show() {
    // One cart mediator at a time: a shop window opened again replaces the one before, whose hide unbinds it.
    _hudManager->HideAdditional<CartHudMediator>();
    CartHudView& view = View();
    view.SetIsActive(true);
    BindButtons(true);
    // The view needs the mediator before two later steps read it back: the weak pointer for
    // EventOpenCart and the ticket price in WriteTicketLabels.
    view.SetCartMediator(std::static_pointer_cast<CartHudMediator>(shared_from_this()));
    if (!view._managerContent) view._managerContent = view.GetWorld().FindObjectOfType<Shop::ManagerContent>(true);
    if (Shop::StoreContent* store = view.StoreContent()) {
        std::weak_ptr<CartHudMediator> weak = view.CartMediator();
        // The tab keeps this callback, so it captures a weak pointer; a strong one would keep the
        // mediator alive as long as the callback is held.
        store->EventOpenCart = [weak] {
            if (auto self = weak.lock()) self->ShowCartView();
        };
    }
    view.SetPanelOpen(false);
    view.SetActiveInstant(!Shop::IsTutorialBefore(kCartStep) && _gameManager->Model->IsHasInstanceDeliver());
    view.WriteTicketLabels();
}

void CartHudMediator::Hide() {
    CartHudView* view = ViewOrNone();
    if (!view) return;
    // Asked before SetPanelOpen(false), since IsPanelOpen reads the state of the panel node
    // itself. OnClose brings back the content list that ShowCartView hid.
    if (view->IsPanelOpen()) view->OnClose();
    view->SetPanelOpen(false);
    BindButtons(false);
    // The hook and the view's pointer are cleared only while they still belong to this mediator,
    // so one that has taken over keeps its own.
    if (view->CartMediator().get() == this) {
        if (Shop::StoreContent* store = view->StoreContent()) store->EventOpenCart = nullptr;
        view->SetCartMediator(nullptr);
    }
}

void CartHudMediator::ShowCartView() {
    CartHudView& view = View();
    Shop::StoreContent* store = view.StoreContent();
    if (!store || store->ItemInCart().empty()) return;
    view.OnOpen();
    _totalSub = 0;
    // Reopening is what frees the flag after a successful delivery; a failed or missing ad frees
    // it on its own.
    _isClicked = false;
    view.SetPanelOpen(true);
    view.CreateItems(*this);
    if (ItemIPointBtn* buy = view._btnBuy.Get())
        Managers::GameManager::TutAnchors().Tut_BtnBuy = buy->GetNode().GetComponent<engine::RectTransform>();
    if (Shop::IsTutorialBefore(kCartStep)) {
        AnalyticsManager::EventTutFinish("0_ViewCart");
        // The ordering step's hand moves on from the tab's Buy to the panel's.
        if (auto* tut = Level::Modules::TutSystemModule::Instance())
            tut->OnActiveTut2D(true, Managers::GameManager::TutAnchors().Tut_BtnBuy.Get());
    }
}

// Without a store the answer is false; with a store that has no EventGetResultEnoughCash callback
// it is true. Otherwise the callback judges the store's whole CostBuy, even when just a few rows
// are to be delivered at once.
bool CartHudMediator::IsCartAffordable() const {
    Shop::StoreContent* store = View().StoreContent();
    return store && (!store->EventGetResultEnoughCash || store->EventGetResultEnoughCash(store->CostBuy()));
}

// The limit counts rows, not lines: with an amount of 2 and rows of 3, 1 and 2 lines, the first
// two rows are taken whole and give 4 lines. An amount of 0 gives an empty list.
CartHudMediator::Lines CartHudMediator::InstantLines() const {
    Lines lines;
    const auto rows = View().ItemInCart();
    for (std::size_t i = 0; i < rows.size() && int(i) < _instantDeliveryAmount; ++i)
        for (const auto& line : rows[i]->ItemBuyInStore()) lines.push_back(line);
    return lines;
}

void CartHudMediator::ClosePanel() {
    CartHudView& view = View();
    view.OnClose();
    view.SetPanelOpen(false);
}

void CartHudMediator::OnBuyBtnClick() {
    _isInstantDeliveryClick = false;
    Shop::StoreContent* store = View().StoreContent();
    if (!store) return;
    // A second tap after a purchase, or an instant delivery that took everything: there is nothing to order.
    if (store->ItemInCart().empty()) {
        ClearAndHide();
        return;
    }
    store->OnClickBuy();
    if (!IsCartAffordable()) {
        Shop::SetShopNotification(Shop::kNotEnoughMoney);
        return;
    }
    if (Shop::ManagerContent* manager = View()._managerContent.Get())
        manager->RefreshItemUIWithLicense(
            _gameManager->Model->GameData().LicenseKeysActive.value_or(std::vector<std::string>{}));
    ClearAndHide();
}

// Before tutorial step 3 OnClearBtnClick returns without doing anything, so the panel is closed
// here as well.
void CartHudMediator::ClearAndHide() {
    OnClearBtnClick();
    View().SetPanelOpen(false);
}

void CartHudMediator::OnClearBtnClick() {
    if (Shop::IsTutorialBefore(kCartStep)) return;
    CartHudView& view = View();
    if (Shop::StoreContent* store = view.StoreContent()) {
        // Walks a copy of the list, because RemoveLine takes lines out of the cart while the loop
        // runs. ResetValueBuy has to come before the refresh below, which shows the store's cost.
        for (const auto& line : Lines(store->ItemInCart())) store->RemoveLine(line);
        store->ResetValueBuy();
    }
    view.RefreshItemsAmountUI();
    view.ClearItemObjects();
    OnCloseBtnClick();
}

void CartHudMediator::OnCloseBtnClick() {
    if (Shop::IsTutorialBefore(kCartStep)) return;
    ClosePanel();
}

void CartHudMediator::OnInstantDeliveryBtnClick() {
    if (_isClicked || !_gameManager->Model->IsHasInstanceDeliver()) return;
    Lines lines = InstantLines();
    if (lines.empty()) return;
    if (!IsCartAffordable()) {
        Shop::SetShopNotification(Shop::kNotEnoughMoney);
        return;
    }
    // Set before the ad is requested, so another tap here or on Skip Ad does nothing while it
    // runs.
    _isClicked = true;
    AnalyticsManager::SetRewardCurrent(Analytics::ActionSeeAd::cart_delivery);
    auto& ads = Mediation::MediationManager::Instance();
    // The day's use is spent only by a delivery, so an ad that is not there costs nothing and can be tried again.
    if (!ads.IsRewardedReady()) {
        _isClicked = false;
        return;
    }
    // The success callback carries its own list, so it delivers the lines picked at the tap. All
    // three callbacks do nothing once the mediator is gone.
    std::weak_ptr<CartHudMediator> weak = std::static_pointer_cast<CartHudMediator>(shared_from_this());
    ads.ShowRewardedVideo(
        [weak, lines] {
            if (auto self = weak.lock()) self->Reward(lines);
        },
        [weak] {
            if (auto self = weak.lock()) self->OnRewardFail();
        },
        [weak] {
            if (auto self = weak.lock()) self->OnRewardNotReady();
        });
}

void CartHudMediator::OnSkipAdClick() {
    if (_isClicked || View().ItemInCart().empty() || !_gameManager->Model->IsHasInstanceDeliver()) return;
    if (!IsCartAffordable()) {
        Shop::SetShopNotification(Shop::kNotEnoughMoney);
        return;
    }
    Lines lines = InstantLines();
    const int price = _deliverConfig->TicketSkipAd;
    // Having exactly the price is enough: at a price of 5, a player with 4 tickets is sent to the
    // bank tab, while one with 5 pays and keeps 0.
    if (_gameManager->Model->GameData().Ticket < price) {
        ClosePanel();
        if (View().OpenBankTab)
            View().OpenBankTab();
        else
            Shop::ShopContainerMediator::Open(*_hudManager)->OnActiveCustom(2);
        return;
    }
    _isClicked = true;
    AnalyticsManager::SkipTicketAdReward("skipticket_cart_delivery");
    _gameManager->Model->AddTicket(-price);
    Reward(lines);
}

// Line prices cover a line's whole amount, so they are added up as they are. For lines of $12 and
// $8, with CostBuy at 50 when it is rewritten, sum is 20: cash falls by 20 and CostBuy becomes 30.
void CartHudMediator::Reward(const Lines& lines) {
    CartHudView* view = ViewOrNone();
    Shop::StoreContent* store = view ? view->StoreContent() : nullptr;
    Domain::GameModel& model = *_gameManager->Model;
    // Checked again here, since the view or its store may have gone while an ad was playing.
    if (!store || model.GameData().InstantDelivery <= 0) return;
    _isInstantDeliveryClick = true;
    // Everything is paid before the first box appears: each spawned box saves the game.
    if (model.IsHasInstanceDeliver()) model.AddInstanceDeliver(-1);
    model.GameData().InstantDelivery -= _instantDeliveryAmount;
    float sum = 0;
    Quest::QuestTracking* quests = Quest::QuestTracking::Instance();
    std::vector<Domain::ItemBuyInStore> delivered;
    for (const auto& line : lines) {
        sum += line->Price.GetMoneyFloatValue();
        delivered.push_back(*line);
        if (quests) quests->UpdateOrderLineCache(*line);
    }
    if (quests) quests->SendCacheUpdateKeyQuestsTracking();
    // The delivered lines must be out of the cart before OnBuyBtnClick runs, or they would be
    // ordered a second time.
    for (const auto& line : lines) store->RemoveLine(line);
    _totalSub = sum;
    model.AddCash(-sum);
    store->SetCostBuy(Money::ConvertToMoney(store->CostBuy().GetMoneyFloatValue() - _totalSub));
    _deliverModule->InstantDeliverStore(std::move(delivered));
    // Orders the lines that are left; if the delivery took them all, the empty-cart branch there
    // clears and closes the panel.
    OnBuyBtnClick();
}

}  // namespace Game::UI::Hud
