// Engine-private: screen passes over the 3D picture: ambient occlusion, and outlines around highlighted
// renderers.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu/layout.h"

namespace engine {
class MeshRenderer;
class Outline;
}  // namespace engine

namespace engine::gpu {

class Device;
struct Surface;

// Darkens corners and creases of the picture in `target` (single-sampled, with a depth texture).
void ApplyOcclusion(Device& device, const Surface& target, const ViewSetup& view, int samples);

// Copies the picture in `from` (single-sampled, with a colour texture) into `to`, scaled to fill it, with
// stair-stepped edges smoothed.
void SmoothEdges(Device& device, const Surface& from, const Surface& to);

// The outlines of a frame: those of one line colour and width share a mask of their silhouettes and one pass.
struct OutlinePlan {
    struct Piece {
        std::vector<MeshRenderer*> renderers;
        std::vector<Instance> instances;
        Color fill;
    };
    struct Group {
        Color color;
        float width = 0;     // pixels of the picture drawn
        IVec2 lo{0}, hi{0};  // the pixels the group's lines may touch
        std::vector<Piece> pieces;
        // Disjoint rectangles (low, high corner) that hold those pixels, one around each piece or cluster of
        // pieces: the line pass reads many mask texels a pixel, so it skips the space between far-apart pieces.
        std::vector<std::pair<IVec2, IVec2>> rects;
        void AddRect(IVec2 lo, IVec2 hi);
    };
    std::vector<Group> groups;
    int drawn = 0;  // renderers outlined
};

// Draws the silhouettes into the masks, before the picture: a software rasteriser fills them while the world is
// prepared, and the picture never waits on them. `size` is the picture's.
OutlinePlan PrepareOutlines(Device& device, IVec2 size, const std::vector<Outline*>& outlines, const ViewSetup& view,
                            float pixelScale);
// Draws the fills and lines over the picture in `target`.
void FinishOutlines(Device& device, const Surface& target, const OutlinePlan& plan, const ViewSetup& view);

}  // namespace engine::gpu
