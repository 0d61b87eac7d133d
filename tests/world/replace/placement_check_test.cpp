// Whether a piece on the move may be placed, from what its placement trigger really touches.
#include "world/replace/replace_fixture.h"

namespace Game::Level::Entity {
namespace {

using ReplaceCheckTest = ReplaceFixture;

constexpr engine::Vec3 kClear{-2, 0, 7};
constexpr engine::Vec3 kCrateSize{0.6f, 0.6f, 0.6f};

TEST_F(ReplaceCheckTest, APlacedShelfIsForgivenItsFirstFailingCheckThenShowsRedWithTheHint) {
    ShelfView& view = *MakePlacedShelf({0, 0, 6}).View();
    // Something was set down against it since it was placed.
    MakeObstacle({0.85f, 0.3f, 6}, kCrateSize);
    ListenToMessages();
    Aim({0, 0, 6});
    view.StartReplace(true);
    Frame();
    EXPECT_TRUE(view.IsPlaceable());
    EXPECT_EQ(Fill(view), ReplaceableEntityView::kValidColor);
    EXPECT_EQ(message, "");

    // Held still: once the step's contacts are in, the crate counts.
    Frame(2);
    EXPECT_FALSE(view.IsPlaceable());
    EXPECT_EQ(Fill(view), ReplaceableEntityView::kInvalidColor);
    EXPECT_EQ(message, "Place on Floor Only");

    Aim({0.02f, 0, 6});  // moved slightly, still against it
    Settle();
    EXPECT_FALSE(view.IsPlaceable()) << "forgiven only once";

    Aim(kClear);
    Settle();
    EXPECT_TRUE(view.IsPlaceable());
    EXPECT_EQ(Fill(view), ReplaceableEntityView::kValidColor);
    EXPECT_EQ(message, "");
}

TEST_F(ReplaceCheckTest, APieceOutOfABoxIsRedUntilItTouchesItsSurfaceAndNothingElse) {
    // A wall piece in the hands touches nothing: red with its hint as soon as it follows the aim.
    DecorationItemView& sign = *MakeDecoration(PlaceableType::Wall, {0, 1, 2}).View();
    ListenToMessages();
    sign.StartReplace(false);
    Aim({1, 1.5f, kWallZ});
    Frame();
    EXPECT_FALSE(sign.IsPlaceable());
    EXPECT_EQ(message, "Place on Wall Only");
    // On the wall, and held there: its contacts come in and it turns green without another move.
    Settle();
    EXPECT_TRUE(sign.IsPlaceable()) << "wall contacts: " << sign.Surfaces().size();
    EXPECT_EQ(message, "");
    sign.StopReplace();

    // A floor piece is not forgiven either: moved onto a crate and held still, it stays red and cannot be placed.
    MakeObstacle({-4, 0.3f, 7}, kCrateSize);
    ShelfView& shelf = *MakePlacedShelf({0, 0, 2}).View();
    Aim(kClear);
    shelf.StartReplace(false);
    Settle();
    ASSERT_TRUE(shelf.IsPlaceable()) << "its own body, racks and tags never count";
    Aim({-4, 0, 7});
    Settle();
    EXPECT_FALSE(shelf.IsPlaceable());
    EXPECT_EQ(message, "Place on Floor Only");
    EXPECT_EQ(Fill(shelf), ReplaceableEntityView::kInvalidColor);
}

TEST_F(ReplaceCheckTest, AFloorPieceIgnoresARackItOnlyEntersButCountsOneItStaysAgainst) {
    MakeObstacle({0.85f, 0.5f, 7}, kCrateSize, "Rack");
    // Another piece's placement trigger ("Ignore Raycast") is never an obstacle.
    engine::Node& other = MakeObstacle({-0.85f, 0.5f, 7}, kCrateSize);
    other.SetLayer(Layers::kIgnoreRaycast);
    other.GetComponent<engine::BoxCollider>()->SetTrigger(true);
    ShelfView& view = *MakePlacedShelf({0, 0, 2}).View();
    view.StartReplace(false);
    Aim({0, 0, 7});
    Settle();
    EXPECT_TRUE(view.Obstacles().empty());
    EXPECT_TRUE(view.IsPlaceable());

    Aim({0.01f, 0, 7});  // nudged: the contact continues
    Settle();
    ASSERT_EQ(view.Obstacles().size(), 1u);
    EXPECT_EQ(view.Obstacles().front()->GetNode().Tag(), "Rack");
    EXPECT_FALSE(view.IsPlaceable());
}

TEST_F(ReplaceCheckTest, StoppingForgetsEveryContactAndHearsNoneUntilTheNextMove) {
    ShelfView& view = *MakePlacedShelf({0, 0, 2}).View();
    MakeObstacle({0.85f, 0.3f, 7}, kCrateSize);
    ListenToMessages();
    view.StartReplace(false);
    Aim({0, 0, 7});
    Settle();
    ASSERT_FALSE(view.Obstacles().empty());
    ASSERT_FALSE(view.Surfaces().empty());
    ASSERT_TRUE(Managers::GameManager::IsReplacing());

    view.StopReplace();
    EXPECT_TRUE(view.Obstacles().empty());
    EXPECT_TRUE(view.Surfaces().empty());
    EXPECT_FALSE(view.IsReplacing());
    EXPECT_FALSE(Managers::GameManager::IsReplacing());
    EXPECT_FALSE(view._outlinable->IsVisible());
    EXPECT_EQ(message, "");

    // Standing still, it hears nothing new.
    MakeObstacle({-0.85f, 0.3f, 7}, kCrateSize);
    Settle();
    EXPECT_TRUE(view.Obstacles().empty());
}

}  // namespace
}  // namespace Game::Level::Entity
