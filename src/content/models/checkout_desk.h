// The checkout desk: a counter with a conveyor belt, a scanner window, a till with its drawer and a monitor
// facing the cashier, a card terminal on the customer's side and a lane sign. Standing on the origin, 2.4 m long
// along X; the customer's side faces -Z, the cashier's +Z. Solid, and a navigation obstacle. The points the game
// needs are named children the level wires to the desk's view.
#pragma once

#include <vector>

namespace engine {
class Node;
}

namespace content::models {

struct CheckoutDeskModel {
    static constexpr float kCounterTop = 0.92f;  // metres: where products lie
    engine::Node& root;
    engine::Node& item;             // the tappable counter, layer "Item", with its outline
    engine::Node& productSlots;     // the belt's points, filling order
    engine::Node& scannedSlots;     // where scanned products go (they hide there)
    engine::Node& basketSpot;       // the customer's basket rests here
    engine::Node& monitorScreen;    // the monitor's face: a canvas here faces the cashier
    engine::Node& changeStart;      // the drawer, where change sets off
    engine::Node& changeEnd;        // the change tray on the customer's side
    engine::Node& cameraSpot;       // the cashier's eye
    engine::Node& tutorialAim;      // where the guide points
    engine::Node& changeTemplates;  // inactive: a bill or coin per denomination, Cent1 .. Dollar50
};

// `slotCount` belt points (two rows), and as many scanned points.
CheckoutDeskModel BuildCheckoutDesk(engine::Node& parent, int slotCount);

}  // namespace content::models
