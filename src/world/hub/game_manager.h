// The world hub: the one object through which the store's entities, the characters, the level modules and the
// HUDs find each other while the game is played. The gameplay state creates it when play starts (it loads the
// saved game), registers it in the root container, injects it and fills its controller slots; it lives for the
// whole run and is also reachable through Instance().
//
// Registries are plain lists in registration order: an add appends only an absent entry, a remove removes only a
// present one, and neither reports anything. The hub owns what it registers and what sits in its slots (controllers
// are shared-owned); what may go at any time (the box in the player's hands, the rack under the crosshair) it holds
// weakly. It never listens to its own events. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/config/catalogue_enums.h"
#include "foundation/config/game_config.h"
#include "foundation/core/injection.h"
#include "foundation/domain/save_records.h"
#include "world/entity/entity_type.h"
#include "world/hub/event.h"
#include "world/hub/hub_statics.h"

namespace Game::Config {
class AdsConfig;
class ProductConfig;
}  // namespace Game::Config
namespace Game::Domain {
class GameModel;
}
namespace Game::Level::Entity {
class CheckoutController;
class CheckoutMachineController;
class DecorationItemController;
class ItemController;
class ItemView;
class ProductBoxController;
class ProductController;
class ShelfController;
class ShelfRackController;
}  // namespace Game::Level::Entity
namespace Game::Level::Player {
class PlayerController;
}
namespace Game::Level::Unit {
class CustomerController;
class EmployeeController;
}  // namespace Game::Level::Unit

namespace Game::Managers {

class StoreStatData;

class GameManager final : public Injection::IDisposable {
public:
    using ItemController = Level::Entity::ItemController;
    using ProductController = Level::Entity::ProductController;
    using ProductType = Level::Entity::ProductType;
    using ProductList = std::vector<std::shared_ptr<ProductController>>;

    // Becomes Instance() and loads the saved game (a new one when there is no readable save).
    explicit GameManager(const Config::GameConfig& config);
    ~GameManager() override;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Nothing to end: the hub lives for the run.
    void Dispose() override {}

    // ---- the run's hub and its shared flags (per run; none and false while no game runs)
    static GameManager* Instance() { return HubStatics::Find() ? HubStatics::Find()->instance : nullptr; }
    // A full-screen menu is open (the shop window, the settings popup).
    static bool IsStoreUI() { return HubStatics::Find() && HubStatics::Find()->isStoreUI; }
    static void SetStoreUI(bool value) { HubStatics::Get().isStoreUI = value; }
    // A floor, wall or ceiling style preview runs.
    static bool IsPreviewDecor() { return HubStatics::Find() && HubStatics::Find()->isPreviewDecor; }
    static void SetPreviewDecor(bool value) { HubStatics::Get().isPreviewDecor = value; }
    // A piece of furniture or a decoration is being moved.
    static bool IsReplacing() { return HubStatics::Find() && HubStatics::Find()->isReplacing; }
    static void SetReplacing(bool value) { HubStatics::Get().isReplacing = value; }
    // Taps and holds on items are ignored meanwhile.
    static bool IsLockTouchItem() { return IsStoreUI() || IsPreviewDecor(); }
    // What the tutorial points at; each owner sets its anchor with TutorialAnchors::SetFirst.
    static TutorialAnchors& TutAnchors() { return HubStatics::Get().anchors; }

    // Animator hashes of the unit animation states.
    static constexpr int HashIdle = engine::Animator::StringToHash("Idle");
    static constexpr int HashWalk = engine::Animator::StringToHash("Walk");
    static constexpr int HashWalkBag = engine::Animator::StringToHash("WalkBag");
    static constexpr int HashPickItem = engine::Animator::StringToHash("PickingItemMid");
    static constexpr int HashPickItemHigh = engine::Animator::StringToHash("PickingItemHigh");
    static constexpr int HashPickItemLow = engine::Animator::StringToHash("PickingItemLow");
    static constexpr int HasPayment = engine::Animator::StringToHash("Payment");
    static constexpr int HashLookAround = engine::Animator::StringToHash("LookAround");
    static constexpr int HashCarry = engine::Animator::StringToHash("Carry");
    static constexpr int EndPay = engine::Animator::StringToHash("EndPay");

    // ---- events
    Event<> ITEM_ADDED;
    Event<const std::string&> MESSAGE_LOOK;  // the look-at message line; empty hides it
    // The hint line; an empty message clears it.
    Event<const std::string&, const std::function<void(bool)>&> HINT_MESSAGE_CONDITION;
    Event<> OPEN_SIGN_DOOR;
    Event<> CLOSE_SIGN_DOOR;
    Event<bool> STORE_EMPTY;
    Event<bool> ON_CLICK_DOWN_ALL_IN_BUTTON;  // always false
    Event<> ON_CLICK_UP_ALL_IN_BUTTON;
    Event<> ON_CLICK_ALL_IN_BUTTON;
    Event<bool> CHANGE_STATE_MAIN_GAME_PAD;
    Event<bool> CHANGE_STATE_HOLDING_BOX_GAME_PAD;
    Event<Level::Entity::EntityType> PLAYER_LOOK_ITEM;
    Event<> UPDATE_ICON_OPEN_CLOSE_BUTTON;
    Event<bool> PLAYER_CHANGE_STATE_CHECKOUT;
    Event<bool> CHANGE_STATE_LEAVE_CHECKOUT_BUTTON;
    Event<const ProductList&> PRODUCT_UPDATE;
    Event<> CASHIER_RENTED;
    Event<> RESTOCKER_RENTED;
    // Experience to add, raised by payments, finished checkouts and claimed quest rewards.
    Event<int> AddExperienceEvent;

    // ---- owned state and slots the gameplay state and others fill
    std::shared_ptr<Domain::GameModel> Model;
    std::shared_ptr<Managers::StoreStatData> StoreStatData;
    std::shared_ptr<Level::Player::PlayerController> Player;
    std::shared_ptr<Level::Entity::CheckoutController> CheckoutController;
    std::shared_ptr<Level::Entity::CheckoutMachineController> CheckoutMachineController;
    std::shared_ptr<Level::Unit::EmployeeController> CashierController;  // the hired cashier, while present
    std::shared_ptr<ItemController> LaptopItem;
    std::shared_ptr<ItemController> TrashCanItem;
    std::shared_ptr<ItemController> SignOpenCloseItem;
    std::weak_ptr<Level::Entity::ProductBoxController> HoldingProductBoxController;  // the box in the player's hands
    // The rack under the crosshair: a rack writes itself and clears the slot only while it still names it.
    std::weak_ptr<Level::Entity::ShelfRackController> ShelfRackControllerLookingAt;
    bool IsDayEnded = false;    // the shop day is over: no customers, the sign ignores taps
    float BuffPrice = 0;        // the running income boost, 0 when none
    int CheckoutslotCount = 0;  // queue places at the checkout desk

    // ---- registries
    const std::vector<std::shared_ptr<Level::Unit::CustomerController>>& Customers() const { return _customers; }
    const std::vector<std::shared_ptr<Level::Entity::ProductBoxController>>& ProductBoxes() const {
        return _productBoxes;
    }
    // Products lying on shelf racks.
    const ProductList& ProductsAvailable() const { return _productsAvailable; }
    const std::vector<std::shared_ptr<Level::Entity::ShelfController>>& Shelves() const { return _shelves; }
    const std::vector<std::shared_ptr<ItemController>>& PriceTags() const { return _priceTags; }
    const std::vector<std::shared_ptr<Level::Entity::DecorationItemController>>& DecorationItems() const {
        return _decorationItems;
    }

    void AddCustomer(const std::shared_ptr<Level::Unit::CustomerController>& customer);
    void RemoveCustomer(const std::shared_ptr<Level::Unit::CustomerController>& customer);
    // The first box registered becomes the tutorial's box (whatever it holds) and runs a waiting choice's callback.
    void AddProductBox(const std::shared_ptr<Level::Entity::ProductBoxController>& box);
    void RemoveProductBox(const std::shared_ptr<Level::Entity::ProductBoxController>& box);
    // A product landed on a rack as `type`. The first of its type brings the type onto the racks (OnProductUpdate).
    void AddProduct(const std::shared_ptr<ProductController>& product, ProductType type);
    // A product left the racks; the last of its type takes the type off them (OnProductUpdate).
    void RemoveProduct(const std::shared_ptr<ProductController>& product);
    void AddShelf(const std::shared_ptr<Level::Entity::ShelfController>& shelf);
    void AddPriceTag(const std::shared_ptr<ItemController>& priceTag);
    void RemovePriceTag(const std::shared_ptr<ItemController>& priceTag);
    // A decoration of `type` placed; newly registered, it adds the type's bonuses to the store's totals.
    void AddDecorationItem(const std::shared_ptr<Level::Entity::DecorationItemController>& decoration,
                           Config::DecorationItemType type);
    // A decoration put back into storage leaves the registry. Its type's bonuses come off the store's totals once no
    // other registered decoration of that type remains (a type's bonuses count once, however many stand).
    void RemoveDecorationItem(const std::shared_ptr<Level::Entity::DecorationItemController>& decoration);
    // A plain item registry; adding raises ITEM_ADDED.
    void AddItem(const std::shared_ptr<ItemController>& item);
    void RemoveItem(const std::shared_ptr<ItemController>& item);

    // Distinct product types on the racks, in order of first arrival.
    const std::vector<ProductType>& ProductTypesAvailable() const { return _productTypesAvailable; }
    int GetProductTypeCount() const { return int(_productTypesAvailable.size()); }

    // Some registered customer has not finished a checkout at the desk (the day ends only once none has).
    bool IsHasCustomerInStore() const;
    // True when no rack of any registered shelf holds a product. Raises STORE_EMPTY(true) at every call that finds
    // the store empty, and STORE_EMPTY(false) once when products are found again after that.
    bool CheckStoreEmpty();
    // A served customer: counted in today's figures with every product it bought at its sold price; saves.
    void AddToAnalytics(const Level::Unit::CustomerController& customer);

    // ---- today's figures
    int CustomersCheckoutFinished() const;
    // Every product sold today with the price it sold at; none before anything is recorded.
    const Domain::RecordList<Domain::ProductCheckoutModel>* ProductsCheckout() const;

    // ---- the store and its messages
    // Raises OPEN_SIGN_DOOR or CLOSE_SIGN_DOOR (before the saved flag changes), sets the flag without saving and
    // raises or clears the closed-store hint.
    void SetSignOpenClose(bool isOpen);
    // Raises "Your store is closed, open it to sell products" while the store is closed and `products` is not
    // empty, else clears the hint; true when the hint was raised.
    bool CheckSetHintMessageOpenClose(bool isOpenSign, const ProductList& products);
    // The closed-store hint by the saved flag, then PRODUCT_UPDATE.
    void OnProductUpdate(const ProductList& products);
    void SetMessage(const std::string& message) { MESSAGE_LOOK.Invoke(message); }
    void SetHintMessage(const std::string& message, const std::function<void(bool)>& callback) {
        HINT_MESSAGE_CONDITION.Invoke(message, callback);
    }
    // A new day's market prices: each moves to another of the three levels of its product's band, and every
    // player price is marked changed so the racks refresh. Nothing is saved.
    void ResetMarketpriceProductOnshelfRack(const Config::ProductConfig& products);
    // On a new calendar day, sets the day's limits of rewarded ads and resets the mystery-box roll counts.
    void LoadConfigAd(const Config::AdsConfig& adsConfig);

    // Chooses the tutorial's box for its pick-up step. With no box registered, `callback` waits for the next one
    // (replacing a waiting one). Else, while none is chosen, the first closed box with products left becomes it and
    // `callback` runs at once; when none qualifies the callback is dropped. With a box chosen, nothing happens.
    void SetProductBoxTutForce(std::function<void()> callback);
    // Every shelf, in registration order, refreshes its racks' set-price arrows.
    void UpdateShowArrow();

    // ---- what the player looks at and can reach
    // The item last passed to LookingAt; none when nothing is looked at or its object is gone.
    Level::Entity::ItemView* ItemBeingLookAt() const { return _itemBeingLookAt.Get(); }
    // The crosshair moved onto `item` (none: off every item). Remembers it and raises PLAYER_LOOK_ITEM (the action
    // icon), then MESSAGE_LOOK (the hint), by the item's kind; a kind that raises no hint leaves the last one
    // shown. None raises None and the empty text.
    void LookingAt(Level::Entity::ItemView* item);
    // Within GameConfig.PlayerPickableRange metres of the player, straight-line.
    bool IsWithinPickRange(const engine::Vec3& playerPosition, const engine::Vec3& itemPosition) const;
    // Each frame: every registered box and shown price tag that is not locked, and the checkout desk, becomes
    // pickable exactly while within reach of the player at `playerPosition`, and is marked changed either way so its
    // view re-applies collider and outline (an unlocked item is outlined while pickable). Locked boxes and tags keep
    // their flag.
    void CheckPickable(const engine::Vec3& playerPosition);
    // Clears the outline and the pickable flag of every registered box and shown price tag and marks each changed;
    // the desk is left as it is.
    void DisableOutlineItems(bool);
    // The first registered shelf with a rack holding a product of `productType` and a free standing place for a
    // customer; none when no shelf qualifies.
    std::shared_ptr<Level::Entity::ShelfController> FindShelfHasProduct(ProductType productType) const;
    // The first registered shelf with a rack holding any product and a free standing place; none when none does.
    std::shared_ptr<Level::Entity::ShelfController> FindShelfHasAtLeastProduct() const;
    // The first registered shelf of that kind of furniture; none when none is.
    std::shared_ptr<Level::Entity::ShelfController> FindShelfHasProduct(Config::FurnitureType furnitureType) const;
    // A uniformly random registered shelf other than `lastShelfController`; `lastShelfController` itself when it
    // is the only one. Without `lastShelfController`, any registered shelf; none when there is no shelf.
    std::shared_ptr<Level::Entity::ShelfController> FindRandomShelf(
        const std::shared_ptr<Level::Entity::ShelfController>& lastShelfController) const;
    // The restocker's racks: every rack that sells a product (its saved type is set, also once customers emptied
    // it) and has room for more, shelf by shelf in registration order and rack by rack in the shelf's order.
    std::vector<std::shared_ptr<Level::Entity::ShelfRackController>> FindShelfRack_ReStocker_CanPlacedProduct() const;
    // The restocker's boxes: every registered box, in order, with products of a product type left, lying loose (or
    // still being built). Boxes in anyone's hands or flying to the player are left out.
    std::vector<std::shared_ptr<Level::Entity::ProductBoxController>> FindProductBox_ReStocker_CanHold() const;

    void ChangeStateMainGamePad(bool active) { CHANGE_STATE_MAIN_GAME_PAD.Invoke(active); }
    void ChangeStateHoldingBoxGamePad(bool active) { CHANGE_STATE_HOLDING_BOX_GAME_PAD.Invoke(active); }
    void UpdateOpenCloseIconButton() { UPDATE_ICON_OPEN_CLOSE_BUTTON.Invoke(); }
    void OnClickDownAllInButton() { ON_CLICK_DOWN_ALL_IN_BUTTON.Invoke(false); }
    void OnClickUpAllInButton() { ON_CLICK_UP_ALL_IN_BUTTON.Invoke(); }
    void OnClickAllInButton() { ON_CLICK_ALL_IN_BUTTON.Invoke(); }
    void OnPlayerChangeStateCheckout(bool value) { PLAYER_CHANGE_STATE_CHECKOUT.Invoke(value); }
    void ChangeStateLeaveCheckoutButton(bool value) { CHANGE_STATE_LEAVE_CHECKOUT_BUTTON.Invoke(value); }
    void ActiveEventCashierRented() { CASHIER_RENTED.Invoke(); }
    void ActiveEventRestockerRented() { RESTOCKER_RENTED.Invoke(); }

private:
    std::vector<std::shared_ptr<ItemController>> _items;
    std::vector<std::shared_ptr<Level::Entity::ProductBoxController>> _productBoxes;
    ProductList _productsAvailable;
    std::vector<ProductType> _productTypeOf;  // the type of each entry of _productsAvailable
    std::vector<std::shared_ptr<Level::Entity::ShelfController>> _shelves;
    std::vector<std::shared_ptr<Level::Unit::CustomerController>> _customers;
    std::vector<ProductType> _productTypesAvailable;
    std::vector<std::shared_ptr<ItemController>> _priceTags;
    std::vector<std::shared_ptr<Level::Entity::DecorationItemController>> _decorationItems;
    std::vector<Config::DecorationItemType> _decorationTypeOf;  // the type of each entry of _decorationItems
    engine::Weak<Level::Entity::ItemView> _itemBeingLookAt;
    std::function<void()> _callBackTutForce;  // waits for the first box registered
    bool _isStoreEmpty = false;               // the last CheckStoreEmpty found no product on any rack
    Config::GameConfig _config;
};

}  // namespace Game::Managers
