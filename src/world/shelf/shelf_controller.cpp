/*
 * Builds a shelf's racks from its saved record, answers product questions by walking those racks
 * in order, and tracks which customers stand at its three places. Create runs the steps in a fixed
 * order: construct, InjectView, then BuildRacks, because each rack injects the shelf back from the
 * child container. Product queries and customer takes share GetShelfRackController, so the first
 * matching rack wins. Places are weak pointers tested for expiry, so a customer that vanishes
 * without RemoveCustomerInShelf still gives its place back.
 */
#include "world/shelf/shelf_controller.h"

#include "engine/scene/node.h"
#include "foundation/core/per_run.h"
#include "world/entity/item_view.h"
#include "world/shelf/shelf_rack_view.h"
#include "world/shelf/shelf_view.h"

namespace Game::Level::Entity {

namespace {

// Reads the child container the injector fills from.
struct ContextReader final : Injection::Injectable {
    Injection::Inject<Injection::Context> context;
    void InjectFields(Injection::Injector& inject) override { inject(context); }
};

// Kept per run and not per shelf: a move marked from one shelf's rack also blocks rack-started
// moves on the others.
struct ShelfStatics {
    bool isOnPlacement = false;
};

bool IsFree(const std::weak_ptr<Unit::CustomerController>& place) { return place.expired(); }

// Compares owners without locking: two pointers share an owner when neither orders before the
// other. The expiry test comes first because an empty place and a null customer would otherwise
// compare as equal.
bool Holds(const std::weak_ptr<Unit::CustomerController>& place, const ShelfController::CustomerPtr& customer) {
    return !place.expired() && !place.owner_before(customer) && !customer.owner_before(place);
}

}  // namespace

std::shared_ptr<ShelfController> ShelfController::Create(ShelfView& view, std::shared_ptr<Domain::ShelfModel> model,
                                                         Config::StorageType storageType,
                                                         const Injection::Context& context) {
    auto shelf = EntityController::Create<ShelfController>(Key{}, view, std::move(model), storageType, context);
    shelf->InjectView();
    // Only now does the shelf's child container map the shelf, for its racks to inject.
    shelf->BuildRacks();
    return shelf;
}

ShelfController::ShelfController(Key, ShelfView& view, std::shared_ptr<Domain::ShelfModel> model,
                                 Config::StorageType storageType, const Injection::Context& context)
    : ReplaceableEntityController(EntityType::Shelf, view, context),
      _shelfView(&view),
      _model(model ? std::move(model) : std::make_shared<Domain::ShelfModel>()),
      _furnitureType(view.FurnitureType()),
      _storageType(storageType) {}

ShelfController::~ShelfController() = default;

void ShelfController::BuildRacks() {
    // A reference into the shared record, so levels added below become part of it.
    auto& records = _model->ShelfRacksModel;
    if (!records) records.emplace();
    const auto& views = _shelfView->ShelfRackViews();
    if (records->empty())
        for (std::size_t i = 0; i < views.size(); ++i) records->push_back(std::make_shared<Domain::ShelfRackModel>());
    ContextReader reader;
    SubInjector().Inject(reader);
    for (std::size_t i = 0; i < views.size(); ++i) {
        // With 3 views and 1 record, this adds records at i = 1 and i = 2. It must precede the
        // reference taken next, which a growing vector could leave dangling.
        if (records->size() < i + 1) records->push_back(std::make_shared<Domain::ShelfRackModel>());
        auto& record = (*records)[i];
        if (!record) record = std::make_shared<Domain::ShelfRackModel>();
        // A rack view that is gone keeps its record and gets no controller.
        ShelfRackView* rackView = views[i].Get();
        if (!rackView) continue;
        // Rack and list share one record. `_racks` is packed: once a view has been skipped, an
        // index in it no longer matches the view's index.
        auto rack = ShelfRackController::Create(*rackView, record, _storageType, *reader.context);
        SubInjector().Inject(*rack);
        _racks.push_back(std::move(rack));
    }
}

void ShelfController::InitProducts(const ShelfRackController::ProductSource& source) {
    for (const auto& rack : _racks) rack->InitProductOnShelfRack(source);
}

void ShelfController::ShowArrowIndicator() {
    for (const auto& rack : _racks) rack->OnGuideSetPriceChanged();
}

bool ShelfController::IsShelfRackHasProduct() const {
    for (const auto& rack : _racks)
        if (rack->IsShelfRackHasProduct()) return true;
    return false;
}

bool ShelfController::IsShelfRackHasProduct(Entity::ProductType productType) const {
    return GetShelfRackController(productType) != nullptr;
}

std::shared_ptr<ShelfRackController> ShelfController::GetShelfRackController(Entity::ProductType productType) const {
    for (const auto& rack : _racks)
        if (rack->IsShelfRackHasProduct(productType)) return rack;
    return nullptr;
}

std::shared_ptr<ProductController> ShelfController::CustomerGetProduct(Entity::ProductType productType) {
    auto rack = GetShelfRackController(productType);
    // `false` marks a customer's take, so a rack emptied here keeps its product type.
    return rack ? rack->TakeProduct(false) : nullptr;
}

bool ShelfController::CheckSlot() const { return IsFree(_mainSlot) || IsFree(_leftSlot) || IsFree(_rightSlot); }

engine::Vec3 ShelfController::AddCustomerInShelf(const CustomerPtr& customer) {
    const bool wide =
        _furnitureType == Config::FurnitureType::Vegetables_Rack || _furnitureType == Config::FurnitureType::Shelf;
    // On a plain shelf, successive arrivals get x = 0, -0.5 and 0.5, and a fourth gets kNoPlace,
    // whose x of -1 matches none of them.
    const float aside = wide ? 0.5f : 0.3f;
    if (IsFree(_mainSlot)) {
        _mainSlot = customer;
        return engine::Vec3(0);
    }
    if (IsFree(_leftSlot)) {
        _leftSlot = customer;
        return {-aside, 0, 0};
    }
    if (IsFree(_rightSlot)) {
        _rightSlot = customer;
        return {aside, 0, 0};
    }
    return kNoPlace;
}

void ShelfController::RemoveCustomerInShelf(const CustomerPtr& customer) {
    for (auto* place : {&_mainSlot, &_leftSlot, &_rightSlot})
        if (Holds(*place, customer)) {
            place->reset();
            return;
        }
}

// Outside a run this answers false before touching the per-run storage.
bool ShelfController::IsOnPlacement() { return Core::IsRunning() && Core::PerRun<ShelfStatics>().isOnPlacement; }

void ShelfController::SetOnPlacement(bool value) { Core::PerRun<ShelfStatics>().isOnPlacement = value; }

void ShelfController::OnPlayerLongHoldItem(Entity::ItemController&) { StartMoveByPlayer(); }

void ShelfController::StartMoveFromRack() {
    if (IsOnPlacement()) return;
    // Marked before the move starts, so code reached from StartMoveByPlayer already sees it. A
    // refused move takes the mark back, or later rack holds would stay blocked.
    SetOnPlacement(true);
    if (!StartMoveByPlayer()) SetOnPlacement(false);
}

void ShelfController::Dispose() {
    EntityController::Dispose();
    for (const auto& rack : _racks) rack->Dispose();
}

}  // namespace Game::Level::Entity
