// The rack's price tag: badge, market-price look, low-price tip, and the rack under the player's crosshair.
#include "engine/loop/task.h"
#include "engine/scene/node.h"
#include "foundation/config/product_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/core/utilities/math_util.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/money.h"
#include "progression/tutorial/tut_system_module.h"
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
// Strict comparison: equal amounts are not below each other, so !Below(a, b) reads as "a is at
// least b".
bool Below(const Money& a, const Money& b) { return Money::CompareMoney(a, b) < 0; }
}  // namespace

// Returns a reference to the pointer held in the saved list, not a copy. A later addition to the
// list may move it, so anything that outlives the call must copy the pointer, as Observe does.
const std::shared_ptr<Domain::ProductPriceModel>& ShelfRackController::FindOrAddPriceEntry(ProductType type,
                                                                                           bool save) {
    Domain::GameData& data = _gameManager->Model->GameData();
    if (!data.ProductPrices) data.ProductPrices.emplace();
    // Empty entries are skipped, and with duplicates of a type the first one wins.
    for (const auto& entry : *data.ProductPrices)
        if (entry && entry->ProductType == type) return entry;
    const Config::ProductData* product = _productConfig->GetProductData(type);
    // A product missing from the configuration still gets an entry, priced at 0, so callers always
    // have one to read and observe.
    data.ProductPrices->push_back(
        std::make_shared<Domain::ProductPriceModel>(type, product ? product->DefaultPrice : 0.f));
    // Reached only when an entry was added; finding an existing one never writes the save. Without
    // `save` the new entry stays in memory until something else saves the game.
    if (save) _gameManager->Model->SaveGameData();
    return data.ProductPrices->back();
}

// Moves this rack's observation from the old price entry to the new one, so it listens to at most
// one at a time. The early return keeps a repeated call from registering twice on the same entry,
// and a null entry just ends the observation.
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
    // Raised after the flag is set, so whoever reacts to the change reads the new lock state.
    model.SetChanged();
}

void ShelfRackController::ShowPriceBadge() {
    // Showing a badge may add the price entry but does not save the game for it.
    const auto& entry = FindOrAddPriceEntry(_currentProductType, false);
    ShelfRackView* view = _view.Get();
    const Config::ProductData* product = _productConfig->GetProductData(_currentProductType);
    if (view) {
        view->SetPriceText(Core::MathUtil::TwoDigitCash(entry->Price));
        // An unknown product or a missing icon gives null here, and ShowAvatar then hides the
        // whole badge, price text included.
        view->ShowAvatar(product ? view->FindIcon(product->Icon) : nullptr);
    }
    // Done even without a view: the rack must follow its product's entry for the arrow logic as
    // well as for the text.
    Observe(entry);
    // This anchor is shared by all racks: the first tag to get here claims it, and later racks
    // leave it alone while it is set.
    auto& first = Managers::GameManager::TutAnchors().Tut_TableSetPrice;
    if (engine::Node* tag = view ? view->PriceTag() : nullptr; tag && !first) {
        first = tag;
        // The pricing step may already be waiting for a tag to point at.
        auto* tutorial = Modules::TutSystemModule::Instance();
        if (tutorial && tutorial->IsFinishTut(6) && !tutorial->IsFinishTut(7) && tutorial->IsTutorial)
            tutorial->ForceOnActiveTut3D(true, tag->Position(), engine::Vec3(0, 0.1f, 0), tag);
    }
    SetTagLocked(false);
    if (_priceTagItemController) _gameManager->AddPriceTag(_priceTagItemController);
}

bool ShelfRackController::IsMarketPriceOn() const {
    const auto* remote = Config::RemoteConfigService::InstanceOrNone();
    const auto market = remote ? remote->RemoteMarketConfig() : nullptr;
    // The saved day id is one behind the day that is compared: with DayUnlock 3, a saved id of 2
    // gives 3 >= 3 and turns it on, while 1 gives 2 and does not. Without the service or its
    // market configuration the feature is off.
    return market && market->TurnOnMarketPrice && Analytics::AnalyticsManager::DayIdSave() + 1 >= market->DayUnlock;
}

// With no product or with market prices off, this leaves both the tag's look and _isShowTips as
// they were.
void ShelfRackController::ShowColorPriceTag() {
    if (_currentProductType == ProductType::None || !IsMarketPriceOn()) return;
    const float market = _gameManager->Model->GetMarketPrice(_currentProductType);
    const float price = _gameManager->Model->GameData().GetProductPrice(_currentProductType);
    // High means strictly above the market price in Money terms; an equal price keeps the normal
    // look, and so does an empty rack at any price.
    const bool high = _model->ProductCount > 0 && Below(ToCents(market), ToCents(price));
    if (ShelfRackView* view = _view.Get()) view->SetColorPriceTag(high);
    CheckShowPriceLow(market);
}

// Decides whether the price is low enough for a tip. With MinPrice 2 and MaxPrice 6, mid is 4, low
// is 3 and high is 5. A market of 5 gives the tip for a price of 3 or less; a market of 4 or more
// gives it for a price of exactly 2.
void ShelfRackController::CheckShowPriceLow(float marketPrice) {
    const Config::ProductData* product = _productConfig->GetProductData(_currentProductType);
    if (!product) {
        _isShowTips = false;
        return;
    }
    // The three levels a day change moves market prices between, each to the cent.
    const Money mid = ToCents((product->MinPrice + product->MaxPrice) / 2);
    // Low and high are built from the already converted mid, not from the raw average. The
    // equality test with `high` below depends on this rounding order.
    const Money low = ToCents((mid.GetMoneyFloatValue() + product->MinPrice) / 2);
    const Money high = ToCents((mid.GetMoneyFloatValue() + product->MaxPrice) / 2);
    const Money market = ToCents(marketPrice);
    const float price = _gameManager->Model->GameData().GetProductPrice(_currentProductType);
    const bool cheapAgainstHigh = !Below(low, ToCents(price)) && market == high;
    const bool minimumAgainstMid = price == product->MinPrice && !Below(market, mid);
    _isShowTips = cheapAgainstHigh || minimumAgainstMid;
}

void ShelfRackController::ShowArrow(bool active, float up, std::string_view content) {
    auto* tutorial = Modules::TutSystemModule::Instance();
    ShelfRackView* view = _view.Get();
    if (!tutorial || !view) return;
    engine::Node* tag = view->PriceTag();
    // A rack without a tag object places the arrow at its own position instead.
    const engine::Vec3 at = tag ? tag->Position() : view->GetNode().Position();
    tutorial->ActiveArrow3DCustom(active, view->ArrowContainer(),
                                  Managers::GameManager::TutAnchors().Tut_TableSetPrice.Get(), std::string(content), at,
                                  engine::Vec3(0, up, 0), engine::Vec3(0.5f));
}

void ShelfRackController::OnGuideSetPriceChanged() {
    // Also switches the arrow off when it is no longer due. While a low-price tip is set the arrow
    // carries no text; otherwise it carries the set-price guide.
    ShowArrow(IsSetPriceArrowDue(), 0.1f, _isShowTips ? std::string_view() : kContentGuideSetPrice);
}

engine::Task ShelfRackController::SetGuidePriceStatus() {
    co_await engine::Delay(0.15);
    // Whether the arrow is due is judged after the wait, so changes made during the delay count.
    OnGuideSetPriceChanged();
}

void ShelfRackController::ShowGuideSetPrice(bool isPlayerTake) {
    if (!IsShelfRackHasProduct() || isPlayerTake || _isShowGuideSetPrice || !_productPriceModel) return;
    const Config::ProductData* product = _productConfig->GetProductData(_currentProductType);
    auto* tutorial = Modules::TutSystemModule::Instance();
    if (!product || _productPriceModel->Price != product->DefaultPrice || !tutorial || !tutorial->IsFinishedAllTut())
        return;
    // Set only once every check has passed, so a refused call can be tried again later, while a
    // successful one makes further calls return early.
    _isShowGuideSetPrice = true;
    ShowArrow(true, 0.01f, kContentGuideSetPrice);
    // The price itself has not changed; this is raised to run the entry's observers,
    // OnObjectChanged of this rack among them.
    _productPriceModel->SetChanged();
}

void ShelfRackController::ShowArrowSetPrice(bool iShow, bool isPlayerTake) {
    if (!IsShelfRackHasProduct() || isPlayerTake) return;
    // Stored before the tutorial check, so the tip state is kept even when no arrow may be shown
    // yet.
    _isShowTips = iShow;
    auto* tutorial = Modules::TutSystemModule::Instance();
    if (!tutorial || !tutorial->IsFinishedAllTut()) return;
    ShowArrow(iShow, 0.01f, {});
    // Leads back to OnObjectChanged, where ShowColorPriceTag works out _isShowTips anew if market
    // prices are on; the value passed in then gives way to the computed one.
    if (_productPriceModel) _productPriceModel->SetChanged();
}

// The arrow is due on a stocked rack whose price is still exactly the default, or at any price
// while a tip is set. With a default of 2.5, a price of 2.75 needs the tip.
bool ShelfRackController::IsSetPriceArrowDue() const {
    if (_model->ProductCount <= 0 || !_productPriceModel) return false;
    const Config::ProductData* product = _productConfig->GetProductData(_currentProductType);
    return (product && _productPriceModel->Price == product->DefaultPrice) || _isShowTips;
}

// Unlike IsSetPriceArrowDue, this reads the price from the saved data rather than the observed
// entry, and ignores the tip.
bool ShelfRackController::IsSellingAtDefaultPrice() const {
    if (!IsShelfRackHasProduct()) return false;
    const float price = _gameManager->Model->GameData().GetProductPrice(_currentProductType);
    const Config::ProductData* product = _productConfig->GetProductData(_currentProductType);
    return price > -1 && product && price == product->DefaultPrice;
}

void ShelfRackController::OnObjectChanged(Core::Observable& observable) {
    auto* entry = dynamic_cast<Domain::ProductPriceModel*>(&observable);
    if (!entry) return;
    // Comes before the arrow update below because it may change _isShowTips, which decides whether
    // an arrow is due and what it says.
    ShowColorPriceTag();
    if (ShelfRackView* view = _view.Get()) view->SetPriceText(Core::MathUtil::TwoDigitCash(entry->Price));
    _gameManager->UpdateShowArrow();
}

// ---- the rack under the crosshair

void ShelfRackController::LookedAt(bool isLookedAt) {
    // The slot is shared by all racks, so a rack clears it only while it still holds that rack. If
    // the look moves from rack A to B and B reports first, A's later end of look must not wipe out
    // B.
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
    // Only the start of a look is refused. If an ending look were refused too, a rack emptied
    // while looked at would stay in the slot.
    if (isLookedAt && (_currentProductType == ProductType::None || !IsShelfRackHasProduct())) return;
    LookedAt(isLookedAt);
    ShowPreviewbox(&item);
}

}  // namespace Game::Level::Entity
