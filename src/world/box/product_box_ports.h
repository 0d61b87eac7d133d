// What a product box needs of its neighbours, kept to the few calls it makes: the object pool that fills it and
// takes it back, and a shelf rack that it gives products to or takes them back from. The pool module and the rack
// controller implement these; the box never sees more of them.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "foundation/config/catalogue_enums.h"

namespace Game::Level::Entity {

class ItemController;
class ProductBoxController;
class ProductController;

class IProductBoxPool {
public:
    virtual ~IProductBoxPool() = default;
    // A product of `type` from the pool, idle; none when the pool has no template for it.
    virtual std::shared_ptr<ProductController> GetProduct(Entity::ProductType type) = 0;
    // Back to its pool, its model out of the game data, unregistered from the hub and disposed.
    virtual void RemoveProductBox(const std::shared_ptr<ProductBoxController>& box) = 0;
    // Where delivered boxes appear, in world space: a box that is lost (a pose that is not finite, or fallen out
    // of the world) comes back here.
    virtual engine::Vec3 DropPoint() const = 0;
};

class IProductBoxRack {
public:
    virtual ~IProductBoxRack() = default;
    // Whether the rack takes `product`; with `showWarning` it tells the player why not.
    virtual bool IsValidToAddProduct(const ProductController& product, bool showWarning, bool checkType) = 0;
    // Puts `product` on the rack; false, with nothing changed, when it does not fit after all.
    virtual bool PlaceProductOnRack(const std::shared_ptr<ProductController>& product, bool isInit) = 0;
    // The product TakeProduct would give next, left in place; none when the rack is empty.
    virtual std::shared_ptr<ProductController> LastProduct() const = 0;
    // Removes and gives the last product, lowering the saved count (the player's take with `isPlayer`).
    virtual std::shared_ptr<ProductController> TakeProduct(bool isPlayer) = 0;
    // Refreshes the panel of the box in the player's hands against this rack. With the rack's item (a look), only
    // while it is looked at; the box's own calls pass none.
    virtual void ShowPreviewbox(ItemController* item) = 0;
};

}  // namespace Game::Level::Entity
