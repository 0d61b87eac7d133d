// Filling a simple polygon (convex or not) with triangles.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine::kit {

// Ear clipping: indices into `polygon`, three per triangle, counter-clockwise. The polygon may wind either
// way; it must not cross itself.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> polygon);

}  // namespace engine::kit
