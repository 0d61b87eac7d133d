/*
 * Finds the restocker's next job, books it and checks it again when he gets to the box. Once a
 * second ReStockerWorkLook asks CheckToProcessWork, which takes the first rack and box that fit,
 * stores both on the EmployeeController and starts the walk; OnReachProductBox then hands over to
 * the holding state or cancels the job. The box pointer on the controller is the shared sign of
 * being busy: while it is set, no new job is sought. LetGoOfBox is the way back, clearing the
 * booking and making the box loose again.
 */
#include "characters/restocker/restocker_work.h"

#include <memory>

#include "characters/employee/employee_controller.h"
#include "characters/employee/employee_view.h"
#include "characters/restocker/restocker_states.h"
#include "characters/unit/unit_states.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "foundation/core/timer.h"
#include "foundation/domain/save_records.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_states.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_model.h"
#include "world/hub/game_manager.h"
#include "world/product/product_controller.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_rack_controller.h"
#include "world/shelf/shelf_view.h"

namespace Game::Level::Unit {

namespace {

// Farther than this from him on arrival, a box that has been moved since he set off is not lifted from afar: the
// next look pairs it again from where it lies now.
constexpr float kLiftReach = 1.5f;
constexpr float kMovedAway = 0.5f;

float Flat(engine::Vec3 a, engine::Vec3 b) {
    a.y = b.y = 0;
    return glm::length(a - b);
}

// Peeks at the next product without taking it out; a box that yields none fits no rack.
bool Takes(Entity::ShelfRackController& rack, Entity::ProductBoxController& box) {
    std::shared_ptr<Entity::ProductController> next = box.ProductSlotController().TakeProductButNotRemove();
    return next && rack.IsValidToAddProduct(*next, false, false);
}

bool IsUnder(const engine::Node& node, const engine::Node& ancestor) {
    for (const engine::Node* at = node.Parent(); at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

void OnReachProductBox(const std::weak_ptr<UnitController>& unit,
                       const std::weak_ptr<Entity::ProductBoxController>& box, engine::Vec3 reservedAt) {
    auto employee = std::static_pointer_cast<EmployeeController>(unit.lock());
    if (!employee || !employee->CurrentState()) return;
    if (employee->IsNeedToRemove) {
        employee->SwitchToState(std::make_shared<ReStockerExpiredTimeState>());
        return;
    }
    std::shared_ptr<Entity::ProductBoxController> reserved = employee->ProductBoxController;
    // Should the reservation be for another box by now, it is left untouched; it is cleared when
    // it still names the box this walk was for.
    const bool same = reserved && reserved == box.lock();
    bool liftable = same && !reserved->IsDisposed() && reserved->IsRestockerCanHold() && reserved->View() &&
                    !reserved->View()->IsHolding && !reserved->ItemController()->Model().IsLocked;
    if (liftable && employee->View()) {
        const engine::Vec3 at = reserved->View()->GetNode().Position();
        const engine::Vec3 here = employee->View()->GetNode().Position();
        // Both distances must be too large. A box 2 metres from him that lies 0.3 from its old
        // place is still lifted, since the walk merely ended short; at 0.8 from its old place the
        // job is off.
        if (Flat(at, here) > kLiftReach && Flat(at, reservedAt) > kMovedAway) liftable = false;
    }
    if (!liftable) {
        // Someone else took it (or moved it away): the job is off; his look finds the next one.
        if (same) {
            employee->ProductBoxController.reset();
            employee->ShelfRackController.reset();
        }
        return;
    }
    employee->SwitchToState(std::make_shared<ReStockerHoldingProductBoxState>());
}

}  // namespace

// Racks lead and the first fit wins: with racks A and B and boxes 1 and 2 the pairs are tried as
// A1, A2, B1, B2.
std::optional<ReStockerJob> FindPairOfShelfRackAndProductBox(const Managers::GameManager& hub) {
    const auto racks = hub.FindShelfRack_ReStocker_CanPlacedProduct();
    if (racks.empty()) return std::nullopt;
    const auto boxes = hub.FindProductBox_ReStocker_CanHold();
    if (boxes.empty()) return std::nullopt;
    for (const auto& rack : racks) {
        if (IsShelfBeingMoved(hub, *rack)) continue;
        for (const auto& box : boxes)
            if (Takes(*rack, *box)) return ReStockerJob{box, rack};
    }
    return std::nullopt;
}

std::shared_ptr<Entity::ShelfRackController> FindShelfRackFor(const Managers::GameManager& hub,
                                                              Entity::ProductBoxController& box,
                                                              const Entity::ShelfRackController* except) {
    for (const auto& rack : hub.FindShelfRack_ReStocker_CanPlacedProduct())
        if (rack.get() != except && !IsShelfBeingMoved(hub, *rack) && Takes(*rack, box)) return rack;
    return nullptr;
}

// Compares addresses, going through the shelves of the hub. Null means that no listed shelf owns
// the rack, which the holding state takes as a sign to look for another.
std::shared_ptr<Entity::ShelfController> ShelfOf(const Managers::GameManager& hub,
                                                 const Entity::ShelfRackController& rack) {
    for (const auto& shelf : hub.Shelves())
        if (shelf)
            for (const auto& own : shelf->ShelfRackControllers())
                if (own.get() == &rack) return shelf;
    return nullptr;
}

// A rack without a shelf or a view counts as not being moved, so a false here does not prove that
// the shelf is still there.
bool IsShelfBeingMoved(const Managers::GameManager& hub, const Entity::ShelfRackController& rack) {
    std::shared_ptr<Entity::ShelfController> shelf = ShelfOf(hub, rack);
    Entity::ShelfView* view = shelf ? shelf->View() : nullptr;
    return view && view->IsReplacing();
}

bool CheckToProcessWork(EmployeeController& employee, Managers::GameManager& hub) {
    if (employee.IsNeedToRemove || employee.ProductBoxController || !employee.CurrentState()) return false;
    std::optional<ReStockerJob> job = FindPairOfShelfRackAndProductBox(hub);
    if (!job) return false;
    Entity::ProductBoxView* boxView = job->box->View();
    if (!boxView) return false;
    // Both halves are stored before the walk starts, as OnReachProductBox compares its box with
    // the stored one. The view was checked first, so a look that fails there leaves nothing
    // reserved.
    employee.ProductBoxController = job->box;
    employee.ShelfRackController = job->rack;
    const engine::Vec3 at = boxView->GetNode().Position();
    std::weak_ptr<UnitController> unit = employee.shared_from_this();
    std::weak_ptr<Entity::ProductBoxController> box = job->box;
    auto walk = std::make_shared<UnitWalkState>(
        at, [unit, box, at] { OnReachProductBox(unit, box, at); }, false, true);
    employee.SwitchToState(walk);
    return true;
}

void LetGoOfBox(EmployeeController& employee, Entity::ProductBoxController& box) {
    if (employee.ProductBoxController.get() == &box) {
        employee.ProductBoxController.reset();
        employee.ShelfRackController.reset();
    }
    EmployeeView* view = employee.View();
    if (view) view->StopCarry();
    Entity::ProductBoxView* boxView = box.View();
    if (box.IsDisposed() || !boxView) return;
    engine::Node& node = boxView->GetNode();
    // Detached when it still hangs under him; a box that already has a parent elsewhere keeps it.
    if (view && IsUnder(node, view->GetNode())) node.SetParent(nullptr, true);
    if (dynamic_cast<Entity::ProductBoxIdleState*>(box.CurrentState())) {
        // Lifted but never carried: the idle state it stayed in does not unlock it again by itself.
        Entity::ItemModel& item = box.ItemController()->Model();
        item.IsLocked = false;
        item.SetChanged();
    } else {
        box.SwitchToState(std::make_shared<Entity::ProductBoxIdleState>());
    }
    // Set after the change of state, so that the box ends up solid and moved by physics. This also
    // undoes the kinematic setting made for the lift.
    if (engine::Collider* collider = boxView->Collider()) collider->SetTrigger(false);
    if (engine::Rigidbody* body = boxView->Rigidbody()) body->SetKinematic(false);
    // Where it was let go, so that a save made before it moves again finds it there and not where he lifted it.
    box.WritePose();
}

// ---- the look

void ReStockerWorkLook::Start(EmployeeController& employee) {
    // A second call does nothing while a look is installed, so he has one at a time. Injection
    // comes before the subscription, which needs _timer.
    if (employee.IsNeedToRemove || IsRunning(employee)) return;
    auto look = std::make_shared<ReStockerWorkLook>();
    employee.SubInjector().Inject(*look);
    employee.SubContext().Install(look);
    look->_timer->ONE_SECOND_TICK.Add(engine::Delegate<>::Bind(look.get(), &ReStockerWorkLook::OnOneSecond));
}

void ReStockerWorkLook::End(EmployeeController& employee) {
    if (!IsRunning(employee)) return;
    // This reference keeps the look alive to the end of the call, since Uninstall may drop the
    // context's own while OnOneSecond is still running inside the look.
    std::shared_ptr<ReStockerWorkLook> look = employee.SubContext().GetShared<ReStockerWorkLook>();
    look->Unsubscribe();
    employee.SubContext().Uninstall(*look);
}

bool ReStockerWorkLook::IsRunning(const EmployeeController& employee) {
    return employee.SubContext().Has<ReStockerWorkLook>();
}

// Covers a look that is destroyed without End, whose delegate would otherwise stay on the timer
// and point at a dead object.
ReStockerWorkLook::~ReStockerWorkLook() { Unsubscribe(); }

void ReStockerWorkLook::InjectFields(Injection::Injector& inject) { inject(_timer, _gameManager, _employee); }

void ReStockerWorkLook::Unsubscribe() {
    if (Core::Timer* timer = _timer.Get())
        timer->ONE_SECOND_TICK.Remove(engine::Delegate<>::Bind(this, &ReStockerWorkLook::OnOneSecond));
}

void ReStockerWorkLook::OnOneSecond() {
    EmployeeController* employee = _employee.Get();
    Managers::GameManager* hub = _gameManager.Get();
    if (!employee || !hub) return;
    if (employee->IsNeedToRemove) {
        // After End the look may be gone, so nothing of it is touched before returning.
        End(*employee);
        return;
    }
    CheckToProcessWork(*employee, *hub);
}

}  // namespace Game::Level::Unit
