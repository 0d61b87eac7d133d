// The hub's answers to the player's view: the hint and action icon for the item under the crosshair, what lies
// within reach, where a browsing customer goes next, and what the restocker may carry where.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "foundation/domain/game_model.h"
#include "world/box/product_box_controller.h"
#include "world/checkout/checkout_controller.h"
#include "world/checkout/checkout_view.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_model.h"
#include "world/entity/item_view.h"
#include "world/hub/game_manager.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_rack_controller.h"

namespace Game::Managers {

namespace {

using Level::Entity::EntityType;

constexpr const char* kHintPickUp = "Tap object to pick it up";
constexpr const char* kHintMoveFurniture = "Hold to move furniture";
constexpr const char* kHintSetPrice = "Tap the price badge to set the price";
constexpr const char* kHintCheckout = "Tap to start checkout";
constexpr const char* kHintOpenClose = "Tap to open or close the store";
constexpr const char* kHintUse = "Tap object to use it";
constexpr const char* kHintTrash = "Throw empty boxes in the trash";
constexpr const char* kHintMoveDecoration = "Hold to move decoration items";

// Marks the model changed, also when nothing moved, so its view re-applies collider and outline.
void Touch(Level::Entity::ItemModel& model) { model.SetChanged(); }

}  // namespace

void GameManager::LookingAt(Level::Entity::ItemView* item) {
    _itemBeingLookAt = item;
    if (!item) {
        PLAYER_LOOK_ITEM.Invoke(EntityType::None);
        MESSAGE_LOOK.Invoke("");
        return;
    }
    const auto& model = item->Model();
    const EntityType kind = model ? model->EntityType : EntityType::None;
    // The rack under the crosshair sells a product and holds some; otherwise a rack or its tag raises None.
    const auto rack = ShelfRackControllerLookingAt.lock();
    const bool rackStocked = rack && rack->CurrentProductType() != Level::Entity::ProductType::None &&
                             rack->ProductSlotController().ProductCount() > 0;
    switch (kind) {
        case EntityType::ProductBox:
            PLAYER_LOOK_ITEM.Invoke(EntityType::ProductBox);
            MESSAGE_LOOK.Invoke(kHintPickUp);
            break;
        case EntityType::Shelf:
            MESSAGE_LOOK.Invoke(kHintMoveFurniture);
            break;
        case EntityType::Rack:
            PLAYER_LOOK_ITEM.Invoke(rackStocked ? EntityType::Rack : EntityType::None);
            MESSAGE_LOOK.Invoke(kHintSetPrice);
            break;
        case EntityType::CheckoutDesk:
            PLAYER_LOOK_ITEM.Invoke(EntityType::CheckoutDesk);
            MESSAGE_LOOK.Invoke(kHintCheckout);
            break;
        case EntityType::OpenCloseDoor:
            PLAYER_LOOK_ITEM.Invoke(EntityType::OpenCloseDoor);
            MESSAGE_LOOK.Invoke(kHintOpenClose);
            break;
        case EntityType::Computer:
            PLAYER_LOOK_ITEM.Invoke(EntityType::Computer);
            MESSAGE_LOOK.Invoke(kHintUse);
            break;
        case EntityType::TrashCan:
            PLAYER_LOOK_ITEM.Invoke(EntityType::None);
            MESSAGE_LOOK.Invoke(kHintTrash);
            break;
        case EntityType::LightSwitch:
            PLAYER_LOOK_ITEM.Invoke(EntityType::LightSwitch);
            break;
        case EntityType::PriceTag:
            PLAYER_LOOK_ITEM.Invoke(rackStocked ? EntityType::PriceTag : EntityType::None);
            break;
        case EntityType::Cashier_Ads_Board:
            PLAYER_LOOK_ITEM.Invoke(EntityType::Cashier_Ads_Board);
            break;
        case EntityType::CheckoutMachine: {
            // A machine with checkouts left serves by itself: no icon. One not yet in the save has none left.
            const auto& machine = Model->GameData().CheckoutMachineModel;
            if (!machine || machine->RemainCheckoutCount <= 0) PLAYER_LOOK_ITEM.Invoke(EntityType::CheckoutMachine);
            break;
        }
        case EntityType::DecorationItem:
            MESSAGE_LOOK.Invoke(kHintMoveDecoration);
            break;
        case EntityType::None:
        case EntityType::Product:
        case EntityType::VisaCard:
        case EntityType::Cash:
            break;
    }
}

bool GameManager::IsWithinPickRange(const engine::Vec3& playerPosition, const engine::Vec3& itemPosition) const {
    const engine::Vec3 d = itemPosition - playerPosition;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= _config.PlayerPickableRange;
}

void GameManager::CheckPickable(const engine::Vec3& playerPosition) {
    // An item's model is observed by its own view alone, so marking it changed does nothing while its reach is as
    // it was and the view shows it already: only the others are marked, in the order of the lists. They are
    // gathered first and held, as a listener of a changed item may take it off its list.
    struct Mark {
        std::shared_ptr<Level::Entity::ItemController> item;
        bool pickable;
    };
    std::vector<Mark> marks;
    auto check = [&](const std::shared_ptr<Level::Entity::ItemController>& item, const engine::Node* node) {
        const bool pickable = node && IsWithinPickRange(playerPosition, node->Position());
        const Level::Entity::ItemModel& model = item->Model();
        const Level::Entity::ItemView* view = item->View();
        if (model.IsPickable != pickable || (view && view->Model().get() == &model && !view->Shows(model)))
            marks.push_back({item, pickable});
    };
    for (const auto& box : _productBoxes) {
        if (!box || box->IsDisposed() || !box->ItemController()) continue;
        if (box->ItemController()->Model().IsLocked) continue;
        const Level::Entity::ProductBoxView* view = box->View();
        check(box->ItemController(), view ? &view->GetNode() : nullptr);
    }
    // The desk's lock is not asked: its view shows no outline while locked anyway.
    if (CheckoutController && CheckoutController->ItemController()) {
        const Level::Entity::CheckoutView* view = CheckoutController->View();
        check(CheckoutController->ItemController(), view ? &view->GetNode() : nullptr);
    }
    for (const auto& tag : _priceTags) {
        if (tag->Model().IsLocked) continue;
        // A tag whose object is gone is out of reach.
        const Level::Entity::ItemView* view = tag->View();
        check(tag, view ? &view->GetNode() : nullptr);
    }
    for (const Mark& mark : marks) {
        mark.item->Model().IsPickable = mark.pickable;
        Touch(mark.item->Model());
    }
}

void GameManager::DisableOutlineItems(bool) {
    const auto boxes = _productBoxes;
    for (const auto& box : boxes) {
        if (!box || !box->ItemController()) continue;
        auto& model = box->ItemController()->Model();
        model.IsOutline = false;
        model.IsPickable = false;
        Touch(model);
    }
    const auto tags = _priceTags;
    for (const auto& tag : tags) {
        auto& model = tag->Model();
        model.IsOutline = false;
        model.IsPickable = false;
        Touch(model);
    }
}

std::shared_ptr<Level::Entity::ShelfController> GameManager::FindShelfHasProduct(ProductType productType) const {
    for (const auto& shelf : _shelves)
        if (shelf && shelf->View() && shelf->IsShelfRackHasProduct(productType) && shelf->CheckSlot()) return shelf;
    return nullptr;
}

std::shared_ptr<Level::Entity::ShelfController> GameManager::FindShelfHasAtLeastProduct() const {
    for (const auto& shelf : _shelves)
        if (shelf && shelf->View() && shelf->IsShelfRackHasProduct() && shelf->CheckSlot()) return shelf;
    return nullptr;
}

std::shared_ptr<Level::Entity::ShelfController> GameManager::FindShelfHasProduct(
    Config::FurnitureType furnitureType) const {
    for (const auto& shelf : _shelves)
        if (shelf && shelf->IsFurnitureType(furnitureType)) return shelf;
    return nullptr;
}

std::shared_ptr<Level::Entity::ShelfController> GameManager::FindRandomShelf(
    const std::shared_ptr<Level::Entity::ShelfController>& lastShelfController) const {
    std::vector<std::shared_ptr<Level::Entity::ShelfController>> candidates;
    for (const auto& shelf : _shelves)
        if (shelf != lastShelfController) candidates.push_back(shelf);
    if (candidates.empty()) return lastShelfController;
    const int pick = engine::Engine::Current()->GetRandom().Range(0, int(candidates.size()));
    return candidates[std::size_t(pick)];
}

std::vector<std::shared_ptr<Level::Entity::ShelfRackController>> GameManager::FindShelfRack_ReStocker_CanPlacedProduct()
    const {
    std::vector<std::shared_ptr<Level::Entity::ShelfRackController>> racks;
    for (const auto& shelf : _shelves)
        if (shelf)
            for (const auto& rack : shelf->ShelfRackControllers())
                if (rack && rack->IsShelfRackIdentified() && rack->IsNotFully()) racks.push_back(rack);
    return racks;
}

std::vector<std::shared_ptr<Level::Entity::ProductBoxController>> GameManager::FindProductBox_ReStocker_CanHold()
    const {
    std::vector<std::shared_ptr<Level::Entity::ProductBoxController>> boxes;
    for (const auto& box : _productBoxes)
        if (box && !box->IsDisposed() && box->Model().ProductRemain > 0 && box->IsProductBox() &&
            box->IsRestockerCanHold())
            boxes.push_back(box);
    return boxes;
}

}  // namespace Game::Managers
