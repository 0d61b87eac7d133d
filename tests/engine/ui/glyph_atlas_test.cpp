// Glyph pages live only in their textures: what the renderer uploads must be the pictures as rasterised, upright,
// on a page that is white with no coverage wherever no glyph lies.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"
#include "gl_context.h"

using namespace engine;

namespace {

TEST(GlyphPages, UploadedPagesHoldTheGlyphsUprightOnClearWhite) {
    engine::testing::GlContext gl;
    GlyphAtlas atlas;
    auto font = Font::Load(kQuicksandBoldPath);
    const std::uint32_t index = font->GlyphIndex(U'L');
    const GlyphBitmap bitmap = font->Rasterize(index, 40, false);
    const GlyphAtlas::Glyph& glyph = atlas.Get(font, index, 40, false);
    ASSERT_GT(glyph.width, 0);
    atlas.Upload();
    ASSERT_EQ(atlas.Pages().size(), 1u);
    const auto& texture = atlas.Pages()[0].texture;
    ASSERT_TRUE(texture);
    EXPECT_TRUE(atlas.Pages()[0].pending.empty()) << "the pictures are let go once uploaded";
    const std::vector<std::uint8_t> page = texture->ReadPixels();
    auto at = [&](int x, int y) {
        const std::uint8_t* p = &page[(std::size_t(y) * GlyphAtlas::kPageSize + std::size_t(x)) * 4];
        return std::vector<std::uint8_t>(p, p + 4);
    };
    EXPECT_EQ(at(1, 1), (std::vector<std::uint8_t>{255, 255, 255, 255})) << "the white block";
    EXPECT_EQ(at(GlyphAtlas::kPageSize - 1, GlyphAtlas::kPageSize - 1), (std::vector<std::uint8_t>{255, 255, 255, 0}));
    // The page's rows run bottom-up, the bitmap's top-down: the glyph's top row is the page's highest.
    const int x0 = int(glyph.uv.x * GlyphAtlas::kPageSize), y0 = int(glyph.uv.y * GlyphAtlas::kPageSize);
    int same = 0;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            same += at(x0 + x, y0 + bitmap.height - 1 - y)[3] ==
                    bitmap.rgba[(std::size_t(y) * std::size_t(bitmap.width) + std::size_t(x)) * 4 + 3];
    EXPECT_EQ(same, bitmap.width * bitmap.height);
    EXPECT_EQ(at(x0 + bitmap.width, y0), (std::vector<std::uint8_t>{255, 255, 255, 0})) << "the gap beside it";
    // A glyph placed later reaches the same texture.
    const GlyphAtlas::Glyph& next = atlas.Get(font, font->GlyphIndex(U'M'), 40, false);
    atlas.Upload();
    EXPECT_EQ(atlas.Pages()[0].texture, texture);
    const std::vector<std::uint8_t> again = texture->ReadPixels();
    int covered = 0;
    for (int y = 0; y < next.height; ++y)
        for (int x = 0; x < next.width; ++x)
            covered += again[(std::size_t(int(next.uv.y * GlyphAtlas::kPageSize) + y) * GlyphAtlas::kPageSize +
                              std::size_t(int(next.uv.x * GlyphAtlas::kPageSize) + x)) *
                                 4 +
                             3] > 128;
    EXPECT_GT(covered, next.width * next.height / 4);
}

}  // namespace
