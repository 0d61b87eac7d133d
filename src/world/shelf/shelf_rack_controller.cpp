/*
 * Decides what a rack level accepts, moves products on and off it, and keeps the slots, the saved
 * record and the price tag in step. A placement fills a slot first, then registers the product
 * with the game manager and counts it in the record; a take empties the slot, then lowers the
 * count. `_currentProductType` says what the rack is assigned to, while the slots say what lies on
 * it, so the two are tested separately. Injection must come before restoring or placing, since the
 * catalogue and the game manager are used there unchecked.
 */
#include "world/shelf/shelf_rack_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "foundation/config/product_config.h"
#include "foundation/core/sound/sound_manager.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "hud/holding/holding_product_box_mediator.h"
#include "hud/price/set_price_product_mediator.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_view.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"
#include "world/hub/game_manager.h"
#include "world/product/product_controller.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_rack_view.h"

namespace Game::Level::Entity {

namespace {

constexpr float kPlaceSoundVolume = 0.25f;

// Runs while the base class is being initialised, before any member exists, so it is a free
// function and a missing item view stops the construction. The component found is stored in the
// view for later calls.
ItemView& ItemOf(ShelfRackView& view) {
    if (!view.itemView) view.itemView = view.GetComponent<ItemView>();
    ItemView* item = view.itemView.Get();
    if (!item) throw std::invalid_argument("a rack view needs an item view on its object");
    return *item;
}

ProductSlotView& SlotsOf(ShelfRackView& view) {
    ProductSlotView* slots = view.ProductSlotView();
    if (!slots) throw std::invalid_argument("a rack view needs a slot view");
    return *slots;
}

}  // namespace

std::shared_ptr<ShelfRackController> ShelfRackController::Create(ShelfRackView& view,
                                                                 std::shared_ptr<Domain::ShelfRackModel> model,
                                                                 Config::StorageType storageType,
                                                                 const Injection::Context& context) {
    // The tag is made after the rack because its events need the finished rack's address and its
    // injection needs the rack's own child container. A view without a tag item leaves
    // `_priceTagItemController` null, which later code checks.
    auto rack = EntityController::Create<ShelfRackController>(Key{}, view, std::move(model), storageType, context);
    if (ItemView* tagView = view.PriceTagItemView()) {
        rack->_priceTagItemController = Entity::ItemController::Create(*tagView, EntityType::PriceTag);
        Entity::ItemController& tag = *rack->_priceTagItemController;
        rack->SubInjector().Inject(tag);
        // A new tag starts locked whatever the record says.
        rack->SetTagLocked(true);
        tag.PLAYER_TOUCHED_ITEM.Add(rack.get(), &ShelfRackController::OnPlayerTouchedItem);
        tag.PLAYER_LOOK_AT_ITEM.Add(rack.get(), &ShelfRackController::OnPlayerLookAtPriceTagItem);
    }
    return rack;
}

// `_model` is declared before the slot controller and `_currentProductType`, so both can read it
// here. They must use the member: the parameter may have been moved from, or have been null.
ShelfRackController::ShelfRackController(Key, ShelfRackView& view, std::shared_ptr<Domain::ShelfRackModel> model,
                                         Config::StorageType storageType, const Injection::Context& context)
    : EntityController(EntityType::Rack, ItemOf(view), context),
      _view(&view),
      _model(model ? std::move(model) : std::make_shared<Domain::ShelfRackModel>()),
      _productSlotController(SlotsOf(view), _model->ProductType),
      _storageType(storageType),
      _currentProductType(_model->ProductType) {}

ShelfRackController::~ShelfRackController() {
    // Covers a rack destroyed without Dispose: the price entry is shared and may outlive the rack,
    // and would otherwise keep a dangling observer.
    if (_productPriceModel) _productPriceModel->RemoveObserver(*this);
}

void ShelfRackController::InjectFields(Injection::Injector& inject) {
    EntityController::InjectFields(inject);
    inject(_gameManager, _productConfig, _shelfController);
    // Injected only when mapped, so every use of `_hudManager` tests it first.
    if (inject.Bound().Has<UI::Hud::HudManager>()) inject(_hudManager);
}

// ---- placing rules

ShelfRackController::PlacingVerdict ShelfRackController::CheckPlacing(const ProductController& product,
                                                                      bool isOverrideCurrentType) const {
    // The first failing rule decides the answer: a full rack reports kMessageFull even when the
    // product is also of another type.
    const Config::ProductData* data = _productConfig->GetProductData(product.ProductType());
    if (!data) return {};
    if (data->StorageType != _storageType)
        return {false, "Cannot place products here. Use " + data->GetStorageTypeName() + " for it"};
    const auto& slots = _productSlotController;
    if (slots.ProductCount() >= slots.ProductMax()) return {false, std::string(kMessageFull)};
    if (slots.ProductType() == ProductType::None || slots.ProductType() == product.ProductType()) return {true, {}};
    if (!slots.IsEmptyProduct()) return {false, std::string(kMessageSameProduct)};
    // Reached only when the rack is empty but still typed for another product. Without the
    // override the refusal carries no message, so the player is told nothing.
    return {isOverrideCurrentType, {}};
}

bool ShelfRackController::IsValidToAddProduct(const ProductController& product, bool sendWarningMessage,
                                              bool isOverrideCurrentType) {
    PlacingVerdict verdict = CheckPlacing(product, isOverrideCurrentType);
    if (!verdict.valid && sendWarningMessage && !verdict.message.empty() && _hudManager)
        if (auto hud = _hudManager->GetHUD<UI::Hud::HoldingProductBoxMediator>()) hud->SetMessage(verdict.message);
    return verdict.valid;
}

// ---- products on and off

bool ShelfRackController::PlaceProductOnRack(const std::shared_ptr<ProductController>& product, bool isInit) {
    // CheckPlacing is not consulted here; this test covers only what the slots themselves accept.
    if (!product || !_productSlotController.IsCanAddProduct(*product, false)) return false;
    const ProductType type = product->ProductType();
    const Config::ProductData* data = _productConfig->GetProductData(type);
    // Without a catalogue row there is no price to sell it at.
    if (!data) return false;
    // Applies even when the new product matches the old type, so the assignment restarts and its
    // guide can show again. Restoring skips it: the slots are still empty before the first
    // product, and clearing would wipe the type just read from the save.
    if (_currentProductType != ProductType::None && _productSlotController.IsEmptyProduct() && !isInit)
        ClearShelfRack();
    // Read after the clearing above, so a rack that was just unassigned counts as assigning.
    const bool assigning = _currentProductType == ProductType::None;
    if (assigning) {
        // Refuses before any field changes, so there is nothing to undo.
        if (!_productSlotController.IsEmptyProduct() && _productSlotController.ProductType() != type) return false;
        _currentProductType = type;
        _isShowGuideSetPrice = false;
        FindOrAddPriceEntry(type, true);
        ShowPriceBadge();
        ShowColorPriceTag();
    }
    // The type and badge are already set by now, which is why a failed add has to undo them.
    // Hopping into place is asked for only outside a restore.
    if (!_productSlotController.AddProduct(product, !isInit, false, true)) {
        // Nothing of it landed: an unassigned rack stays so.
        if (assigning && _productSlotController.IsEmptyProduct()) ClearShelfRack();
        return false;
    }
    _gameManager->AddProduct(product, type);
    // During a restore the record is the source of the count, and InitProductOnShelfRack corrects
    // it at the end; counting here as well would double it.
    if (!isInit) {
        _model->ProductType = _currentProductType;
        ++_model->ProductCount;
        // The look was judged before the first product counted.
        if (_model->ProductCount == 1) ShowColorPriceTag();
        if (auto* sound = Core::SoundManager::Instance())
            sound->PlaySoundFX(Core::SoundFXID::SOUNDFX_PlaceItemOnRack, kPlaceSoundVolume);
    }
    CheckAndShowSetPriceTag();
    return true;
}

std::shared_ptr<ProductController> ShelfRackController::TakeProduct(bool isPlayerTake) {
    auto product = _productSlotController.TakeLastProduct(isPlayerTake);
    if (!product) return nullptr;
    // The floor keeps the saved count from going negative if it lags behind the slots.
    _model->ProductCount = std::max(0, _model->ProductCount - 1);
    if (_productSlotController.IsEmptyProduct()) {
        _isShowGuideSetPrice = false;
        ShowArrow(false, 0.1f, kContentGuideSetPrice);
    }
    // When one product is left, a player's take sets the type to None, while a customer's take
    // leaves the type and price entry and only refreshes the tag's colour. ClearShelfRack resets
    // that colour itself, hence the else.
    if (isPlayerTake && _productSlotController.IsEmptyProduct())
        ClearShelfRack();
    else if (_model->ProductCount == 0)
        ShowColorPriceTag();  // an empty rack is dear to no one
    return product;
}

void ShelfRackController::InitProductOnShelfRack(const ProductSource& source) {
    Domain::ShelfRackModel& model = *_model;
    // A type without a catalogue row has no storage kind or default price to work with, so the
    // record, the current type and the slots are all reset together.
    if (model.ProductType != ProductType::None && !_productConfig->GetProductData(model.ProductType)) {
        engine::CurrentLog().Warning("[Shelf] a rack held {}, which the catalogue lacks; left empty",
                                     Core::EnumUtils::GetName(model.ProductType));
        model.ProductType = ProductType::None;
        model.ProductCount = 0;
        _currentProductType = ProductType::None;
        _productSlotController.RemoveAllProducts();
        return;
    }
    if (model.ProductType == ProductType::None) {
        // Nothing is sold here, so nothing can lie here.
        model.ProductCount = 0;
        return;
    }
    // With 6 slot points, a saved 9 becomes 6 and a saved -2 becomes 0.
    model.ProductCount = std::clamp(model.ProductCount, 0, _productSlotController.ProductMax());
    // Set before the loop so that PlaceProductOnRack sees an assigned rack and skips its own
    // assignment. The price entry and badge are therefore prepared here, once.
    _currentProductType = model.ProductType;
    FindOrAddPriceEntry(model.ProductType, false);
    ShowPriceBadge();
    ShowColorPriceTag();
    // The returned task is not awaited, so the products below do not wait for the arrow.
    SetGuidePriceStatus();
    const int saved = model.ProductCount;
    // Counts attempts, not successes: with 4 saved and one the source cannot give, 3 are placed
    // and the record ends at 3. An empty source places nothing.
    for (int i = 0; i < saved && source; ++i)
        if (auto product = source(model.ProductType)) PlaceProductOnRack(product, true);
    model.ProductCount = _productSlotController.ProductCount();
}

// Leaves the slots and the saved count alone; the callers here use it only once the slots are
// empty. The view may already be gone, yet the type, observer and tag must still be reset.
void ShelfRackController::ClearShelfRack() {
    _currentProductType = ProductType::None;
    _model->ProductType = ProductType::None;
    if (ShelfRackView* view = _view.Get()) {
        view->SetPriceText("");
        view->ShowAvatar(nullptr);
        // No price, so no high price either.
        view->SetColorPriceTag(false);
    }
    Observe(nullptr);
    SetTagLocked(true);
    // The game manager is tested because it is filled by injection, not by the constructor.
    if (_priceTagItemController && _gameManager) _gameManager->RemovePriceTag(_priceTagItemController);
}

// ---- the player

void ShelfRackController::OnPlayerTouchedItem(Entity::ItemController&) { OpenSetPrice(); }

bool ShelfRackController::OpenSetPrice() {
    // A rack emptied by customers still has a type, so the product test is what keeps the panel
    // shut there.
    if (_currentProductType == ProductType::None || !IsShelfRackHasProduct() || !_hudManager) return false;
    if (!UI::Hud::SetPriceProductContainer::CanOpen()) return false;
    _hudManager->ShowAdditional<UI::Hud::SetPriceProductMediator>(_currentProductType);
    // The arrow asks for the very panel that has just opened, so it is put away.
    ShowArrow(false, 0.1f, kContentGuideSetPrice);
    return true;
}

void ShelfRackController::CheckAndShowSetPriceTag() {
    // The held box counts its product out only after the placement: fewer than two means this was its last.
    auto box = _gameManager->HoldingProductBoxController.lock();
    // A box still showing 1 goes on and one showing 2 stops here. The price entry is tested too,
    // as the next check reads it.
    if (!box || box->ProductSlotController().ProductCount() >= 2 || !_productPriceModel) return;
    const Config::ProductData* data = _productConfig->GetProductData(_currentProductType);
    // An exact comparison is enough: a new entry starts at the default price, so any different
    // value means it was changed.
    if (!data || _productPriceModel->Price != data->DefaultPrice) return;
    if (!_gameManager->Model->IsFinishTut("07_ClickTablePrice")) return;
    OpenSetPrice();
}

void ShelfRackController::OnPlayerLongHoldItem(Entity::ItemController&) {
    // The rack never moves by itself; the hold is passed to the shelf, whose shared mark decides
    // whether a move starts.
    if (ShelfController* shelf = _shelfController.Get()) shelf->StartMoveFromRack();
}

void ShelfRackController::ShowPreviewbox(Entity::ItemController* item) {
    std::shared_ptr<ProductBoxController> box = _gameManager->HoldingProductBoxController.lock();
    if (!box) return;
    ProductBoxView* view = box->View();
    LevelView* level = box->Level();
    if (!view || !level) return;
    // Uses the assigned type, not what lies on the rack, so a rack emptied by customers still does
    // not fit another product's box.
    const bool fits = _currentProductType == ProductType::None || box->Model().ProductType == _currentProductType;
    // A negative answer is passed on instead of returning early, so the panel is also told when
    // the look ends or the product does not fit. A null `item` leaves the decision to the fit
    // alone.
    view->ShowInfoHold(fits && (!item || item->Model().IsBeingLookedAt), box->Model(), *level);
}

// ---- queries

bool ShelfRackController::IsShelfRackHasProduct() const {
    // Asks the slots, not `_currentProductType`, which stays set after customers empty the rack.
    return _productSlotController.ProductCount() > 0 && _productSlotController.ProductType() != ProductType::None;
}

bool ShelfRackController::IsShelfRackHasProduct(Entity::ProductType productType) const {
    return _productSlotController.ProductCount() > 0 && _productSlotController.ProductType() == productType;
}

bool ShelfRackController::IsShelfRackHasProductWithSameStorageType(Entity::ProductType productType) const {
    const Config::ProductData* given = _productConfig->GetProductData(productType);
    const Config::ProductData* held = _productConfig->GetProductData(_productSlotController.ProductType());
    // Either row can be null, for instance for a type the catalogue lacks, so both are tested
    // before their storage kinds are read.
    return given && held && _productSlotController.ProductCount() > 0 && given->StorageType == held->StorageType;
}

void ShelfRackController::Dispose() {
    EntityController::Dispose();
    if (_priceTagItemController) {
        // Removes the same two handlers that Create added, before the tag is disposed, since they
        // hold a raw pointer to this rack.
        _priceTagItemController->PLAYER_TOUCHED_ITEM.Remove(this, &ShelfRackController::OnPlayerTouchedItem);
        _priceTagItemController->PLAYER_LOOK_AT_ITEM.Remove(this, &ShelfRackController::OnPlayerLookAtPriceTagItem);
        _priceTagItemController->Dispose();
    }
    // From here a price change no longer reaches this rack, even while someone still holds it.
    Observe(nullptr);
}

}  // namespace Game::Level::Entity
