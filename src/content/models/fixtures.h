// The store's fixed interactable items: the laptop on its small desk, the trash can, the open/closed sign on
// the door and the light switch. Each item node is on layer "Item" with its collider (the node an ItemView goes
// on); the level places them.
#pragma once

namespace engine {
class Node;
}

namespace content::models {

struct Fixture {
    engine::Node& root;  // what the level places
    engine::Node& item;  // the interactable part
};

// A small wooden desk (solid, a navigation obstacle) standing on the origin, front towards -Z, with the laptop
// open on it: item "Laptop".
Fixture BuildLaptop(engine::Node& parent);

// A pedal bin standing on the origin; the item is the bin itself, tagged "TrashCan".
Fixture BuildTrashCan(engine::Node& parent);

// The door sign, hanging from its cord at the origin, readable from both sides. Its children "OpenSign" and
// "CloseSign" are the two models (the closed one shows at first) and "SignGlow" the glowing border, whose
// material starts with the closed red emission. The item is the board.
Fixture BuildSign(engine::Node& parent);
// The sign's emission colours: closed (red) and open (very dark green).
inline constexpr float kSignClosedGlow[4] = {191 / 255.f, 12 / 255.f, 12 / 255.f, 1};
inline constexpr float kSignOpenGlow[4] = {3 / 255.f, 29 / 255.f, 1 / 255.f, 1};

// A wall plate whose back lies on the origin's z = 0, facing +Z, with a rocker ("Rocker") and the named clips
// "LightSwitch_On" and "LightSwitch_Off" that flip it. The item is the plate.
Fixture BuildLightSwitch(engine::Node& parent);

}  // namespace content::models
