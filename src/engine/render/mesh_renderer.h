// Draws a mesh with a material at its node's transform, on its node's layer. Renderers that share mesh and
// material are drawn together in one instanced call, so share both wherever the look allows.
//
// Materials: SharedMaterial() is the material as assigned, possibly used by many renderers. Material()
// gives this renderer its own copy the first time it is called (later calls return that copy), so writing
// to it changes this renderer only. SetSharedMaterial() drops the copy.
//
// Level of detail: simpler meshes further away. `lods` lists meshes with the camera distance (metres) from
// which each replaces the one before; the quality level scales those distances.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
class Material;

struct LodLevel {
    std::shared_ptr<Mesh> mesh;
    float fromDistance = 0;  // metres from the camera
};

class MeshRenderer final : public ComponentOf<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<engine::Material> material);
    MeshRenderer(const MeshRenderer& other);

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<engine::Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<engine::Material> material);
    // This renderer's own material, copied from the shared one on first use (a new one when none is set).
    engine::Material& Material();
    bool HasOwnMaterial() const { return _ownsMaterial; }

    bool castShadows = true;     // also gives it a soft contact shadow at the foot of its bounds
    bool receiveShadows = true;  // darkened by the sun's shadows
    // In order of growing distance. Empty: the main mesh at every distance.
    std::vector<LodLevel> lods;

    // The mesh to draw at `distance` metres, with lod distances multiplied by `scale`.
    Mesh* MeshAt(float distance, float scale = 1) const;
    // The simplest mesh (for shadows and far icons).
    Mesh* SimplestMesh() const;
    // The mesh's box carried into world space; follows the node's moves.
    const Bounds& WorldBounds() const;
    // Whether it has kept still for the last few drawn frames and hangs from no camera: only things that
    // stand get a contact shadow (a carried box would drag a dark patch through the air). `frame` is the
    // engine's frame count.
    bool Stands(std::int64_t frame) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<engine::Material> _material;
    bool _ownsMaterial = false;
    mutable Bounds _worldBounds;
    mutable std::uint64_t _boundsVersion = 0;
    mutable const Mesh* _boundsMesh = nullptr;
    mutable std::uint64_t _restVersion = 0;
    mutable std::int64_t _restFrame = 0;
    mutable bool _carried = false;
};

}  // namespace engine
