// Engine-private: screen passes over the 3D picture: ambient occlusion, and outlines around highlighted
// renderers.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {
class Outline;
}

namespace engine::gpu {

class Device;
struct Surface;

// Darkens corners and creases of the picture in `target` (single-sampled, with a depth texture).
void ApplyOcclusion(Device& device, const Surface& target, const ViewSetup& view, int samples);

// Copies the picture in `from` (single-sampled, with a colour texture) into `to`, scaled to fill it, with
// stair-stepped edges smoothed.
void SmoothEdges(Device& device, const Surface& from, const Surface& to);

// Draws the fill and line of each outline over the picture in `target`. Returns the renderers outlined.
int DrawOutlines(Device& device, const Surface& target, const std::vector<Outline*>& outlines, const ViewSetup& view,
                 float pixelScale);

}  // namespace engine::gpu
