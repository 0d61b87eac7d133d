// Inside the product looks: a mesh under construction, and the small tools every shape uses.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "content/models/products_kit.h"
#include "engine/render/kit/mesh_builder.h"
#include "engine/render/kit/shapes.h"

namespace content::models::detail {

inline engine::Mat4 Move(engine::Vec3 at) { return engine::kit::Place(at); }
inline engine::Color Scale(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline engine::Mat4 Turn(engine::Vec3 degrees) { return engine::kit::Place(engine::Vec3(0), degrees); }

// Vertex colours from the position, in the part's own space.
engine::MeshData Shade(engine::MeshData mesh, const std::function<engine::Color(engine::Vec3)>& colour);
// Positions and normals carried by `transform`.
void Apply(engine::MeshData& mesh, const engine::Mat4& transform);
// Bends a mesh lying along X into an arc of `radius` whose ends rise (a banana's curve).
void Bend(engine::MeshData& mesh, float radius);
// Scaled on each axis to `size` exactly (normals kept right), bottom at y = 0, centred in x and z.
engine::MeshData FitTo(engine::MeshData mesh, engine::Vec3 size);

class Parts {
public:
    explicit Parts(const Cells& cells) : _cells(cells) {}

    // A shape in plain colours: `tint` times its vertex colours.
    void Solid(const engine::MeshData& mesh, const engine::Mat4& at, engine::Color tint);
    // A shape wearing a painted cell.
    void Skin(const engine::MeshData& mesh, const engine::Mat4& at, engine::Color tint, engine::Vec4 cell);
    // A flat label: centre, half-width and half-height vectors (its front faces away from both); `cell`
    // defaults to the product's art.
    void Label(engine::Vec3 centre, engine::Vec3 right, engine::Vec3 up);
    void Label(engine::Vec3 centre, engine::Vec3 right, engine::Vec3 up, engine::Vec4 cell);
    // A label wrapped round a (possibly tapering) upright cylinder, the art once on the front half and once
    // on the back, `segments` steps per half.
    void Band(float radiusLow, float radiusHigh, float y0, float y1, int segments);
    // A flat disc facing up, the cell mapped straight down onto it.
    void Disc(float radius, float y, int segments, engine::Vec4 cell);

    engine::MeshData Take() { return _b.Take(); }

private:
    const Cells& _cells;
    engine::kit::MeshBuilder _b;
};

// A profile given in units of (radius, height) scaled to the recipe's radius and height.
std::vector<engine::Vec2> Profile(std::initializer_list<engine::Vec2> unit, float radius, float height);
// A box standing on y = 0.
void Block(Parts& p, engine::Vec3 size, engine::Vec3 at, engine::Color c, float radius = 0);

void BuildProduce(Parts& parts, const Recipe& recipe, const Cells& cells);
void BuildPack(Parts& parts, const Recipe& recipe, const Cells& cells);
void BuildRound(Parts& parts, const Recipe& recipe);

}  // namespace content::models::detail
