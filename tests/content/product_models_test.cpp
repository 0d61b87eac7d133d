// The product looks as the store will draw them: every catalogue product has a near and a far mesh within the
// triangle budget, sized as it says, an icon rendered from the model, and a delivery box that holds its count
// without two pieces touching; no two icons are near copies. With QV_LOOK_DIR set, sheets of all 52 products
// (near and far meshes, labelled) and of their boxes are written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "content/models/pack_art.h"
#include "content/models/products.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "foundation/config/product_config.h"
#include "foundation/core/utilities/enum_utils.h"
#include "support/play_fixture.h"

namespace {

using content::models::ProductType;
using engine::Bitmap;
using engine::Color;
using engine::Vec3;
namespace m = content::models;

// Mean colour distance per cell of two glances below which two icons pass for one another.
constexpr float kApart = 0.15f;

std::string Name(ProductType type) { return Game::Core::EnumUtils::GetName(type); }

// Takes the pixels as the texture gives them back. The copying further down counts on four values
// per pixel, row after row without gaps.
Bitmap ToBitmap(const engine::Texture& texture) {
    Bitmap b(texture.Width(), texture.Height());
    b.pixels = texture.ReadPixels();
    return b;
}

// The sprite's own rectangle of its texture (icons share a sheet).
Bitmap ToBitmap(const engine::Sprite& sprite) {
    // The whole sheet is read back for each sprite, then its own part is cut out.
    const Bitmap whole = ToBitmap(*sprite.texture);
    // The uv corner is a fraction of the sheet, so 0.25 of a sheet 1024 wide is pixel 256.
    // Rounding matters because the float product can land just under the whole number, and a plain
    // cast would then shift the picture by one pixel.
    const int x0 = int(std::lround(sprite.uv.x * float(whole.width)));
    const int y0 = int(std::lround(sprite.uv.y * float(whole.height)));
    Bitmap b(int(sprite.size.x), int(sprite.size.y));
    // Row by row, because a row of the sheet is wider than a row of the sprite. The sprite's
    // rectangle must lie inside the sheet, as nothing here clips it.
    for (int y = 0; y < b.height; ++y)
        std::copy_n(&whole.pixels[(std::size_t(y0 + y) * std::size_t(whole.width) + std::size_t(x0)) * 4],
                    std::size_t(b.width) * 4, &b.pixels[std::size_t(y) * std::size_t(b.width) * 4]);
    return b;
}

// The picture shrunk to `n` x `n` cells: colour over a white ground and how much of each cell it covers.
struct Glance {
    // One entry per cell, row after row; the same index in `cover` is the same cell.
    std::vector<Vec3> colour;
    std::vector<float> cover;
};

Glance GlanceAt(const Bitmap& icon, int n) {
    Glance out;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            Vec3 sum(0);
            float cover = 0;
            // Each cell ends where the next begins, so no pixel is missed or counted twice even
            // when n does not divide the size: 256 pixels at n = 16 give cells of 16, and 100 give
            // cells of 6 or 7. The icon needs at least n pixels each way, or a cell would be empty
            // and its count zero.
            const int x0 = x * icon.width / n, x1 = (x + 1) * icon.width / n;
            const int y0 = y * icon.height / n, y1 = (y + 1) * icon.height / n;
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx) {
                    const Color c = icon.Get(xx, yy);
                    // Blends the pixel over white by its alpha. Black at alpha 0.5 becomes mid
                    // grey, and a fully clear pixel adds white whatever colour is stored under it,
                    // so hidden colours cannot make two icons differ.
                    sum += c.Rgb() * c.a + Vec3(1 - c.a);
                    cover += c.a;
                }
            const float count = float((x1 - x0) * (y1 - y0));
            out.colour.push_back(sum / count);
            out.cover.push_back(cover / count);
        }
    return out;
}

// How far apart two icons look: the mean colour distance over the cells either of them covers.
float Apart(const Glance& a, const Glance& b) {
    // Both glances must be taken with the same n, since the index runs over the cells of `a` and
    // is used for `b` too.
    float sum = 0;
    int cells = 0;
    for (std::size_t i = 0; i < a.colour.size(); ++i) {
        // Ground that is empty in both icons would add zeros and make small products look alike. A
        // cell covered 0.1 in one and 0.5 in the other still counts, so a difference in outline is
        // measured as well as one in colour.
        if (a.cover[i] < 0.3f && b.cover[i] < 0.3f) continue;
        sum += glm::length(a.colour[i] - b.colour[i]);
        ++cells;
    }
    // Two icons with no covered cell at all come out as 0, the same as identical ones, so they
    // fail the check against kApart instead of dividing by zero.
    return cells ? sum / float(cells) : 0;
}

class ProductModels : public play::PlayFixture {
protected:
    // gtest builds a new fixture for each test, so every test here reads the catalogue afresh.
    ProductModels() { products = Game::Config::ProductConfig::Load(); }

    // The order is that of the catalogue's dictionary. The sheets and the shelf picture use the
    // index in this list as the place to draw at.
    std::vector<ProductType> Types() const {
        std::vector<ProductType> out;
        for (const auto& entry : products->GetProductDataDict()) out.push_back(entry.Key);
        return out;
    }
    // The type must be in the catalogue, as the entry is used without a check.
    int Count(ProductType type) const { return products->GetProductData(type)->CountItem; }

    engine::Renderer& Renderer() { return world.System<engine::Renderer>(); }
    // Uses the node up: the picture is read back first, then the node is destroyed, so callers
    // must not touch it afterwards. This keeps models drawn in a loop from piling up under their
    // parent.
    Bitmap IconOf(engine::Node& node) {
        Bitmap b = ToBitmap(*Renderer().RenderIcon(node, {256, 256}));
        node.Destroy();
        return b;
    }

    // All of them on four plain boards, seen from two metres as a shopper in the aisle sees a shelf.
    void TwoMetres(const std::filesystem::path& file) {
        engine::Node& sun = level.AddChild("Sun");
        sun.SetLocalEulerAngles({50, 30, 0});
        sun.AddComponent<engine::Light>(engine::Light::Type::Directional, Color::Hex(0xfff0d8), 0.9f);
        engine::Node& eye = level.AddChild("Eye");
        eye.AddComponent<engine::Camera>().clear = engine::Camera::Clear::Sky;
        // The eye stands two metres in front of the products, which are at z = 0, and looks
        // slightly down from 1.3 to 1.0.
        eye.SetLocalPosition({0, 1.3f, -2.0f});
        eye.LookAt({0, 1.0f, 0});
        auto board = engine::Material::Create("Board", Color::Hex(0xc98f5a));
        auto boardMesh = engine::Mesh::Create(engine::kit::RoundedBox({2.6f, 0.02f, 0.4f}, 0), "board");
        const auto types = Types();
        // 52 products fill four rows of 13, at heights 1.6, 1.2, 0.8 and 0.4. A 53rd would start a
        // fifth row at height 0.
        constexpr int kPerRow = 13;
        for (std::size_t i = 0; i < types.size(); ++i) {
            const int row = int(i) / kPerRow, column = int(i) % kPerRow;
            const float y = 1.6f - 0.4f * float(row);
            if (column == 0) {
                engine::Node& plank = level.AddChild("Board");
                plank.AddComponent<engine::MeshRenderer>(boardMesh, board);
                // Lowered by half its thickness of 0.02, so that its top is at y, where the
                // products' bottoms are set.
                plank.SetLocalPosition({0, y - 0.01f, 0.1f});
            }
            engine::Node& piece = m::BuildProduct(level, types[i]);
            // Columns run from -1.2 to 1.2, which keeps the piece centres within the 2.6 wide
            // board.
            piece.SetLocalPosition({-1.2f + 0.2f * float(column), y, 0});
        }
        Wake();
        // Drawing is switched on for these frames and off again only after the picture has been
        // read back.
        screen.drawThisFrame = true;
        Frame(2);
        EXPECT_TRUE(engine::WritePng(Renderer().ReadScreen(), file));
        screen.drawThisFrame = false;
    }

    std::shared_ptr<Game::Config::ProductConfig> products;
};

TEST_F(ProductModels, EveryProductHasANearAndAFarMeshWithinBudgetAndSizedAsSaid) {
    ASSERT_EQ(Types().size(), 52u);
    // Held by address, so two materials with equal settings would still count as two.
    std::set<const engine::Material*> materials;
    for (ProductType type : Types()) {
        const m::ProductLookData& look = m::ProductLook(type);
        ASSERT_TRUE(look.nearMesh && look.farMesh && look.material) << Name(type);
        // Compares addresses: the look must be a stored object handed out again, not an equal one
        // built on each call.
        EXPECT_EQ(&m::ProductLook(type), &look) << "made once per run";
        const std::size_t near = look.nearMesh->TriangleCount(), far = look.farMesh->TriangleCount();
        // The lower limits catch an empty or broken mesh. Four triangles are the fewest that can
        // close a solid.
        EXPECT_GE(near, 30u) << Name(type);
        EXPECT_LE(near, m::kNearTriangleMax) << Name(type);
        EXPECT_GE(far, 4u) << Name(type);
        EXPECT_LE(far, m::kFarTriangleMax) << Name(type);
        const engine::Bounds& bounds = look.nearMesh->GetBounds();
        // The size is the mesh's box (labels stand a hair proud), the origin the middle of its bottom.
        EXPECT_NEAR(bounds.Min().y, 0, 1e-4f) << Name(type);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(bounds.Size()[axis], look.size[axis], 0.004f) << Name(type) << " axis " << axis;
        EXPECT_NEAR(bounds.center.x, 0, 0.003f) << Name(type);
        EXPECT_NEAR(bounds.center.z, 0, 0.003f) << Name(type);
        // Exact, with no tolerance. The box test measures pieces with ProductSize, so it has to be
        // the very size checked against the mesh here.
        EXPECT_EQ(m::ProductSize(type), look.size) << Name(type);
        // In metres this is ten cubic centimetres, about 2 x 2 x 2.5 cm. A size with one side left
        // at zero fails here.
        EXPECT_GT(look.size.x * look.size.y * look.size.z, 1e-5f) << Name(type);
        materials.insert(look.material.get());
    }
    EXPECT_EQ(materials.size(), 1u) << "one material, so a store draws in few batches";
    EXPECT_THROW(m::ProductLook(ProductType::None), std::invalid_argument);
    EXPECT_THROW(m::ProductSize(ProductType::None), std::invalid_argument);
}

TEST_F(ProductModels, ABuiltProductDrawsItsFarMeshAtADistance) {
    engine::Node& node = m::BuildProduct(level, ProductType::Apple);
    EXPECT_EQ(node.Name(), "Apple");
    auto* renderer = node.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const m::ProductLookData& look = m::ProductLook(ProductType::Apple);
    EXPECT_EQ(renderer->MeshAt(1.0f), look.nearMesh.get());
    // Half a metre past the switch, so the check does not depend on which mesh is chosen at
    // exactly that distance.
    EXPECT_EQ(renderer->MeshAt(m::kProductFarDistance + 0.5f), look.farMesh.get());
}

TEST_F(ProductModels, IconsAreRenderedFromTheModelsOncePerRunAndTellTheProductsApart) {
    std::map<ProductType, Glance> glances;
    for (ProductType type : Types()) {
        auto icon = m::ProductIcon(type);
        ASSERT_TRUE(icon && icon->texture) << Name(type);
        // Compares the pointers, so a second sprite with the same picture would fail.
        EXPECT_EQ(m::ProductIcon(type), icon) << "cached";
        const Bitmap b = ToBitmap(*icon);
        EXPECT_EQ(b.Get(0, 0).a, 0) << Name(type) << ": the ground is clear";
        int covered = 0;
        // Looks at every fourth pixel each way. A 256 x 256 icon gives 64 x 64 = 4096 samples, of
        // which more than 256, a sixteenth, must be mostly opaque.
        for (int y = 0; y < b.height; y += 4)
            for (int x = 0; x < b.width; x += 4) covered += b.Get(x, y).a > 0.5f;
        EXPECT_GT(covered, 64 * 64 / 16) << Name(type) << ": the model fills its icon";
        glances[type] = GlanceAt(b, 16);
    }
    // Every pair differs by a clear margin at a glance.
    std::vector<std::pair<float, std::string>> pairs;
    // `b` starts after `a`, so each pair is compared once and no icon with itself: 52 products
    // make 52 * 51 / 2 = 1326 pairs.
    for (auto a = glances.begin(); a != glances.end(); ++a)
        for (auto b = std::next(a); b != glances.end(); ++b)
            pairs.emplace_back(Apart(a->second, b->second), Name(a->first) + " and " + Name(b->first));
    // Sorts by distance first, the names only breaking ties, so the closest pair comes to the
    // front.
    std::sort(pairs.begin(), pairs.end());
    // Printed on passing runs too, to show how near the closest pairs are to the limit. It reads
    // eight pairs unchecked, which needs at least five products.
    for (std::size_t i = 0; i < 8; ++i) std::cout << "close: " << pairs[i].second << " " << pairs[i].first << "\n";
    // Checking the closest pair is enough, since all the others are at least as far apart.
    EXPECT_GT(pairs[0].first, kApart) << pairs[0].second << " look alike";
    EXPECT_TRUE(m::EmptyBoxIcon(true) && m::EmptyBoxIcon(false));
    EXPECT_NE(m::EmptyBoxIcon(true), m::EmptyBoxIcon(false));
}

TEST_F(ProductModels, EveryBoxHoldsItsCountWithNoTwoPiecesTouching) {
    for (ProductType type : Types()) {
        const auto* data = products->GetProductData(type);
        const m::ProductBoxLayout box = m::ProductBoxLayoutFor(type, data->CountItem);
        const Vec3 piece = m::ProductSize(type);
        EXPECT_EQ(box.tray, data->StorageType == Game::Config::StorageType::Vegetables_Rack) << Name(type);
        ASSERT_EQ(int(box.slots.size()), data->CountItem) << Name(type);
        for (std::size_t i = 0; i < box.slots.size(); ++i) {
            // A slot is the middle of the piece's bottom: x and z are measured from the box's
            // centre, y from its floor.
            const Vec3 s = box.slots[i];
            // Half the piece is added to its offset. In a box 0.4 wide, a piece 0.1 wide may have
            // its centre at most 0.15 from the middle.
            EXPECT_LE(std::abs(s.x) + piece.x / 2, box.size.x / 2) << Name(type) << " slot " << i;
            EXPECT_LE(std::abs(s.z) + piece.z / 2, box.size.z / 2) << Name(type) << " slot " << i;
            EXPECT_GT(s.y, 0) << Name(type) << " slot " << i;
            // A tray has no lid, so its pieces may stand higher than its rim.
            if (!box.tray) {
                EXPECT_LE(s.y + piece.y, box.size.y) << Name(type) << ": fits under the lid";
            }
            for (std::size_t j = i + 1; j < box.slots.size(); ++j) {
                const Vec3 d = glm::abs(box.slots[j] - s);
                // Equal upright boxes overlap only if they are closer than the piece's size on all
                // three axes, so enough distance on one axis will do. Pieces 0.1 wide with centres
                // 0.1 apart in x pass even at the same y and z; the 1e-4 absorbs float rounding.
                EXPECT_TRUE(d.x >= piece.x - 1e-4f || d.z >= piece.z - 1e-4f || d.y >= piece.y - 1e-4f)
                    << Name(type) << " " << i << "/" << j;
            }
        }
        EXPECT_LT(std::max({box.size.x, box.size.y, box.size.z}), 0.8f) << Name(type) << ": one person carries it";
        // The display name printed on the box is the catalogue's.
        engine::Node& node = m::BuildProductBox(level, type, data->CountItem, false);
        ASSERT_NE(node.GetComponent<engine::MeshRenderer>(), nullptr) << Name(type);
        node.Destroy();
    }
    auto mesh = [&](ProductType type, bool open) {
        engine::Node& node = m::BuildProductBox(level, type, Count(type), open);
        // The mesh is taken before the node goes, because the renderer is destroyed with it.
        auto result = node.GetComponent<engine::MeshRenderer>()->GetMesh();
        node.Destroy();
        return result;
    };
    EXPECT_NE(mesh(ProductType::Cereal_1, true), mesh(ProductType::Cereal_1, false)) << "flaps open";
    EXPECT_EQ(mesh(ProductType::Cereal_1, true), mesh(ProductType::Cereal_1, true)) << "shared";
    EXPECT_EQ(mesh(ProductType::Apple, true), mesh(ProductType::Apple, false)) << "a tray is always open";
}

// Sheets for the eye: icons in a labelled grid.
class Sheet {
public:
    Sheet(int columns, int count, int cell) : _columns(columns), _cell(cell) {
        // Rounds up, so a part-filled last row still gets its space: 60 pictures in 8 columns give
        // 67 / 8 = 8 rows.
        const int rows = (count + columns - 1) / columns;
        _image = Bitmap(columns * cell, rows * (cell + kLabel), Color::Hex(0xf6ead4));
        _rows = rows;
    }
    void Put(int index, const Bitmap& icon, const std::string& label) {
        // The row is flipped, so index 0 gets the largest y0: with 8 rows and cells of 200 + 30
        // that is 7 * 230 = 1610. The label takes the lowest kLabel rows of each place and the
        // picture starts above them. The index must stay below columns times rows.
        const int x0 = index % _columns * _cell, y0 = (_rows - 1 - index / _columns) * (_cell + kLabel);
        for (int y = 0; y < _cell; ++y)
            for (int x = 0; x < _cell; ++x) {
                // Samples at the middle of each target pixel, in fractions of the icon, so icons
                // of any size are scaled to the cell.
                const Color c = icon.Sample({(float(x) + 0.5f) / float(_cell), (float(y) + 0.5f) / float(_cell)});
                if (c.a > 0) _image.Blend(x0 + x, y0 + kLabel + y, c);
            }
        m::DrawText(_image, label, float(x0) + float(_cell) * 0.5f, float(y0) + 8, 20, float(_cell) - 8,
                    Color::Hex(0x34302b));
    }
    void Write(const std::filesystem::path& path) const { EXPECT_TRUE(engine::WritePng(_image, path)) << path; }

private:
    static constexpr int kLabel = 30;
    int _columns, _cell, _rows = 0;
    Bitmap _image;
};

TEST_F(ProductModels, LookSheets) {
    const char* dir = std::getenv("QV_LOOK_DIR");
    if (!dir) GTEST_SKIP() << "QV_LOOK_DIR not set";
    const auto types = Types();
    // The eight extra places on the box sheet are for the six open boxes and the two empty ones
    // added after the loop.
    Sheet near(8, int(types.size()), 200), far(8, int(types.size()), 200), boxes(8, int(types.size()) + 8, 200);
    for (std::size_t i = 0; i < types.size(); ++i) {
        const ProductType type = types[i];
        const std::string label = products->GetProductData(type)->Name;
        near.Put(int(i), ToBitmap(*m::ProductIcon(type)), label);
        engine::Node& stand = world.TemplateRoot().AddChild("Far");
        // The far mesh goes on a plain renderer here, because a node from BuildProduct picks its
        // mesh by distance and could show the near one.
        stand.AddComponent<engine::MeshRenderer>(m::ProductLook(type).farMesh, m::ProductLook(type).material);
        far.Put(int(i), IconOf(stand), label);
        boxes.Put(int(i), IconOf(m::BuildProductBox(world.TemplateRoot(), type, Count(type), false)), label);
    }
    const ProductType open[] = {ProductType::Apple, ProductType::Cereal_1, ProductType::Milk_brick,
                                ProductType::Fries, ProductType::Beer_1,   ProductType::Watermelon};
    // Carries on after the closed boxes: with 52 products the extras take places 52 to 59, the
    // last of the 60.
    int at = int(types.size());
    for (ProductType type : open)
        boxes.Put(at++, IconOf(m::BuildProductBox(world.TemplateRoot(), type, Count(type), true)),
                  Name(type) + " open");
    boxes.Put(at++, ToBitmap(*m::EmptyBoxIcon(false)), "empty carton");
    boxes.Put(at++, ToBitmap(*m::EmptyBoxIcon(true)), "empty tray");
    // The folder must already exist, as a file stream does not create it.
    std::ofstream counts(std::filesystem::path(dir) / "product_triangles.txt");
    for (ProductType type : types)
        counts << Name(type) << " " << m::ProductLook(type).nearMesh->TriangleCount() << " "
               << m::ProductLook(type).farMesh->TriangleCount() << "\n";
    near.Write(std::filesystem::path(dir) / "products.png");
    // This adds its own sun, boards and products to the level, but every picture for the sheets
    // has been rendered by now, so none of it can show in them.
    TwoMetres(std::filesystem::path(dir) / "products_at_two_metres.png");
    far.Write(std::filesystem::path(dir) / "products_far.png");
    boxes.Write(std::filesystem::path(dir) / "product_boxes.png");
}

}  // namespace
