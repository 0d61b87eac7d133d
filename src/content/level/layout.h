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

constexpr float kPavementEdge = -6;  // z of the kerb
constexpr float kRoadFar = -14;
constexpr float kFarPavement = -17;
constexpr float kStreetLeft = -14, kStreetRight = 38;

constexpr engine::Vec3 kPlayerStart{4.25f, 0, -5.2f};

}  // namespace content::level::layout
