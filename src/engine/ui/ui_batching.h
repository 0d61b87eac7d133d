// Engine-private. Fewer draw calls for the canvas: pieces of the interface that share a texture are drawn
// together when nothing drawn between them overlaps them. Pieces that overlap keep their order, and pieces
// that do not touch the same pixels can go in any order, so the picture is the one drawn piece by piece.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

struct BatchPiece {
    TextureSlot texture;
    bool depthTest = false;
    Vec4 rect{0};  // where it may draw: min x, min y, max x, max y (rectangles that touch overlap)
    std::uint32_t first = 0, count = 0;  // its indices in the source
};

struct BatchRun {
    TextureSlot texture;
    bool depthTest = false;
    std::uint32_t first = 0, count = 0;  // indices in the regrouped list
};

// The bounds of the vertices that `indices[first, first + count)` name, within their clipping rectangles.
Vec4 PieceRect(const std::vector<UiVertex>& vertices, const std::vector<std::uint32_t>& indices, std::uint32_t first,
               std::uint32_t count);

// Appends the pieces' indices from `source` to `out` in an order that draws the same picture with few runs of one
// texture and depth test, and appends those runs to `runs` (their `first` counts from the start of `out`).
void Regroup(const std::vector<BatchPiece>& pieces, const std::vector<std::uint32_t>& source,
             std::vector<std::uint32_t>& out, std::vector<BatchRun>& runs);

}  // namespace engine
