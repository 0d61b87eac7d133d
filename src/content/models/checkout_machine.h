// The self-checkout machine: a floor-standing kiosk with a tilted touch screen on a column, the scanner glass on
// its worktop, a card reader beside it and a bagging shelf on the other side, and a light trim around the screen
// and along the worktop's edge that the game tints (green while it takes customers, red while it waits to be
// activated). Standing on the origin; the customer's side faces -Z. Solid, and a navigation obstacle. The points
// the game needs are named children the level wires to the machine's view.
#pragma once

#include <memory>

namespace engine {
class Material;
class MeshRenderer;
class Node;
}  // namespace engine

namespace content::models {

struct CheckoutMachineModel {
    static constexpr float kWorktop = 0.9f;  // metres: the scanner glass
    engine::Node& root;
    engine::MeshRenderer& trim;  // drawn with a material of its own, which the tint recolours
    engine::Node& screen;        // the screen's face: a canvas here faces the customer
    engine::Node& scanPoint;     // where a product is held over the scanner
    engine::Node& customerSpot;  // where the customer stands, facing the machine
    std::shared_ptr<engine::Material> activeTint, disabledTint;
};

CheckoutMachineModel BuildCheckoutMachine(engine::Node& parent);

}  // namespace content::models
