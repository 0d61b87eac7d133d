// One piece of furniture that holds products: a movable entity that groups its rack levels (one ShelfRackController
// per rack view, each on its own saved record), answers the store-wide questions about them (does it sell a product,
// which rack), hands out three standing places to customers, and is moved by a long hold on itself or on a rack.
//
// The shelf and its racks edit the very ShelfModel held in the game data, so every change is written by the next
// save. Made through Create (by the object pool, which also injects it) from a container that maps the hub and the
// product catalogue; its racks are made and injected from the shelf's child container, which maps the shelf.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/config/catalogue_enums.h"
#include "foundation/domain/save_records.h"
#include "world/replace/replaceable_entity_controller.h"
#include "world/shelf/shelf_rack_controller.h"

namespace Game::Level::Unit {
class CustomerController;
}

namespace Game::Level::Entity {

class ShelfView;

class ShelfController final : public ReplaceableEntityController {
    struct Key {};

public:
    using CustomerPtr = std::shared_ptr<Unit::CustomerController>;
    // What AddCustomerInShelf gives when all three places are taken.
    static constexpr engine::Vec3 kNoPlace{-1, -1, -1};

    // A shelf on `view` with `model`'s racks: a missing or empty rack list gets one empty record per rack view, a
    // shorter one empty records for the missing levels; records beyond the rack views are kept untouched.
    static std::shared_ptr<ShelfController> Create(ShelfView& view, std::shared_ptr<Domain::ShelfModel> model,
                                                   Config::StorageType storageType, const Injection::Context& context);

    ShelfController(Key, ShelfView& view, std::shared_ptr<Domain::ShelfModel> model, Config::StorageType storageType,
                    const Injection::Context& context);
    ~ShelfController() override;

    // None once the view is gone.
    ShelfView* View() const { return _shelfView.Get(); }
    const std::vector<std::shared_ptr<ShelfRackController>>& ShelfRackControllers() const { return _racks; }
    Domain::ShelfModel& Model() const { return *_model; }
    const std::shared_ptr<Domain::ShelfModel>& SharedModel() const { return _model; }
    Config::FurnitureType FurnitureType() const { return _furnitureType; }
    Config::StorageType StorageType() const { return _storageType; }
    bool IsFurnitureType(Config::FurnitureType furnitureType) const { return _furnitureType == furnitureType; }

    // Each rack re-evaluates its set-price arrow.
    void ShowArrowIndicator();
    // Each rack, in order, restores its saved products from `source`.
    void InitProducts(const ShelfRackController::ProductSource& source);
    // Some rack holds a product (a rack customers emptied holds none, though it keeps its type).
    bool IsShelfRackHasProduct() const;
    bool IsShelfRackHasProduct(Entity::ProductType productType) const;
    // The first rack holding a product of that type; none when none does.
    std::shared_ptr<ShelfRackController> GetShelfRackController(Entity::ProductType productType) const;
    // A customer's take of one product of that type, from the first rack holding it; none when none does.
    std::shared_ptr<ProductController> CustomerGetProduct(Entity::ProductType productType);

    // ---- customers' standing places: main, then left, then right
    // At least one place is free.
    bool CheckSlot() const;
    // Takes the first free place for `customer` and gives its offset along the shelf from CustomerPosition (the main
    // place at the middle, left and right 0.5 m aside on produce racks and plain shelves, 0.3 m on the others), or
    // kNoPlace, recording nothing, when all are taken.
    engine::Vec3 AddCustomerInShelf(const CustomerPtr& customer);
    // Frees the place `customer` holds; nothing when it holds none.
    void RemoveCustomerInShelf(const CustomerPtr& customer);

    // ---- moving
    // A shelf move started from a rack's long hold runs (per run). The player's furniture-holding state clears it
    // when the move ends; until then a rack's long hold starts nothing.
    static bool IsOnPlacement();
    static void SetOnPlacement(bool value);
    // A long hold on the shelf's own item: the player moves it, every time.
    void OnPlayerLongHoldItem(Entity::ItemController& item) override;
    // A long hold on one of its racks: the same, only while no move from a rack is marked, which it then marks.
    void StartMoveFromRack();

    // Detaches the shelf's and its racks' items.
    void Dispose() override;

private:
    void BuildRacks();

    engine::Weak<ShelfView> _shelfView;
    std::vector<std::shared_ptr<ShelfRackController>> _racks;
    std::shared_ptr<Domain::ShelfModel> _model;
    Config::FurnitureType _furnitureType;
    Config::StorageType _storageType;
    // A place whose customer is gone reads as free. Weak: customers hold their shelf too.
    std::weak_ptr<Unit::CustomerController> _mainSlot, _leftSlot, _rightSlot;
};

}  // namespace Game::Level::Entity
