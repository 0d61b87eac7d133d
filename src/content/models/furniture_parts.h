// Inside the furniture models: the racks of a piece, built by furniture_racks.cpp for furniture.cpp.
#pragma once

#include <span>

#include "content/models/furniture.h"

namespace content::models {

// Where a kind hangs its tags and how far its rack colliders reach, all in the piece's space; 0 keeps the rack's
// own front edge (tags just below the rack floor) and its own top.
struct RackFront {
    float tagFront = 0;    // z of the surface the tags hang on (a door, a front wall)
    float tagUp = -0.03f;  // tag height above the rack floor
    float reachFront = 0;  // z the rack's collider reaches forward to, so a look at the glass finds the rack
    float reachTop = 0;    // y the rack's collider reaches up to
};

// Adds Rack0..RackN with their slot lists and price tags to `piece`.
void BuildRacks(engine::Node& piece, FurnitureType type, std::span<const RackProduct> products, RackFront front);

}  // namespace content::models
