// One rack level of a shelf, where products are sold from. It decides what may go on it (only products of its
// shelf's storage kind, one product at a time, up to its slot points), places and gives back products, keeps its
// saved record (product type and count) and the hub's registries of rack products and price tags in step, and
// runs its price tag: the badge with the player's price and the product's icon, the high-price look against the
// day's market price, and the low-price tip.
//
// A rack is unassigned (no product, badge empty, tag locked and unregistered), assigned with products, or assigned
// and empty after customers took the last product: it then still belongs to that product until a product of
// another kind is placed with override, or the player takes the last one back.
//
// Made by its shelf through Create and injected from the shelf's child container; lives as long as the shelf.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/loop/task.h"
#include "foundation/config/catalogue_enums.h"
#include "foundation/core/injection.h"
#include "foundation/core/observable.h"
#include "foundation/domain/save_records.h"
#include "world/box/product_box_ports.h"
#include "world/entity/entity_controller.h"
#include "world/slots/product_slot_controller.h"

namespace Game::Config {
class ProductConfig;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::UI::Hud {
class HudManager;
}

namespace Game::Level::Entity {

class ProductController;
class ShelfController;
class ShelfRackView;

class ShelfRackController final : public EntityController, public Core::IObserver, public IProductBoxRack {
    struct Key {};

public:
    // Where a restored rack takes its products from (the object pool): one product of the type, or none.
    using ProductSource = std::function<std::shared_ptr<ProductController>(ProductType)>;

    static constexpr std::string_view kContentGuideSetPrice = "You're selling a product without setting its price";
    static constexpr std::string_view kMessageFull = "Shelf is full, cannot place more products";
    static constexpr std::string_view kMessageSameProduct = "Products on one shelf must be the same";

    // The answer of the placing rules: refused ones may carry the message for the player.
    struct PlacingVerdict {
        bool valid = false;
        std::string message;  // empty: nothing to tell
    };

    // A rack on `view` selling what `model` saved; the view needs an item view on its object and a slot view.
    static std::shared_ptr<ShelfRackController> Create(ShelfRackView& view,
                                                       std::shared_ptr<Domain::ShelfRackModel> model,
                                                       Config::StorageType storageType,
                                                       const Injection::Context& context);

    ShelfRackController(Key, ShelfRackView& view, std::shared_ptr<Domain::ShelfRackModel> model,
                        Config::StorageType storageType, const Injection::Context& context);
    ~ShelfRackController() override;

    void InjectFields(Injection::Injector& inject) override;

    // None once the view is gone.
    ShelfRackView* View() const { return _view.Get(); }
    Domain::ShelfRackModel& Model() const { return *_model; }
    Entity::ProductSlotController& ProductSlotController() { return _productSlotController; }
    const Entity::ProductSlotController& ProductSlotController() const { return _productSlotController; }
    Config::StorageType StorageType() const { return _storageType; }
    const std::shared_ptr<Entity::ItemController>& PriceTagItemController() const { return _priceTagItemController; }
    Entity::ProductType CurrentProductType() const { return _currentProductType; }
    // The player's price entry of the product sold; none while unassigned.
    const std::shared_ptr<Domain::ProductPriceModel>& ProductPriceModel() const { return _productPriceModel; }
    bool IsShowTips() const { return _isShowTips; }

    // ---- placing rules, in order: a product without a catalogue row is refused silently; one of another storage
    // kind, or on a full rack, with a message; a free rack takes anything; a rack holding another product refuses
    // with a message; one emptied by customers takes another product only with `isOverrideCurrentType`.
    PlacingVerdict CheckPlacing(const ProductController& product, bool isOverrideCurrentType) const;
    // The verdict; with `sendWarningMessage`, a refusal's message goes to the box-holding HUD while it shows.
    bool IsValidToAddProduct(const ProductController& product, bool sendWarningMessage,
                             bool isOverrideCurrentType) override;

    // Puts one product on the rack: a hop with the place sound, counted in the save; with `isInit` (restoring the
    // save) at once, silently and uncounted. A rack emptied by customers is first unassigned; an unassigned one
    // takes the product's type, its price entry (made at the default price, and saved, when missing) and shows its
    // badge. The product is registered with the hub. False, with nothing changed, when it does not fit.
    bool PlaceProductOnRack(const std::shared_ptr<ProductController>& product, bool isInit) override;
    // Takes the last product off, counted in the save; none when empty. The player's take of the last product
    // unassigns the rack; a customer's leaves it to its product. The caller unregisters the product from the hub.
    std::shared_ptr<ProductController> TakeProduct(bool isPlayerTake) override;
    std::shared_ptr<ProductController> LastProduct() const override { return _productSlotController.GetLastProduct(); }
    // While the player holds a box: its panel shows when the rack is free or sells the box's product, and, for a
    // look (`item`), only while the rack is looked at.
    void ShowPreviewbox(Entity::ItemController* item) override;
    // Restores the saved products from `source`. A saved count below zero or above the slot points is clamped, a
    // product the source cannot give is skipped, and the saved count follows what was placed. A saved product the
    // catalogue lacks is logged and the rack left unassigned.
    void InitProductOnShelfRack(const ProductSource& source);

    bool IsShelfRackHasProduct() const;
    bool IsShelfRackHasProduct(Entity::ProductType productType) const;
    // Both products are in the catalogue, the rack holds one, and both keep the same storage kind.
    bool IsShelfRackHasProductWithSameStorageType(Entity::ProductType productType) const;
    // The saved product type is set (also on a rack customers emptied).
    bool IsShelfRackIdentified() const { return _model->ProductType != Entity::ProductType::None; }
    bool IsNotFully() const { return _productSlotController.ProductCount() < _productSlotController.ProductMax(); }
    // Unassigns the rack: no product, empty badge, tag locked and out of the hub's price tags.
    void ClearShelfRack();

    // ---- price tag
    void ShowPriceBadge();
    // With market prices on from their unlock day: the high-price look exactly while the rack holds products and
    // the day's market price (to the cent) is below the player's; then the low-price tip.
    void ShowColorPriceTag();
    // The low-price tip: the market stands high and the player sells at the low level, or at the minimum while the
    // market is at least in the middle.
    void CheckShowPriceLow(float marketPrice);
    // A customer judged the price: for a rack with products and a take that was not the player's, keeps whether the
    // low-price tip holds and, after the tutorial, shows or hides the set-price arrow by it.
    void ShowArrowSetPrice(bool iShow, bool isPlayerTake);
    // After the tutorial, the set-price arrow shows exactly while it is due (IsSetPriceArrowDue); the guide text
    // comes with it unless it is the low-price tip that calls for it.
    void OnGuideSetPriceChanged();
    // A customer took a product still at its default price: once per assignment, after the tutorial, the arrow
    // and the guide show.
    void ShowGuideSetPrice(bool isPlayerTake);
    // Whether the set-price arrow is due: products on the rack at the product's default price, or the tip holds.
    bool IsSetPriceArrowDue() const;
    // Products on the rack and the player's saved price for them still the product's default.
    bool IsSellingAtDefaultPrice() const;

    // Moves the whole shelf, unless a move from a rack is already marked.
    void OnPlayerLongHoldItem(Entity::ItemController& item) override;
    // A tap on the rack or its price tag opens the set-price panel (OpenSetPrice).
    void OnPlayerTouchedItem(Entity::ItemController& item) override;
    // Opens the set-price panel for the rack's product: only while the rack holds products, no panel is open and
    // the last one closed long enough ago. True when it opened.
    bool OpenSetPrice();
    // After a placement: opens the panel by itself when the held box has given its last product, the price is
    // still the default one and the player has learnt to set prices.
    void CheckAndShowSetPriceTag();
    // The rack becomes the hub's looked-at rack while outlined, and stops being it when the look ends; the held
    // box's panel follows.
    void OnPlayerLookAtItem(Entity::ItemController& item) override;
    void OnPlayerLookAtPriceTagItem(Entity::ItemController& item);
    // The observed price entry changed: market look, then the price text.
    void OnObjectChanged(Core::Observable& observable) override;

    // Detaches the rack's and the tag's items and stops observing the price entry.
    void Dispose() override;

private:
    bool IsMarketPriceOn() const;
    const std::shared_ptr<Domain::ProductPriceModel>& FindOrAddPriceEntry(Entity::ProductType type, bool save);
    void Observe(const std::shared_ptr<Domain::ProductPriceModel>& entry);
    void SetTagLocked(bool locked);
    void LookedAt(bool isLookedAt);
    // The rack's own set-price arrow through the tutorial, `up` metres over the tag.
    void ShowArrow(bool active, float up, std::string_view content);
    // Restored racks judge their arrow once the store around them is rebuilt.
    engine::Task SetGuidePriceStatus();

    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Config::ProductConfig> _productConfig;
    Injection::Inject<UI::Hud::HudManager> _hudManager;   // none in a store built without screens
    Injection::Inject<ShelfController> _shelfController;  // mapped by the shelf's child container
    engine::Weak<ShelfRackView> _view;
    std::shared_ptr<Domain::ShelfRackModel> _model;
    Entity::ProductSlotController _productSlotController;
    Config::StorageType _storageType;
    std::shared_ptr<Entity::ItemController> _priceTagItemController;
    Entity::ProductType _currentProductType;
    std::shared_ptr<Domain::ProductPriceModel> _productPriceModel;
    bool _isShowTips = false;
    bool _isShowGuideSetPrice = false;  // the arrow for an unpriced product was shown for this assignment
};

}  // namespace Game::Level::Entity
