#include <gtest/gtest.h>

#include <random>

#include "engine/ui/ui_batching.h"

using namespace engine;

namespace {

// Pieces of one index each (the index is the piece's number), so the regrouped list tells the drawing order.
struct Pieces {
    std::vector<BatchPiece> pieces;
    std::vector<std::uint32_t> source;
    void Add(int texture, Vec4 rect, bool depthTest = false) {
        const auto n = std::uint32_t(pieces.size());
        pieces.push_back({TextureSlot{nullptr, texture}, depthTest, rect, n, 1});
        source.push_back(n);
    }
    std::vector<std::uint32_t> order;
    std::vector<BatchRun> runs;
    void Regroup() { engine::Regroup(pieces, source, order, runs); }
};

bool Overlap(const Vec4& a, const Vec4& b) { return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w; }

TEST(UiBatching, PiecesThatDoNotOverlapShareDrawsAndOverlapsKeepTheirOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, Vec4>> pieces;
        std::vector<std::uint32_t> order;
        std::size_t runs;
    };
    const Vec4 left(0, 0, 10, 10), right(20, 0, 30, 10), wide(0, 0, 30, 10);
    const std::vector<Case> cases = {
        // Two buttons, each a panel and its caption: the panels together, then the captions.
        {"two buttons", {{1, left}, {0, left}, {1, right}, {0, right}}, {0, 2, 1, 3}, 2},
        // A caption over one panel and a second panel over the caption: nothing can move.
        {"stacked", {{1, left}, {0, left}, {1, left}}, {0, 1, 2}, 3},
        // A wide bar under both: it stays first, the rest regroup above it.
        {"bar below", {{2, wide}, {1, left}, {0, left}, {1, right}, {0, right}}, {0, 1, 3, 2, 4}, 3},
        // A piece clear of the one between moves back to its own kind; touching edges count as overlapping.
        {"clear", {{1, Vec4(0, 0, 10, 10)}, {0, Vec4(10, 0, 20, 10)}, {1, Vec4(30, 0, 40, 10)}}, {0, 2, 1}, 2},
        {"touching", {{1, Vec4(0, 0, 10, 10)}, {0, Vec4(10, 0, 20, 10)}, {1, Vec4(20, 0, 30, 10)}}, {0, 1, 2}, 3},
    };
    for (const Case& c : cases) {
        Pieces p;
        for (const auto& [texture, rect] : c.pieces) p.Add(texture, rect);
        p.Regroup();
        EXPECT_EQ(p.order, c.order) << c.what;
        EXPECT_EQ(p.runs.size(), c.runs) << c.what;
    }
}

TEST(UiBatching, DepthTestSplitsRuns) {
    Pieces p;
    p.Add(0, Vec4(0, 0, 1, 1), true);
    p.Add(0, Vec4(5, 0, 6, 1), false);
    p.Add(0, Vec4(8, 0, 9, 1), true);
    p.Regroup();
    ASSERT_EQ(p.runs.size(), 2u);
    EXPECT_TRUE(p.runs[0].depthTest);
    EXPECT_EQ(p.runs[0].count, 2u);
}

// Random layouts: every piece drawn once, every overlapping pair in its order, never more runs than before.
TEST(UiBatching, RandomLayoutsDrawTheSamePicture) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        Pieces p;
        const int n = 1 + int(random() % 60);
        std::size_t runsBefore = 0;
        int last = -1;
        for (int i = 0; i < n; ++i) {
            const float x = float(random() % 100), y = float(random() % 100);
            const int texture = int(random() % 4);
            p.Add(texture, Vec4(x, y, x + float(random() % 30), y + float(random() % 30)));
            runsBefore += texture != last;
            last = texture;
        }
        p.Regroup();
        ASSERT_EQ(p.order.size(), std::size_t(n));
        std::vector<int> at(std::size_t(n), -1);
        for (std::size_t i = 0; i < p.order.size(); ++i) at[p.order[i]] = int(i);
        for (int a = 0; a < n; ++a) {
            ASSERT_GE(at[std::size_t(a)], 0);
            for (int b = a + 1; b < n; ++b)
                if (Overlap(p.pieces[std::size_t(a)].rect, p.pieces[std::size_t(b)].rect)) {
                    EXPECT_LT(at[std::size_t(a)], at[std::size_t(b)]) << "round " << round;
                }
        }
        EXPECT_LE(p.runs.size(), runsBefore);
        std::uint32_t covered = 0;
        for (const BatchRun& r : p.runs) {
            EXPECT_EQ(r.first, covered);
            covered += r.count;
            for (std::uint32_t i = r.first; i < r.first + r.count; ++i) {
                EXPECT_TRUE(p.pieces[p.order[i]].texture == r.texture);
            }
        }
        EXPECT_EQ(covered, std::uint32_t(n));
    }
}

TEST(UiBatching, PieceRectIsTheVerticesWithinTheirClip) {
    std::vector<UiVertex> vertices(3);
    vertices[0].position = Vec3(-5, 2, 0);
    vertices[1].position = Vec3(40, 8, 0);
    vertices[2].position = Vec3(10, 30, 0);
    for (UiVertex& v : vertices) v.clip = Vec4(0, 0, 20, 100);
    const std::vector<std::uint32_t> indices = {0, 1, 2};
    const Vec4 rect = PieceRect(vertices, indices, 0, 3);
    EXPECT_EQ(rect, Vec4(0, 2, 20, 30));
}

}  // namespace
