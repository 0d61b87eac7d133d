/*
 * Keeps the mesh and material a node is drawn with, and answers per-frame questions about
 * distance, bounds and rest. The bounds and rest answers are cached against the node's transform
 * version, so they are worked out again only after a move or, for the bounds, a change of mesh.
 * The world knows the component only between OnEnable() and OnDisable().
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<engine::Material> material)
    : _mesh(std::move(mesh)), _material(std::move(material)) {}

// A copy shares whatever material the original draws with; its first Material() call copies it again, so
// the two never write into each other.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : ComponentOf<MeshRenderer>(other),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      lods(other.lods),
      _mesh(other._mesh),
      _material(other._material) {}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    // A new mesh may be allocated at the address the old one had, and WorldBounds() compares only
    // pointers; clearing this makes it measure the new mesh.
    _boundsMesh = nullptr;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

engine::Material& MeshRenderer::Material() {
    if (!_ownsMaterial) {
        _material = _material ? _material->Clone() : Material::Create("Material (Instance)");
        _ownsMaterial = true;
    }
    return *_material;
}

Mesh* MeshRenderer::MeshAt(float distance, float scale) const {
    Mesh* chosen = _mesh.get();
    for (const LodLevel& lod : lods) {
        // Relies on `lods` being sorted, as the first level out of reach ends the search. With
        // levels from 10 and 30 and scale 0.6 the limits are 6 and 18, so distance 10 takes the
        // first level. A level without a mesh keeps the one before.
        if (distance < lod.fromDistance * scale) break;
        if (lod.mesh) chosen = lod.mesh.get();
    }
    return chosen;
}

Mesh* MeshRenderer::SimplestMesh() const {
    for (auto it = lods.rbegin(); it != lods.rend(); ++it)
        if (it->mesh) return it->mesh.get();
    return _mesh.get();
}

const Bounds& MeshRenderer::WorldBounds() const {
    const Node& node = GetNode();
    if (_boundsVersion != node.TransformVersion() || _boundsMesh != _mesh.get()) {
        _boundsVersion = node.TransformVersion();
        _boundsMesh = _mesh.get();
        _worldBounds = _mesh ? _mesh->GetBounds().Transformed(node.LocalToWorld()) : Bounds{node.Position(), Vec3(0)};
    }
    return _worldBounds;
}

bool MeshRenderer::Stands(std::int64_t frame) const {
    constexpr std::int64_t kRestFrames = 8;
    const Node& node = GetNode();
    // The rest clock restarts when a call notices a new version: a move noticed at frame 100 makes
    // this false until frame 108. The camera search up the parents also runs only then.
    if (_restVersion != node.TransformVersion()) {
        // First seen: taken as standing where it was put, so a picture drawn at once shows its shadow.
        _restFrame = _restVersion == 0 ? frame - kRestFrames : frame;
        _restVersion = node.TransformVersion();
        _carried = node.GetComponentInParent<Camera>() != nullptr;
    }
    return !_carried && frame - _restFrame >= kRestFrames;
}

void MeshRenderer::OnEnable() { GetWorld().Enlist(this); }
void MeshRenderer::OnDisable() { GetWorld().Delist(this); }

}  // namespace engine
