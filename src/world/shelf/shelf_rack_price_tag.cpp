// The rack's price tag: badge, market-price look, low-price tip, and the rack under the player's crosshair.
#include "engine/scene/node.h"
#include "foundation/config/product_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/core/utilities/math_util.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/money.h"
#include "services/analytics/analytics_manager.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_model.h"
#include "world/hub/game_manager.h"
#include "world/shelf/shelf_rack_controller.h"
#include "world/shelf/shelf_rack_view.h"

namespace Game::Level::Entity {

namespace {
using Domain::Money;
Money ToCents(float value) { return Money::ConvertToMoney(value); }
bool Below(const Money& a, const Money& b) { return Money::CompareMoney(a, b) < 0; }
}  // namespace

const std::shared_ptr<Domain::ProductPriceModel>& ShelfRackController::FindOrAddPriceEntry(ProductType type,
                                                                                           bool save) {
    Domain::GameData& data = _gameManager->Model->GameData();
    if (!data.ProductPrices) data.ProductPrices.emplace();
    for (const auto& entry : *data.ProductPrices)
        if (entry && entry->ProductType == type) return entry;
    const Config::ProductData* product = _productConfig->GetProductData(type);
    data.ProductPrices->push_back(
        std::make_shared<Domain::ProductPriceModel>(type, product ? product->DefaultPrice : 0.f));
    if (save) _gameManager->Model->SaveGameData();
    return data.ProductPrices->back();
}

void ShelfRackController::Observe(const std::shared_ptr<Domain::ProductPriceModel>& entry) {
    if (_productPriceModel == entry) return;
    if (_productPriceModel) _productPriceModel->RemoveObserver(*this);
    _productPriceModel = entry;
    if (entry) entry->AddObserver(*this);
}

void ShelfRackController::SetTagLocked(bool locked) {
    if (!_priceTagItemController) return;
    ItemModel& model = _priceTagItemController->Model();
    model.IsLocked = locked;
    model.SetChanged();
}

void ShelfRackController::ShowPriceBadge() {
    const auto& entry = FindOrAddPriceEntry(_currentProductType, false);
    ShelfRackView* view = _view.Get();
    const Config::ProductData* product = _productConfig->GetProductData(_currentProductType);
    if (view) {
        view->SetPriceText(Core::MathUtil::TwoDigitCash(entry->Price));
        view->ShowAvatar(product ? view->FindIcon(product->Icon) : nullptr);
    }
    Observe(entry);
    if (view)
        if (engine::Node* tag = view->PriceTag())
            Managers::TutorialAnchors::SetFirst(Managers::GameManager::TutAnchors().Tut_TableSetPrice, tag);
    SetTagLocked(false);
    if (_priceTagItemController) _gameManager->AddPriceTag(_priceTagItemController);
}

bool ShelfRackController::IsMarketPriceOn() const {
    const auto* remote = Config::RemoteConfigService::InstanceOrNone();
    const auto market = remote ? remote->RemoteMarketConfig() : nullptr;
    return market && market->TurnOnMarketPrice && Analytics::AnalyticsManager::DayIdSave() + 1 >= market->DayUnlock;
}

void ShelfRackController::ShowColorPriceTag() {
    if (_currentProductType == ProductType::None || !IsMarketPriceOn()) return;
    const float market = _gameManager->Model->GetMarketPrice(_currentProductType);
    const float price = _gameManager->Model->GameData().GetProductPrice(_currentProductType);
    const bool high = _model->ProductCount > 0 && Below(ToCents(market), ToCents(price));
    if (ShelfRackView* view = _view.Get()) view->SetColorPriceTag(high);
    CheckShowPriceLow(market);
}

void ShelfRackController::CheckShowPriceLow(float marketPrice) {
    const Config::ProductData* product = _productConfig->GetProductData(_currentProductType);
    if (!product) {
        _isShowTips = false;
        return;
    }
    // The three levels a day change moves market prices between, each to the cent.
    const Money mid = ToCents((product->MinPrice + product->MaxPrice) / 2);
    const Money low = ToCents((mid.GetMoneyFloatValue() + product->MinPrice) / 2);
    const Money high = ToCents((mid.GetMoneyFloatValue() + product->MaxPrice) / 2);
    const Money market = ToCents(marketPrice);
    const float price = _gameManager->Model->GameData().GetProductPrice(_currentProductType);
    const bool cheapAgainstHigh = !Below(low, ToCents(price)) && market == high;
    const bool minimumAgainstMid = price == product->MinPrice && !Below(market, mid);
    _isShowTips = cheapAgainstHigh || minimumAgainstMid;
}

void ShelfRackController::ShowArrowSetPrice(bool iShow, bool isPlayerTake) {
    if (IsShelfRackHasProduct() && !isPlayerTake) _isShowTips = iShow;
}

bool ShelfRackController::IsSetPriceArrowDue() const {
    if (_model->ProductCount <= 0 || !_productPriceModel) return false;
    const Config::ProductData* product = _productConfig->GetProductData(_currentProductType);
    return (product && _productPriceModel->Price == product->DefaultPrice) || _isShowTips;
}

void ShelfRackController::OnObjectChanged(Core::Observable& observable) {
    auto* entry = dynamic_cast<Domain::ProductPriceModel*>(&observable);
    if (!entry) return;
    ShowColorPriceTag();
    if (ShelfRackView* view = _view.Get()) view->SetPriceText(Core::MathUtil::TwoDigitCash(entry->Price));
}

// ---- the rack under the crosshair

void ShelfRackController::LookedAt(bool isLookedAt) {
    auto& slot = _gameManager->ShelfRackControllerLookingAt;
    auto self = std::static_pointer_cast<ShelfRackController>(shared_from_this());
    if (isLookedAt)
        slot = self;
    else if (slot.lock() == self)
        slot.reset();
}

void ShelfRackController::OnPlayerLookAtItem(Entity::ItemController& item) {
    LookedAt(item.Model().IsOutline);
    ShowPreviewbox(&item);
}

void ShelfRackController::OnPlayerLookAtPriceTagItem(Entity::ItemController& item) {
    // Only a rack with something to price is looked at through its tag; any look that ends lets go.
    const bool isLookedAt = item.Model().IsOutline;
    if (isLookedAt && (_currentProductType == ProductType::None || !IsShelfRackHasProduct())) return;
    LookedAt(isLookedAt);
    ShowPreviewbox(&item);
}

}  // namespace Game::Level::Entity
