// Where the staff work from: the staff door in the middle of the first room's back wall (staff come in and
// leave through it), the restocker's waiting spot and the corner where he sets a box down, left of the door, and
// right of the door the two hiring boards, one for a cashier and one for a restocker, hung on the wall above the
// rail like the store's other signs: a title, a picture, "Tap to hire" while help is offered, and over it a plaque
// that tells when help becomes available.
#pragma once

namespace engine {
class Node;
}
namespace content::ui {
class Theme;
}

namespace content::level {

struct LevelMaterials;

// Adds the EmployeeModuleView to `root` (the node that carries the LevelView) with its points, its boards (built
// under `shop`) and its pools of staff; the staff templates are built under an inactive "StaffTemplates".
void BuildStaff(const ui::Theme& theme, engine::Node& root, engine::Node& shop, const LevelMaterials& materials);

}  // namespace content::level
