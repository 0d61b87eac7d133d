/*
 * Keeps the store's lists of customers, boxes, products, shelves, tags and decorations, and turns
 * changes in them into events, hints and saved figures. Products and decorations each have a
 * second list holding the type of every entry at the same index, so a removal can tell whether the
 * last of a type has gone. When a product type arrives on or leaves the racks, control runs
 * through OnProductUpdate, which settles the closed-store hint and then tells the listeners. Sales
 * figures, the open flag and market prices live in Model, which the constructor loads and the
 * methods use without a null test.
 */
#include "world/hub/game_manager.h"

#include <algorithm>
#include <utility>

#include "characters/customer/customer_controller.h"
#include "engine/core/random.h"
#include "engine/loop/engine.h"
#include "foundation/config/ads_config.h"
#include "foundation/config/product_config.h"
#include "foundation/domain/game_model.h"
#include "progression/stats/store_stat_data.h"
#include "progression/tutorial/tut_system_module.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_view.h"
#include "world/product/product_controller.h"
#include "world/shelf/shelf_controller.h"

namespace Game::Managers {

namespace {

// Appends `entry` unless it is listed; true when it was appended.
template <class T>
bool AddAbsent(std::vector<T>& list, const T& entry) {
    // Null counts as not addable, so callers that act on a true result never do so for a missing
    // object.
    if (!entry || std::find(list.begin(), list.end(), entry) != list.end()) return false;
    list.push_back(entry);
    return true;
}

template <class T>
void RemovePresent(std::vector<T>& list, const T& entry) {
    // One erase is enough, since AddAbsent lets no entry in twice; the others keep their order.
    auto it = std::find(list.begin(), list.end(), entry);
    if (it != list.end()) list.erase(it);
}

constexpr const char* kClosedStoreHint = "Your store is closed, open it to sell products";

}  // namespace

GameManager::GameManager(const Config::GameConfig& config) : _config(config) {
    Model = Domain::GameModel::Load(config);
    // The namespace is needed: inside the class the bare name means the member, not the type.
    StoreStatData = std::make_shared<Managers::StoreStatData>();
    // Last: a load that throws leaves no hub behind.
    HubStatics::Get().instance = this;
}

GameManager::~GameManager() {
    // A later game's hub is not ours to clear.
    if (HubStatics* statics = HubStatics::Find(); statics && statics->instance == this) statics->instance = nullptr;
}

// ---- registries

void GameManager::AddCustomer(const std::shared_ptr<Level::Unit::CustomerController>& customer) {
    AddAbsent(_customers, customer);
}

void GameManager::RemoveCustomer(const std::shared_ptr<Level::Unit::CustomerController>& customer) {
    RemovePresent(_customers, customer);
}

void GameManager::AddProductBox(const std::shared_ptr<Level::Entity::ProductBoxController>& box) {
    // Only a running tutorial looks into the box (the hub's own tests register stand-ins).
    auto& anchor = TutAnchors().Tut_ProductBox;
    if (!anchor && box && Level::Modules::TutSystemModule::Instance())
        if (Level::Entity::ProductBoxView* view = box->View()) anchor = &view->GetNode();
    // The slot is emptied before the call, so the callback runs once and may itself leave a new
    // one waiting. It runs before the append below, so ProductBoxes() does not list this box yet.
    if (_callBackTutForce) std::exchange(_callBackTutForce, nullptr)();
    AddAbsent(_productBoxes, box);
}

void GameManager::UpdateShowArrow() {
    // Walks a copy, so a shelf registered during a refresh cannot invalidate the loop, and each
    // shelf stays alive until its turn is over.
    for (const auto& shelf : std::vector(_shelves))
        if (shelf) shelf->ShowArrowIndicator();
}

void GameManager::SetProductBoxTutForce(std::function<void()> callback) {
    if (_productBoxes.empty()) {
        _callBackTutForce = std::move(callback);
        return;
    }
    auto& anchor = TutAnchors().Tut_ProductBox;
    if (anchor) return;
    for (const auto& box : _productBoxes) {
        Level::Entity::ProductBoxView* view = box ? box->View() : nullptr;
        // A null box gives a null view, so testing the view first also guards the Model() calls
        // after it.
        if (!view || box->Model().IsOpen || box->Model().ProductRemain < 1) continue;
        anchor = &view->GetNode();
        if (callback) callback();
        return;
    }
}

void GameManager::RemoveProductBox(const std::shared_ptr<Level::Entity::ProductBoxController>& box) {
    RemovePresent(_productBoxes, box);
}

void GameManager::AddProduct(const std::shared_ptr<ProductController>& product, ProductType type) {
    if (!AddAbsent(_productsAvailable, product)) return;
    // Must follow every successful append, or the indexes of the two lists drift apart. Adding two
    // products of type X and one of type Y gives X, X, Y here and X, Y in the distinct list, with
    // two updates raised.
    _productTypeOf.push_back(type);
    if (std::find(_productTypesAvailable.begin(), _productTypesAvailable.end(), type) != _productTypesAvailable.end())
        return;
    _productTypesAvailable.push_back(type);
    OnProductUpdate(_productsAvailable);
}

void GameManager::RemoveProduct(const std::shared_ptr<ProductController>& product) {
    auto it = std::find(_productsAvailable.begin(), _productsAvailable.end(), product);
    if (it == _productsAvailable.end()) return;
    // Taken before the erase, which invalidates the iterator; the same index then serves the type
    // list.
    const auto index = it - _productsAvailable.begin();
    const ProductType type = _productTypeOf[std::size_t(index)];
    _productsAvailable.erase(it);
    _productTypeOf.erase(_productTypeOf.begin() + index);
    // The product's own entry is already gone, so a match means another one of that type remains.
    // From X, X, Y, removing the first X raises nothing; removing the second takes X off the
    // distinct list and raises an update.
    if (std::find(_productTypeOf.begin(), _productTypeOf.end(), type) != _productTypeOf.end()) return;
    auto listed = std::find(_productTypesAvailable.begin(), _productTypesAvailable.end(), type);
    if (listed == _productTypesAvailable.end()) return;
    _productTypesAvailable.erase(listed);
    OnProductUpdate(_productsAvailable);
}

void GameManager::AddShelf(const std::shared_ptr<Level::Entity::ShelfController>& shelf) { AddAbsent(_shelves, shelf); }

void GameManager::AddPriceTag(const std::shared_ptr<ItemController>& priceTag) { AddAbsent(_priceTags, priceTag); }

void GameManager::RemovePriceTag(const std::shared_ptr<ItemController>& priceTag) {
    RemovePresent(_priceTags, priceTag);
}

void GameManager::AddDecorationItem(const std::shared_ptr<Level::Entity::DecorationItemController>& decoration,
                                    Config::DecorationItemType type) {
    if (!AddAbsent(_decorationItems, decoration)) return;
    _decorationTypeOf.push_back(type);
    // Passed on for every newly listed decoration, also the second of a type, whereas
    // RemoveDecorationItem passes on only the last one's removal.
    if (StoreStatData) StoreStatData->AddStatFromDecoration(type);
}

void GameManager::RemoveDecorationItem(const std::shared_ptr<Level::Entity::DecorationItemController>& decoration) {
    auto it = std::find(_decorationItems.begin(), _decorationItems.end(), decoration);
    if (it == _decorationItems.end()) return;
    const auto index = it - _decorationItems.begin();
    const Config::DecorationItemType type = _decorationTypeOf[std::size_t(index)];
    _decorationItems.erase(it);
    _decorationTypeOf.erase(_decorationTypeOf.begin() + index);
    if (std::find(_decorationTypeOf.begin(), _decorationTypeOf.end(), type) != _decorationTypeOf.end()) return;
    if (StoreStatData) StoreStatData->RemoveStatFromDecoration(type);
}

void GameManager::AddItem(const std::shared_ptr<ItemController>& item) {
    if (AddAbsent(_items, item)) ITEM_ADDED.Invoke();
}

void GameManager::RemoveItem(const std::shared_ptr<ItemController>& item) { RemovePresent(_items, item); }

bool GameManager::IsHasCustomerInStore() const {
    return std::any_of(_customers.begin(), _customers.end(),
                       [](const auto& customer) { return customer && !customer->IsCheckoutFinished; });
}

bool GameManager::CheckStoreEmpty() {
    const bool stocked = std::any_of(_shelves.begin(), _shelves.end(),
                                     [](const auto& shelf) { return shelf && shelf->IsShelfRackHasProduct(); });
    if (stocked) {
        // The flag is cleared before the event, so a listener that checks again does not raise it
        // twice. Calls finding stocked, empty, empty, stocked, stocked raise nothing, true, true,
        // false, nothing.
        if (std::exchange(_isStoreEmpty, false)) {
            STORE_EMPTY.Invoke(false);
            // Its listener clears the hint line whatever it showed: a closed store with goods says so again.
            CheckSetHintMessageOpenClose(Model->IsOpenStore(), _productsAvailable);
        }
        return false;
    }
    _isStoreEmpty = true;
    STORE_EMPTY.Invoke(true);
    return true;
}

void GameManager::AddToAnalytics(const Level::Unit::CustomerController& customer) {
    // A reference to the saved field itself, so a record created on the next line becomes part of
    // the game data.
    auto& daily = Model->GameData().DailyModel;
    if (!daily) daily = std::make_shared<Domain::DailyModel>();
    ++daily->CustomersCheckoutFinishedCount;
    if (!daily->ProductCheckoutModel) daily->ProductCheckoutModel.emplace();
    for (const auto& product : customer.Products())
        if (product)
            daily->ProductCheckoutModel->push_back(std::make_shared<Domain::ProductCheckoutModel>(
                product->CurrentPriceModel().Price, product->ProductType()));
    Model->SaveGameData();
}

// ---- today's figures

int GameManager::CustomersCheckoutFinished() const {
    const auto& daily = Model->GameData().DailyModel;
    return daily ? daily->CustomersCheckoutFinishedCount : 0;
}

const Domain::RecordList<Domain::ProductCheckoutModel>* GameManager::ProductsCheckout() const {
    const auto& daily = Model->GameData().DailyModel;
    // Points at the field inside the day's record: the list may still be unset behind a non-null
    // result, and the pointer must not outlive that record.
    return daily ? &daily->ProductCheckoutModel : nullptr;
}

// ---- the store and its messages

void GameManager::SetSignOpenClose(bool isOpen) {
    if (isOpen)
        OPEN_SIGN_DOOR.Invoke();
    else
        CLOSE_SIGN_DOOR.Invoke();
    Model->SetOpenStore(isOpen);
    CheckSetHintMessageOpenClose(Model->IsOpenStore(), _productsAvailable);
}

bool GameManager::CheckSetHintMessageOpenClose(bool isOpenSign, const ProductList& products) {
    const bool closedWithStock = !isOpenSign && !products.empty();
    // Raised at every call, so an open store or an empty product list also wipes a hint that
    // something else had put up.
    SetHintMessage(closedWithStock ? kClosedStoreHint : "", nullptr);
    return closedWithStock;
}

void GameManager::OnProductUpdate(const ProductList& products) {
    // The hint goes first, so one set by a PRODUCT_UPDATE listener is not overwritten here.
    CheckSetHintMessageOpenClose(Model->IsOpenStore(), products);
    PRODUCT_UPDATE.Invoke(products);
}

void GameManager::ResetMarketpriceProductOnshelfRack(const Config::ProductConfig& products) {
    Domain::GameData& data = Model->GameData();
    // Without market prices the whole method ends, including the marking of player prices at the
    // bottom.
    if (!data.marketPriceModels || data.marketPriceModels->empty()) return;
    engine::Random& random = engine::Engine::Current()->GetRandom();
    for (const auto& market : *data.marketPriceModels) {
        // Recorded before the catalogue lookup, so a price that stays put ends up with OldPrice
        // equal to Price.
        market->OldPrice = market->Price;
        // A product the catalogue no longer has keeps its price.
        const Config::ProductData* product = products.GetProductData(market->ProductType);
        if (!product) continue;
        // With MinPrice 2 and MaxPrice 6, mid is 4, low is 3 and high is 5, so a price of 4
        // becomes 3 or 5. The else chain below stops a price just moved from being moved again,
        // and a price on none of the levels is left alone.
        const float mid = (product->MinPrice + product->MaxPrice) * 0.5f;
        const float low = (product->MinPrice + mid) * 0.5f;
        const float high = (product->MaxPrice + mid) * 0.5f;
        // Exact comparisons: the levels are always set from these same sums.
        if (market->Price == mid)
            market->Price = random.Range(0, 2) == 0 ? low : high;
        else if (market->Price == low)
            market->Price = random.Range(0, 2) == 0 ? mid : high;
        else if (market->Price == high)
            market->Price = random.Range(0, 2) == 0 ? mid : low;
    }
    if (data.ProductPrices)
        for (const auto& price : *data.ProductPrices) price->SetChanged();
}

void GameManager::LoadConfigAd(const Config::AdsConfig& adsConfig) {
    // Unless the model reports a new date, the limits in adsConfig are not applied.
    if (Model->IsNewDateAd()) Model->RefreshDataLimitAd(adsConfig.LimitAdCash, adsConfig.LimitAdEnegy);
}

}  // namespace Game::Managers
