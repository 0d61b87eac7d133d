// The staff templates. The box a restocker carries is parented to "BoxHold" with no offset: its origin is the
// middle of its bottom, so the point sits in front of the chest where the forearms lie under the box.
#include "content/templates/templates_staff.h"

#include "characters/employee/employee_view.h"
#include "content/models/people.h"
#include "content/models/people_staff.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"

namespace content::templates {

namespace {

using Game::Level::Unit::EmployeeType;
using Game::Level::Unit::EmployeeView;

engine::Node& StaffTemplate(engine::Node& storage, float walkSpeed, models::StaffRole role) {
    const bool cashier = role == models::StaffRole::Cashier;
    engine::Node& root = models::BuildStaffPerson(storage, cashier ? "Cashier" : "Restocker", role);
    root.SetActive(false);

    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(models::StaffAnimator(walkSpeed));
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.SetSpeed(walkSpeed);
    agent.SetRadius(0.28f);
    agent.SetHeight(1.75f);
    agent.SetAngularSpeed(540);
    agent.SetAcceleration(10);

    engine::Node& hold = root.FindDescendant("Spine")->AddChild("BoxHold");
    hold.SetLocalPosition(models::kStaffBoxHold);

    auto& view = root.AddComponent<EmployeeView>();
    view._employeeType = cashier ? EmployeeType::Cashier : EmployeeType::ReStocker;
    view._animator = &animator;
    view._navMeshAgent = &agent;
    view._holdingProductTransform = &hold;
    if (!cashier) {
        auto& gesture = root.AddComponent<models::StaffPlacingGesture>();
        gesture.hands = &hold;
        gesture.animator = &animator;
    }
    return root;
}

}  // namespace

engine::Node& CashierTemplate(engine::Node& storage, float walkSpeed) {
    return StaffTemplate(storage, walkSpeed, models::StaffRole::Cashier);
}

engine::Node& RestockerTemplate(engine::Node& storage, float walkSpeed) {
    return StaffTemplate(storage, walkSpeed, models::StaffRole::Restocker);
}

}  // namespace content::templates
