// The hired staff the employee module's pools copy: a cashier and a restocker in the store's uniform, each with its
// employee view (of its kind), the staff animator and a navigation agent; the restocker's hands hold a box at
// chest height and reach into it as products leave it. Needs a current GL context.
#pragma once

namespace engine {
class Node;
}

namespace content::templates {

// Built inactive under `storage` (which must be inactive too); `walkSpeed` in metres per second, the speed the
// walking clip keeps pace with.
engine::Node& CashierTemplate(engine::Node& storage, float walkSpeed);
engine::Node& RestockerTemplate(engine::Node& storage, float walkSpeed);

}  // namespace content::templates
