// Where the level's pieces stand, in metres. The shop's front wall faces the street (-Z); inside, the first
// room is open and two sections wait behind walls for the store to grow into.
#pragma once

#include "engine/core/math.h"

namespace content::level::layout {

constexpr float kWallHeight = 3.4f;
constexpr float kWall = 0.25f;  // outer wall thickness
constexpr float kPartition = 0.2f;
constexpr float kShopWidth = 24;      // x from 0
constexpr float kShopDepth = 14;      // z from 0
constexpr float kFirstRoomEnd = 10;   // the open room is x 0..10
constexpr float kSectionOneEnd = 17;  // the first closed section is x 10..17, the second 17..24
constexpr float kDoorFrom = 3.5f, kDoorTo = 5.0f, kDoorHeight = 2.4f;
constexpr float kWindowBottom = 0.7f, kWindowTop = 2.55f;  // the shop windows' openings in the front wall
// Each section's window, shuttered until the section opens: x from, to.
constexpr float kSectionOneWindow[] = {11.0f, 16.0f};
constexpr float kSectionTwoWindow[] = {18.0f, 23.0f};

constexpr float kPavementEdge = -6;  // z of the kerb
constexpr float kRoadFar = -14;
constexpr float kFarPavement = -17;
constexpr float kStreetLeft = -14, kStreetRight = 38;

constexpr engine::Vec3 kPlayerStart{4.25f, 0, -5.2f};

// Inside the first room (x kWall..kFirstRoomEnd, z kWall..kShopDepth - kWall). Coming in through the door the
// player walks straight ahead; the front left holds the desk with the laptop, and the front right stays free for
// the checkout desk and its line. Deliveries drop onto the pavement left of the door, from above (a pile of boxes
// grows upwards there, which a ceiling would stop), and the bin stands out front right of it.
constexpr float kDoorPathDepth = 3.0f;                // kept clear in front of the door, and 0.3 m to either side of it
constexpr engine::Vec3 kLaptopDesk{1.45f, 0, 0.62f};  // against the front wall under the left window
constexpr engine::Vec3 kTrashCan{6.4f, 0, -0.5f};
constexpr engine::Vec3 kProductBoxDropPoint{1.8f, 2.2f, -2.6f};  // clear of the awning
// On the strip of wall between the doorframe and the right window, at hand height.
constexpr engine::Vec3 kLightSwitch{5.3f, 1.25f, kWall};
// Hung from the middle of the lintel, so it reads through the doorway from the street and from the room.
constexpr engine::Vec3 kDoorSign{(kDoorFrom + kDoorTo) / 2, kDoorHeight - 0.02f, kWall / 2};

}  // namespace content::level::layout
