/*
 * Defines what a box does while the player or the restocker carries it. Entering the player's
 * state registers the box with the hub and shows a HUD, whose events then call Open, Close, Throw,
 * placing and taking back; Dispose undoes the registration and the HUD. Both carriers place
 * products through GiveLastProduct, which keeps the slots and the model's count in step. IsOpen in
 * the model gates each transfer, so both states open the boxes that have no lid on entry. Throw
 * ends the player's state by switching the box to idle.
 */
#include "world/box/product_box_hand_states.h"

#include <memory>
#include <utility>

#include "characters/player/player_controller.h"
#include "characters/player/states/player_find_item_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "foundation/domain/save_records.h"
#include "hud/base/hud_manager.h"
#include "hud/holding/holding_product_box_mediator.h"
#include "progression/tutorial/tut_system_module.h"
#include "services/analytics/analytics_manager.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_ports.h"
#include "world/box/product_box_states.h"
#include "world/hub/game_manager.h"
#include "world/level/level_view.h"
#include "world/product/product_controller.h"
#include "world/shelf/shelf_rack_controller.h"

namespace Game::Level::Entity {

namespace {

// The box's last product onto the rack; a refused product goes back into the box at once. False when nothing
// was placed. The player's placing (`byPlayer`) tells the player why a rack refuses and counts for the tutorial;
// the restocker's does neither.
bool GiveLastProduct(ProductBoxController& box, IProductBoxRack& rack, bool byPlayer) {
    Domain::ProductBoxModel& model = box.Model();
    Entity::ProductSlotController& slots = box.ProductSlotController();
    // The saved count and the real slots must both have something to give, so that the count
    // cannot drop below zero and no product is taken from empty slots.
    if (!model.IsOpen || model.ProductRemain <= 0 || slots.IsEmptyProduct()) return false;
    // The product leaves the box before the rack is asked, so each refusal below has to put it
    // back.
    std::shared_ptr<ProductController> product = slots.TakeLastProduct(true);
    // The validity test runs first, and a refusal there skips the placing. The count changes only
    // after both succeed: 3 left becomes 2, while a refusal leaves 3 and does not mark the model
    // as changed.
    if (!rack.IsValidToAddProduct(*product, byPlayer, true) || !rack.PlaceProductOnRack(product, false)) {
        slots.AddProduct(product, false, false, false);
        return false;
    }
    --model.ProductRemain;
    model.SetChanged();
    // Counted once the product is on the rack: a refused last product leaves the filling step to do.
    if (byPlayer && slots.IsEmptyProduct())
        if (auto* tutorial = Modules::TutSystemModule::Instance()) tutorial->FinishTutIfOpen(5, true);
    return true;
}

// Does not ask what kind of box it has; the callers check that it has a lid. The model is updated
// even if the view is gone, so the record still follows.
void SetLid(ProductBoxController& box, bool open) {
    PlayBoxSound(Core::SoundFXID::SOUNDFX_OpenClose_Box);
    if (ProductBoxView* view = box.View()) view->PlayAnimation(open, false);
    box.Model().IsOpen = open;
    box.Model().SetChanged();
}

}  // namespace

// ---- in the player's hands

void ProductBoxOnPlayerHandState::InjectFields(Injection::Injector& inject) {
    ProductBoxState::InjectFields(inject);
    inject(_gameManager, _gameConfig, _productConfig);
    // The HUD manager is the one optional dependency here. Where none is bound the reference stays
    // empty, and the code below tests it before use.
    if (inject.Bound().Has<UI::Hud::HudManager>()) inject(_hudManager);
}

void ProductBoxOnPlayerHandState::Initialize() {
    ProductBoxController& box = *_productBoxController;
    auto self = std::static_pointer_cast<ProductBoxController>(box.shared_from_this());
    // The hub learns of the box before the HUD is shown, so anything the HUD looks up there
    // already finds it.
    _gameManager->HoldingProductBoxController = self;
    if (UI::Hud::HudManager* huds = _hudManager.Get()) {
        auto hud = huds->ShowAdditional<UI::Hud::HoldingProductBoxMediator>(self);
        _holdingProductBoxMediator = hud;
        Subscribe(*hud, true);
    }
    // A box without a lid gets no open event, yet placing and taking back both require IsOpen, so
    // it is marked open on entry.
    if (!IsCarton()) {
        box.Model().IsOpen = true;
        box.Model().SetChanged();
    }
    SetLocked(true);
    // As a trigger the collider no longer pushes things around while the box is carried. Throw
    // turns this off again; Dispose does not.
    if (ProductBoxView* view = box.View())
        if (engine::Collider* collider = view->Collider()) collider->SetTrigger(true);
}

void ProductBoxOnPlayerHandState::Dispose() {
    if (Managers::GameManager* hub = _gameManager.Get()) hub->HoldingProductBoxController.reset();
    // Exchanging the weak pointer for an empty one makes a second Dispose skip the HUD. The
    // handlers are removed before the HUD is hidden, while the mediator is held by the lock.
    if (auto hud = std::exchange(_holdingProductBoxMediator, {}).lock()) {
        Subscribe(*hud, false);
        if (UI::Hud::HudManager* huds = _hudManager.Get()) huds->HideAdditional<UI::Hud::HoldingProductBoxMediator>();
    }
}

void ProductBoxOnPlayerHandState::Subscribe(UI::Hud::HoldingProductBoxMediator& hud, bool subscribe) {
    using Self = ProductBoxOnPlayerHandState;
    using RackHandler = void (Self::*)(ShelfRackController&);
    // Added by the box's kind; all removed, whatever the box became meanwhile.
    auto wire = [&](auto& event, auto handler, bool fits) {
        if (!subscribe)
            event.Remove(this, handler);
        else if (fits)
            event.Add(this, handler);
    };
    const bool products = _productBoxController->IsProductBox();
    // Both handler names are overloaded for the concrete rack and for its interface; the cast
    // selects the version that matches the event's signature.
    wire(hud.PLACE_PRODUCT_ON_SHELF_RACK, static_cast<RackHandler>(&Self::PlaceProductOnShelfRack), products);
    wire(hud.TAKE_BACK_PRODUCT_FROM_SHELF_RACK, static_cast<RackHandler>(&Self::TakeBackProductFromShelfRack),
         products);
    wire(hud.THROW_PRODUCT_BOX, &Self::Throw, true);
    wire(hud.OPEN_BOX, &Self::Open, IsCarton());
    wire(hud.CLOSE_BOX, &Self::Close, IsCarton());
}

// Also false once the view is gone, which makes Open and Close do nothing.
bool ProductBoxOnPlayerHandState::IsCarton() const {
    ProductBoxView* view = _productBoxController->View();
    return view && view->ProductBoxType() == Config::ProductBoxType::Box;
}

void ProductBoxOnPlayerHandState::Open() {
    ProductBoxController& box = *_productBoxController;
    if (!IsCarton()) return;
    SetLid(box, true);
    // For furniture and decorations the whole box is hidden once opened; a product box stays
    // visible, as its products are handled from it.
    if (!box.IsProductBox())
        if (ProductBoxView* view = box.View()) view->GetNode().SetActive(false);
}

void ProductBoxOnPlayerHandState::Close() {
    ProductBoxController& box = *_productBoxController;
    if (!IsCarton()) return;
    // The reverse order of Open: the node is made active again before SetLid plays the closing
    // animation on it.
    if (!box.IsProductBox())
        if (ProductBoxView* view = box.View()) view->GetNode().SetActive(true);
    SetLid(box, false);
}

void ProductBoxOnPlayerHandState::Throw() {
    // Switching to idle below disposes this state, and the manager may hold its last reference.
    // The two pins keep the state and the box alive until the end, since members of both are used
    // after the switch.
    auto self = shared_from_this();  // the box lets go of this state on the way
    auto pin = _productBoxController.Get() ? _productBoxController->shared_from_this() : nullptr;
    ProductBoxController& box = *_productBoxController;
    ProductBoxView* view = box.View();
    if (!view) return;
    // Cleared so that the preview and the look handler treat the box as loose again; the holding
    // panel is taken off the box before it flies away.
    view->IsHolding = false;
    if (LevelView* level = box.Level()) view->ShowInfoHold(false, box.Model(), *level);
    if (engine::Collider* collider = view->Collider()) collider->SetTrigger(false);
    PlayBoxSound(Core::SoundFXID::SOUNDFX_Throw_Box);
    engine::Node& node = view->GetNode();
    node.SetParent(nullptr, true);
    if (engine::Rigidbody* body = view->Rigidbody()) {
        // A kinematic body ignores forces, so this has to precede the impulse. An impulse changes
        // speed by force over mass: a ThrowForce of 6 on a body of mass 2 would add 3 metres per
        // second.
        body->SetKinematic(false);
        body->AddForce(node.Forward() * _gameConfig->ThrowForce, engine::ForceMode::Impulse);
    }
    // Runs this state's Dispose, which clears the hub's held box and removes the HUD handlers,
    // before the player is sent back to his idle state.
    box.SwitchToState(std::make_shared<ProductBoxIdleState>());
    if (Managers::GameManager* hub = _gameManager.Get(); hub && hub->Player)
        hub->Player->SwitchToState<Player::PlayerIdleState>();
    box.CollideWithPlayerLater();
    if (auto* tutorial = Modules::TutSystemModule::Instance()) tutorial->FinishTutIfOpen(6, true);
}

// Does the work for any rack behind the interface. A refusal returns early, so the rack's preview
// and the store check are touched only when a product has really moved.
void ProductBoxOnPlayerHandState::PlaceProductOnShelfRack(IProductBoxRack& rack) {
    if (!GiveLastProduct(*_productBoxController, rack, true)) return;
    rack.ShowPreviewbox(nullptr);
    if (Managers::GameManager* hub = _gameManager.Get()) hub->CheckStoreEmpty();
}

// The entry point for the HUD event, which passes the concrete rack. The cast is needed to reach
// the interface overload; without it the call would choose this method again.
void ProductBoxOnPlayerHandState::PlaceProductOnShelfRack(ShelfRackController& rack) {
    PlaceProductOnShelfRack(static_cast<IProductBoxRack&>(rack));
}

void ProductBoxOnPlayerHandState::TakeBackProductFromShelfRack(ShelfRackController& rack) {
    TakeBackProductFromShelfRack(static_cast<IProductBoxRack&>(rack));
}

void ProductBoxOnPlayerHandState::TakeBackProductFromShelfRack(IProductBoxRack& rack) {
    ProductBoxController& box = *_productBoxController;
    Domain::ProductBoxModel& model = box.Model();
    Entity::ProductSlotController& slots = box.ProductSlotController();
    if (!model.IsOpen) return;
    // A product the box cannot hold stays on the rack: taking it first would lower the rack's saved count and
    // unregister the product for nothing.
    std::shared_ptr<ProductController> next = rack.LastProduct();
    if (next && !slots.IsCanAddProduct(*next, true)) {
        Analytics::AnalyticsManager::EventTakeProduct(false);
        return;
    }
    // Read before the product is added, because afterwards the slots are no longer empty.
    const bool wasEmpty = slots.IsEmptyProduct();
    std::shared_ptr<ProductController> product = next ? rack.TakeProduct(true) : nullptr;
    Analytics::AnalyticsManager::EventTakeProduct(product != nullptr);
    if (product) {
        _gameManager->RemoveProduct(product);
        if (slots.AddProduct(product, true, false, true)) {
            ++model.ProductRemain;
            // An emptied box may take a different kind and then becomes a box of that kind. Taking
            // one product into a box with 0 left gives a count of 1, the new type, and the row's
            // CountItem as the maximum; without a row the old maximum stays.
            if (wasEmpty) {
                model.ProductType = product->ProductType();
                if (const Config::ProductData* row = _productConfig->GetProductData(model.ProductType))
                    model.ProductMax = row->CountItem;
            }
            model.SetChanged();
            rack.ShowPreviewbox(nullptr);
        } else {
            // No point left for it in the box: it goes back onto the rack as it was.
            rack.PlaceProductOnRack(product, false);
        }
    }
    // The last product of the last kind on the racks came back: the store is empty now.
    if (_gameManager->ProductTypesAvailable().empty()) _gameManager->CheckStoreEmpty();
}

// ---- in the restocker's hands

void ProductBoxOnReStockerHandState::InjectFields(Injection::Injector& inject) {
    ProductBoxState::InjectFields(inject);
    inject(_gameManager);
}

void ProductBoxOnReStockerHandState::Initialize() {
    ProductBoxController& box = *_productBoxController;
    SetLocked(true);
    // A box that is already open needs nothing more than the lock. One that is closed must be
    // opened, since GiveLastProduct refuses a closed box.
    if (box.Model().IsOpen) return;
    ProductBoxView* view = box.View();
    if (view && view->ProductBoxType() == Config::ProductBoxType::Box) {
        SetLid(box, true);
    } else {
        box.Model().IsOpen = true;
        box.Model().SetChanged();
    }
}

void ProductBoxOnReStockerHandState::Dispose() {
    // The box may already be gone when its state is disposed, hence the test, which Initialize
    // does without.
    ProductBoxController* box = _productBoxController.Get();
    if (!box) return;
    ProductBoxView* view = box->View();
    // Only a box with a lid is closed again. One without a lid keeps IsOpen true, and one already
    // closed plays no second sound or animation.
    if (view && view->ProductBoxType() == Config::ProductBoxType::Box && box->Model().IsOpen) SetLid(*box, false);
}

// The restocker's version reports whether a product was placed, so its caller can tell when to
// stop or try elsewhere. It passes false for byPlayer, which leaves out the player's messages and
// the tutorial step.
bool ProductBoxOnReStockerHandState::PlaceProductOnShelfRack(IProductBoxRack& rack) {
    if (!GiveLastProduct(*_productBoxController, rack, false)) return false;
    if (Managers::GameManager* hub = _gameManager.Get()) hub->CheckStoreEmpty();
    return true;
}

}  // namespace Game::Level::Entity
