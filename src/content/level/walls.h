// Walls with holes in them (doors, windows), built from boxes around the holes.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "content/level/builder.h"
#include "world/level/layers.h"

namespace content::level {

// A hole in a wall: from `from` to `to` along the wall, `bottom` to `top` in height.
struct Opening {
    float from, to, bottom, top;
};

struct WallPlan {
    const char* name;
    bool alongX;      // runs along X (front and back walls) or along Z (side walls)
    float from, to;   // extent along its run
    float near, far;  // extent across it
    float height;
    std::span<const Opening> openings;
    std::shared_ptr<engine::Material> material;
    float uvTile = 2;
    int layer = Game::Level::Layers::kWall;
    bool solid = true;    // colliders and navigation obstacles
    bool visible = true;  // meshes
};

void BuildWall(Builder& builder, const WallPlan& wall);

// The openings that lie wholly between `from` and `to` along a wall.
std::vector<Opening> OpeningsWithin(std::span<const Opening> openings, float from, float to);

}  // namespace content::level
