/*
 * Gathers placed meshes by material and later turns them into merged render nodes, while collision
 * and navigation boxes become nodes at once. The Add calls only fill _parts; none of it is drawn
 * until Finish empties that list into meshes. Solid, Floor and Surface bypass the list and hang
 * their nodes directly under _root, so Finish neither moves nor groups them. Block takes both
 * paths for one box.
 */
#include "content/level/builder.h"

#include <algorithm>

#include "engine/nav/nav_sources.h"
#include "engine/physics/collider.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace content::level {

using engine::Vec3;

Builder::Part& Builder::PartFor(const std::shared_ptr<engine::Material>& material) {
    auto it = std::find_if(_parts.begin(), _parts.end(), [&](const Part& p) { return p.material == material; });
    // Materials match by pointer, so equal materials held by different pointers make separate
    // parts. The insert may reallocate _parts, so a returned reference holds only until the next
    // new material.
    if (it == _parts.end()) it = _parts.insert(_parts.end(), Part{material, {}, {}});
    return *it;
}

void Builder::Add(const std::shared_ptr<engine::Material>& material, const engine::MeshData& mesh,
                  const engine::Mat4& transform, engine::Color tint) {
    Part& part = PartFor(material);
    part.near.Add(mesh, transform, tint);
    if (_withFar) part.far.Add(mesh, transform, tint);
}

void Builder::Add(const std::shared_ptr<engine::Material>& material, const engine::MeshData& mesh,
                  const engine::MeshData& far, const engine::Mat4& transform, engine::Color tint) {
    Part& part = PartFor(material);
    part.near.Add(mesh, transform, tint);
    if (_withFar) part.far.Add(far, transform, tint);
}

engine::Node& Builder::Solid(const std::string& name, Vec3 center, Vec3 size, int layer, const std::string& tag) {
    engine::Node& node = _root.AddChild(name);
    node.SetLocalPosition(center);
    node.SetLayer(layer);
    node.SetTag(tag);
    node.AddComponent<engine::BoxCollider>().SetSize(size);
    // The node already stands at center, so the box sits on the local origin; passing center here
    // would offset it twice.
    node.AddComponent<engine::NavObstacle>().SetBox(Vec3(0), size);
    return node;
}

engine::Node& Builder::Floor(const std::string& name, Vec3 center, Vec3 size, int layer) {
    engine::Node& node = Surface(name, center, size, layer, "Floor");
    node.AddComponent<engine::NavSurface>().SetBox(Vec3(0), size);
    return node;
}

engine::Node& Builder::Surface(const std::string& name, Vec3 center, Vec3 size, int layer, const std::string& tag) {
    engine::Node& node = _root.AddChild(name);
    node.SetLocalPosition(center);
    node.SetLayer(layer);
    node.SetTag(tag);
    node.AddComponent<engine::BoxCollider>().SetSize(size);
    return node;
}

void Builder::Block(const std::string& name, const std::shared_ptr<engine::Material>& material, Vec3 center, Vec3 size,
                    float bevel, float uvTile, int layer, const std::string& tag) {
    Add(material, engine::kit::RoundedBox(size, bevel, bevel > 0 ? 2 : 1, {uvTile}), engine::kit::Place(center));
    Solid(name, center, size, layer, tag);
}

void Builder::Finish(const std::string& name, engine::Node* parent, float farFrom) {
    engine::Node& group = (parent ? *parent : _root).AddChild(name);
    for (Part& p : _parts) {
        if (p.near.TriangleCount() == 0) continue;
        engine::Node& node = group.AddChild(name + "/" + p.material->Name());
        // Counted before Take hands the geometry over, for the comparison below.
        const std::size_t nearTriangles = p.near.TriangleCount();
        auto& renderer =
            node.AddComponent<engine::MeshRenderer>(engine::Mesh::Create(p.near.Take(), node.Name()), p.material);
        if (_withFar && farFrom > 0 && p.far.TriangleCount() > 0 && p.far.TriangleCount() < nearTriangles)
            renderer.lods.push_back({engine::Mesh::Create(p.far.Take(), node.Name() + " (far)"), farFrom});
    }
    // The emptied list lets the same builder gather another group.
    _parts.clear();
}

}  // namespace content::level
