/*
 * Fills a scene with a fixed shop whose layout is computed from loop indices, so each build gives
 * the same picture to measure. ShelfCentre is the common grid: shelf units stand on it and goods
 * are offset from it, so the numbers in ShelfUnit and in the goods loop have to agree. Shelves,
 * goods and people share their meshes and materials and differ in position. The returned Shop owns
 * the catalogue and points at one product that lives in the scene.
 */
#include "shop.h"

#include "engine/render/camera.h"
#include "engine/render/kit/mesh_builder.h"
#include "engine/render/kit/patterns.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/kit/simplify.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace bench {

using namespace engine;
using namespace engine::kit;

namespace {

// Ten units to a row, 1.7 m apart, which is a unit's width, with a gap one unit wide after the
// fifth; rows are 2.7 m apart. Unit 27 is column 7 of row 2: x = 3.5 + 11.9 + 1.7 = 17.1, z = 4 +
// 5.4 = 9.4.
Vec3 ShelfCentre(int i) {
    return {3.5f + float(i % 10) * 1.7f + float(i % 10 > 4) * 1.7f, 0, 4 + float(i / 10) * 2.7f};
}

std::shared_ptr<Material> Surface(const char* name, const PatternStyle& style, float tile) {
    Bitmap image = Paint(style, 256, 256);
    auto m = Material::Create(name);
    m->texture = Texture::FromPixels(image.Data(), image.width, image.height, Texture::Filter::Mipmapped, true);
    // The tiling is the inverse of `tile`, so 2 gives 0.5 and a pattern twice as large; `tile`
    // must not be 0.
    m->tiling = Vec2(1.f / tile);
    return m;
}

// The returned renderer belongs to the new node; callers use it to set shadows, a shared mesh or
// lods.
MeshRenderer& Add(Scene& scene, const char* name, MeshData mesh, std::shared_ptr<Material> material, Vec3 at) {
    Node& n = scene.CreateNode(name);
    n.SetPosition(at);
    return n.AddComponent<MeshRenderer>(Mesh::Create(std::move(mesh), name), std::move(material));
}

// Back panel, two sides and five boards, bevelled, as one mesh; the back on the -z or +z side.
MeshData ShelfUnit(bool backAtFront) {
    std::vector<Part> parts;
    const Color frame = Color::Hex(0x5d8fb0), board = Color::Hex(0xf1ece2);
    parts.push_back({RoundedBox(Vec3(1.7f, 1.9f, 0.02f), 0.008f), Place(Vec3(0, 0.95f, backAtFront ? -0.24f : 0.24f)),
                     Color::Hex(0xe6ddd0)});
    for (float side : {-0.84f, 0.84f})
        parts.push_back({RoundedBox(Vec3(0.03f, 1.9f, 0.5f), 0.01f), Place(Vec3(side, 0.95f, 0)), frame});
    // Board centres lie at 0.1 + 0.36 b and boards are 0.04 thick, so their tops are at 0.12 +
    // 0.36 b, the height BuildShop gives the goods. Change both together.
    for (int b = 0; b < 5; ++b)
        parts.push_back(
            {RoundedBox(Vec3(1.66f, 0.04f, 0.46f), 0.012f), Place(Vec3(0, 0.1f + float(b) * 0.36f, 0)), board});
    parts.push_back({RoundedBox(Vec3(1.7f, 0.08f, 0.5f), 0.015f), Place(Vec3(0, 0.04f, 0)), frame});
    return Merge(parts);
}

}  // namespace

Shop BuildShop(Scene& scene) {
    Shop shop;
    // The goods loop wraps its kind index at the same 52; a smaller catalogue here would make it
    // read past the end of kinds.
    shop.catalogue = MakeCatalogue(52);
    Catalogue& cat = *shop.catalogue;

    // The room: floor, walls, ceiling.
    PatternStyle planks{.pattern = Pattern::Plank,
                        .base = Color::Hex(0xd9b38c),
                        .accent = Color::Hex(0xc99a6e),
                        .line = Color::Hex(0x9c7450),
                        .count = 8,
                        .lineWidth = 0.05f,
                        .variation = 0.1f};
    PatternStyle tiles{
        .pattern = Pattern::Tile, .base = Color::Hex(0xf4efe4), .line = Color::Hex(0xd8cfbf), .count = 4};
    auto floor = Surface("floor", planks, 2);
    auto wall = Surface("wall", tiles, 1);
    Add(scene, "floor", RoundedBox(Vec3(24, 0.2f, 16), 0, 1, {2}), floor, Vec3(12, -0.1f, 8)).castShadows = false;
    const struct {
        Vec3 at, size;
    } walls[] = {{{12, 1.6f, 0}, {24, 3.2f, 0.2f}},
                 {{12, 1.6f, 16}, {24, 3.2f, 0.2f}},
                 {{0, 1.6f, 8}, {0.2f, 3.2f, 16}},
                 {{24, 1.6f, 8}, {0.2f, 3.2f, 16}}};
    for (const auto& w : walls) Add(scene, "wall", RoundedBox(w.size, 0.02f, 1, {1}), wall, w.at);
    auto ceiling = Material::Create("ceiling", Color::Hex(0xfaf6ee));
    // The ceiling's underside is at 3.2, level with the wall tops. It casts no shadow, or it would
    // shut out the sun that shines from above it.
    Add(scene, "ceiling", RoundedBox(Vec3(24, 0.2f, 16), 0), ceiling, Vec3(12, 3.3f, 8)).castShadows = false;

    // Shelves: two meshes, one per facing, each shared by twenty units.
    auto shelfMaterial = Material::Create("shelf");
    shelfMaterial->SetFloat("_Smoothness", 0.3f);
    std::shared_ptr<Mesh> units[2] = {Mesh::Create(ShelfUnit(true)), Mesh::Create(ShelfUnit(false))};
    std::shared_ptr<Mesh> unitsFar[2] = {Mesh::Create(Simplify(units[0]->Data(), 60)),
                                         Mesh::Create(Simplify(units[1]->Data(), 60))};
    for (int i = 0; i < 40; ++i) {
        // Even rows have their back on the -z side and odd rows on the +z side, so rows 0 and 1
        // face each other, as do 2 and 3.
        int back = i / 10 % 2;
        // Add makes a mesh of its own from the empty data; SetMesh then swaps in the shared one.
        MeshRenderer& r = Add(scene, "shelf", {}, shelfMaterial, ShelfCentre(i));
        r.SetMesh(units[back]);
        r.lods = {{unitsFar[back], 12}};
    }

    // 3,000 goods: five boards of fifteen on each side of each shelf.
    for (int i = 0; i < 3000; ++i) {
        // One kind per board: i / 15 numbers the boards through the whole shop, i / 75 the units
        // and i / 750 the rows.
        const ProductKind& kind = cat.kinds[std::size_t(i / 15 % 52)];
        // The fifteen goods spread from -0.77 to 0.77, inside the side panels. The z offset moves
        // them away from the back panel, so its sign has to follow the row's facing.
        Vec3 at = ShelfCentre(i / 75) +
                  Vec3(float(i % 15 - 7) * 0.11f, 0.12f + float(i / 15 % 5) * 0.36f, i / 750 % 2 ? -0.15f : 0.15f);
        Node& n = scene.CreateNode("product");
        n.SetPosition(at);
        n.SetLayer(6);
        MeshRenderer& r = n.AddComponent<MeshRenderer>(kind.mesh, cat.material);
        r.lods = kind.lods;
        // Product 1507 is the middle one on the lowest board of unit 20. The pointer is good only
        // while the scene keeps that node.
        if (i == 1507) shop.mover = &r;
    }

    // People: rounded figures in the aisles.
    const Vec2 body[] = {{0, 0},        {0.16f, 0.02f}, {0.2f, 0.5f},  {0.22f, 1.1f}, {0.2f, 1.4f},
                         {0.1f, 1.48f}, {0.13f, 1.6f},  {0.1f, 1.74f}, {0, 1.76f}};
    auto person = Mesh::Create(Lathe(body, 16));
    auto personFar = Mesh::Create(Simplify(person->Data(), 40));
    auto clothes = Material::Create("clothes", Color::Hex(0xe2885a));
    for (int i = 0; i < 30; ++i) {
        // A repeatable scatter without a random generator: i = 1 gives 7919 % 13 = 2, so 2/13. Its
        // largest value is 12/13, which shifts a person by 1.2 m and keeps the figure between the
        // shelf fronts.
        float jitter = float((i * 7919) % 13) / 13.f;
        MeshRenderer& r = Add(scene, "person", {}, clothes,
                              Vec3(7 + float(i / 3) * 1.5f, 0, 4.7f + float(i % 3) * 2.7f + 1.3f * jitter));
        r.SetMesh(person);
        r.lods = {{personFar, 8}};
    }

    // Light: the sun through the roof lights, ceiling lamps in two rows.
    Node& sun = scene.CreateNode("sun");
    sun.SetEulerAngles(Vec3(58, 35, 0));
    sun.AddComponent<Light>(Light::Type::Directional, Color::Hex(0xfff1dc), 0.75f);
    for (int i = 0; i < 8; ++i) {
        Node& n = scene.CreateNode("lamp");
        // Lamps stand at x 3, 9, 15 and 21 and z 5 and 11; with 6 m between them, a range of 7
        // makes neighbours overlap.
        n.SetPosition(Vec3(3 + float(i % 4) * 6, 3.0f, 5 + float(i / 4) * 6));
        Light& l = n.AddComponent<Light>(Light::Type::Point, Color::Hex(0xffd8a8), 0.6f);
        l.range = 7;
    }

    // The view down an aisle.
    Node& eye = scene.CreateNode("camera");
    // Midway between rows 0 and 1, whose centres are at z 4 and 6.7. The position is set before
    // LookAt, which turns the node from where it stands.
    eye.SetPosition(Vec3(3, 1.6f, 5.35f));
    eye.LookAt(Vec3(12, 0.8f, 6));
    eye.SetTag("MainCamera");
    Camera& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 60;
    camera.nearClip = 0.1f;
    // Beyond the room's 28.8 m floor diagonal, so the far wall is not cut off.
    camera.farClip = 50;
    return shop;
}

}  // namespace bench
