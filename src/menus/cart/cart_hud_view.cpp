/*
 * Turns the store tab's cart into rows and labels, and switches the panel, its overlay and the
 * instant delivery controls on and off. CreateItems rebuilds the rows and ends in
 * RefreshItemsAmountUI, which the rows also call after each plus or minus. That refresh reads
 * count and cost from the store, so the store must be up to date before it is called. It also
 * tells the mediator how many rows an instant delivery may take, which keeps the label and the
 * delivery on the same number.
 */
#include "menus/cart/cart_hud_view.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/config/economy_config.h"
#include "foundation/domain/game_model.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/cart/cart_hud_mediator.h"
#include "menus/cart/item_product_cart_ui.h"
#include "menus/manager/manager_content.h"
#include "menus/store/store_content.h"
#include "services/analytics/analytics_manager.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

namespace {
constexpr int kMostInstantItems = 3;
// The instant controls stay hidden in the refresh until this tutorial step is finished.
constexpr const char* kCartStepKey = "03_ClickBuy";

void SetText(const engine::Weak<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->SetText(std::move(text));
}
void SetActive(const engine::Weak<engine::Node>& node, bool active) {
    if (engine::Node* n = node.Get()) n->SetActive(active);
}
}  // namespace

// Reads the node's own state rather than a separate flag, so it must be asked before SetPanelOpen
// changes it.
bool CartHudView::IsPanelOpen() const { return _panelCart && _panelCart->ActiveSelf(); }

void CartHudView::OnOpen() { SetActive(_contentList, false); }
void CartHudView::OnClose() { SetActive(_contentList, true); }

void CartHudView::SetPanelOpen(bool open) {
    if (engine::Image* overlay = _imgOverlay.Get()) {
        overlay->SetEnabled(open);
        overlay->GetNode().SetActive(open);
    }
    SetActive(_panelCart, open);
}

// Every child of _parent is destroyed, not just the rows in _items, so nothing lasting may be
// placed under that node. Clearing _items makes ItemInCart empty at once, although the nodes last
// until the end of the frame.
void CartHudView::ClearItemObjects() {
    if (engine::Node* parent = _parent.Get())
        for (engine::Node* child : parent->Children()) {
            child->SetActive(false);  // out of sight and touch at once; gone at the end of the frame
            child->Destroy();
        }
    _items.clear();
}

void CartHudView::CreateItems(CartHudMediator& mediator) {
    // Stored before any row is set up, because a row asks this view for the mediator when it looks
    // up its icon.
    _cartHudMediator = std::static_pointer_cast<CartHudMediator>(mediator.shared_from_this());
    ClearItemObjects();
    Shop::StoreContent* store = _storeContent.Get();
    ItemProductCartUI* pattern = _productCartPfb.Get();
    engine::Node* parent = _parent.Get();
    if (store && pattern && parent) {
        for (const auto& line : store->ItemInCart()) {
            ItemProductCartUI* row = nullptr;
            // A cart of Milk, Bread, Milk gives two rows, Milk with two lines and then Bread. The
            // clone can be read here because each row in _items has been through Setup, which
            // creates it.
            for (auto& item : _items)
                if (ItemProductCartUI* r = item.Get(); r && r->ItemBuyInStoreClone()->NameProduct == line->NameProduct)
                    row = r;
            if (!row) {
                row = GetWorld().Instantiate(pattern->GetNode(), parent).GetComponent<ItemProductCartUI>();
                if (!row) break;
                _items.emplace_back(row);
            }
            row->Setup(*this, line);
        }
    }
    RefreshItemsAmountUI();
}

// A row emptied with minus stays in _items and on the panel, but is left out here, so it doesn't
// count towards the instant delivery. The pointers are for immediate use: the next
// ClearItemObjects destroys the rows.
std::vector<ItemProductCartUI*> CartHudView::ItemInCart() const {
    std::vector<ItemProductCartUI*> rows;
    for (const auto& item : _items)
        if (ItemProductCartUI* row = item.Get(); row && row->HasLines()) rows.push_back(row);
    return rows;
}

void CartHudView::WriteTicketLabels() {
    auto mediator = _cartHudMediator.lock();
    auto* hub = Managers::GameManager::Instance();
    if (!hub || !hub->Model) return;
    // Without a mediator the price reads as 0.
    const int price = mediator ? mediator->DeliverConfig().TicketSkipAd : 0;
    SetText(_txtTicket, std::to_string(price) + " TICKET");
    SetText(_txtInstantButton, "INSTANT");
    if (hub->Model->GameData().Ticket <= 0) {
        SetText(_txtInstantButton, "GET MORE?");
        SetText(_txtTicket, "TICKET");
    }
}

void CartHudView::RefreshItemsAmountUI() {
    Shop::StoreContent* store = _storeContent.Get();
    auto* hub = Managers::GameManager::Instance();
    if (!store || !hub || !hub->Model) return;
    Domain::GameModel& model = *hub->Model;
    const Domain::GameData& data = model.GameData();
    auto mediator = _cartHudMediator.lock();
    _amount = store->CountAmount();
    _total = store->CostBuy();
    const std::vector<ItemProductCartUI*> withLines = ItemInCart();
    // The smallest of three limits wins: 5 rows with lines and an InstantDelivery of 2 give min(5,
    // 2, 3) = 2. InstantLines later takes that many rows.
    const int instant = std::min({int(withLines.size()), data.InstantDelivery, kMostInstantItems});
    if (mediator) {
        mediator->SetInstantDeliveryAmount(instant);
        // Skipped while Reward is running, so a refresh in the middle of a delivery logs no new
        // impression of the button.
        if (!mediator->IsInstantDeliveryClick() && data.InstantDelivery > 0 && !store->ItemInCart().empty() &&
            model.IsHasInstanceDeliver())
            Analytics::AnalyticsManager::EvenImpressionReward("button_instant_delivery");
    }
    SetText(_txtItemsAmount, std::to_string(_amount));
    SetText(_txtTotal, "$" + _total.GetInfoMoneyShow());
    SetText(_txtInstantDelivery, std::to_string(instant) + " products?");
    // The question about several products is shown just for two or more rows with lines.
    if (engine::Label* label = _txtInstantDelivery.Get()) label->GetNode().SetActive(withLines.size() > 1);
    SetText(_txtBalance, "$" + model.GetBalanceToString(_total.GetMoneyFloatValue()));
    WriteTicketLabels();
    SetActiveInstant(model.IsFinishTut(kCartStepKey) && !withLines.empty() && model.IsHasInstanceDeliver());
}

void CartHudView::SetActiveInstant(bool active) {
    SetActive(_instantContainer, active);
    SetActive(_instantButtons, active);
}

// A reference set in the scene has to be listed here to be remapped for a clone. _items is left
// out, as CreateItems fills it at run time.
void CartHudView::RemapReferences(const engine::CloneMap& map) {
    for (auto* ref : {&_contentList, &_panelCart, &_parent, &_instantContainer, &_instantButtons}) map.Remap(*ref);
    map.Remap(_imgOverlay);
    map.Remap(_storeContent);
    map.Remap(_managerContent);
    for (auto* ref :
         {&_txtItemsAmount, &_txtTotal, &_txtInstantDelivery, &_txtBalance, &_txtTicket, &_txtInstantButton})
        map.Remap(*ref);
    map.Remap(_productCartPfb);
    for (auto* ref : {&_btnClear, &_btnClose, &_btnInstantDelivery, &_btnSkipAd, &_btnBuy}) map.Remap(*ref);
}

}  // namespace Game::UI::Hud
