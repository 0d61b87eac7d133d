/*
 * Merges many small draws into few by copying their vertices, already in world space, into shared
 * meshes. A frame runs in a fixed order: Begin empties the entry lists, the Add calls file each
 * renderer under a cell or among the moving ones, and Emit rebuilds and draws. While entries
 * arrive, each cell hashes what its geometry depends on; Emit compares that hash with the one its
 * meshes were built from and rebuilds on a difference. Groups and keys outlive Begin, which is
 * what lets an unchanged cell skip the copying.
 */
#include "engine/render/merged_batches.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/kit/parallel.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Depends on order: the same members added in another sequence give another key, and so a rebuild.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
std::uint64_t Address(const void* p) { return std::uint64_t(reinterpret_cast<std::uintptr_t>(p)); }

// The order by address has no meaning of its own; it brings entries of one group side by side, as
// Build needs.
bool GroupBefore(Material* am, bool ar, bool af, Material* bm, bool br, bool bf) {
    if (am != bm) return am < bm;
    if (ar != br) return ar < br;
    return af < bf;
}

// With no material the flag is forced on, so that a depth-only pass is not split by who receives
// shadows.
bool Receives(const MeshRenderer& r, const Material* material) { return !material || r.receiveShadows; }

// Metres: a cell's coarse groups are drawn as if this much farther than its nearest member.
constexpr float kCoarseLater = 1.5f;

}  // namespace

MergedBatches::MergedBatches() = default;
MergedBatches::~MergedBatches() = default;

// Extents are half sizes: 3 m across x or z makes 6 m, which is still accepted. Height is not
// limited.
bool MergedBatches::Accepts(const MeshRenderer& r, const Mesh& mesh) {
    if (mesh.TriangleCount() > kMaxTriangles || !mesh.KeepsData()) return false;
    const Vec3 e = r.WorldBounds().extents;
    return std::max(e.x, e.z) * 2 <= kWidest;
}

// A mesh that lets go of its data once drawn could not be copied again: it keeps its own draw.
bool MergedBatches::AcceptsLarge(const Mesh& mesh) {
    return mesh.KeepsData() && mesh.TriangleCount() <= kMaxLargeTriangles;
}

// Cells stay in the maps with `seen` cleared; those that no Add call touches before Emit are
// erased there.
void MergedBatches::Begin() {
    for (auto* cells : {&_cells, &_largeCells})
        for (auto& [key, cell] : *cells) {
            cell.entries.clear();
            cell.building = 0;
            cell.seen = false;
            cell.distance = 1e30f;
        }
    _moving.entries.clear();
}

void MergedBatches::AddStill(const MeshRenderer& r, Mesh& mesh, Material* material, float distance, bool fine) {
    Add(_cells, r, mesh, material, distance, fine, kCell);
}

void MergedBatches::AddLarge(const MeshRenderer& r, Mesh& mesh, Material* material, float distance, bool fine) {
    Add(_largeCells, r, mesh, material, distance, fine, kLargeCell);
}

void MergedBatches::Add(std::unordered_map<std::uint64_t, Cell>& cells, const MeshRenderer& r, Mesh& mesh,
                        Material* material, float distance, bool fine, float side) {
    const Vec3 c = r.WorldBounds().center;
    // Floor, not truncation, keeps the cells on both sides of zero apart. With side 12, a centre
    // at x = -1, z = 13 gives -1 and 1, and the key 0xffffffff00000001. Going through a signed
    // integer first matters, as converting a negative float straight to unsigned is undefined.
    const auto x = std::uint32_t(std::int32_t(std::floor(c.x / side)));
    const auto z = std::uint32_t(std::int32_t(std::floor(c.z / side)));
    Cell& cell = cells[(std::uint64_t(x) << 32) | z];
    cell.seen = true;
    cell.entries.push_back({&r, &mesh, material, distance, Receives(r, material), fine});
    cell.distance = std::min(cell.distance, distance);
    // The key covers whatever changes the merged vertices or their grouping. Distance is left out,
    // so a camera that merely comes nearer does not force a rebuild.
    std::uint64_t h = Mix(cell.building, Address(&r));
    h = Mix(h, r.GetNode().TransformVersion());
    h = Mix(h, Address(&mesh));
    h = Mix(h, mesh.Version());
    h = Mix(h, Address(material));
    cell.building = Mix(h, std::uint64_t(Receives(r, material)) * 2 + std::uint64_t(fine));
}

void MergedBatches::AddMoving(const MeshRenderer& r, Mesh& mesh, Material* material, float distance, bool fine) {
    _moving.entries.push_back({&r, &mesh, material, distance, Receives(r, material), fine});
}

// Sorts the entries, then turns each run of equal material, receive and fine into one mesh. With
// `bounds` given, it also receives the box around all entries.
void MergedBatches::Build(std::vector<Entry>& entries, std::vector<Group>& groups, Bounds* bounds) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.material != b.material || a.receive != b.receive || a.fine != b.fine)
            return GroupBefore(a.material, a.receive, a.fine, b.material, b.receive, b.fine);
        // Nearest first within a mesh, so that nearer triangles are drawn before those they hide.
        // A kept cell holds the order of the frame it was built in.
        return a.distance < b.distance;
    });
    std::size_t used = 0;
    for (std::size_t i = 0; i < entries.size();) {
        // Finds the end of the run and counts its vertices and indices, so that the arrays are
        // allocated once.
        std::size_t j = i;
        std::size_t vertices = 0, indices = 0;
        float edge = 0;
        for (; j < entries.size() && entries[j].material == entries[i].material &&
               entries[j].receive == entries[i].receive && entries[j].fine == entries[i].fine;
             ++j) {
            vertices += entries[j].mesh->VertexCount();
            indices += entries[j].mesh->Data().indices.size();
        }
        MeshData data;
        data.positions.reserve(vertices);
        data.normals.reserve(vertices);
        data.uvs.reserve(vertices);
        data.colors.reserve(vertices);
        data.indices.reserve(indices);
        for (std::size_t k = i; k < j; ++k) {
            const Entry& e = entries[k];
            const Mat4& m = e.renderer->GetNode().LocalToWorld();
            const glm::mat3 linear(m);
            const MeshData& d = e.mesh->Data();
            // Indices are shifted past the vertices already copied: after a first mesh of 24
            // vertices, the second one's index 0 becomes 24.
            const auto base = std::uint32_t(data.positions.size());
            for (const Vec3& p : d.positions) data.positions.push_back(Vec3(m * Vec4(p, 1)));
            // As the shader carries an instance's normals: by the matrix itself, normalised per pixel.
            for (const Vec3& n : d.normals) data.normals.push_back(linear * n);
            data.uvs.insert(data.uvs.end(), d.uvs.begin(), d.uvs.end());
            data.colors.insert(data.colors.end(), d.colors.begin(), d.colors.end());
            for (std::uint32_t index : d.indices) data.indices.push_back(base + index);
            // The longest column of the matrix is the largest axis scale. Under a scale of (1, 3,
            // 1) a longest edge of 2 m counts as 6 m, whichever way it runs.
            const float scale = std::sqrt(std::max(
                {glm::dot(linear[0], linear[0]), glm::dot(linear[1], linear[1]), glm::dot(linear[2], linear[2])}));
            edge = std::max(edge, e.mesh->LongestEdge() * scale);
            if (bounds) {
                // `k` runs over all entries, not just this run, so the bounds start afresh once
                // per build and go on growing across the groups.
                if (k == 0)
                    *bounds = e.renderer->WorldBounds();
                else
                    bounds->Encapsulate(e.renderer->WorldBounds());
            }
        }
        // Slots are reused in order, whatever material they held before, which saves making new
        // meshes; the resize at the end drops the surplus.
        if (used == groups.size()) groups.emplace_back();
        Group& g = groups[used++];
        g.material = entries[i].material;
        g.receive = entries[i].receive;
        g.fine = entries[i].fine;
        g.edge = edge;
        if (g.mesh) {
            g.mesh->SetData(std::move(data));
        } else {
            g.mesh = Mesh::Create(std::move(data), "Merged");
            g.mesh->LetGoOfDataOnUpload();
        }
        i = j;
    }
    groups.resize(used);
}

void MergedBatches::EmitGroups(const std::vector<Group>& groups, float distance, DrawList& out) {
    if (groups.empty()) return;
    // One identity instance serves all these groups, since their vertices are already in world
    // space.
    const std::size_t identity = out.instances.size();
    out.instances.push_back(gpu::ToInstance(Mat4(1)));
    for (const Group& g : groups) {
        // Within a cell, goods before the coarse furniture they stand on and in: the depth test then spares
        // the panels' hidden pixels.
        Batch b{g.mesh.get(), g.material, g.receive, identity, 1, g.fine ? distance : distance + kCoarseLater};
        b.edge = g.edge;
        out.triangles += g.mesh->TriangleCount();
        out.opaque.push_back(b);
    }
}

void MergedBatches::EmitLarge(const Cell& cell, DrawList& out) {
    if (cell.groups.empty()) return;
    const std::size_t identity = out.instances.size();
    out.instances.push_back(gpu::ToInstance(Mat4(1)));
    for (const Group& g : cell.groups) {
        // Each group goes where its nearest member went when drawn alone: walls, lamps and their trims that
        // touch keep the order they had, and so the same pixels where they meet.
        float distance = 1e30f;
        // The entries are scanned because they are this frame's: in a cell that was not rebuilt
        // they are unsorted, and their distances are newer than the mesh.
        for (const Entry& e : cell.entries)
            if (e.material == g.material && e.receive == g.receive && e.fine == g.fine)
                distance = std::min(distance, e.distance);
        Batch b{g.mesh.get(), g.material, g.receive, identity, 1, distance};
        b.edge = g.edge;
        out.triangles += g.mesh->TriangleCount();
        out.opaque.push_back(b);
    }
}

void MergedBatches::Emit(const Frustum& frustum, DrawList& out) {
    // Pointers to cells stay valid while others are erased, as unordered_map does not move its
    // elements.
    std::vector<Cell*> stale;
    std::size_t work = 0;
    for (auto* cells : {&_cells, &_largeCells})
        for (auto it = cells->begin(); it != cells->end();) {
            Cell& cell = it->second;
            if (!cell.seen) {
                it = cells->erase(it);
                continue;
            }
            // A new cell has key 0, so an odd value is sure to differ from it and the cell gets
            // built.
            cell.building |= 1;  // never the "unbuilt" key
            if (cell.building != cell.key) {
                cell.key = cell.building;
                stale.push_back(&cell);
                for (const Entry& e : cell.entries) work += e.mesh->VertexCount();
            }
            ++it;
        }
    // Cells are built side by side when there is much to build (the first frame, a busy moment): each reads
    // only its own members, whose matrices and bounds this frame's walk has already brought up to date.
    kit::ParallelFor(
        stale.size(), [&](std::size_t i) { Build(stale[i]->entries, stale[i]->groups, &stale[i]->bounds); }, work);
    _rebuilds += stale.size();
    // Culling comes after the building, because a rebuilt cell has its bounds only then. Stale
    // cells out of view are built too.
    for (auto& [key, cell] : _cells)
        if (frustum.Intersects(cell.bounds)) EmitGroups(cell.groups, cell.distance, out);
    for (auto& [key, cell] : _largeCells)
        if (frustum.Intersects(cell.bounds)) EmitLarge(cell, out);
    // Moving renderers have no key to compare: they are merged again each frame, and are not
    // counted in `_rebuilds`. With none left, their meshes are let go.
    if (_moving.entries.empty()) {
        _moving.groups.clear();
        return;
    }
    Build(_moving.entries, _moving.groups, nullptr);
    float nearest = 1e30f;
    for (const Entry& e : _moving.entries) nearest = std::min(nearest, e.distance);
    EmitGroups(_moving.groups, nearest, out);
}

}  // namespace engine
