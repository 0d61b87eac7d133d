// What the furniture, decoration and fixture models share: their materials (one set per running game, so pieces
// share them and draw together) and the scene parts that make a model placeable.
#pragma once

#include <memory>
#include <string>

#include "content/level/builder.h"
#include "engine/core/math.h"
#include "engine/render/kit/mesh_builder.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/material.h"

namespace engine {
class Node;
}

namespace content::models {

// Most parts are vertex-coloured on `paint`; the rest need a texture, a shine, a glow or transparency.
struct ModelMaterials {
    std::shared_ptr<engine::Material> paint, wood, metal, glass, glow, screen, tagNormal, tagHigh;
};
// Needs a current GL context the first time (textures).
const ModelMaterials& GetModelMaterials();

// Bevelled boxes on the shared materials, gathered by a level Builder into one mesh per material. The bevels are a
// centimetre wide: one chamfer step reads as rounded at arm's length and costs a third of the triangles of two, which
// a store of forty pieces feels.
constexpr int kBevelSteps = 1;
struct Parts {
    level::Builder& b;
    const ModelMaterials& m;
    void Paint(engine::Vec3 at, engine::Vec3 size, engine::Color color, float bevel = 0.012f,
               const engine::Mat4& frame = engine::Mat4(1)) {
        Box(m.paint, at, size, bevel, {}, frame, color);
    }
    void Wood(engine::Vec3 at, engine::Vec3 size, engine::Color tint = engine::Color(), float bevel = 0.01f,
              const engine::Mat4& frame = engine::Mat4(1)) {
        Box(m.wood, at, size, bevel, {0.5f}, frame, tint);
    }
    void Metal(engine::Vec3 at, engine::Vec3 size, float bevel = 0.008f, const engine::Mat4& frame = engine::Mat4(1)) {
        Box(m.metal, at, size, bevel, {}, frame, engine::Color());
    }
    // Any mesh on the paint, tinted.
    void Shape(const engine::MeshData& mesh, const engine::Mat4& at, engine::Color color) {
        b.Add(m.paint, mesh, at, color);
    }
    void Glow(const engine::MeshData& mesh, const engine::Mat4& at) { b.Add(m.glow, mesh, at); }
    // Seen from afar (see kFurnitureFarFrom) a box loses its centimetre bevel: 12 triangles instead of 108.
    void Box(const std::shared_ptr<engine::Material>& material, engine::Vec3 at, engine::Vec3 size, float bevel,
             engine::kit::BoxUv uv, const engine::Mat4& frame, engine::Color tint) {
        b.Add(material, engine::kit::RoundedBox(size, bevel, kBevelSteps, uv), engine::kit::RoundedBox(size, 0, 1, uv),
              frame * engine::kit::Place(at), tint);
    }
};

// Metres from the camera from which furniture and decorations draw their far meshes: there a centimetre's bevel
// is a pixel or two.
constexpr float kFurnitureFarFrom = 4.f;

// Surface kind a placeable goes on.
enum class Surface { Floor, Wall, Ceiling };

constexpr int kIgnoreRaycastLayer = 2;

// Makes `node` a movable entity's root: layer "Item", `tag`, a solid box collider of `size` around `center`
// (its item's collider), an Outline that is off, and a "Placement" child holding a trigger box a little inside
// the same box that reaches 2 cm past the side it stands on, so it touches its surface while it moves.
void MakePlaceable(engine::Node& node, const std::string& tag, engine::Vec3 center, engine::Vec3 size, Surface on);
// The same with the trigger over a box of its own (the whole piece, where the collider is only part of it).
void MakePlaceable(engine::Node& node, const std::string& tag, engine::Vec3 center, engine::Vec3 size, Surface on,
                   engine::Vec3 extentCenter, engine::Vec3 extentSize);

// A world-space canvas of `size` canvas units at `mm` millimetres per unit, facing -Z, with one label.
engine::Node& AddLabel(engine::Node& parent, const std::string& name, engine::Vec3 at, engine::Vec2 size, float mm,
                       const std::string& text, float fontSize, engine::Color color);

}  // namespace content::models
