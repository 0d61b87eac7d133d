// Engine-private: unlit, blended things drawn after the transparent world: trails, then sprites.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace engine::gpu {

class Device;

// `now` in game seconds. Returns the draw calls made.
int DrawTrails(Device& device, const std::vector<TrailRenderer*>& trails, const ViewSetup& view, double now);
// Lowest sorting order first; equal orders farthest first. Returns the draw calls made.
int DrawSprites(Device& device, const std::vector<SpriteRenderer*>& sprites, const ViewSetup& view);

}  // namespace engine::gpu
