// Engine-private: small opaque renderers merged into world-space meshes, one per material, so that a full shop
// costs a few draws a frame instead of one per distinct mesh. (A software rasteriser spends as long on each
// draw call's set-up as on shading a few thousand pixels.)
//
// Standing renderers are merged per cell of the floor and kept: a cell's meshes are rebuilt only when
// something in it moves, comes, goes, or changes its mesh, material or level of detail. Large standing ones
// (walls, floors, the building, the street) keep wider cells of their own. Small renderers that move (people
// walking, a box carried) are merged anew every frame from those in view, nearest first.
// A merged mesh is drawn through one identity instance and gives the same picture as its members drawn
// apart: the lit shader reads world positions and unnormalised world normals either way.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace engine {

class Frustum;
class Material;
class Mesh;
class MeshRenderer;
struct DrawList;

class MergedBatches {
public:
    MergedBatches();
    ~MergedBatches();
    MergedBatches(const MergedBatches&) = delete;
    MergedBatches& operator=(const MergedBatches&) = delete;

    // Metres: cells are squares of the floor this wide (a cell costs a draw per material in it); renderers wider
    // than kWidest are not merged.
    static constexpr float kCell = 12;
    static constexpr float kWidest = 6;
    // Meshes of more triangles than this are drawn instanced as before.
    static constexpr std::size_t kMaxTriangles = 4000;

    // Whether `mesh` drawn by `r` can be merged.
    static bool Accepts(const MeshRenderer& r, const Mesh& mesh);
    // Whether `mesh`, drawn by a standing renderer that Accepts turns down (too wide, or of too many triangles),
    // can be merged with the other large standing renderers whose centres share its cell: walls, floors, the
    // building and the street, which stand for good, are then a draw per material instead of one each.
    static bool AcceptsLarge(const Mesh& mesh);
    static constexpr std::size_t kMaxLargeTriangles = 16000;
    // Metres: the side of large renderers' cells. They change only when the store grows, so their cells can be
    // wide: the shop and the street about it are a few.
    static constexpr float kLargeCell = 48;

    void Begin();
    // With no material (a depth-only pass), renderers of every material share one mesh.
    // A standing renderer (in view or not: its cell is culled as a whole) with the mesh chosen for it.
    // `fine` says whether lamps may light it per vertex.
    void AddStill(const MeshRenderer& r, Mesh& mesh, Material* material, float distance, bool fine);
    // A standing renderer that Accepts turns down but AcceptsLarge takes, in view or not. Large renderers keep
    // cells of their own, so that small things coming and going do not copy them again.
    void AddLarge(const MeshRenderer& r, Mesh& mesh, Material* material, float distance, bool fine);
    // A moving renderer in view.
    void AddMoving(const MeshRenderer& r, Mesh& mesh, Material* material, float distance, bool fine);
    // Rebuilds what changed, culls the cells and appends their batches (through one identity instance) to
    // `out.opaque`. `out.triangles` counts what is drawn.
    void Emit(const Frustum& frustum, DrawList& out);

    // For tests: cells kept, and cells rebuilt since the start.
    std::size_t CellCount() const { return _cells.size() + _largeCells.size(); }
    std::uint64_t Rebuilds() const { return _rebuilds; }

private:
    struct Entry {
        const MeshRenderer* renderer;
        Mesh* mesh;
        Material* material;
        float distance;
        bool receive;
        bool fine;
    };
    struct Group {
        Material* material = nullptr;
        bool receive = true;
        bool fine = false;
        float edge = 0;
        std::shared_ptr<Mesh> mesh;
    };
    struct Cell {
        std::vector<Entry> entries;  // this frame's
        std::uint64_t key = 0;       // what the groups were built from
        std::uint64_t building = 0;  // this frame's, as entries come
        std::vector<Group> groups;
        Bounds bounds;
        float distance = 0;  // this frame's nearest member
        bool seen = false;
    };
    void Build(std::vector<Entry>& entries, std::vector<Group>& groups, Bounds* bounds);
    void EmitGroups(const std::vector<Group>& groups, float distance, DrawList& out);
    void EmitLarge(const Cell& cell, DrawList& out);

    void Add(std::unordered_map<std::uint64_t, Cell>& cells, const MeshRenderer& r, Mesh& mesh, Material* material,
             float distance, bool fine, float side);

    std::unordered_map<std::uint64_t, Cell> _cells;
    std::unordered_map<std::uint64_t, Cell> _largeCells;
    Cell _moving;
    std::uint64_t _rebuilds = 0;
};

}  // namespace engine
