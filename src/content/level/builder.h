// Puts the level together: visible parts are gathered per material and merged into one mesh each (one draw per
// material per building), solid parts get colliders and block the navigation mesh, floors are walkable.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/kit/mesh_builder.h"
#include "engine/render/material.h"

namespace engine {
class Node;
}

namespace content::level {

class Builder {
public:
    // Everything goes under `root`. A builder `withFar` also gathers a simpler mesh per material, drawn from the
    // distance given to Finish (and for the sun's shadows).
    explicit Builder(engine::Node& root, bool withFar = false) : _root(root), _withFar(withFar) {}

    // A visible part, merged with the others of its material when Finish runs; the same in the far mesh.
    void Add(const std::shared_ptr<engine::Material>& material, const engine::MeshData& mesh,
             const engine::Mat4& transform = engine::Mat4(1), engine::Color tint = engine::Color());
    // A part with a simpler stand-in for the far mesh (ignored by a builder without one).
    void Add(const std::shared_ptr<engine::Material>& material, const engine::MeshData& mesh,
             const engine::MeshData& far, const engine::Mat4& transform, engine::Color tint);
    // A solid box (collider, navigation obstacle), invisible on its own. Layer 8 marks walls.
    engine::Node& Solid(const std::string& name, engine::Vec3 center, engine::Vec3 size, int layer = 0,
                        const std::string& tag = "Untagged");
    // A walkable floor, tagged "Floor": a thin solid slab whose top is at `center.y + size.y / 2`.
    engine::Node& Floor(const std::string& name, engine::Vec3 center, engine::Vec3 size, int layer = 0);
    // A solid box that is neither seen nor an obstacle to walkers: a ceiling, out of everybody's reach.
    engine::Node& Surface(const std::string& name, engine::Vec3 center, engine::Vec3 size, int layer,
                          const std::string& tag);
    // A box that is seen and solid.
    void Block(const std::string& name, const std::shared_ptr<engine::Material>& material, engine::Vec3 center,
               engine::Vec3 size, float bevel = 0.02f, float uvTile = 0, int layer = 0,
               const std::string& tag = "Untagged");

    // Makes one node with one mesh per material, named `name/material`; `parent` defaults to the root. With a
    // far mesh, each draws it from `farFrom` metres.
    void Finish(const std::string& name, engine::Node* parent = nullptr, float farFrom = 0);

private:
    struct Part {
        std::shared_ptr<engine::Material> material;
        engine::kit::MeshBuilder near, far;
    };
    Part& PartFor(const std::shared_ptr<engine::Material>& material);

    engine::Node& _root;
    bool _withFar;
    // In the order materials first appear, so the level is built the same way every run.
    std::vector<Part> _parts;
};

}  // namespace content::level
