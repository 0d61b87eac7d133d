/*
 * Turns a decoration type into a finished node tree. The type is checked against a fixed list, its
 * surface is read from the enumerator's name, and that surface picks the routine that adds
 * geometry to a "Model" child and returns its bounds. Those bounds, brought into the root's space,
 * then go to MakePlaceable on the root.
 */
#include "content/models/decorations.h"

#include <stdexcept>
#include <string>

#include "content/models/decorations_parts.h"
#include "content/palette.h"
#include "engine/scene/node.h"
#include "foundation/core/utilities/enum_utils.h"

namespace content::models {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::kit::Place;
using engine::kit::RoundedBox;
namespace p = content::palette;
using D = DecorationItemType;

namespace {

// A type missing from this list makes BuildDecoration throw, so a new piece needs an entry here as
// well as its geometry.
constexpr DecorationItemType kPlaceable[] = {
    D::Floor_Table,    D::Wall_Sign,      D::Ceiling_Camera, D::Ceiling_DenTha2, D::Ceiling_DenTha5, D::Ceiling_Light1,
    D::Wall_Banner,    D::Wall_Welcome,   D::Wall_Specials,  D::Wall_Fresh,      D::Wall_Organic,    D::Ceiling_Light2,
    D::Ceiling_Light3, D::Ceiling_Light4, D::Ceiling_Light5, D::Ceiling_Light6,  D::Ceiling_Light8,
};

// A round wooden tasting table on a pedestal, with a bowl of fruit and a little card.
DecorBounds TastingTable(Parts& s) {
    // Lathe profiles are radius and height pairs. The heights chain the parts: the stand ends at
    // 0.74 where this top begins, and the bowl starts at 0.79 where it ends.
    const Vec2 top[] = {{0, 0.74f}, {0.4f, 0.74f}, {0.42f, 0.755f}, {0.42f, 0.775f}, {0.4f, 0.79f}, {0, 0.79f}};
    s.b.Add(s.m.wood, engine::kit::Lathe(top, 28), engine::Mat4(1), Color());
    const Vec2 stand[] = {{0, 0},         {0.26f, 0},     {0.27f, 0.02f}, {0.2f, 0.05f},
                          {0.05f, 0.09f}, {0.045f, 0.7f}, {0.12f, 0.74f}, {0, 0.74f}};
    s.Shape(engine::kit::Lathe(stand, 20), engine::Mat4(1), p::kSageDark);
    // The profile climbs the outside to the rim at 0.86, then comes back down inside to 0.81,
    // giving the bowl a wall and a floor.
    const Vec2 bowl[] = {{0, 0.79f},     {0.07f, 0.79f}, {0.16f, 0.84f}, {0.17f, 0.86f},
                         {0.15f, 0.86f}, {0.06f, 0.81f}, {0, 0.81f}};
    s.Shape(engine::kit::Lathe(bowl, 20), engine::Mat4(1), p::kCream);
    const struct {
        Vec3 at;
        Color color;
    } fruit[] = {{{-0.05f, 0.855f, -0.03f}, p::kTomato},
                 {{0.06f, 0.855f, 0.02f}, Color::Hex(0x9cc34a)},
                 {{0.0f, 0.86f, 0.07f}, p::kHoney},
                 {{-0.02f, 0.9f, 0.0f}, Color::Hex(0xe88a3a)}};
    for (auto& f : fruit) s.Shape(engine::kit::Sphere(Vec3(0.075f), 10, 7), Place(f.at), f.color);
    // A folded card saying what is on offer.
    s.Paint({0.22f, 0.83f, -0.12f}, {0.12f, 0.08f, 0.006f}, p::kPaper, 0.003f, Place(Vec3(0), {-20, -25, 0}));
    s.Paint({0.22f, 0.823f, -0.1f}, {0.09f, 0.01f, 0.008f}, p::kTomato, 0.002f, Place(Vec3(0), {-20, -25, 0}));
    return {{0, 0.45f, 0}, {0.86f, 0.9f, 0.86f}};
}

// The name's prefix decides, so Ceiling_Light1 gives Ceiling. Any other prefix falls through to
// Floor, which makes renaming an enumerator a change of behaviour.
Surface SurfaceOf(DecorationItemType type) {
    std::string name = Game::Core::EnumUtils::GetName(type);
    if (name.rfind("Wall", 0) == 0) return Surface::Wall;
    if (name.rfind("Ceiling", 0) == 0) return Surface::Ceiling;
    return Surface::Floor;
}

}  // namespace

std::span<const DecorationItemType> PlaceableDecorations() { return kPlaceable; }

engine::Node& BuildDecoration(engine::Node& parent, DecorationItemType type) {
    // Checked before any node is added, so a rejected type leaves the parent untouched.
    bool known = false;
    for (DecorationItemType t : kPlaceable) known = known || t == type;
    if (!known) throw std::invalid_argument("not a placed decoration: " + Game::Core::EnumUtils::GetName(type));

    engine::Node& root = parent.AddChild(Game::Core::EnumUtils::GetName(type));
    const Surface surface = SurfaceOf(type);
    // Wall pieces are drawn facing -Z like every kit shape, then turned to face out of the wall.
    engine::Node& model = root.AddChild("Model");
    if (surface == Surface::Wall) model.SetLocalEulerAngles({0, 180, 0});
    level::Builder builder(model, true);
    Parts parts{builder, GetModelMaterials()};
    DecorBounds bounds;
    switch (surface) {
        case Surface::Floor:
            // The type is not passed on: a second floor type would get this same table.
            bounds = TastingTable(parts);
            break;
        case Surface::Ceiling:
            bounds = CeilingDecoration(parts, type);
            break;
        case Surface::Wall:
            bounds = WallDecoration(parts, model, type);
            break;
    }
    builder.Finish("Body", nullptr, kFurnitureFarFrom);
    // The half turn about Y flips z, so a centre at -0.03 becomes 0.03, while the size stays the
    // same. It flips x too, which is not done here, so this relies on bounds centred on x = 0.
    if (surface == Surface::Wall) bounds.center.z = -bounds.center.z;  // into the root's space
    MakePlaceable(root, "Decoration", bounds.center, bounds.size, surface);
    return root;
}

}  // namespace content::models
