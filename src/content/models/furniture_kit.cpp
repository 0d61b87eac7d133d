/*
 * Supplies the materials that the store's models share and the scene parts that let a model be
 * moved and placed. GetModelMaterials fills its set on the first call of a run and hands the same
 * set back afterwards. MakePlaceable gives a root node two boxes: a solid collider on the node
 * itself, and a trigger on a child that is shifted towards the surface the piece goes on. AddLabel
 * is independent of both and builds a canvas node with a text child.
 */
#include "content/models/furniture_kit.h"

#include "content/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/kit/patterns.h"
#include "engine/render/outline.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/per_run.h"

namespace content::models {

using engine::Color;
using engine::Vec3;
namespace p = content::palette;

namespace {

std::shared_ptr<engine::Material> Plain(const char* name, Color color, float smoothness) {
    auto m = engine::Material::Create(name, color);
    m->SetFloat("_Smoothness", smoothness);
    return m;
}

struct MaterialsOfRun {
    ModelMaterials set;
    bool made = false;
};

}  // namespace

const ModelMaterials& GetModelMaterials() {
    MaterialsOfRun& run = Game::Core::PerRun<MaterialsOfRun>();
    if (run.made) return run.set;
    ModelMaterials& m = run.set;
    m.paint = Plain("FurniturePaint", Color(), 0.3f);
    m.wood = Plain("FurnitureWood", Color(), 0.2f);
    engine::kit::PatternStyle planks{.pattern = engine::kit::Pattern::Plank,
                                     .base = p::kWood,
                                     .accent = Color::Hex(0xd39d68),
                                     .line = p::kWoodDark,
                                     .count = 4,
                                     .lineWidth = 0.025f,
                                     .variation = 0.08f,
                                     .seed = 11};
    engine::Bitmap image = engine::kit::Paint(planks, 128, 128);
    m.wood->texture =
        engine::Texture::FromPixels(image.Data(), image.width, image.height, engine::Texture::Filter::Mipmapped, true);
    m.metal = Plain("FurnitureMetal", p::kMetal, 0.65f);
    m.glass = Plain("FurnitureGlass", Color(0.78f, 0.9f, 0.96f, 0.22f), 0.9f);
    m.glass->transparent = true;
    m.glow = Plain("FurnitureGlow", Color::Hex(0xfff6e0), 0.1f);
    m.glow->SetEmission(Color::Hex(0xfff0d0));
    m.screen = Plain("LaptopScreen", Color::Hex(0x2e5f73), 0.8f);
    m.screen->SetEmission(Color::Hex(0x2c6f86));
    m.tagNormal = Plain("PriceTagNormal", Color::Hex(0xfffaf1), 0.3f);
    m.tagHigh = Plain("PriceTagHigh", Color::Hex(0xf7b3a6), 0.3f);
    m.tagHigh->SetEmission(Color::Hex(0x3a0c06));
    // Set last, so that a set left half filled by an exception is built again on the next call.
    run.made = true;
    return m;
}

// One box serves as the collider and as the extent from which the trigger is cut.
void MakePlaceable(engine::Node& node, const std::string& tag, Vec3 center, Vec3 size, Surface on) {
    MakePlaceable(node, tag, center, size, on, center, size);
}

void MakePlaceable(engine::Node& node, const std::string& tag, Vec3 colliderCenter, Vec3 colliderSize, Surface on,
                   Vec3 center, Vec3 size) {
    node.SetTag(tag);
    node.SetLayer(6);
    node.AddComponent<engine::BoxCollider>(colliderSize, colliderCenter);
    node.AddComponent<engine::Outline>().SetVisible(false);
    // The trigger stays 1 cm clear of neighbours placed flush, and reaches 2 cm into its own surface.
    Vec3 trigger = glm::max(size - Vec3(0.02f), Vec3(0.01f));
    Vec3 middle = center;
    switch (on) {
        // The height grows by 2 cm below and loses 1 cm above, and the middle moves down by half
        // the difference. A piece 1 m high centred at 0.5 gets a trigger 1.01 high centred at
        // 0.485, which spans -0.02 to 0.99.
        case Surface::Floor:
            trigger.y = size.y + 0.02f - 0.01f;
            middle.y = center.y - 0.015f;
            break;
        case Surface::Wall:  // the back lies on z = 0
            trigger.z = size.z + 0.02f - 0.01f;
            middle.z = center.z - 0.015f;
            break;
        // The floor case mirrored: a piece 1 m high centred at -0.5 gets a trigger that spans
        // -0.99 to 0.02.
        case Surface::Ceiling:  // the top lies on y = 0
            trigger.y = size.y + 0.02f - 0.01f;
            middle.y = center.y + 0.015f;
            break;
    }
    engine::Node& placement = node.AddChild("Placement");
    placement.SetLayer(kIgnoreRaycastLayer);
    placement.AddComponent<engine::BoxCollider>(trigger, middle).SetTrigger(true);
}

engine::Node& AddLabel(engine::Node& parent, const std::string& name, Vec3 at, engine::Vec2 size, float mm,
                       const std::string& text, float fontSize, Color color) {
    engine::Node& node = parent.AddChild(name);
    node.SetLocalPosition(at);
    // The scale turns canvas units into metres: at `mm` 0.5, a canvas 200 units wide measures 200
    // * 0.0005 = 0.1 m.
    node.SetLocalScale(Vec3(mm / 1000));
    node.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    node.AddComponent<engine::Canvas>().SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    // The label sits on this child, while the caller gets the canvas node back; to change the text
    // later, look up `name` + "Text" below it.
    engine::Node& textNode = node.AddChild(name + "Text");
    textNode.AddComponent<engine::RectTransform>().Stretch();
    auto& label = textNode.AddComponent<engine::Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(color);
    return node;
}

}  // namespace content::models
