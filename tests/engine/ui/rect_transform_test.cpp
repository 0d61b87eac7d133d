/*
 * Checks where boxes end up on the canvas, on the screen and in the world as anchors, node
 * transforms and window sizes change. The screen canvases work from a 1920 by 1080 reference,
 * whose middle is (960, 540), with y growing upward. Most checks run a frame and then read the
 * boxes back; those after still frames ask right after a change, so a stale cached answer fails
 * them.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

void ExpectRect(const Rect& r, Vec2 min, Vec2 size, const std::string& what) {
    EXPECT_NEAR(r.min.x, min.x, 0.5f) << what;
    EXPECT_NEAR(r.min.y, min.y, 0.5f) << what;
    EXPECT_NEAR(r.size.x, size.x, 0.5f) << what;
    EXPECT_NEAR(r.size.y, size.y, 0.5f) << what;
}

struct UiRects : UiFixture {};

TEST_F(UiRects, AnchorsPlaceBoxesAtEveryAspect) {
    Canvas& canvas = MakeCanvas();
    Node& root = canvas.GetNode();
    // A badge in the top-right corner, a centred panel, a bar across the bottom, a column down the left.
    RectTransform& badge = Box(root, "badge", Vec2(1), Vec2(1), Vec2(1), Vec2(-20, -30), Vec2(200, 100));
    RectTransform& panel = Centered(root, "panel", Vec2(0, 50), Vec2(800, 600));
    // Along a stretched axis the size is added to the span of the anchors: the bar is 40 narrower
    // than the canvas and the column 200 shorter, split evenly between both ends by the middle
    // pivot.
    RectTransform& bar = Box(root, "bar", Vec2(0, 0), Vec2(1, 0), Vec2(0.5f, 0), Vec2(0), Vec2(-40, 120));
    RectTransform& column = Box(root, "column", Vec2(0, 0), Vec2(0, 1), Vec2(0, 0.5f), Vec2(10, 0), Vec2(300, -200));
    struct Case {
        IVec2 screen;
        Vec2 canvas;  // canvas size in reference pixels: the reference area always fits
    };
    // The smaller ratio to the reference sets the scale: 1440x1080 gives min(0.75, 1) = 0.75,
    // hence a canvas of 1920 by 1440.
    const Case cases[] = {
        {{1920, 1080}, {1920, 1080}},  // 16:9
        {{1280, 720}, {1920, 1080}},   // 16:9, smaller
        {{2400, 1080}, {2400, 1080}},  // 20:9
        {{1440, 1080}, {1920, 1440}},  // 4:3
        {{1024, 768}, {1920, 1440}},   // 4:3, smaller
    };
    for (const Case& c : cases) {
        screen.size = c.screen;  // as after a window resize
        Frame();
        std::string what = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y);
        EXPECT_NEAR(canvas.CanvasSize().x, c.canvas.x, 0.5f) << what;
        EXPECT_NEAR(canvas.CanvasSize().y, c.canvas.y, 0.5f) << what;
        Vec2 size = c.canvas;
        ExpectRect(badge.CanvasRect(), size - Vec2(220, 130), {200, 100}, what + " badge");
        ExpectRect(panel.CanvasRect(), size * 0.5f - Vec2(400, 250), {800, 600}, what + " panel");
        ExpectRect(bar.CanvasRect(), {20, 0}, {size.x - 40, 120}, what + " bar");
        ExpectRect(column.CanvasRect(), {10, 100}, {300, size.y - 200}, what + " column");
        // Screen pixels scale with the window.
        float s = float(c.screen.y) / c.canvas.y;
        // One factor serves both axes, as the canvas has the window's shape: 768 / 1440 and 1024 /
        // 1920 are both 0.533.
        ExpectRect(badge.ScreenRect(), (size - Vec2(220, 130)) * s, Vec2(200, 100) * s, what + " badge on screen");
    }
}

TEST_F(UiRects, ScreenMatchModes) {
    struct Case {
        Vec2 screen;
        Canvas::ScreenMatch match;
        float weight;
        float scale;
    };
    // 2400x1080 is 1.25 times the reference width and 1 times its height: Expand takes the
    // smaller, Shrink the larger, and Match goes from width at weight 0 to height at 1. For
    // 3840x540 the ratios are 2 and 0.5, whose logarithms cancel to a scale of 1; a plain average
    // would give 1.25.
    const Case cases[] = {
        {{2400, 1080}, Canvas::ScreenMatch::Expand, 0, 1.f},  {{2400, 1080}, Canvas::ScreenMatch::Shrink, 0, 1.25f},
        {{2400, 1080}, Canvas::ScreenMatch::Match, 1, 1.f},   {{2400, 1080}, Canvas::ScreenMatch::Match, 0, 1.25f},
        {{3840, 540}, Canvas::ScreenMatch::Match, 0.5f, 1.f},  // double width, half height: log blend cancels
    };
    for (const Case& c : cases)
        EXPECT_NEAR(
            Canvas::ScaleFor(c.screen, {1920, 1080}, Canvas::ScaleMode::ScaleWithScreenSize, c.match, c.weight, 1),
            c.scale, 1e-4f);
    EXPECT_EQ(Canvas::ScaleFor({800, 600}, {1920, 1080}, Canvas::ScaleMode::ConstantPixelSize,
                               Canvas::ScreenMatch::Expand, 0, 1.5f),
              1.5f);
}

TEST_F(UiRects, NodeScaleRotationAndMovesApply) {
    Canvas& canvas = MakeCanvas();
    RectTransform& parent = Centered(canvas.GetNode(), "parent", Vec2(0), Vec2(400, 200));
    RectTransform& child = Box(parent.GetNode(), "child", Vec2(0), Vec2(0), Vec2(0), Vec2(0), Vec2(100, 50));
    Frame();
    ExpectRect(child.CanvasRect(), {760, 440}, {100, 50}, "plain");

    parent.GetNode().SetLocalScale(Vec3(2, 2, 1));
    Frame();
    // Scaling spreads from the centre pivot: 960 - 400 = 560, 540 - 200 = 340. The child sits in
    // that corner and moves with it.
    ExpectRect(parent.CanvasRect(), {560, 340}, {800, 400}, "scaled parent");
    ExpectRect(child.CanvasRect(), {560, 340}, {200, 100}, "child of scaled parent");

    parent.GetNode().SetLocalScale(Vec3(1));
    parent.GetNode().SetLocalRotation(glm::angleAxis(glm::radians(90.f), Vec3(0, 0, 1)));
    Frame();
    // The rect encloses the turned box, so width and height change places around the same middle.
    ExpectRect(parent.CanvasRect(), {860, 340}, {200, 400}, "turned a quarter");

    // Moving the node (as a tween does) moves its anchored position, and stays after later layouts.
    parent.GetNode().SetLocalRotation(Quat(1, 0, 0, 0));
    Frame();
    Vec3 p = parent.GetNode().LocalPosition();
    parent.GetNode().SetLocalPosition(p + Vec3(30, -10, 0));
    Frame();
    EXPECT_EQ(parent.AnchoredPosition(), Vec2(30, -10));
    // Resizing lays the box out again; a move that had not reached the anchored position would be
    // lost here.
    parent.SetSizeDelta({420, 200});
    Frame();
    ExpectRect(parent.CanvasRect(), {960 - 210 + 30, 440 - 10}, {420, 200}, "moved then resized");
}

// The canvas keeps its walk, its roots and its hit lists while nothing changes: each kind of change after
// still frames must still show.
TEST_F(UiRects, ChangesAfterStillFramesShow) {
    Canvas& outer = MakeCanvas("Outer");
    Canvas& inner = MakeCanvas("Inner", 5);
    Frame(3);
    EXPECT_TRUE(inner.IsRootCanvas());
    // No frame runs between these changes and the questions. A disabled outer canvas no longer
    // counts as the root.
    inner.GetNode().SetParent(&outer.GetNode(), false);
    EXPECT_EQ(inner.RootCanvas(), &outer);
    outer.SetEnabled(false);
    EXPECT_TRUE(inner.IsRootCanvas());
    outer.SetEnabled(true);
    EXPECT_FALSE(inner.IsRootCanvas());

    RectTransform& box = Centered(outer.GetNode(), "Box", Vec2(0), Vec2(200, 200));
    Image& image = box.GetNode().AddComponent<Image>();
    Frame(3);
    const Vec2 middle(960, 540);
    EXPECT_EQ(ui.RaycastAll(middle).size(), 1u);
    image.SetRaycastTarget(false);
    EXPECT_TRUE(ui.RaycastAll(middle).empty());
    image.SetRaycastTarget(true);
    CanvasGroup& group = box.GetNode().AddComponent<CanvasGroup>();
    Frame(3);
    EXPECT_EQ(ui.RaycastAll(middle).size(), 1u);
    group.SetBlocksRaycasts(false);
    EXPECT_TRUE(ui.RaycastAll(middle).empty());
    // On again, or the misses below could come from the group instead of the move.
    group.SetBlocksRaycasts(true);

    // Moved by hand (as a tween does) after still frames: the box goes with its node.
    Frame(3);
    // The box goes from x 860..1060 to 1260..1460, so the old middle misses it.
    box.GetNode().SetLocalPosition(box.GetNode().LocalPosition() + Vec3(400, 0, 0));
    EXPECT_TRUE(ui.RaycastAll(middle).empty());
    EXPECT_EQ(ui.RaycastAll(middle + Vec2(400, 0)).size(), 1u);
    box.GetNode().SetActive(false);
    EXPECT_TRUE(ui.RaycastAll(middle + Vec2(400, 0)).empty());
}

TEST_F(UiRects, WorldCanvasMapsToItsNode) {
    Canvas& canvas = MakeCanvas("Monitor");
    canvas.SetRenderMode(Canvas::RenderMode::WorldSpace);
    RectTransform& rt = *canvas.GetRectTransform();
    rt.SetSizeDelta({800, 400});
    canvas.GetNode().SetPosition({1, 2, 3});
    canvas.GetNode().SetLocalScale(Vec3(0.001f));  // a millimetre per canvas unit
    RectTransform& corner = Box(canvas.GetNode(), "corner", Vec2(1), Vec2(1), Vec2(1), Vec2(0), Vec2(100, 100));
    Frame();
    // Corner 0 is the lower left, 2 the upper right. The scaled canvas is 0.8 by 0.4 around (1,
    // 2), and the box 0.1 wide, so its left edge is at 1.4 - 0.1 = 1.3.
    auto c = corner.WorldCorners();
    EXPECT_NEAR(c[2].x, 1.4f, 1e-4f);  // upper-right corner: half the width right of the centre
    EXPECT_NEAR(c[2].y, 2.2f, 1e-4f);
    EXPECT_NEAR(c[0].x, 1.3f, 1e-4f);
    EXPECT_NEAR(c[0].z, 3.f, 1e-4f);
}

}  // namespace
