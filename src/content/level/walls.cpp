/*
 * Builds a wall as boxes that leave its openings free. BuildWall walks the holes in order along
 * the run, and Piece turns each stretch between, under and over them into a mesh, a solid or both.
 */
#include "content/level/walls.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/kit/shapes.h"

namespace content::level {

using engine::Vec3;

namespace {
// A box spanning [a0, a1] along the run, [b0, b1] across it and [y0, y1] in height.
void Piece(Builder& builder, const WallPlan& w, int index, float a0, float a1, float y0, float y1) {
    // Drops spans that are empty, negative or under 0.001, such as the part below a door whose
    // bottom is 0.
    if (a1 - a0 < 1e-3f || y1 - y0 < 1e-3f) return;
    Vec3 center = w.alongX ? Vec3((a0 + a1) / 2, (y0 + y1) / 2, (w.near + w.far) / 2)
                           : Vec3((w.near + w.far) / 2, (y0 + y1) / 2, (a0 + a1) / 2);
    Vec3 size = w.alongX ? Vec3(a1 - a0, y1 - y0, w.far - w.near) : Vec3(w.far - w.near, y1 - y0, a1 - a0);
    if (w.visible) builder.Add(w.material, engine::kit::RoundedBox(size, 0, 1, {w.uvTile}), engine::kit::Place(center));
    if (w.solid) builder.Solid(std::string(w.name) + "_" + std::to_string(index), center, size, w.layer, "Wall");
}
}  // namespace

void BuildWall(Builder& builder, const WallPlan& wall) {
    std::vector<Opening> holes(wall.openings.begin(), wall.openings.end());
    std::sort(holes.begin(), holes.end(), [](const Opening& a, const Opening& b) { return a.from < b.from; });
    int index = 0;
    float at = wall.from;
    // A run from 0 to 10, 3 high, with a door from 4 to 5 and 2 high gives 0-4, the lintel above
    // the door and 5-10. Their solids end in _0, _2 and _3, since a dropped piece still uses up
    // its index.
    for (const Opening& h : holes) {
        Piece(builder, wall, index++, at, h.from, 0, wall.height);
        Piece(builder, wall, index++, h.from, h.to, 0, h.bottom);
        Piece(builder, wall, index++, h.from, h.to, h.top, wall.height);
        at = h.to;
    }
    Piece(builder, wall, index++, at, wall.to, 0, wall.height);
}

// An opening that crosses either end is left out whole, not clipped.
std::vector<Opening> OpeningsWithin(std::span<const Opening> openings, float from, float to) {
    std::vector<Opening> within;
    for (const Opening& o : openings)
        if (o.from >= from && o.to <= to) within.push_back(o);
    return within;
}

}  // namespace content::level
