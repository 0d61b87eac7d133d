/*
 * Turns lists of renderers into instanced batches for one camera view or one shadow map. Both
 * builders collect Items, sort them so that equal ones are neighbours, and let Emit fold each run
 * into a Batch that points at a range of DrawList::instances. When MergedBatches is given,
 * renderers it accepts go there instead, between its Begin and its Emit, and its results join the
 * same DrawList. The Items live only during the call, but the batches keep plain pointers to
 * meshes and materials, which must outlive the list's use.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/norm.hpp>

#include "engine/render/material.h"
#include "engine/render/merged_batches.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

struct Item {
    Mesh* mesh;
    Material* material;
    const MeshRenderer* renderer;
    float distance;
    bool receive;
    // Stays 0 for transparent items and shadow casters, which are not split by distance.
    int band = 0;
};

bool SameGroup(const Item& a, const Item& b) {
    return a.band == b.band && a.mesh == b.mesh && a.material == b.material && a.receive == b.receive;
}

// Opaque batches are split by distance, in bands each a fixed share deeper than the one before, and drawn
// nearest band first: most hidden pixels then fail the depth test before they are shaded, for a few more
// draw calls. (A depth pre-pass would find every hidden pixel but draw every triangle twice.)
constexpr float kFirstBand = 1.5f;       // metres
constexpr float kLogGrowth = 0.405465f;  // ln 1.5: each band half again as deep as the one before
// Band 0 ends at 1.5 m, band 1 at 2.25 m and band 2 at about 3.4 m. A distance of 3 m gives ln 2 /
// 0.405 = 1.7, cut to 1, so band 2.
int BandOf(float distance) { return distance < kFirstBand ? 0 : 1 + int(std::log(distance / kFirstBand) / kLogGrowth); }

// Only neighbours are joined, so the caller's sort decides how few batches come out. Equal items
// with another between them stay in separate batches, which keeps the transparent order intact.
void Emit(const std::vector<Item>& items, std::vector<Batch>& batches, DrawList& out, bool farthest) {
    for (std::size_t i = 0; i < items.size();) {
        std::size_t j = i;
        Batch b{items[i].mesh, items[i].material, items[i].receive, out.instances.size(), 0, items[i].distance};
        float scale2 = 0;
        for (; j < items.size() && SameGroup(items[i], items[j]); ++j) {
            const Mat4& m = items[j].renderer->GetNode().LocalToWorld();
            // The first three columns' lengths are the scales along the mesh's axes. Squares are
            // compared and one root is taken at the end: members scaled 1 and 2 leave 4, so a 0.5
            // m edge counts as 1 m.
            scale2 = std::max({scale2, glm::length2(Vec3(m[0])), glm::length2(Vec3(m[1])), glm::length2(Vec3(m[2]))});
            out.instances.push_back(gpu::ToInstance(m));
            b.distance = farthest ? std::max(b.distance, items[j].distance) : std::min(b.distance, items[j].distance);
        }
        b.count = j - i;
        b.edge = b.mesh->LongestEdge() * std::sqrt(scale2);
        out.triangles += b.mesh->TriangleCount() * b.count;
        batches.push_back(b);
        // An item always matches itself, so j is past i and the loop moves on.
        i = j;
    }
}

// A soft dark rounded rectangle at the foot of the box, a little wider than its footprint.
void AddContactShadow(const Bounds& b, float strength, DrawList& out) {
    const Vec3 e = b.extents;
    // Extents are half sizes: boxes under 2 cm high, over 5 m wide or under 1 cm thin get no
    // shadow.
    if (e.y < 0.01f || std::max(e.x, e.z) > 2.5f || std::min(e.x, e.z) < 0.005f) return;
    // Half sizes 0.5 and 0.3 give a margin of 0.19 m on every side.
    float margin = std::clamp(0.35f * std::max(e.x, e.z) + 0.015f, 0.03f, 0.35f);
    float x = e.x + margin, z = e.z + margin;
    float weight = strength * std::clamp(e.y * 10.f, 0.35f, 1.f);
    Vec3 c = b.center;
    // The first and third rows place and size the quad. The middle row carries the box's share of
    // the quad in x and z, the weight, and a height 3 mm above the foot, which keeps the quad
    // clear of a floor at that level.
    out.contactShadows.push_back({{{x, 0, 0, c.x}, {e.x / x, weight, e.z / z, c.y - e.y + 0.003f}, {0, 0, z, c.z}}});
}

}  // namespace

// Clearing keeps the vectors' capacity, so a list reused each frame seldom allocates.
void DrawList::Clear() {
    opaque.clear();
    transparent.clear();
    instances.clear();
    contactShadows.clear();
    visible = culled = 0;
    triangles = 0;
}

void BuildDrawList(const std::vector<MeshRenderer*>& renderers, const ViewSetup& view, DrawList& out,
                   MergedBatches* merged) {
    out.Clear();
    Frustum frustum(view.viewProjection);
    std::vector<Item> opaque, transparent;
    opaque.reserve(renderers.size());
    if (merged) merged->Begin();
    for (const MeshRenderer* r : renderers) {
        if (!r->GetMesh() || !r->SharedMaterial()) continue;
        if (!InMask(view.cullingMask, r->GetNode().Layer()) || r->GetNode().HiddenInHierarchy()) continue;
        const Bounds& b = r->WorldBounds();
        Material* m = r->SharedMaterial().get();
        const bool merges = merged && !m->transparent && MergedBatches::Accepts(*r, *r->GetMesh());
        const bool mergesLarge = merged && !m->transparent && !merges;
        // Stands is asked only when a merge or a contact shadow could use the answer.
        const bool stands = (merges || mergesLarge || (view.contactShadow > 0 && r->castShadows && !m->transparent)) &&
                            r->Stands(view.frame);
        const bool inView = frustum.Intersects(b);
        // A standing renderer that may merge goes on even when out of view: merged cells are
        // culled whole and kept while their members stand, so membership must not change as the
        // camera turns.
        if (!inView && !((merges || mergesLarge) && stands)) {
            ++out.culled;
            continue;
        }
        float distance = glm::distance(view.eye, b.center);
        Mesh* mesh = r->MeshAt(distance, view.lodScale);
        if (!mesh || mesh->TriangleCount() == 0) continue;
        // The first check used the full mesh; the one chosen for this distance may differ, so it
        // is checked again. Large meshes are merged only while they stand.
        const bool small = merges && MergedBatches::Accepts(*r, *mesh);
        const bool large = !small && (merges || mergesLarge) && stands && MergedBatches::AcceptsLarge(*mesh);
        if (small || large) {
            const Mat4& world = r->GetNode().LocalToWorld();
            const float scale2 =
                std::max({glm::length2(Vec3(world[0])), glm::length2(Vec3(world[1])), glm::length2(Vec3(world[2]))});
            // An edge of 0.2 m at scale 3 counts as 0.6 m, so a limit of 0.5 makes this false.
            const bool fine = mesh->LongestEdge() * std::sqrt(scale2) <= view.vertexLampEdge;
            if (large)
                merged->AddLarge(*r, *mesh, m, distance, fine);
            else if (stands)
                merged->AddStill(*r, *mesh, m, distance, fine);
            else if (inView)
                merged->AddMoving(*r, *mesh, m, distance, fine);
            // It has joined its merged mesh but is itself out of view, so it counts as culled and
            // gets no contact shadow.
            if (!inView) {
                ++out.culled;
                continue;
            }
            ++out.visible;
            if (view.contactShadow > 0 && distance < view.contactDistance && r->castShadows && stands)
                AddContactShadow(b, view.contactShadow, out);
            continue;
        }
        // Reached by a standing renderer let through above whose mesh at this distance was not
        // accepted for merging.
        if (!inView) {
            ++out.culled;
            continue;
        }
        ++out.visible;
        if (view.contactShadow > 0 && distance < view.contactDistance && r->castShadows && !m->transparent &&
            r->Stands(view.frame))
            AddContactShadow(b, view.contactShadow, out);
        if (m->transparent)
            transparent.push_back({mesh, m, r, distance, r->receiveShadows});
        else
            opaque.push_back({mesh, m, r, distance, r->receiveShadows, BandOf(distance)});
    }
    // Material and mesh compare by address. That order means nothing in itself; it only brings
    // equal ones together for Emit.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.receive < b.receive;
    });
    Emit(opaque, out.opaque, out, false);
    if (merged) merged->Emit(frustum, out);
    // Sorted after merged->Emit, so batches it added also take their place by distance. At equal
    // distances the material grouping from the first sort holds.
    std::stable_sort(out.opaque.begin(), out.opaque.end(),
                     [](const Batch& a, const Batch& b) { return a.distance < b.distance; });
    // Blending needs what lies behind drawn first. The stable sort keeps renderers at equal
    // distance in the order they came in.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
    Emit(transparent, out.transparent, out, true);
}

// Each caster must have a mesh, since it is used without a null check. Materials are left null and
// distances 0, as depth alone needs neither.
void BuildShadowList(const std::vector<const MeshRenderer*>& casters, const Mat4& lightViewProjection, DrawList& out,
                     MergedBatches* merged, bool still) {
    out.Clear();
    Frustum frustum(lightViewProjection);
    std::vector<Item> items;
    if (merged) merged->Begin();
    for (const MeshRenderer* r : casters) {
        // The simplest stand-in: shadows are soft and seen from afar, and redrawing them costs its triangles.
        Mesh* mesh = r->SimplestMesh();
        if (merged && MergedBatches::Accepts(*r, *mesh)) {
            // Cells are culled whole, so a standing caster joins its cell wherever it is.
            if (still)
                merged->AddStill(*r, *mesh, nullptr, 0, false);
            else if (frustum.Intersects(r->WorldBounds()))
                merged->AddMoving(*r, *mesh, nullptr, 0, false);
            continue;
        }
        if (merged && still && MergedBatches::AcceptsLarge(*mesh)) {
            merged->AddLarge(*r, *mesh, nullptr, 0, false);
            continue;
        }
        if (!frustum.Intersects(r->WorldBounds())) continue;
        // Material, band and receive are the same for all items here, so sorting by mesh alone is
        // enough to group them.
        items.push_back({mesh, nullptr, r, 0, true});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.mesh < b.mesh; });
    Emit(items, out.opaque, out, false);
    if (merged) merged->Emit(frustum, out);
    // Counts only casters drawn as instances; those handed to the merged batches are not included.
    out.visible = int(items.size());
}

}  // namespace engine
