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

void Builder::Add(const std::shared_ptr<engine::Material>& material, const engine::MeshData& mesh,
                  const engine::Mat4& transform, engine::Color tint) {
    auto it = std::find_if(_parts.begin(), _parts.end(), [&](auto& p) { return p.first == material; });
    if (it == _parts.end()) it = _parts.insert(_parts.end(), {material, {}});
    it->second.Add(mesh, transform, tint);
}

engine::Node& Builder::Solid(const std::string& name, Vec3 center, Vec3 size, int layer, const std::string& tag) {
    engine::Node& node = _root.AddChild(name);
    node.SetLocalPosition(center);
    node.SetLayer(layer);
    node.SetTag(tag);
    node.AddComponent<engine::BoxCollider>().SetSize(size);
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

void Builder::Finish(const std::string& name, engine::Node* parent) {
    engine::Node& group = (parent ? *parent : _root).AddChild(name);
    for (auto& [material, builder] : _parts) {
        if (builder.TriangleCount() == 0) continue;
        engine::Node& part = group.AddChild(name + "/" + material->Name());
        part.AddComponent<engine::MeshRenderer>(engine::Mesh::Create(builder.Take(), part.Name()), material);
    }
    _parts.clear();
}

}  // namespace content::level
