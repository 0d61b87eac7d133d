#include "content/models/guide_arrow.h"

#include <memory>

#include "content/models/furniture_kit.h"
#include "content/palette.h"
#include "engine/render/kit/mesh_builder.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace content::models {

namespace p = content::palette;
using engine::Vec2;
using engine::kit::Place;

namespace {

// Copies of a built arrow (the racks' templates are copied) share its mesh.
std::shared_ptr<engine::Mesh> ArrowMesh() {
    // The head is a wide triangle with its tip at the origin; the shaft a thick rounded bar above it. The rim is
    // the same shape a little larger, set behind, so the arrow reads on cream walls and on the street alike.
    const Vec2 face[] = {{0, 0.03f}, {0.2f, 0.24f}, {-0.2f, 0.24f}};
    const Vec2 rim[] = {{0, -0.015f}, {0.235f, 0.255f}, {-0.235f, 0.255f}};
    engine::kit::Part parts[] = {
        {engine::kit::Extrude(face, 0.07f, 0.02f, 2), Place({0, 0, 0.012f}), p::kTomato},
        {engine::kit::RoundedBox({0.15f, 0.22f, 0.07f}, 0.035f, 2), Place({0, 0.33f, 0.012f}), p::kTomato},
        {engine::kit::Extrude(rim, 0.05f, 0.015f, 1), Place({0, 0, -0.02f}), p::kPaper},
        {engine::kit::RoundedBox({0.19f, 0.25f, 0.05f}, 0.04f, 1), Place({0, 0.335f, -0.02f}), p::kPaper},
    };
    return engine::Mesh::Create(engine::kit::Merge(parts), "GuideArrow");
}

}  // namespace

engine::Node& BuildGuideArrow(engine::Node& parent, const std::string& name) {
    engine::Node& arrow = parent.AddChild(name);
    arrow.AddComponent<engine::MeshRenderer>(ArrowMesh(), GetModelMaterials().paint);
    return arrow;
}

}  // namespace content::models
