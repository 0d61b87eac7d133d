// The tutorial's screen marker takes its target's anchored position, and a copy of a screen moves its own marker.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "progression/tutorial/tut_view_2d.h"
#include "support/play_fixture.h"

namespace {

using engine::Vec2;
using Game::Level::Modules::TutView2D;

// Puts a button and a marker under the same panel, which also carries the view, so the anchored
// position read from one can be compared directly with the other's. The test wires the view to the
// marker, moves it, then instantiates the whole panel and drives the copy.
struct TutView2DTest : play::PlayFixture {
    engine::Node& canvas = ScreenCanvas("Hud");
    engine::RectTransform& panel = Box(canvas, "Panel", {0, 0}, {800, 600});
    engine::RectTransform& button = Box(panel.GetNode(), "Button", {120, 80}, {200, 100});
    engine::RectTransform& marker = Box(panel.GetNode(), "Marker", {0, 0}, {50, 50});
    TutView2D& view = panel.GetNode().AddComponent<TutView2D>();
};

TEST_F(TutView2DTest, TheMarkerTakesTheTargetsAnchoredPositionAndACopyMovesItsOwnMarker) {
    view.itemParent = &marker;
    view.SetPositionTut2D(&button);
    EXPECT_EQ(marker.AnchoredPosition(), Vec2(120, 80));
    view.SetPositionTut2D(nullptr);
    EXPECT_EQ(marker.AnchoredPosition(), Vec2(120, 80)) << "no target leaves the marker where it is";

    // The marker is a child of the copied panel, so the copy has a counterpart of its own for the
    // reference to point at.
    engine::Node& copy = world.Instantiate(panel.GetNode(), &canvas);
    auto* copied = copy.GetComponent<TutView2D>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->itemParent.Get(), &marker) << "the copy's marker is its own";
    // The target moves to a new place first: at the old 120, 80 a copy that still wrote to the
    // first marker would go unnoticed.
    button.SetAnchoredPosition({300, 40});
    copied->SetPositionTut2D(&button);
    EXPECT_EQ(copied->itemParent->AnchoredPosition(), Vec2(300, 40));
    EXPECT_EQ(marker.AnchoredPosition(), Vec2(120, 80)) << "the original's marker stays";
}

}  // namespace
