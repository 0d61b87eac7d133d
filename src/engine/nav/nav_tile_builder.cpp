// Traces one tile of the mesh: surfaces are rasterised into a height field, obstacles carve their footprint,
// the walkable area shrinks by the agent radius, and what is left becomes convex polygons. Each tile is traced
// with a border of its neighbours' ground so that edges meet.
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/nav/nav_runtime.h"

namespace engine {

namespace {

// Recast objects with their own free function, released on whichever return the builder takes.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

constexpr unsigned short kWalkFlag = 1;  // Detour's default filter skips polygons without a flag

// Rounded up so the mesh never keeps less distance than asked: 0.5 m in 0.2 m cells is 3 cells.
int RadiusCells(const NavMeshSettings& s) { return int(std::ceil(s.agentRadius / s.cellSize)); }

// Compares x and z only, because the tile's height range is not known yet when this is first
// asked. Touching counts as overlap.
bool Overlaps(const NavShape& shape, const float* bmin, const float* bmax) {
    return shape.max.x >= bmin[0] && shape.min.x <= bmax[0] && shape.max.z >= bmin[2] && shape.min.z <= bmax[2];
}

// Steep triangles are rasterised too, marked as not walkable, so that they stand in the field as
// blocking spans. Leaving them out would open the mesh through walls.
void RasteriseSurface(rcContext& ctx, const NavShape& shape, float minUp, int climb, rcHeightfield& field) {
    int count = int(shape.triangles.size() / 3);
    std::vector<unsigned char> areas(std::size_t(count), RC_NULL_AREA);
    for (int i = 0; i < count; ++i) {
        Vec3 a = shape.vertices[std::size_t(shape.triangles[std::size_t(i) * 3])];
        Vec3 b = shape.vertices[std::size_t(shape.triangles[std::size_t(i) * 3 + 1])];
        Vec3 c = shape.vertices[std::size_t(shape.triangles[std::size_t(i) * 3 + 2])];
        Vec3 n = glm::cross(b - a, c - a);
        float length = glm::length(n);
        // The upward share of the unit normal is the cosine of the slope; at a 45 degree limit it
        // must reach about 0.707. The absolute value makes winding irrelevant, and the length test
        // keeps a triangle without area from dividing by zero.
        if (length > 0 && std::abs(n.y) / length >= minUp) areas[std::size_t(i)] = RC_WALKABLE_AREA;
    }
    rcRasterizeTriangles(&ctx, &shape.vertices[0].x, int(shape.vertices.size()), shape.triangles.data(), areas.data(),
                         count, field, climb);
}

// With an agent of 2 m, a box whose bottom is at 1.5 carves ground from -0.5 up, while one at 3
// carves from 1 up and leaves a floor at 0 alone.
void CarveObstacle(rcContext& ctx, const NavShape& shape, float agentHeight, rcCompactHeightfield& field) {
    std::vector<float> outline;
    // The y here is filler: the marking takes its heights from the two separate arguments.
    for (Vec2 p : shape.footprint) outline.insert(outline.end(), {p.x, shape.min.y, p.y});
    // Ground below the box by less than an agent's height would put heads inside it.
    rcMarkConvexPolyArea(&ctx, outline.data(), int(shape.footprint.size()), shape.min.y - agentHeight, shape.max.y,
                         RC_NULL_AREA, field);
}

}  // namespace

// The radius part lets erosion at the tile's edge see walls just beyond it; the other 3 cells are
// padding. RebuildTiles uses the same figure to find the tiles a change affects, so the two must
// stay in step.
int NavTileBorderCells(const NavMeshSettings& settings) { return RadiusCells(settings) + 3; }

// An empty result means either no walkable ground or a failure, and failures are logged here. The
// caller treats both as a tile with nothing in it.
std::optional<NavTileData> BuildNavTile(const NavMeshSettings& s, int tx, int tz,
                                        const std::vector<const NavShape*>& shapes, Log& log) {
    const float cs = s.cellSize, ch = s.cellHeight;
    const int border = NavTileBorderCells(s);
    const float width = float(s.tileCells) * cs;
    // With 64 cells of 0.25 m and a border of 6, tile 0 covers 0 to 16 m and is traced from -1.5
    // to 17.5. The heights are filled in below.
    float bmin[3] = {float(tx) * width - float(border) * cs, 0, float(tz) * width - float(border) * cs};
    float bmax[3] = {float(tx + 1) * width + float(border) * cs, 0, float(tz + 1) * width + float(border) * cs};
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const NavShape* shape : shapes)
        if (!shape->obstacle && Overlaps(*shape, bmin, bmax))
            low = std::min(low, shape->min.y), high = std::max(high, shape->max.y);
    // Still crossed over when no surface reached the tile; obstacles alone make no ground.
    if (low > high) return std::nullopt;
    // Heights are rounded up to whole cells from the bottom of the field; lifting that bottom a hair above a
    // whole number of cells keeps surfaces at whole-cell heights (floors at 0) where they are, not a cell higher.
    bmin[1] = (std::floor(low / ch) - 1) * ch + ch * 1e-3f;
    // Leaves room for an agent to stand on the highest surface.
    bmax[1] = high + s.agentHeight + ch;

    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Height rounds up and climb rounds down, so rounding never lets an agent through where it
    // does not fit: in 0.25 m cells, 1.8 m of height becomes 8 cells and 0.4 m of climb becomes 1.
    cfg.walkableHeight = int(std::ceil(s.agentHeight / ch));
    cfg.walkableClimb = int(std::floor(s.agentClimb / ch));
    cfg.walkableRadius = RadiusCells(s);
    // Lengths and areas from here on count cells, so edges are capped at 12 metres: 48 cells of
    // 0.25 m.
    cfg.maxEdgeLen = int(12 / cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // The most Detour accepts per polygon.
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = s.tileCells;
    cfg.borderSize = border;
    cfg.width = cfg.height = s.tileCells + 2 * border;

    rcContext ctx(false);
    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polys(rcAllocPolyMesh(), rcFreePolyMesh);
    if (!field || !compact || !contours || !polys ||
        !rcCreateHeightfield(&ctx, *field, cfg.width, cfg.height, bmin, bmax, cs, ch)) {
        log.Error("navigation: out of memory tracing tile ({}, {})", tx, tz);
        return std::nullopt;
    }
    const float minUp = std::cos(glm::radians(s.maxSlope));
    for (const NavShape* shape : shapes)
        if (!shape->obstacle && Overlaps(*shape, bmin, bmax))
            RasteriseSurface(ctx, *shape, minUp, cfg.walkableClimb, *field);
    // The order matters: this filter can turn low steps walkable, while the next two only take
    // ground away, at ledges and under low ceilings. Run later, it could undo the ledge filter.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *field);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *field);
    bool ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *field, *compact);
    // The compact field holds what the later steps need, so the larger one is freed before they
    // allocate.
    field.reset();
    // Carving comes before erosion so that the agent radius is kept clear round obstacles as well
    // as walls.
    for (const NavShape* shape : shapes)
        if (ok && shape->obstacle && Overlaps(*shape, bmin, bmax)) CarveObstacle(ctx, *shape, s.agentHeight, *compact);
    // Each step reads the result of the one before, and the regions need the distance field. The
    // first failure skips the rest.
    ok = ok && rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact) && rcBuildDistanceField(&ctx, *compact) &&
         rcBuildRegions(&ctx, *compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea) &&
         rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours);
    if (!ok) {
        log.Error("navigation: tracing tile ({}, {}) failed", tx, tz);
        return std::nullopt;
    }
    // Not an error: everything here was too steep, too low, carved or eroded away.
    if (contours->nconts == 0) return std::nullopt;
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) {
        log.Error("navigation: polygons of tile ({}, {}) failed", tx, tz);
        return std::nullopt;
    }
    if (polys->npolys == 0) return std::nullopt;
    // A polygon's number has to fit its bits of the reference, so the whole tile is given up
    // rather than part of it.
    if (polys->npolys > kNavMaxPolysPerTile) {
        log.Error("navigation: tile ({}, {}) has {} polygons, more than {}; use larger cells", tx, tz, polys->npolys,
                  kNavMaxPolysPerTile);
        return std::nullopt;
    }
    // Recast leaves the flags to the caller; left at zero, no query would find these polygons.
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams p{};
    p.verts = polys->verts;
    p.vertCount = polys->nverts;
    p.polys = polys->polys;
    p.polyAreas = polys->areas;
    p.polyFlags = polys->flags;
    p.polyCount = polys->npolys;
    p.nvp = polys->nvp;
    p.tileX = tx;
    p.tileY = tz;
    p.tileLayer = 0;
    // Taken from the polygon mesh, whose bounds no longer include the border, not from the wider
    // box traced above.
    rcVcopy(p.bmin, polys->bmin);
    rcVcopy(p.bmax, polys->bmax);
    // Metres here, unlike the cell counts in the Recast settings.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    p.cs = cs;
    p.ch = ch;
    p.buildBvTree = true;
    NavTileData tile;
    if (!dtCreateNavMeshData(&p, &tile.data, &tile.size)) {
        log.Error("navigation: packing tile ({}, {}) failed", tx, tz);
        return std::nullopt;
    }
    return tile;
}

}  // namespace engine
