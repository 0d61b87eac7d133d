// A piece on the move follows the centre of the screen on its own kind of surface.
#include "world/replace/replace_fixture.h"

namespace Game::Level::Entity {
namespace {

using ReplaceFollowTest = ReplaceFixture;

engine::Vec3 Heading(float degrees) { return engine::FromEuler({0, degrees, 0}) * engine::kForward; }

TEST_F(ReplaceFollowTest, AFloorPieceTurnsToWholeQuarterTurnsTiesToEvenWithNoTilt) {
    struct Case {
        float heading, snapped;
    } const cases[] = {{45, 0}, {135, 180}, {225, 180}, {315, 360}, {100, 90}, {280, 270}};
    ShelfView& view = *MakePlacedShelf({3, 0, 6}).View();
    Aim({0, 0, 7});
    for (const Case& c : cases) {
        view.GetNode().SetRotation(engine::FromEuler({8, c.heading, 0}));
        view.StartReplace(false);
        Frame();
        EXPECT_LT(glm::distance(view.GetNode().Forward(), Heading(c.snapped)), 1e-4f) << c.heading;
        view.StopReplace();
    }
}

TEST_F(ReplaceFollowTest, AFloorPieceGoesWhereTheCentreRayMeetsFloorOrWallAtItsKeptHeight) {
    ShelfView& view = *MakePlacedShelf({3, 0, 6}).View();
    engine::Node& node = view.GetNode();
    node.SetPosition({3, 0.25f, 6});  // the height it keeps while it moves
    view.StartReplace(false);

    Aim({0, 0, 3});  // within MinDistance of the player
    Frame(2);
    EXPECT_EQ(node.Position(), engine::Vec3(3, 0.25f, 6)) << "too close to the player: it stays";

    Aim({1, 0, 7});
    Frame(2);
    EXPECT_LT(glm::distance(node.Position(), engine::Vec3(1, 0.25f, 7)), 1e-3f);

    Aim({2, 1.6f, kWallZ});
    Frame(2);
    EXPECT_LT(glm::distance(node.Position(), engine::Vec3(2, 0.25f, kWallZ)), 1e-3f) << "the wall's hit point";
}

TEST_F(ReplaceFollowTest, WallAndCeilingPiecesOnlyFollowTheirOwnSurface) {
    struct Case {
        PlaceableType kind;
        engine::Vec3 aim;
        bool moves;
    } const cases[] = {
        {PlaceableType::Wall, {0, 0, 6}, false},  // the floor is not its surface
        {PlaceableType::Wall, {1, 1.5f, kWallZ}, true},
        {PlaceableType::Ceiling, {2, 1.6f, kWallZ}, false},
        {PlaceableType::Ceiling, {-1, kCeilingY, 5}, true},
    };
    for (const Case& c : cases) {
        const engine::Vec3 start{-4, 1, 4};
        DecorationItemController& decoration = MakeDecoration(c.kind, start);
        DecorationItemView& view = *decoration.View();
        view.GetNode().SetRotation(engine::FromEuler({0, 100, 0}));
        view.StartReplace(false);
        Aim(c.aim);
        Frame(2);
        engine::Node& node = view.GetNode();
        if (!c.moves) {
            EXPECT_EQ(node.Position(), start) << int(c.kind);
        } else {
            EXPECT_LT(glm::distance(node.Position(), c.aim), 1e-3f) << int(c.kind);
            // On the wall it faces out into the room; under the ceiling its turn snaps as on the floor.
            const engine::Vec3 facing = c.kind == PlaceableType::Wall ? engine::Vec3(0, 0, -1) : Heading(90);
            EXPECT_LT(glm::distance(node.Forward(), facing), 1e-4f) << int(c.kind);
        }
        view.StopReplace();
    }
}

}  // namespace
}  // namespace Game::Level::Entity
