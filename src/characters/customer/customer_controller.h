// One person made by the customer module: a shopper carries a shopping list drawn from the products on the racks,
// the products it has taken, a cash note and a bank card the player taps at the desk, and a speech bubble for a
// declined product; a passer-by (list size 0) only walks through. Its states and the checkout desk work on it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/unit/unit_controller.h"
#include "foundation/config/catalogue_enums.h"

namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Entity {
class ItemController;
class ProductController;
class ProductSlotController;
class ShelfController;
}  // namespace Game::Level::Entity

namespace Game::Level::Unit {

class CustomerView;

class CustomerController final : public UnitController {
    struct Key {};

public:
    using ProductPtr = std::shared_ptr<Entity::ProductController>;

    // A person on `view` wanting `productQuantity` products (0: a passer-by), injected from a child of `context`.
    static std::shared_ptr<CustomerController> Create(CustomerView& view, int productQuantity,
                                                      const Injection::Context& context);
    CustomerController(Key, CustomerView& view, int productQuantity, const Injection::Context& context);
    ~CustomerController() override;

    CustomerView* View() const;
    Entity::ItemController& ItemCashController() const { return *_itemCashController; }
    Entity::ItemController& ItemCardController() const { return *_itemCardController; }
    // Taken from racks, in taking order.
    const std::vector<ProductPtr>& Products() const { return _products; }
    // The shopping list: wanted count per product type, in the order the types were first drawn.
    const std::vector<std::pair<Entity::ProductType, int>>& ProductsToBuy() const { return _productsToBuy; }

    bool IsCheckedout = false;        // the desk has started this customer's checkout
    bool IsCheckoutFinished = false;  // the desk checkout is complete
    // The shelf whose standing place it holds or last held.
    std::shared_ptr<Entity::ShelfController> LastStandAtShelf;
    // Shelves it could not get to (walled off, or moved away more than once); it shops elsewhere.
    std::vector<std::weak_ptr<Entity::ShelfController>> UnreachableShelves;
    bool IsUnreachable(const Entity::ShelfController& shelf) const;

    void GenerateProductToBuy(const std::vector<ProductPtr>& availableProducts);
    void IgnoreProductType(Entity::ProductType productType);
    bool IsTryingToTakeAllProducts() const;
    // The first wanted type with a count of 1 or more; None when there is none.
    Entity::ProductType GetProductTypeToTake() const;
    void ReAddProductToAvailableList();
    void TakeProductFromShelfRack(const ProductPtr& product);
    void TakeProductFromCheckoutDesk();
    void ShowMessageDecline(bool isShow, const std::string& productName);

    // Returns its products to the pool, then the base's Dispose.
    void Dispose() override;

private:
    std::unique_ptr<Entity::ProductSlotController> _productSlotController;
    std::shared_ptr<Entity::ItemController> _itemCashController, _itemCardController;
    std::vector<ProductPtr> _products;
    int _quanityProductToTake = 0;
    Injection::Inject<Managers::GameManager> _gameManager;
    std::vector<std::pair<Entity::ProductType, int>> _productsToBuy;
    std::vector<ProductPtr> _tempProductsToTake;
};

}  // namespace Game::Level::Unit
