/*
 * Keeps a shopper's wanted product types with their counts, the products drawn to make that list,
 * and the products really taken. Create draws the list once the controller is built. From then on
 * a shopper asks for the next type with a count left, and each product taken from a rack moves to
 * the basket and lowers its count. Drawn and taken products are kept apart because a drawn one may
 * end up with somebody else. Dispose leaves the shelf, disposes of the taken products and empties
 * the lists.
 */
#include "characters/customer/customer_controller.h"

#include <algorithm>
#include <utility>

#include "characters/customer/customer_state.h"
#include "characters/customer/customer_view.h"
#include "characters/unit/unit_controller_wire.h"
#include "engine/core/random.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"
#include "world/hub/game_manager.h"
#include "world/level/level_view.h"
#include "world/product/product_controller.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_rack_controller.h"
#include "world/slots/product_slot_controller.h"

namespace Game::Level::Unit {

namespace {
constexpr const char* kTooExpensive = " is too expensive!";
}

void CustomerState::InjectFields(Injection::Injector& inject) {
    UnitState::InjectFields(inject);
    inject(_customer);
}

std::shared_ptr<CustomerController> CustomerController::Create(CustomerView& view, int productQuantity,
                                                               const Injection::Context& context) {
    auto customer = std::make_shared<CustomerController>(Key{}, view, productQuantity, context);
    // Wire needs the shared pointer, which does not exist until the constructor has returned, so
    // this step cannot move into the constructor.
    customer->Wire(customer);
    // With a quantity of 0 or no game manager the list stays empty, and IsTryingToTakeAllProducts
    // is true from the start.
    if (productQuantity > 0 && customer->_gameManager)
        customer->GenerateProductToBuy(customer->_gameManager->ProductsAvailable());
    return customer;
}

CustomerController::CustomerController(Key, CustomerView& view, int productQuantity, const Injection::Context& context)
    : UnitController(view, context), _quanityProductToTake(productQuantity) {
    if (Entity::ProductSlotView* slots = view.ProductSlotView())
        _productSlotController = std::make_unique<Entity::ProductSlotController>(*slots, Entity::ProductType::None);
    // The manager is optional, which is why the methods below test it before use.
    if (context.Has<Managers::GameManager>()) SubInjector()(_gameManager);
    if (context.Has<LevelView>()) view.SetLevelView(&context.Get<LevelView>());
    ShowMessageDecline(false, "");
    if (Entity::ItemView* cash = view.ItemCashView())
        _itemCashController = Entity::ItemController::Create(*cash, Entity::EntityType::Cash);
    if (Entity::ItemView* card = view.ItemCardView())
        _itemCardController = Entity::ItemController::Create(*card, Entity::EntityType::VisaCard);
    // Note and card stay in the pocket until the desk asks for payment: nobody can aim at them on the way.
    for (Entity::ItemView* item : {view.ItemCashView(), view.ItemCardView()})
        if (item) item->GetNode().SetActive(false);
}

CustomerController::~CustomerController() = default;

// The constructor accepts only a CustomerView, so the static cast names the real type; a null view
// stays null.
CustomerView* CustomerController::View() const { return static_cast<CustomerView*>(UnitController::View()); }

// Draws with repetition, so one product can come up more than once. Draws of types A, B, A give
// the counts A 2 and B 1, and three entries in the list of drawn products.
void CustomerController::GenerateProductToBuy(const std::vector<ProductPtr>& availableProducts) {
    _productsToBuy.clear();
    _tempProductsToTake.clear();
    if (availableProducts.empty()) return;
    engine::Random& random = engine::Engine::Current()->GetRandom();
    for (int i = 0; i < _quanityProductToTake; ++i) {
        const ProductPtr& product = availableProducts[std::size_t(random.Range(0, int(availableProducts.size())))];
        const Entity::ProductType type = product->ProductType();
        // A linear search keeps the types in the order they were first drawn, and
        // GetProductTypeToTake serves them in that order.
        auto entry = std::find_if(_productsToBuy.begin(), _productsToBuy.end(),
                                  [type](const auto& wanted) { return wanted.first == type; });
        if (entry == _productsToBuy.end())
            _productsToBuy.emplace_back(type, 1);
        else
            ++entry->second;
        _tempProductsToTake.push_back(product);
    }
}

bool CustomerController::IsUnreachable(const Entity::ShelfController& shelf) const {
    // Shelves are compared by identity. An entry whose shelf is gone locks to null and so matches
    // nothing.
    return std::any_of(UnreachableShelves.begin(), UnreachableShelves.end(),
                       [&shelf](const auto& given) { return given.lock().get() == &shelf; });
}

// Gives up all units of the type at once. The entry stays with a count of 0, which the two methods
// below skip.
void CustomerController::IgnoreProductType(Entity::ProductType productType) {
    for (auto& [type, count] : _productsToBuy)
        if (type == productType) count = 0;
}

// True when no type has a count left, whether its products were taken or given up.
bool CustomerController::IsTryingToTakeAllProducts() const {
    return std::none_of(_productsToBuy.begin(), _productsToBuy.end(), [](const auto& e) { return e.second >= 1; });
}

// Returns the same type until its count reaches 0, then moves on to the next; None means nothing
// is left to look for.
Entity::ProductType CustomerController::GetProductTypeToTake() const {
    for (const auto& [type, count] : _productsToBuy)
        if (count >= 1) return type;
    return Entity::ProductType::None;
}

void CustomerController::ReAddProductToAvailableList() {
    if (!_gameManager) return;
    // Drawing the list reserved nothing, so only a drawn product still lying on a rack may go back on the list;
    // one taken or sold since must never be offered again.
    for (const ProductPtr& product : _tempProductsToTake) {
        if (!product || product->IsDisposed()) continue;
        for (const auto& shelf : _gameManager->Shelves())
            for (const auto& rack : shelf->ShelfRackControllers()) {
                const auto& onRack = rack->ProductSlotController().Products();
                if (std::find(onRack.begin(), onRack.end(), product) != onRack.end())
                    _gameManager->AddProduct(product, rack->CurrentProductType());
            }
    }
}

void CustomerController::TakeProductFromShelfRack(const ProductPtr& product) {
    if (!product) return;
    _products.push_back(product);
    // Takes the product off the available list, so that later shoppers do not draw it.
    if (_gameManager) _gameManager->RemoveProduct(product);
    if (engine::Node* node = product->Node()) {
        // It rides in the basket from now on, whatever happens to the rack it came from.
        CustomerView* view = View();
        // Without a basket the product hangs on the shopper's own node. Without a view it keeps
        // its parent and is only hidden.
        engine::Node* basket = view ? (view->Basket() ? view->Basket() : &view->GetNode()) : nullptr;
        if (basket) node->SetParent(basket, false);
        node->SetActive(false);
    }
    const Entity::ProductType type = product->ProductType();
    // The test for a positive count keeps a type that was given up at 0 instead of letting it go
    // negative. A type that is not on the list changes nothing.
    for (auto& [wanted, count] : _productsToBuy)
        if (wanted == type && count > 0) --count;
    // Comes after the removal, so the check sees the store without this product.
    if (_gameManager) _gameManager->CheckStoreEmpty();
}

// Called when the checkout is complete. The products are only hidden and locked against touch
// here; they stay in the shopper's list until Dispose.
void CustomerController::TakeProductFromCheckoutDesk() {
    for (const ProductPtr& product : _products) {
        if (const auto& item = product->ItemController()) {
            Entity::ItemModel& model = item->Model();
            model.IsOutline = false;
            model.IsLocked = true;
            model.SetChanged();
        }
        if (engine::Node* node = product->Node()) node->SetActive(false);
    }
}

void CustomerController::ShowMessageDecline(bool isShow, const std::string& productName) {
    CustomerView* view = View();
    // The constructor calls this with an empty name to hide the message, so the text matters only
    // when it is shown.
    if (view && view->MessageDecline()) view->ShowMessage(isShow, productName + kTooExpensive);
}

void CustomerController::Dispose() {
    if (LastStandAtShelf) {
        // Needs shared_from_this, so Dispose has to run while a shared pointer still owns the
        // customer; the destructor would be too late.
        LastStandAtShelf->RemoveCustomerInShelf(std::static_pointer_cast<CustomerController>(shared_from_this()));
        LastStandAtShelf.reset();
    }
    // The list is emptied before the first product is disposed of, so code that reacts to it finds
    // no half-cleared list, and a second Dispose has nothing left to do.
    for (const ProductPtr& product : std::exchange(_products, {}))
        if (product) product->Dispose();
    if (_productSlotController) _productSlotController->Dispose();
    _productsToBuy.clear();
    _tempProductsToTake.clear();
    UnreachableShelves.clear();
    IsCheckedout = false;
    UnitController::Dispose();
}

}  // namespace Game::Level::Unit
