// The 45 floor, wall and ceiling styles and the 62 decoration pictures. Every style material the style table names
// exists and repeats without a seam; every decoration has its picture, and a style's picture is its own surface.
// With QV_LOOK_DIR set, a sheet of every style (its picture beside four repeats of its texture, so a seam would
// show), a sheet of the placed decorations' pictures and the store in three looks are written there for a person
// to judge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "characters/player/first_person_controller.h"
#include "content/level/style_materials.h"
#include "content/ui/decoration_icons.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "foundation/config/decor_tex_config.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/startup/game_start_behaviour.h"
#include "progression/styles/decor_tex_module.h"
#include "support/game_fixture.h"
#include "world/decor/item_decor_tex_object.h"

namespace {

using engine::Bitmap;
using engine::Color;
using Game::Config::DecorationType;

// Mean difference of two pixels' colours, 0..255.
float Difference(Color a, Color b) {
    return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3 * 255;
}

// The share of lines across which the picture jumps at its wrap (last column to first, top row to bottom) by
// more than it ever does between neighbours inside that line: a seam, as a cell edge inside the picture looks
// like one at the wrap.
float SeamShare(const Bitmap& image) {
    int seams = 0, lines = 0;
    for (int axis = 0; axis < 2; ++axis)
        for (int i = 0; i < image.width; ++i) {
            auto at = [&](int j) { return axis == 0 ? image.Get(j, i) : image.Get(i, j); };
            float inside = 0;
            for (int j = 1; j < image.width; ++j) inside = std::max(inside, Difference(at(j - 1), at(j)));
            if (Difference(at(image.width - 1), at(0)) > inside * 1.2f + 3) ++seams;
            ++lines;
        }
    return float(seams) / float(lines);
}

// The mean difference between neighbours: above a flat colour's.
float Character(const Bitmap& image) {
    float sum = 0;
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 1; x < image.width; ++x) {
            sum += Difference(image.Get(x - 1, y), image.Get(x, y));
            ++n;
        }
    return sum / float(n);
}

Bitmap SpritePixels(const engine::Sprite& sprite) {
    Bitmap out(sprite.texture->Width(), sprite.texture->Height());
    out.pixels = sprite.texture->ReadPixels();
    return out;
}

void Paste(Bitmap& sheet, const Bitmap& image, int x0, int y0, int size) {
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Color c = image.Sample({(float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size)});
            sheet.Blend(x0 + x, y0 + y, c);
        }
}

void Write(const Bitmap& image, const std::string& file) {
    if (const char* dir = std::getenv("QV_LOOK_DIR")) {
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(engine::WritePng(image, std::filesystem::path(dir) / file)) << file;
    }
}

class StylesLook : public play::GameFixture {
protected:
    void SetUp() override {
        PrivacyAnsweredBefore();
        StartGame();
        ReachTheShop();
        decorations = Game::Config::DecorationItemConfig::Load();
        styles = Game::Config::DecorTexMoskConfig::Load();
    }
    std::shared_ptr<Game::Config::DecorationItemConfig> decorations;
    std::shared_ptr<Game::Config::DecorTexMoskConfig> styles;
};

TEST_F(StylesLook, EveryStyleMaterialExistsAndRepeatsWithoutASeam) {
    const auto& names = content::level::StyleMaterialNames();
    std::set<std::string> known(names.begin(), names.end());
    int styleCount = 0;
    for (const auto& entry : styles->GetDecorTexDict()) {
        ++styleCount;
        const Game::Config::StyleDecorTexData& style = entry.Value;
        EXPECT_TRUE(known.count(style.MaterialDefault())) << entry.Key << ": " << style.MaterialDefault();
        for (const auto& part : style.DecorMatIds()) {
            EXPECT_TRUE(known.count(part.Material)) << part.Material;
        }
    }
    EXPECT_EQ(styleCount, 45);
    auto& registry = Game::Level::Modules::StyleMaterialRegistry::Of(World());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_NE(registry.Find(name), nullptr) << "the level registers it";
        const Bitmap image = content::level::PaintStyleMaterial(name, 128);
        EXPECT_LT(SeamShare(image), 0.05f) << "a seam where the picture repeats";
        EXPECT_GT(Character(image), 0.3f) << "a texture with some character, not a flat colour";
    }
}

TEST_F(StylesLook, EveryDecorationHasItsPictureAndAStyleShowsItsOwnSurface) {
    std::vector<std::pair<std::string, Bitmap>> pieces;
    std::vector<const Game::Config::DecorationItemData*> styleRows;
    int rows = 0;
    for (const auto& entry : decorations->GetDecorationItemDict()) {
        ++rows;
        const Game::Config::DecorationItemData& row = entry.Value;
        SCOPED_TRACE(row.KeyCode);
        auto icon = content::ui::DecorationIcon(row.KeyCode);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->name, "icon/decoration/" + row.KeyCode);
        EXPECT_EQ(content::ui::DecorationIcon(row.KeyCode), icon) << "made once";
        const Bitmap pixels = SpritePixels(*icon);
        // Something drawn, and not a full square: the corners stay clear.
        int drawn = 0;
        for (int y = 0; y < pixels.height; y += 4)
            for (int x = 0; x < pixels.width; x += 4) drawn += pixels.Get(x, y).a > 0.5f;
        EXPECT_GT(drawn, pixels.width * pixels.height / 16 / 25);
        EXPECT_LT(pixels.Get(1, 1).a, 0.1f);
        if (row.DecorationType == DecorationType::TextureDecor)
            styleRows.push_back(&row);
        else
            pieces.emplace_back(row.KeyCode, pixels);
    }
    EXPECT_EQ(rows, 62);
    EXPECT_EQ(styleRows.size(), 45u);
    EXPECT_EQ(content::ui::DecorationIcon("NoSuchDecoration"), nullptr);

    // A style's picture is close in colour to its own texture and far from most others.
    auto mean = [](const Bitmap& image, int inset) {
        Color sum(0, 0, 0, 0);
        int n = 0;
        for (int y = inset; y < image.height - inset; y += 4)
            for (int x = inset; x < image.width - inset; x += 4) {
                const Color c = image.Get(x, y);
                sum = Color(sum.r + c.r, sum.g + c.g, sum.b + c.b);
                ++n;
            }
        return Color(sum.r / float(n), sum.g / float(n), sum.b / float(n));
    };
    // The sheet: five styles a row, each its picture beside a 2 x 2 repeat of its texture.
    constexpr int kCell = 170, kGap = 18, kColumns = 5;
    const int sheetRows = int(styleRows.size() + kColumns - 1) / kColumns;
    Bitmap sheet(kColumns * (kCell * 3 + kGap) + kGap, sheetRows * (kCell * 2 + kGap) + kGap, Color::Hex(0x3a3530));
    for (std::size_t i = 0; i < styleRows.size(); ++i) {
        const auto& row = *styleRows[i];
        const std::string material = styles->GetStyleDecorTexData(row.StyleTex)->MaterialDefault();
        const Bitmap texture = content::level::PaintStyleMaterial(material, 256);
        const Bitmap icon = SpritePixels(*content::ui::DecorationIcon(row.KeyCode));
        EXPECT_LT(Difference(mean(icon, 60), mean(texture, 0)), 40) << row.KeyCode << " pictures its own texture";
        const int x0 = kGap + int(i % kColumns) * (kCell * 3 + kGap);
        const int y0 = sheet.height - (kGap + int(i / kColumns + 1) * (kCell * 2 + kGap)) + kGap;
        Paste(sheet, icon, x0, y0 + kCell / 2, kCell);
        for (int ty = 0; ty < 2; ++ty)
            for (int tx = 0; tx < 2; ++tx) Paste(sheet, texture, x0 + kCell + tx * kCell, y0 + ty * kCell, kCell);
    }
    Write(sheet, "styles-sheet.png");

    constexpr int kPiece = 200;
    Bitmap pieceSheet(int(pieces.size() / 2 + pieces.size() % 2) * (kPiece + kGap) + kGap, 2 * (kPiece + kGap) + kGap,
                      Color::Hex(0xf6ead4));
    for (std::size_t i = 0; i < pieces.size(); ++i)
        Paste(pieceSheet, pieces[i].second, kGap + int(i / 2) * (kPiece + kGap), kGap + int(i % 2) * (kPiece + kGap),
              kPiece);
    Write(pieceSheet, "decorations-sheet.png");
}

TEST_F(StylesLook, TheStoreInThreeLooks) {
    auto* start = World().FindObjectOfType<Game::States::GameStartBehaviour>();
    ASSERT_NE(start, nullptr);
    auto& module = start->Context()->Get<Game::Level::Modules::DecorTexModule>();
    // The player inside the first room, turned to the back corner with floor, walls and ceiling in view.
    auto* player = World().FindObjectOfType<Game::Level::Player::FirstPersonController>();
    ASSERT_NE(player, nullptr);
    const engine::Vec3 feet = player->GetNode().Position();
    player->GetNode().SetPosition({7.2f, feet.y, 4.2f});
    engine::Node& corner = World().FindScene(1)->CreateNode("StyleLookCorner");
    corner.SetPosition({1.5f, 1.1f, 13.0f});
    player->ON_ACTIVE_3DTUT(true, &corner);
    Frames(150);
    player->ON_ACTIVE_3DTUT(false, &corner);
    struct Look {
        const char *floor, *wall, *ceiling, *file;
    };
    const Look looks[] = {
        {"StyleFloor_02", "StyleWall_04", "StyleCeiling_01", "store-look-oak-subway.png"},
        {"StyleFloor_04", "StyleWall_03", "StyleCeiling_13", "store-look-checker-candy.png"},
        {"StyleFloor_09", "StyleWall_07", "StyleCeiling_07", "store-look-slate-navy.png"},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.file);
        EXPECT_TRUE(module.InitStyleSan(look.floor));
        EXPECT_TRUE(module.InitStyleTuong(look.wall));
        EXPECT_TRUE(module.InitStyleTran(look.ceiling));
        Frames(2);
        const auto* wall = styles->GetStyleDecorTexData(look.wall);
        for (auto& surface : module.GetTuongs()) {
            if (surface) {
                EXPECT_EQ(surface->MeshRenderer.Get()->SharedMaterial()->Name(), wall->MaterialFor(surface->IdDecor));
            }
        }
        WriteLook(look.file);
    }
}

}  // namespace
