// Walls with holes in them (doors, windows), built from boxes around the holes.
#pragma once

#include <memory>
#include <span>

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
};

void BuildWall(Builder& builder, const WallPlan& wall);

}  // namespace content::level
