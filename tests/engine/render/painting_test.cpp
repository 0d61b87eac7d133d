// Painted pictures on their way to the GPU: uploads wait for the first draw, atlases let go of their CPU copy
// and get it back, and painting side by side gives the pixels painting one by one does.
#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/kit/atlas.h"
#include "engine/render/kit/parallel.h"
#include "engine/render/kit/patterns.h"
#include "engine/render/texture.h"
#include "support/gl_window.h"

namespace engine::kit {
namespace {

Bitmap Gradient(int width, int height, float hue) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.Set(x, y, Color(float(x) / float(width), float(y) / float(height), hue, 1 - float(x + y) * 0.001f));
    return b;
}

TEST(PaintingTest, BytesRoundHalfAwayFromZeroAsLroundDoes) {
    // Every step of 1/65536 across 0..1, and the halves between bytes where rounding decides.
    Bitmap b(1, 1);
    for (int i = 0; i <= 65536 + 510; ++i) {
        const float v = i <= 65536 ? float(i) / 65536.f : (float(i - 65536) - 0.5f) / 255.f;
        b.Set(0, 0, Color(v, v, v, v));
        const long want = std::lround(std::clamp(v, 0.f, 1.f) * 255.f);
        ASSERT_EQ(long(b.pixels[0]), want) << v;
    }
    for (int k = 0; k < 256; ++k) {  // a byte read and written again stays that byte
        b.pixels = {std::uint8_t(k), std::uint8_t(k), std::uint8_t(k), std::uint8_t(k)};
        b.Set(0, 0, b.Get(0, 0));
        ASSERT_EQ(int(b.pixels[0]), k);
    }
}

TEST(PaintingTest, ParallelForRunsEachIndexOnceAndPassesOnAFailure) {
    std::vector<std::atomic<int>> runs(500);
    ParallelFor(runs.size(), [&](std::size_t i) {
        ParallelFor(3, [&](std::size_t) { runs[i]++; });  // work inside a job is done by that job's thread
    });
    for (const auto& r : runs) EXPECT_EQ(r.load(), 3);
    EXPECT_THROW(ParallelFor(64,
                             [](std::size_t i) {
                                 if (i == 17) throw std::runtime_error("bad picture");
                             }),
                 std::runtime_error);
    int afterwards = 0;
    ParallelFor(1, [&](std::size_t) { ++afterwards; });
    EXPECT_EQ(afterwards, 1);
}

TEST(PaintingTest, AddingAllAtOnceFillsTheCellsAsAddingThemOneByOne) {
    std::vector<Bitmap> pictures;
    for (int i = 0; i < 5; ++i) pictures.push_back(Gradient(40 + 9 * i, 30 + 5 * i, 0.2f * float(i)));
    Atlas one(256, 64), all(256, 64);
    one.Add(PatternStyle{});
    all.Add(PatternStyle{});
    std::vector<Vec4> cells;
    for (const Bitmap& p : pictures) cells.push_back(one.Add(p));
    EXPECT_EQ(all.AddAll(pictures), cells);
    EXPECT_EQ(all.Pixels().pixels, one.Pixels().pixels);
    EXPECT_EQ(all.Used(), 6);
    // Eleven more do not fit in the ten cells left: none is added.
    EXPECT_THROW(all.AddAll(std::vector<Bitmap>(11, Bitmap(4, 4))), std::length_error);
    EXPECT_EQ(all.Used(), 6);
    EXPECT_EQ(all.Pixels().pixels, one.Pixels().pixels);
}

// Told how many cells it will hold, an atlas is only as tall as their rows, and its cells map as a square one's.
TEST(PaintingTest, AnAtlasSizedToItsCellsIsOnlyAsTallAsTheirRows) {
    Atlas square(256, 64), sized(256, 64, 6);
    EXPECT_EQ(sized.Capacity(), 8);
    EXPECT_EQ(sized.Pixels().width, 256);
    EXPECT_EQ(sized.Pixels().height, 128);
    for (int i = 0; i < 8; ++i) {
        const Bitmap picture = Gradient(30 + i, 20 + 2 * i, 0.1f * float(i));
        const Vec4 a = square.Add(picture), b = sized.Add(picture);
        EXPECT_FLOAT_EQ(b.x, a.x);
        EXPECT_FLOAT_EQ(b.z, a.z);
        EXPECT_FLOAT_EQ(b.y, a.y * 2) << i;
        EXPECT_FLOAT_EQ(b.w, a.w * 2) << i;
        const Vec2 middle((b.x + b.z) / 2, (b.y + b.w) / 2);
        EXPECT_EQ(sized.Pixels().Sample(middle), square.Pixels().Sample(Vec2(middle.x, middle.y / 2))) << i;
    }
    EXPECT_THROW(sized.Add(Bitmap(4, 4)), std::length_error);
    EXPECT_EQ(Atlas(256, 64, 100).Capacity(), 16) << "never more rows than a square";
}

struct UploadTest : ::testing::Test {
    support::GlWindow gl{{64, 64}};
};

TEST_F(UploadTest, DeferredTextureUploadsItsLatestPictureWhenFirstUsed) {
    auto texture = Texture::Deferred(32, 16, Texture::Filter::Mipmapped);
    auto first = std::make_shared<Bitmap>(Gradient(32, 16, 0.1f));
    auto second = std::make_shared<Bitmap>(Gradient(32, 16, 0.9f));
    texture->UploadOnUse(first);
    texture->UploadOnUse(second);                          // replaces the first before anything drew it
    texture->UploadOnUse(std::make_shared<Bitmap>(8, 8));  // the wrong size is refused
    EXPECT_EQ(texture->Pending(), second);
    EXPECT_EQ(texture->ReadPixels(), second->pixels);
    EXPECT_EQ(texture->Pending(), nullptr) << "the pixels are let go once on the GPU";
    // A later picture replaces the whole image; the unit's binding is left as it was.
    GLuint other = 0;
    glGenTextures(1, &other);
    glBindTexture(GL_TEXTURE_2D, other);
    texture->UploadOnUse(first);
    const unsigned id = texture->Id();
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), other);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(texture->ReadPixels(), first->pixels);
    glDeleteTextures(1, &other);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(UploadTest, AtlasPaintedAfterItsUploadKeepsItsEarlierCells) {
    Atlas atlas(128, 64);
    const Bitmap red(8, 8, Color(1, 0, 0));
    const Vec4 first = atlas.Add(red);
    auto texture = atlas.GetTexture();
    EXPECT_EQ(atlas.Pixels().Sample(Vec2((first.x + first.z) / 2, (first.y + first.w) / 2)), Color(1, 0, 0))
        << "read from the picture waiting for its upload";
    const std::vector<std::uint8_t> before = atlas.Pixels().pixels;
    EXPECT_EQ(texture->ReadPixels(), before);  // drawn: the upload happens
    EXPECT_EQ(atlas.GetTexture(), texture);    // and the CPU copy goes
    // Painting again sends only the new cell to the GPU, so the first cell survives the second.
    const Vec4 second = atlas.Add(Bitmap(8, 8, Color(0, 0, 1)));
    EXPECT_EQ(texture->Pending(), nullptr) << "the whole picture was sent again";
    EXPECT_EQ(atlas.GetTexture(), texture);
    const std::vector<std::uint8_t> after = texture->ReadPixels();
    auto at = [&](Vec4 cell) {
        const int x = int((cell.x + cell.z) / 2 * 128), y = int((cell.y + cell.w) / 2 * 128);
        const std::size_t i = (std::size_t(y) * 128 + std::size_t(x)) * 4;
        return std::vector<std::uint8_t>(after.begin() + std::ptrdiff_t(i), after.begin() + std::ptrdiff_t(i) + 4);
    };
    EXPECT_EQ(at(first), (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(at(second), (std::vector<std::uint8_t>{0, 0, 255, 255}));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
}  // namespace engine::kit
