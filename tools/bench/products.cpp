/*
 * Builds the bench's goods in code rather than loading models. Small shape functions turn lathed
 * profiles and rounded boxes into one mesh per product and point its texture coordinates at a tile
 * of a shared atlas. MakeCatalogue goes through the kinds: it paints a tile, picks a shape by
 * index, sets the mesh on y = 0 and derives the simpler meshes from it. The atlas texture goes
 * into the common material last, after the tiles have been added.
 */
#include "products.h"

#include <array>

#include "engine/render/kit/mesh_builder.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/kit/simplify.h"
#include "engine/render/texture.h"

namespace bench {

using namespace engine;
using namespace engine::kit;

namespace {

constexpr std::array<unsigned, 13> kPalette = {0xe85d4a, 0xf2a541, 0xf6d55c, 0x7fbf5b, 0x3fa69b, 0x4a90c8, 0x7b6fd0,
                                               0xd96ba0, 0xf08a5d, 0x9ccf6e, 0x5cb7d6, 0xc9a27e, 0xf4f1e8};

// Pack art: a band of colour and a round badge on a light ground.
Bitmap PackArt(Color main, Color badge) {
    Bitmap art(60, 60, Color::Hex(0xfbf7ee));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            // The band fills rows 15 to 33 and the badge rows 36 to 52, so they do not overlap and
            // the corners keep the ground colour, which the caps in Bottle and Jar sample.
            if (y > 14 && y < 34) art.Set(x, y, main);
            if (glm::distance(Vec2(x, y), Vec2(30, 44)) < 9) art.Set(x, y, badge);
        }
    return art;
}

MeshData Carton(Vec4 art, Color c) { return Painted(RoundedBox(Vec3(0.085f, 0.17f, 0.06f), 0.007f, 1), c, art); }

MeshData Bottle(Color body, Color cap, Vec4 label) {
    // Points are radius and height; starting and ending at radius 0 closes the bottom and the top.
    const Vec2 profile[] = {{0, 0},         {0.032f, 0},    {0.035f, 0.01f},  {0.035f, 0.14f},
                            {0.02f, 0.19f}, {0.013f, 0.2f}, {0.013f, 0.215f}, {0, 0.215f}};
    // The cap's rect has both corners on one point, so it takes a single spot of the art instead
    // of a squeezed label. It starts at 0.208, below the neck's end at 0.215, so no gap shows.
    Part parts[] = {{Lathe(profile, 12), Mat4(1), body, label},
                    {Lathe(std::array<Vec2, 4>{{{0, 0}, {0.015f, 0}, {0.015f, 0.02f}, {0, 0.02f}}}, 10),
                     Place(Vec3(0, 0.208f, 0)), cap, Vec4(label.x, label.y, label.x, label.y)}};
    return Merge(parts);
}

MeshData Can(Color c, Vec4 label) {
    const Vec2 profile[] = {{0, 0.002f}, {0.028f, 0}, {0.033f, 0.008f}, {0.033f, 0.112f}, {0.028f, 0.12f}, {0, 0.118f}};
    return Painted(Lathe(profile, 14), c, label);
}

MeshData Jar(Color lid, Vec4 label) {
    const Vec2 body[] = {{0, 0}, {0.036f, 0}, {0.04f, 0.012f}, {0.04f, 0.085f}, {0.032f, 0.1f}, {0, 0.1f}};
    const Vec2 cap[] = {{0, 0}, {0.034f, 0}, {0.034f, 0.022f}, {0, 0.022f}};
    Part parts[] = {{Lathe(body, 14), Mat4(1), Color(), label},
                    {Lathe(cap, 14), Place(Vec3(0, 0.095f, 0)), lid, Vec4(label.x, label.y, label.x, label.y)}};
    return Merge(parts);
}

MeshData Fruit(Color skin, Vec4 plain) {
    Part parts[] = {{Sphere(Vec3(0.075f, 0.07f, 0.075f), 12, 8), Place(Vec3(0, 0.035f, 0)), skin, plain},
                    {RoundedBox(Vec3(0.006f, 0.02f, 0.006f), 0), Place(Vec3(0, 0.075f, 0), Vec3(0, 0, 15)),
                     Color::Hex(0x6b4a2b), plain}};
    return Merge(parts);
}

MeshData Bag(Color c, Vec4 art) { return Painted(RoundedBox(Vec3(0.1f, 0.15f, 0.05f), 0.02f, 1), c, art); }

// Raises a mesh so that it stands on y = 0.
MeshData StandUp(MeshData m) {
    // An empty mesh leaves this at 1e9, with no points to shift.
    float lowest = 1e9f;
    for (Vec3 p : m.positions) lowest = std::min(lowest, p.y);
    for (Vec3& p : m.positions) p.y -= lowest;
    return m;
}

}  // namespace

std::unique_ptr<Catalogue> MakeCatalogue(int count) {
    auto cat = std::make_unique<Catalogue>();
    Bitmap white(8, 8, Color(1, 1, 1));
    Vec4 plain = cat->atlas.Add(white);
    // A rect shrunk to one point just inside the white tile, so a fruit's colour comes from its
    // parts alone.
    Vec4 plainPoint(plain.x + 0.001f, plain.y + 0.001f, plain.x + 0.001f, plain.y + 0.001f);
    for (int k = 0; k < count; ++k) {
        Color main = Color::Hex(kPalette[std::size_t(k) % kPalette.size()]);
        // Steps through the palette in another order than main: k = 1 gives colours 1 and 8. The
        // two meet once in thirteen, at k = 9.
        Color second = Color::Hex(kPalette[std::size_t(k * 5 + 3) % kPalette.size()]);
        Vec4 art = cat->atlas.Add(PackArt(main, second));
        MeshData m;
        switch (k % 7) {
            case 0:
                m = Carton(art, Color());
                break;
            case 1:
                m = Bottle(main, second, art);
                break;
            case 2:
                m = Can(Color(), art);
                break;
            case 3:
                m = Jar(main, art);
                break;
            case 4:
                m = Fruit(main, plainPoint);
                break;
            case 5:
                m = Bag(Color(), art);
                break;
            default:
                m = Carton(art, Color(0.95f, 0.95f, 0.95f));
                break;
        }
        m = StandUp(std::move(m));
        ProductKind kind;
        // Height and lods read m, so the move into kind.mesh has to come after them.
        kind.height = Mesh(m).GetBounds().Size().y;
        kind.lods = {{Mesh::Create(Simplify(m, 36)), 3.5f}, {Mesh::Create(Simplify(m, 12)), 9.f}};
        kind.mesh = Mesh::Create(std::move(m));
        cat->kinds.push_back(std::move(kind));
    }
    cat->material = Material::Create("goods");
    cat->material->texture = cat->atlas.GetTexture();
    cat->material->SetFloat("_Smoothness", 0.35f);
    return cat;
}

}  // namespace bench
