// Delivery boxes: kraft cartons with the product's print on four sides, and low open trays for produce.
// Sized from the product and its count, so every piece has a place and the box reads full when it is.
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "content/models/pack_art.h"
#include "content/models/products.h"
#include "content/models/products_parts.h"
#include "engine/render/kit/atlas.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "foundation/core/per_run.h"
#include "foundation/core/utilities/enum_utils.h"

namespace content::models {

using engine::Color;
using engine::MeshData;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// In metres: kWall is the thickness of the card, kGap the room added to a piece's width and depth.
constexpr float kWall = 0.008f, kGap = 0.006f, kPi = 3.14159265f;
const Color kKraft = Color::Hex(0xc99b63), kKraftInside = Color::Hex(0xa97d49), kTape = Color::Hex(0xe2c48e);

// Decided by the recipe's form, so a new product with one of these forms gets a tray without being
// listed by type. The layout stores the answer as `tray`, which then sets its single layer and low
// walls and picks the branch in BoxMesh.
bool IsTray(ProductType type) {
    using detail::Form;
    const Form f = detail::RecipeOf(type).form;
    return f == Form::Apple || f == Form::Banana || f == Form::Lemon || f == Form::Tomatoes || f == Form::Carrot ||
           f == Form::Kiwi || f == Form::Avocado || f == Form::Watermelon;
}

// 1 chilled, 2 frozen: the band printed on the carton.
int Chill(ProductType type) {
    switch (type) {
        case ProductType::Milk_brick:
        case ProductType::Egg_8:
        case ProductType::Egg_4:
        case ProductType::Cheese_1:
        case ProductType::Yogurt_1:
        case ProductType::Butter:
        case ProductType::Juice_1:
        case ProductType::Ground_Beef:
        case ProductType::Pure_Beef:
            return 1;
        case ProductType::Fries:
        case ProductType::Pizza_1:
        case ProductType::Frozen_1:
        case ProductType::Chicken_Wings:
        case ProductType::Crab_Sticks:
            return 2;
        default:
            // Any type not listed gets no band, so a new chilled or frozen product has to be added
            // above.
            return 0;
    }
}

// Keeps what delivery boxes share during a run: the atlas of prints, one material and the finished
// meshes. Meshes are kept by type and count because the box's size depends on both, while prints
// are kept by type alone, which holds the atlas to one cell per recipe besides the white one.
struct BoxLooks {
    engine::kit::Atlas atlas{2048, 256, 1 + int(detail::Recipes().size())};  // white, then a print a product
    // Initialised through `atlas`, so it must stay declared after it.
    Vec4 white = atlas.Add(engine::Bitmap(8, 8, Color()));
    std::shared_ptr<engine::Material> material;
    std::map<ProductType, Vec4> prints;
    std::map<std::tuple<int, int, bool>, std::shared_ptr<engine::Mesh>> meshes;
    // The last number of the key is 0 for the shell and 1 to 4 for the flaps, in the order
    // CartonFlaps returns them.
    std::map<std::tuple<int, int, int>, std::shared_ptr<engine::Mesh>> cartonParts;  // shell, then the 4 flaps
    std::shared_ptr<engine::Sprite> emptyIcons[2];

    // Static and free of the atlas, so PaintBoxPrints can paint several pictures at once and place
    // them afterwards. The longer side becomes 248 pixels: a face of 0.4 by 0.2 gives k = 620 and
    // a picture of about 248 by 124.
    static engine::Bitmap Paint(ProductType type, Vec2 face) {
        const detail::Recipe& recipe = detail::RecipeOf(type);
        const float k = 248.f / std::max(face.x, face.y);
        return PaintBoxPrint(recipe.art.emoji, recipe.name, Chill(type), std::max(16, int(face.x * k)),
                             std::max(16, int(face.y * k)));
    }
    // The first box of a type decides the picture's proportions. Later calls return the same cell
    // whatever `face` they pass, so another count of the product reuses that picture.
    Vec4 Print(ProductType type, Vec2 face) {
        if (auto it = prints.find(type); it != prints.end()) return it->second;
        return prints[type] = atlas.Add(Paint(type, face));
    }
    engine::Material& Material() {
        if (!material) {
            material = engine::Material::Create("ProductBoxes", Color());
            material->SetFloat("_Smoothness", 0.15f);
        }
        // Set on every call, not just when the material is made, because prints may have been
        // added since. Callers therefore call this after Print and before they use `material`.
        material->texture = atlas.GetTexture();
        return *material;
    }
};

BoxLooks& Boxes() { return Game::Core::PerRun<BoxLooks>(); }

// Answers without throwing, unlike RecipeOf, so that PaintBoxPrints can pass over types with no
// recipe.
bool HasLook(ProductType type) {
    const auto recipes = detail::Recipes();
    return std::any_of(recipes.begin(), recipes.end(), [&](const detail::Recipe& r) { return r.type == type; });
}

// The face a box of `size` prints on.
Vec2 PrintFace(Vec3 size) { return {size.x, size.y * 0.84f}; }

void Slab(detail::Parts& p, Vec3 size, Vec3 centre, Color c) {
    p.Solid(engine::kit::RoundedBox(size, 0), detail::Move(centre), c);
}

// Outer print on the four sides; `y` the middle of the printed band, `h` its height.
void Prints(detail::Parts& p, Vec3 size, float y, float h, Vec4 front, Vec4 side) {
    // Half extents, less a 1 cm margin at each end: a box 0.4 wide gives w = 0.19 and a print 0.38
    // wide.
    const float w = size.x * 0.5f - 0.01f, d = size.z * 0.5f - 0.01f, half = h * 0.5f;
    p.Label({0, y, -size.z * 0.5f}, {w, 0, 0}, {0, half, 0}, front);
    p.Label({0, y, size.z * 0.5f}, {-w, 0, 0}, {0, half, 0}, front);
    p.Label({-size.x * 0.5f, y, 0}, {0, 0, d}, {0, half, 0}, side);
    p.Label({size.x * 0.5f, y, 0}, {0, 0, -d}, {0, half, 0}, side);
}

// Bottom and four walls of an open box or tray.
void OpenShell(detail::Parts& p, Vec3 s) {
    Slab(p, {s.x, kWall, s.z}, {0, kWall * 0.5f, 0}, kKraftInside);
    Slab(p, {s.x, s.y, kWall}, {0, s.y * 0.5f, -s.z * 0.5f + kWall * 0.5f}, kKraft);
    Slab(p, {s.x, s.y, kWall}, {0, s.y * 0.5f, s.z * 0.5f - kWall * 0.5f}, kKraft);
    // The side walls are two card thicknesses shorter than the box is deep, so they fit between
    // the front and back walls and don't overlap them at the corners.
    Slab(p, {kWall, s.y, s.z - 2 * kWall}, {-s.x * 0.5f + kWall * 0.5f, s.y * 0.5f, 0}, kKraft);
    Slab(p, {kWall, s.y, s.z - 2 * kWall}, {s.x * 0.5f - kWall * 0.5f, s.y * 0.5f, 0}, kKraft);
}

// The four flaps folded out and a little up from the top edges.
void Flaps(detail::Parts& p, Vec3 s) {
    const float tilt = 20 * kPi / 180, lx = s.z * 0.5f, lz = s.z * 0.5f;
    using glm::rotate;
    const engine::Mat4 one(1);
    auto flap = [&](Vec3 hinge, const engine::Mat4& turn, Vec3 size, Vec3 offset) {
        // Read from the right: the slab is first moved so that its hinge edge lies on the origin,
        // then tilted about that edge, then carried to the wall top. Turning before the offset
        // would swing it about its own middle and pull it off the wall.
        p.Solid(engine::kit::RoundedBox(size, 0), detail::Move(hinge) * turn * detail::Move(offset), kKraft);
    };
    // The sign of each tilt is chosen so that the outer edge rises, by sin 20° or about 0.34 of
    // the flap's length.
    flap({0, s.y, -s.z * 0.5f}, rotate(one, tilt, Vec3(1, 0, 0)), {s.x, kWall, lz}, {0, 0, -lz * 0.5f});
    flap({0, s.y, s.z * 0.5f}, rotate(one, -tilt, Vec3(1, 0, 0)), {s.x, kWall, lz}, {0, 0, lz * 0.5f});
    flap({-s.x * 0.5f, s.y, 0}, rotate(one, -tilt, Vec3(0, 0, 1)), {lx, kWall, s.z * 0.96f}, {-lx * 0.5f, 0, 0});
    flap({s.x * 0.5f, s.y, 0}, rotate(one, tilt, Vec3(0, 0, 1)), {lx, kWall, s.z * 0.96f}, {lx * 0.5f, 0, 0});
}

// `open` has no effect on a tray. All five cells are white because the card's colour comes from
// the solids' own colours; only the labels use a picture.
MeshData BoxMesh(const ProductBoxLayout& layout, bool open, Vec4 front, Vec4 side, Vec4 white) {
    detail::Cells cells{white, white, white, white, white};
    detail::Parts p(cells);
    const Vec3 s = layout.size;
    const bool printed = front != white;  // an empty box's icon shows plain card
    if (layout.tray) {
        OpenShell(p, s);
        if (printed) Prints(p, s, s.y * 0.5f, s.y * 0.8f, front, side);
    } else if (open) {
        OpenShell(p, s);
        Flaps(p, s);
        if (printed) Prints(p, s, s.y * 0.5f, s.y * 0.84f, front, side);
    } else {
        p.Solid(engine::kit::RoundedBox(s, 0.004f), detail::Move({0, s.y * 0.5f, 0}), kKraft);
        // The strip along the lid's seam, 1 mm longer than the box at each end. The two short
        // strips below continue it down the front and back.
        Slab(p, {s.x + 0.002f, 0.002f, 0.05f}, {0, s.y, 0}, kTape);
        Slab(p, {0.05f, s.y * 0.3f, 0.002f}, {0, s.y * 0.85f, -s.z * 0.5f - 0.001f}, kTape);
        Slab(p, {0.05f, s.y * 0.3f, 0.002f}, {0, s.y * 0.85f, s.z * 0.5f + 0.001f}, kTape);
        // Lower and shorter than on an open box, to make room for the tape. The band covers 0.14
        // to 0.76 of the height and the tape hangs down to 0.70, standing 2 mm proud of the wall,
        // so it crosses just the top of the print.
        if (printed) Prints(p, s, s.y * 0.45f, s.y * 0.62f, front, side);
    }
    return p.Take();
}

}  // namespace

ProductBoxLayout ProductBoxLayoutFor(ProductType type, int count) {
    // No gap is added to the height, so stacked layers rest directly on each other.
    const Vec3 piece = detail::RecipeOf(type).size + Vec3(kGap, 0, kGap);
    ProductBoxLayout layout;
    layout.tray = IsTray(type);
    // Zero or a negative count is laid out as one piece, which keeps the grid and the slots from
    // being empty.
    count = std::max(count, 1);
    // The most compact grid that holds them all with the fewest empty places; trays keep to one layer.
    float best = 1e9f;
    glm::ivec3 grid(1);
    for (int ny = 1; ny <= (layout.tray ? 1 : 3); ++ny)
        for (int nx = 1; nx <= count; ++nx) {
            // Rounded up so that the grid holds every piece: 6 pieces at nx = 4, ny = 1 need nz =
            // 2, which leaves 2 of 8 places empty.
            const int nz = (count + nx * ny - 1) / (nx * ny);
            const Vec3 inner = piece * Vec3(float(nx), float(ny), float(nz));
            const float area = 2 * (inner.x * inner.y + inner.y * inner.z + inner.x * inner.z);
            // Each empty place costs 10. The second term is surface over volume to the 2/3, which
            // doesn't depend on the box's scale and is 6 for a cube, more for long or flat shapes.
            // So 6 pieces as 2 by 3 pay nothing for empties where 4 by 2 pays 20. On a tie the
            // earlier grid stays, the one with fewer layers.
            const float score =
                float(nx * ny * nz - count) * 10 + area / std::pow(inner.x * inner.y * inner.z, 2.f / 3);
            if (score < best) best = score, grid = {nx, ny, nz};
        }
    const Vec3 inner = piece * Vec3(grid);
    layout.size = Vec3(inner.x + 2 * kWall, 0, inner.z + 2 * kWall);
    // A tray's rim is 0.6 of the piece's height but at least 7 cm: a piece 0.25 tall gets 0.15,
    // one 0.08 tall gets 0.07. A carton adds its floor and lid and 1 cm of headroom.
    layout.size.y = layout.tray ? std::max(0.07f, piece.y * 0.6f) : inner.y + kWall * 2 + 0.01f;
    for (int i = 0; i < count; ++i) {
        // Fills a row along x, then the rows from front to back, then the next layer up. With 2
        // across and 3 deep, piece 7 is in layer 1, row 0, column 1.
        const int layer = i / (grid.x * grid.z), at = i % (grid.x * grid.z), row = at / grid.x;
        layout.slots.emplace_back(-inner.x * 0.5f + piece.x * (float(at % grid.x) + 0.5f),
                                  kWall + piece.y * float(layer), -inner.z * 0.5f + piece.z * (float(row) + 0.5f));
    }
    return layout;
}

engine::Node& BuildProductBox(engine::Node& parent, ProductType type, int count, bool open) {
    const ProductBoxLayout layout = ProductBoxLayoutFor(type, count);
    BoxLooks& boxes = Boxes();
    // A tray is always filed as open, so both values of `open` share one mesh. A new entry starts
    // as null, which is what the test below looks for.
    auto& mesh = boxes.meshes[{int(type), count, open || layout.tray}];
    if (!mesh) {
        const Vec4 front = boxes.Print(type, PrintFace(layout.size));
        mesh = engine::Mesh::Create(BoxMesh(layout, open, front, front, boxes.white),
                                    "Box " + Game::Core::EnumUtils::GetName(type));
    }
    engine::Node& node = parent.AddChild("ProductBox " + Game::Core::EnumUtils::GetName(type));
    boxes.Material();  // uploads prints painted since the last box
    node.AddComponent<engine::MeshRenderer>(mesh, boxes.material);
    return node;
}

namespace {

struct CartonFlap {
    const char* name;
    Vec3 hinge, size, offset;  // hinge in the box's space; the slab's size and its middle from the hinge
};

// The lid's flaps, closed: the side flaps on the wall tops first, front and back (twice as thick, with the tape)
// over them, meeting in the middle.
std::array<CartonFlap, 4> CartonFlaps(Vec3 s) {
    // Side flaps start 3 mm in from the hinge and reach at most 1 mm short of half the width, so
    // the two never run into each other. In a box wider than it is deep they are shorter, bounded
    // by the depth.
    const float lz = s.z * 0.5f, lx = std::min(s.x, s.z) * 0.5f - 0.004f;
    return {{{"Flap_Front", {0, s.y, -lz}, {s.x, 2 * kWall, lz}, {0, kWall, lz * 0.5f}},
             {"Flap_Back", {0, s.y, lz}, {s.x, 2 * kWall, lz}, {0, kWall, -lz * 0.5f}},
             {"Flap_Left", {-s.x * 0.5f, s.y, 0}, {lx, kWall, s.z * 0.94f}, {lx * 0.5f + 0.003f, kWall * 0.5f, 0}},
             {"Flap_Right", {s.x * 0.5f, s.y, 0}, {lx, kWall, s.z * 0.94f}, {-lx * 0.5f - 0.003f, kWall * 0.5f, 0}}}};
}

}  // namespace

// A closed flap lies inward and swings up and over by 160 degrees, ending 20 degrees above level
// on the outside, the same tilt that Flaps gives a box built open. The signs differ because
// opposite flaps point opposite ways from their hinges. The names must match those in CartonFlaps.
engine::Quat CartonFlapOpenTurn(const std::string& flap) {
    const float turn = 160 * kPi / 180;
    if (flap == "Flap_Front") return glm::angleAxis(-turn, Vec3(1, 0, 0));
    if (flap == "Flap_Back") return glm::angleAxis(turn, Vec3(1, 0, 0));
    if (flap == "Flap_Left") return glm::angleAxis(turn, Vec3(0, 0, 1));
    if (flap == "Flap_Right") return glm::angleAxis(-turn, Vec3(0, 0, 1));
    return engine::Quat(1, 0, 0, 0);
}

engine::Node& BuildProductCarton(engine::Node& parent, ProductType type, int count) {
    ProductBoxLayout layout = ProductBoxLayoutFor(type, count);
    const Vec3 s = layout.size;
    const std::string name = Game::Core::EnumUtils::GetName(type);
    BoxLooks& boxes = Boxes();
    const auto flaps = CartonFlaps(s);
    auto& shell = boxes.cartonParts[{int(type), count, 0}];
    // The flaps are made together with the shell, so a shell that is present stands for all five
    // meshes.
    if (!shell) {
        const Vec4 front = boxes.Print(type, PrintFace(s));
        detail::Cells cells{boxes.white, boxes.white, boxes.white, boxes.white, boxes.white};
        detail::Parts p(cells);
        OpenShell(p, s);
        Prints(p, s, s.y * 0.5f, s.y * 0.84f, front, front);
        shell = engine::Mesh::Create(p.Take(), "Carton " + name);
        for (std::size_t i = 0; i < flaps.size(); ++i) {
            detail::Parts f(cells);
            const CartonFlap& flap = flaps[i];
            Slab(f, flap.size, flap.offset, kKraft);
            // Half of the tape strip along the seam, on the inner edge of each major flap.
            if (i < 2) {
                // Puts a 2.5 cm strip flush with the flap's inner edge. In a box 0.3 deep, the
                // front flap is 0.15 long and its strip is centred at 0.1375, covering 0.125 to
                // 0.15. Closed, the two halves meet as a 5 cm tape like the one on BoxMesh's
                // closed carton.
                const float edge = flap.offset.z + (i == 0 ? 1 : -1) * (flap.size.z * 0.5f - 0.0125f);
                Slab(f, {s.x + 0.002f, 0.002f, 0.025f}, {0, flap.size.y + 0.001f, edge}, kTape);
            }
            boxes.cartonParts[{int(type), count, int(i) + 1}] = engine::Mesh::Create(f.Take(), name + " " + flap.name);
        }
    }
    boxes.Material();
    engine::Node& node = parent.AddChild("ProductBox " + name);
    node.AddChild("Shell").AddComponent<engine::MeshRenderer>(shell, boxes.material);
    for (std::size_t i = 0; i < flaps.size(); ++i) {
        engine::Node& flap = node.AddChild(flaps[i].name);
        // The node sits on the hinge and the mesh is modelled from there, so setting the node's
        // rotation alone swings the flap about its edge.
        flap.SetLocalPosition(flaps[i].hinge);
        flap.AddComponent<engine::MeshRenderer>(boxes.cartonParts[{int(type), count, int(i) + 1}], boxes.material);
    }
    return node;
}

void PaintBoxPrints(const std::vector<std::pair<ProductType, int>>& boxes) {
    BoxLooks& looks = Boxes();
    std::vector<std::pair<ProductType, Vec2>> wanted;
    for (const auto& [type, count] : boxes) {
        // Checks the waiting list as well as the finished prints, so a type given twice is painted
        // once. For counts 6 and 12 of one product, the first entry's box sets the picture's size.
        const bool known =
            looks.prints.contains(type) ||
            std::any_of(wanted.begin(), wanted.end(), [type = type](const auto& w) { return w.first == type; });
        // HasLook has to come before the layout, which would throw for a type with no recipe.
        if (!known && HasLook(type)) wanted.emplace_back(type, PrintFace(ProductBoxLayoutFor(type, count).size));
    }
    const std::vector<engine::Bitmap> pictures =
        PaintPictures(wanted.size(), [&](std::size_t i) { return BoxLooks::Paint(wanted[i].first, wanted[i].second); });
    // The cells come back in the order of `pictures`, which is the order of `wanted`, so one index
    // serves both. The atlas is touched only here, once the painting is done.
    const std::vector<Vec4> cells = looks.atlas.AddAll(pictures);
    for (std::size_t i = 0; i < wanted.size(); ++i) looks.prints[wanted[i].first] = cells[i];
}

// Kept separately for the carton and the tray, each drawn on its first request. Without a running
// renderer it throws and leaves the entry empty, so a later call can try again.
std::shared_ptr<engine::Sprite> EmptyBoxIcon(bool tray) {
    BoxLooks& boxes = Boxes();
    auto& icon = boxes.emptyIcons[tray ? 1 : 0];
    if (icon) return icon;
    engine::Engine* engine = engine::Engine::Current();
    engine::Renderer* renderer = engine ? engine->GetWorld().GetSystem<engine::Renderer>() : nullptr;
    if (!renderer) throw std::logic_error("box icons need a running renderer");
    // The slots stay empty, since BoxMesh reads just the tray flag and the size.
    ProductBoxLayout layout;
    layout.tray = tray;
    layout.size = tray ? Vec3(0.4f, 0.09f, 0.3f) : Vec3(0.4f, 0.28f, 0.3f);
    // Plain card takes only the atlas's white, so the icon is drawn without the atlas: drawing it would upload
    // the atlas before the prints are painted, and read it back for them.
    auto plain = engine::Material::Create("EmptyBox", Color());
    plain->SetFloat("_Smoothness", 0.15f);
    // White passed as the front cell tells BoxMesh to leave the prints out, and `open` gives the
    // carton its raised flaps.
    auto mesh = engine::Mesh::Create(BoxMesh(layout, true, boxes.white, boxes.white, boxes.white), "Empty box");
    engine::Node& node = engine->GetWorld().TemplateRoot().AddChild("EmptyBox");
    node.AddComponent<engine::MeshRenderer>(mesh, plain);
    // This sprite takes the whole rendered image and has no place on the product icon sheet. The
    // node is needed only for the render and is removed right after it.
    icon = engine::Sprite::Whole(tray ? "icon/box/tray" : "icon/box/carton", renderer->RenderIcon(node, {256, 256}));
    node.Destroy();
    return icon;
}

}  // namespace content::models
