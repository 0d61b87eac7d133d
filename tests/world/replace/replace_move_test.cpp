// Starting a move by a long hold, and the decoration's moving look.
#include "characters/player/states/player_holding_states.h"
#include "world/replace/replace_fixture.h"

namespace Game::Level::Entity {
namespace {

using ReplaceMoveTest = ReplaceFixture;
using Player::PlayerHoldingReplaceableItemState;

// Enters at the item's view instead of calling the shelf or decoration controller, so each test
// covers the whole way from the hold to the player's new state.
void LongHold(const ItemController& item) { item.View()->PlayerLongHoldItem(); }

bool Near(engine::Color a, engine::Color b) { return glm::distance(a.ToVec4(), b.ToVec4()) < 1e-5f; }

// The piece the player moves now; none when the player does something else.
ReplaceableEntityController* Moving(Player::PlayerController& player) {
    // The cast gives null for any other state, which becomes the "moves nothing" answer.
    auto* state = dynamic_cast<PlayerHoldingReplaceableItemState*>(player.CurrentState());
    return state ? state->Item().get() : nullptr;
}

// The mark is read and set through static calls, so it is one mark for all shelves. A hold on a
// rack is checked against it, a hold on the shelf's own item is not.
TEST_F(ReplaceMoveTest, ARackStartsTheShelfsMoveOnlyWhileNoMoveFromARackIsMarked) {
    ShelfController& shelf = MakePlacedShelf({0, 0, 6});
    const ItemController& rack = *shelf.ShelfRackControllers().front()->ItemController();

    LongHold(rack);  // no player yet: nothing happens
    EXPECT_FALSE(ShelfController::IsOnPlacement());
    EXPECT_FALSE(shelf.View()->IsReplacing());

    Player::PlayerController& player = MakePlayer();
    LongHold(rack);
    EXPECT_TRUE(ShelfController::IsOnPlacement());
    EXPECT_EQ(Moving(player), &shelf);
    EXPECT_TRUE(shelf.View()->IsReplacing());
    EXPECT_TRUE(Managers::GameManager::IsReplacing());

    // The address of the current state tells whether a move was started: the same pointer means
    // the hold was ignored, another one means a new state was entered.
    Player::PlayerState* first = player.CurrentState();
    LongHold(rack);
    EXPECT_EQ(player.CurrentState(), first) << "a marked move is not started again";

    // The shelf's own item starts a move every time, and leaves the mark alone.
    LongHold(*shelf.ItemController());
    EXPECT_NE(player.CurrentState(), first);
    EXPECT_EQ(Moving(player), &shelf);

    // The player still holds the shelf here, so clearing the mark is all that lets the rack's next
    // hold through.
    ShelfController::SetOnPlacement(false);  // as the holding state does when the move ends
    Player::PlayerState* second = player.CurrentState();
    LongHold(rack);
    EXPECT_NE(player.CurrentState(), second);
    EXPECT_TRUE(ShelfController::IsOnPlacement());
}

TEST_F(ReplaceMoveTest, ADecorationMovesOnEveryLongHoldAndDarkensMeanwhile) {
    auto material = engine::Material::Create("Wood", {1, 0.5f, 0.2f, 1});
    material->SetEmission({0.3f, 0.3f, 0.3f, 1});
    DecorationItemController& decoration = MakeDecoration(PlaceableType::Floor, {2, 0, 6}, material);
    DecorationItemView& view = *decoration.View();
    auto* renderer = view.GetNode().Find("Model")->GetComponent<engine::MeshRenderer>();
    Player::PlayerController& player = MakePlayer();

    LongHold(*decoration.ItemController());
    EXPECT_EQ(Moving(player), &decoration);
    ASSERT_NE(renderer->SharedMaterial(), material);
    // Red, green and blue are scaled by 0.7, so 1, 0.5, 0.2 becomes 0.7, 0.35, 0.14. Alpha drops
    // from 1 to 0.7 and the emission goes from 0.3 to black.
    EXPECT_TRUE(Near(renderer->SharedMaterial()->BaseColor(), {0.7f, 0.35f, 0.14f, 0.7f}));
    EXPECT_TRUE(Near(renderer->SharedMaterial()->Emission(), {0, 0, 0, 1}));
    EXPECT_EQ(material->BaseColor(), engine::Color(1, 0.5f, 0.2f, 1)) << "its own material is left alone";

    Player::PlayerState* first = player.CurrentState();
    LongHold(*decoration.ItemController());
    EXPECT_NE(player.CurrentState(), first);
    EXPECT_FALSE(ShelfController::IsOnPlacement());

    // Two moves were started before this one stop, so the second start must not leave the darkened
    // material remembered as the one to put back.
    view.StopReplace();
    EXPECT_EQ(renderer->SharedMaterial(), material);
}

}  // namespace
}  // namespace Game::Level::Entity
