// The products on a holder's slot points, in filling order: product i sits on point i. A holder carries one
// product type at a time; the first product fixes the type and the number of places (the points of that type),
// and emptying it frees it for any type again, except when the last product is taken with the type kept (a rack a
// customer emptied still belongs to its product). Products come and go last-in first-out. The holder does not own
// the products' objects: the entities using it take them from the object pool and give them back.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "foundation/config/catalogue_enums.h"
#include "world/slots/product_slot_view.h"

namespace Game::Level::Entity {

class ProductController;

class ProductSlotController {
public:
    // The places assumed while the holder is free for any type.
    static constexpr int kDefaultProductMax = 20;
    static constexpr float kJumpTime = 0.5f;  // seconds of a jump onto a point

    // A holder for `productType` (None: free for any) on `view`'s points.
    ProductSlotController(ProductSlotView& view, Entity::ProductType productType);

    ProductSlotView* View() const { return _view.Get(); }
    Entity::ProductType ProductType() const { return _productType; }
    int ProductMax() const { return _productMax; }
    int ProductCount() const { return int(_products.size()); }
    const std::vector<std::shared_ptr<ProductController>>& Products() const { return _products; }
    bool IsEmptyProduct() const { return _products.empty(); }

    // There is a free place, and with `checkSameProductType` the holder is free or holds the product's type.
    bool IsCanAddProduct(const ProductController& product, bool checkSameProductType) const;
    // Puts the product on the next point: under the point at once, or by a flight (`isJump`: a hop that follows the
    // point and lands with its rotation; else a flight to where the point is now). `hideAfterFly` hides it as it
    // sets off. False, with nothing changed, when the holder is full or has no point left for it.
    bool AddProduct(const std::shared_ptr<ProductController>& product, bool isFly, bool hideAfterFly, bool isJump);
    // Removes and returns the last product; none when empty. Emptied with `autoResetProductType`, the holder is
    // free for any type again; otherwise it keeps its type and places.
    std::shared_ptr<ProductController> TakeLastProduct(bool autoResetProductType);
    // The last product, left in place; none when empty.
    std::shared_ptr<ProductController> GetLastProduct() const;
    std::shared_ptr<ProductController> TakeProductButNotRemove() const { return GetLastProduct(); }
    // Removes the product wherever it is (the others stay on their points); false when it is not held. The holder
    // is free for any type once empty.
    bool RemoveProduct(const std::shared_ptr<ProductController>& product);
    void RemoveAllProducts();
    // Empties the holder and leaves it with no places until a product is added to it again.
    void Dispose();

private:
    void Reset(int productMax);

    engine::Weak<ProductSlotView> _view;
    Entity::ProductType _productType;
    int _productMax = 0;
    std::vector<std::shared_ptr<ProductController>> _products;
};

}  // namespace Game::Level::Entity
