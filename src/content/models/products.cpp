/*
 * Builds the near mesh, far mesh and icon of each product in the recipe table and hands them out
 * by type. The first request for a look fills one store for the run: pictures are painted into an
 * atlas, near meshes are built against its cells, and far meshes are derived from the near ones
 * with the pictures baked into vertex colours, so both can use one material. ProductSize reads the
 * recipe alone and leaves that store untouched. Icons come later, one at a time as they are asked
 * for, each rendered from a temporary product node and copied into a shared sheet.
 */
#include "content/models/products.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "content/models/products_kit.h"
#include "content/models/products_parts.h"
#include "engine/render/kit/atlas.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/kit/simplify.h"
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

using engine::Bitmap;
using engine::Color;
using engine::Vec2;
using engine::Vec4;

namespace {

// A label's longer side gets 248 of a cell's 256 pixels, which leaves 8 pixels of the cell free of
// art.
constexpr int kAtlasSize = 2048, kCellSize = 256, kArtPixels = 248;
constexpr engine::IVec2 kIconSize{256, 256};
constexpr int kIconSheetWidth = 2048;

Bitmap PaintRind() {
    Bitmap b(128, 128, Color::Hex(0x5aa845));
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            // u runs through 9 whole stripe periods and v through 3 whole sine periods, so the
            // pattern meets itself at opposite edges and can wrap without a seam. The fraction of
            // `wave` picks the colour: at u = 0.5, v = 0 the wave is 4.5, and its fraction 0.5 is
            // over 0.42, so the pixel keeps the light base.
            const float v = float(y) / float(b.height), u = float(x) / float(b.width);
            const float wave = u * 9 + 0.12f * std::sin(v * 6.2831853f * 3);
            if (wave - std::floor(wave) < 0.42f) b.Set(x, y, Color::Hex(0x235f27));
        }
    return b;
}

Bitmap PaintKiwiSlice() {
    Bitmap b(128, 128, Color::Hex(0x7a5a34));
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            // Maps pixel centres to -1..1 about the middle of the picture. The 64 is half the
            // bitmap's 128 pixels and has to change with it.
            const Vec2 d = (Vec2(float(x), float(y)) + 0.5f) / 64.f - 1.f;
            const float r = glm::length(d);
            // Pixels outside the flesh keep the brown the bitmap was filled with, which makes the
            // skin and the corners.
            if (r > 0.93f) continue;
            Color c = Lerp(Color::Hex(0x9bd14a), Color::Hex(0x6fae2e), r);
            if (r < 0.24f) c = Color::Hex(0xf1f0d2);
            // The angle is counted in seed spacings, 22 to a turn, so its distance from a whole
            // number is the distance from a seed's middle. Where atan2 jumps between 11 and -11
            // both ends are whole numbers, so the seed there isn't cut.
            const float seedRing = std::abs(r - 0.34f), angle = std::atan2(d.y, d.x) * 22 / 6.2831853f;
            if (seedRing < 0.05f && std::abs(angle - std::round(angle)) < 0.22f) c = Color::Hex(0x1e1a14);
            b.Set(x, y, c);
        }
    return b;
}

// Painted pictures multiplied into the vertex colours, all on the plain cell: what a far mesh keeps.
engine::MeshData Bake(engine::MeshData mesh, const Bitmap& atlas, Vec4 white) {
    const Vec2 plain((white.x + white.z) * 0.5f, (white.y + white.w) * 0.5f);
    mesh.colors.resize(mesh.positions.size());
    mesh.uvs.resize(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // The picture has to be read before the coordinate is overwritten. Afterwards the vertex
        // points at the middle of the white cell, so the shared material adds nothing to the baked
        // colour; with the old coordinate the picture would be multiplied in twice.
        const Color t = atlas.Sample(mesh.uvs[i]);
        const Color c = mesh.colors[i];
        mesh.colors[i] = Color(c.r * t.r, c.g * t.g, c.b * t.b, c.a);
        mesh.uvs[i] = plain;
    }
    return mesh;
}

// Stands upright and round, so a six-sided spindle keeps its outline far away.
bool IsUprightRound(detail::Form f) {
    using detail::Form;
    // A form listed here keeps only its widest radius per height band in FarMesh, so it must be
    // one that a lathed outline can stand for. Any other form falls through to the simplified
    // mesh.
    switch (f) {
        case Form::Apple:
        case Form::Kiwi:
        case Form::Avocado:
        case Form::Can:
        case Form::Jar:
        case Form::Canister:
        case Form::Cup:
        case Form::Cake:
        case Form::WaterBottle:
        case Form::OilBottle:
        case Form::SauceBottle:
        case Form::HotSauce:
        case Form::PumpBottle:
        case Form::BeerBottle:
        case Form::StubbyBottle:
            return true;
        default:
            return false;
    }
}

// Each vertex of `proxy` takes the mean colour of the baked near vertices close to it that face its way.
void ColourFrom(engine::MeshData& proxy, const engine::MeshData& near, float reach) {
    proxy.colors.assign(proxy.positions.size(), Color());
    for (std::size_t i = 0; i < proxy.positions.size(); ++i) {
        engine::Vec4 sum(0);
        float weight = 0;
        // Searches within `reach`, then twice and four times that, and stops at the first radius
        // that finds a match: a reach of 0.02 tries 0.02, 0.04 and 0.08. A vertex that still has
        // no match gets the default colour.
        for (float r = reach; weight == 0 && r < reach * 8; r *= 2)
            for (std::size_t k = 0; k < near.positions.size(); ++k) {
                const float d = glm::length(near.positions[k] - proxy.positions[i]);
                const float facing = glm::dot(near.normals[k], proxy.normals[i]);
                // With unit normals, 0.2 leaves out near vertices turned more than about 78
                // degrees away, so the back of a thin product doesn't colour its front. It also
                // keeps the weights positive, which the division below relies on.
                if (d > r || facing < 0.2f) continue;
                sum += near.colors[k].ToVec4() * facing;
                weight += facing;
            }
        if (weight > 0) sum /= weight;
        proxy.colors[i] = weight > 0 ? Color(sum.x, sum.y, sum.z, 1) : Color();
    }
}

// The stand-in drawn far away: a six-sided spindle for upright round things, else the simplified mesh (or
// its box), coloured from the near mesh with the pictures baked in.
engine::MeshData FarMesh(const detail::Recipe& recipe, engine::MeshData baked, Vec2 plain) {
    const engine::Vec3 z = recipe.size;
    engine::MeshData far;
    if (IsUprightRound(recipe.form)) {
        // Its foot, its widest girth up to the shoulder (the top of the last wide band), then a cone to the top.
        constexpr int kBands = 8;
        float r[kBands] = {};
        for (engine::Vec3 p : baked.positions) {
            // A vertex at the very top works out as band 8 and is clamped into band 7.
            const int band = std::clamp(int(p.y / z.y * kBands), 0, kBands - 1);
            r[band] = std::max(r[band], std::hypot(p.x, p.z));
        }
        const float widest = *std::max_element(r, r + kBands);
        // The highest band at least 80% as wide as the widest is the shoulder. A straight can with
        // vertices only at foot and top fills bands 0 and 7, so its ring sits at full height and
        // the cone becomes a flat lid. A bottle that is wide up to band 4 gets the ring at 5/8 of
        // its height and tapers from there.
        int shoulder = 0;
        for (int i = 0; i < kBands; ++i)
            if (r[i] >= widest * 0.8f) shoulder = i;
        const engine::Vec2 profile[] = {{r[0], 0}, {widest, z.y * float(shoulder + 1) / kBands}, {0, z.y}};
        far = engine::kit::Lathe(profile, 6);
    } else {
        far = engine::kit::Simplify(baked, kFarTriangleMax);
        // A plain box takes 12 triangles, so a result this small can show no more than the box
        // does.
        if (far.TriangleCount() <= 12) far = detail::FitTo(engine::kit::RoundedBox(z, 0), z);
    }
    // ColourFrom looks up normals by vertex index in both meshes, so each needs one normal per
    // position before the call.
    if (far.normals.size() != far.positions.size()) far.RecalculateNormals();
    if (baked.normals.size() != baked.positions.size()) baked.RecalculateNormals();
    ColourFrom(far, baked, std::min({z.x, z.y, z.z}) * 0.35f);
    far.uvs.assign(far.positions.size(), plain);
    return far;
}

struct ProductLooks {
    // Four plain cells, then a label for each product with a brand.
    engine::kit::Atlas atlas{
        kAtlasSize, kCellSize,
        4 + int(std::ranges::count_if(detail::Recipes(), [](const auto& r) { return !r.art.brand.empty(); }))};
    std::shared_ptr<engine::Material> material;
    std::map<ProductType, ProductLookData> looks;
    std::map<ProductType, std::shared_ptr<engine::Sprite>> icons;
    // Every icon is a cell of one sheet, so boxes and lists showing many products draw them together.
    std::shared_ptr<engine::Texture> iconSheet;
    int iconsPlaced = 0;

    ProductLooks() {
        detail::Cells cells;
        cells.white = atlas.Add(Bitmap(8, 8, Color()));
        cells.rind = atlas.Add(PaintRind());
        cells.slice = atlas.Add(PaintKiwiSlice());
        engine::kit::PatternStyle mince;
        mince.pattern = engine::kit::Pattern::Terrazzo;
        mince.base = Color::Hex(0xb8352b);
        mince.accent = Color::Hex(0xeb9a8c);
        mince.line = Color::Hex(0x8e2219);
        mince.count = 10;
        cells.mince = atlas.Add(mince);
        // The labels are painted side by side, then placed in the atlas in the table's order.
        const auto& recipes = detail::Recipes();
        // The callback copies the art before changing its span, so the shared recipe stays as it
        // was. An unbranded product returns an empty bitmap to hold its place, which keeps
        // labels[i] in step with recipes[i].
        std::vector<Bitmap> labels = PaintPictures(recipes.size(), [&](std::size_t i) {
            const detail::Recipe& recipe = recipes[i];
            if (recipe.art.brand.empty()) return Bitmap();
            const Vec2 face = detail::ArtFace(recipe);
            // Fits the longer side to 248 pixels and keeps the proportions: a face of 0.1 by 0.2
            // gives k = 1240 and a label of about 124 by 248. The floor of 16 stops a very narrow
            // label from vanishing.
            const float k = float(kArtPixels) / std::max(face.x, face.y);
            PackArtStyle art = recipe.art;
            if (detail::WrapsRound(recipe.form)) art.span = 0.62f;
            return PaintPackArt(art, std::max(16, int(face.x * k)), std::max(16, int(face.y * k)));
        });
        std::vector<Bitmap> painted;
        for (std::size_t i = 0; i < recipes.size(); ++i)
            if (!recipes[i].art.brand.empty()) painted.push_back(std::move(labels[i]));
        const std::vector<Vec4> labelCells = atlas.AddAll(painted);
        std::map<ProductType, engine::MeshData> nears;
        for (std::size_t i = 0, next = 0; i < recipes.size(); ++i) {
            const detail::Recipe& recipe = recipes[i];
            // `next` advances for branded products alone, just as `painted` was filled. The two
            // brand tests must agree, or later products would take a neighbour's label.
            cells.art = recipe.art.brand.empty() ? cells.white : labelCells[next++];
            nears[recipe.type] = detail::BuildNear(recipe, cells);
        }
        material = engine::Material::Create("Products", Color());
        material->SetFloat("_Smoothness", 0.35f);
        for (auto& [type, near] : nears) {
            const detail::Recipe& recipe = detail::RecipeOf(type);
            const std::string name = Game::Core::EnumUtils::GetName(type);
            ProductLookData& look = looks[type];
            const Vec2 plain((cells.white.x + cells.white.z) * 0.5f, (cells.white.y + cells.white.w) * 0.5f);
            look.farMesh =
                engine::Mesh::Create(FarMesh(recipe, Bake(near, atlas.Pixels(), cells.white), plain), name + " (far)");
            // Bake worked on a copy, so `near` is still whole here. Moving it out any earlier
            // would leave the far mesh nothing to start from.
            look.nearMesh = engine::Mesh::Create(std::move(near), name);
            look.material = material;
            look.size = recipe.size;
        }
        material->texture = atlas.GetTexture();  // after the last read of the pixels, which it then takes over
    }
};

ProductLooks& Looks() { return Game::Core::PerRun<ProductLooks>(); }

}  // namespace

engine::Vec3 ProductSize(ProductType type) { return detail::RecipeOf(type).size; }

// The recipe check runs before Looks(), so a bad type throws without the atlas and meshes being
// built for it. The returned reference points into a map that isn't changed once the store is
// constructed.
const ProductLookData& ProductLook(ProductType type) {
    detail::RecipeOf(type);  // throws for None and unknown values
    return Looks().looks.at(type);
}

engine::Node& BuildProduct(engine::Node& parent, ProductType type) {
    const ProductLookData& look = ProductLook(type);
    engine::Node& node = parent.AddChild(Game::Core::EnumUtils::GetName(type));
    auto& renderer = node.AddComponent<engine::MeshRenderer>(look.nearMesh, look.material);
    renderer.lods.push_back({look.farMesh, kProductFarDistance});
    return node;
}

std::shared_ptr<engine::Sprite> ProductIcon(ProductType type) {
    ProductLooks& looks = Looks();
    if (auto it = looks.icons.find(type); it != looks.icons.end()) return it->second;
    engine::Engine* engine = engine::Engine::Current();
    engine::Renderer* renderer = engine ? engine->GetWorld().GetSystem<engine::Renderer>() : nullptr;
    if (!renderer) throw std::logic_error("product icons need a running renderer");
    const int columns = kIconSheetWidth / kIconSize.x;
    if (!looks.iconSheet) {
        // Rounds up to whole rows of 8 cells: 52 recipes would need (52 + 7) / 8 = 7 rows.
        const int rows = (int(detail::Recipes().size()) + columns - 1) / columns;
        looks.iconSheet = engine::Texture::Empty(kIconSheetWidth, rows * kIconSize.y);
        // Cleared a row of cells at a time: a cell's neighbours are clear until their icons come.
        const std::vector<std::uint8_t> clear(std::size_t(kIconSheetWidth) * std::size_t(kIconSize.y) * 4, 0);
        for (int row = 0; row < rows; ++row)
            looks.iconSheet->Update(0, row * kIconSize.y, kIconSheetWidth, kIconSize.y, clear.data());
    }
    engine::Node& node = BuildProduct(engine->GetWorld().TemplateRoot(), type);
    const std::vector<std::uint8_t> pixels = renderer->RenderIcon(node, kIconSize)->ReadPixels();
    // Cells touch: the icons' clear margins keep filtering from bleeding between neighbours.
    const int cell = looks.iconsPlaced++;
    // Cell 10 lands in column 2 of row 1, at pixel (512, 256).
    const engine::IVec2 at{cell % columns * kIconSize.x, cell / columns * kIconSize.y};
    looks.iconSheet->Update(at.x, at.y, kIconSize.x, kIconSize.y, pixels.data());
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "icon/product/" + node.Name();
    sprite->texture = looks.iconSheet;
    const Vec2 sheet(looks.iconSheet->Width(), looks.iconSheet->Height());
    // The corners as fractions of the sheet. On a sheet of 2048 by 1792, the cell at (512, 256)
    // spans 0.25 to 0.375 across.
    sprite->uv = Vec4(Vec2(at) / sheet, Vec2(at + kIconSize) / sheet);
    sprite->size = Vec2(kIconSize);
    node.Destroy();
    looks.icons[type] = sprite;
    return sprite;
}

}  // namespace content::models
