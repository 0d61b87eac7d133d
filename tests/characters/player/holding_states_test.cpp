// The player with something in hand: the crosshair with a box, and furniture or a decoration on the move, placed,
// turned, cancelled or put into storage, in a store rebuilt from a save by the real pools and driven by touches
// and the holding HUDs' buttons. What reaches the save file is read back from disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "characters/player/store_fixture.h"
#include "engine/storage/files.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/core/utilities/math_util.h"
#include "world/box/product_box_controller.h"
#include "world/replace/decoration_item_controller.h"
#include "world/shelf/shelf_controller.h"

namespace play {
namespace {

using Game::Core::MathUtil;
using Game::Domain::DecorationItemModel;
using Game::Domain::GameData;
using Game::Domain::ProductBoxModel;
using Game::Domain::ShelfModel;
using Game::Level::Entity::DecorationItemController;
using Game::Level::Entity::ProductBoxController;
using Game::Level::Entity::ShelfController;
using Game::Level::Player::PlayerHoldingProductBoxState;
using Game::Level::Player::PlayerHoldingReplaceableItemState;
using Game::Level::Player::PlayerIdleState;
using Game::UI::Hud::HoldingProductBoxMediator;
using Game::UI::Hud::HoldingShelfMediator;

// Saved records keep rotations as text in x, y, z, w order, so the 1 that marks "no turn" comes
// last here, while engine::Quat(1, 0, 0, 0) in PickUp names the same rotation with w first.
constexpr const char* kIdentity = "(0.00000, 0.00000, 0.00000, 1.00000)";
constexpr std::int32_t kFinger = 4;

// Builds the saved record of a closed box. The two type fields select what is inside: one is set
// and the other is None. With ProductMax and ProductRemain both 1, taking the single piece out and
// placing it empties the box, which is why the tests can expect the box's record to vanish with
// that one action.
std::shared_ptr<ProductBoxModel> BoxRecord(engine::Vec3 at, Game::Config::FurnitureType furniture,
                                           Game::Config::DecorationItemType decoration) {
    auto box = std::make_shared<ProductBoxModel>();
    box->FurnitureType = furniture;
    box->DecorationItemType = decoration;
    box->ProductMax = box->ProductRemain = 1;
    box->Position = MathUtil::Vector3ToString(at);
    box->Rotation = kIdentity;
    return box;
}

template <class T>
void Append(Game::Domain::RecordList<T>& list, std::shared_ptr<T> entry) {
    // A list in the save data can be absent as well as empty, so the first entry has to create it.
    // Tests that add no decoration or shelf leave that list absent, and the game code must cope
    // with it.
    if (!list) list.emplace();
    list->push_back(std::move(entry));
}

// Tests first describe the store with the Saved... calls, which queue edits in `saved`, and then
// call Open, which applies the queue to the save data and starts play. An edit queued after Open
// changes nothing in the running store. The helpers below look things up afresh on each call,
// because the HUDs and the player's state change with nearly every step.
class HoldingTest : public StoreFixture {
protected:
    // ---- the saved store
    void SavedBox(engine::Vec3 at, Game::Config::FurnitureType furniture,
                  Game::Config::DecorationItemType decoration = Game::Config::DecorationItemType::None) {
        // Captures by value because the edit runs later, inside Open, when this function's
        // parameters are gone.
        saved.push_back([=](GameData& data) { Append(data.ProductBoxModels, BoxRecord(at, furniture, decoration)); });
    }
    void SavedDecoration(engine::Vec3 at) {
        saved.push_back([=](GameData& data) {
            auto piece = std::make_shared<DecorationItemModel>();
            piece->DecorationItemType = kDecoration;
            piece->Position = MathUtil::Vector3ToString(at);
            piece->Rotation = kIdentity;
            Append(data.DecorationItemModels, piece);
        });
    }
    void SavedShelf(engine::Vec3 at) {
        saved.push_back([=](GameData& data) {
            auto shelf = std::make_shared<ShelfModel>();
            shelf->FurnitureType = kFurniture;
            shelf->Position = MathUtil::Vector3ToString(at);
            shelf->Rotation = kIdentity;
            Append(data.ShelfModels, shelf);
        });
    }
    void Open() {
        // The queue runs in the order the tests filled it, so records of one kind lie in their
        // list in that order. The edits have to be in the save data before StartPlay, which builds
        // the store from it.
        SavedBefore([&](GameData& data) {
            for (auto& edit : saved) edit(data);
        });
        StartPlay();
        Seconds(1.5f);  // the saved boxes appear and come to rest
    }

    // ---- what stands in the store
    std::shared_ptr<ProductBoxController> BoxAt(engine::Vec3 saved) {
        for (const auto& box : hub->ProductBoxes()) {
            // Height is left out of the comparison because a box saved at y 0.3 drops before it
            // rests. The 0.3 m radius allows for a small slide, so boxes in one test must stand
            // farther apart than that, as the ones at x 0 and x -2 do.
            const engine::Vec3 d = box->View()->GetNode().Position() - saved;
            if (std::hypot(d.x, d.z) < 0.3f) return box;
        }
        // Throwing ends the test with a message naming the place, where a null result would crash
        // at the first use.
        throw std::logic_error("no box near " + MathUtil::Vector3ToString(saved));
    }
    std::shared_ptr<DecorationItemController> DecorationAt(engine::Vec3 at) {
        // Matches the record's text exactly, so `at` must be the very vector given to
        // SavedDecoration, and the piece must not have been placed elsewhere since.
        for (const auto& piece : hub->DecorationItems())
            if (piece->Model().Position == MathUtil::Vector3ToString(at)) return piece;
        throw std::logic_error("no decoration there");
    }
    // An absent list counts as 0, the same as an empty one, so callers need not tell the two
    // apart.
    int Count(const auto& list) const { return list ? int(list->size()) : 0; }

    // ---- the player's hands
    // A one-second hold on the object at `at` (a point of it), with the finger on it.
    void LongHold(engine::Vec3 at) {
        // The view is not turned here: the point is projected through the camera as it stands, so
        // the object must already be on screen. The extra 0.1 s carries the hold past the
        // one-second mark before the finger lifts.
        Press(kFinger, OnScreen(at));
        Seconds(1.1f);
        Lift(kFinger);
    }
    // Turns the view until the box is under the crosshair, taps there, and waits 0.6 s for the box
    // to travel into the hands. The pivot's local rotation is then cleared, because LookAt left it
    // tilted down toward the box and the following steps expect a level view.
    void PickUp(ProductBoxController& box) {
        LookAt(box.View()->GetNode().Position());
        Press(kFinger, Crosshair());
        Lift(kFinger);
        Seconds(0.6f);
        pivot->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
    HoldingShelfMediator& ShelfHud() {
        auto hud = hudManager->GetHUD<HoldingShelfMediator>();
        // The HUD exists only while the matching state has it open. The exception turns a step
        // made in the wrong state into a readable failure instead of a null dereference.
        if (!hud) throw std::logic_error("the furniture HUD is not open");
        return *hud;
    }
    HoldingProductBoxMediator& BoxHud() {
        auto hud = hudManager->GetHUD<HoldingProductBoxMediator>();
        if (!hud) throw std::logic_error("the box HUD is not open");
        return *hud;
    }
    // Doubles as a check: tests wrap it in ASSERT_NO_THROW to prove that a piece is on the move.
    // Once the piece is placed, cancelled or stored, the player is idle and this throws, so
    // anything needed afterwards has to be taken from Item() beforehand.
    PlayerHoldingReplaceableItemState& Moving() {
        auto* state = StateAs<PlayerHoldingReplaceableItemState>();
        if (!state) throw std::logic_error("nothing is on the move");
        return *state;
    }
    engine::Node& MovingNode() { return Moving().Item()->View()->GetNode(); }
    // A save handed in earlier may still be on its way to the disk: let it land before forgetting the file.
    void ForgetSaveFile() {
        (void)engine::ReadFile(folder->File("quorvel-save.json"));
        std::filesystem::remove(folder->File("quorvel-save.json"));
    }
    // Looks at the disk at this instant and does not wait for a save in progress. Tests that
    // expect no file therefore let some time pass first.
    bool SaveFileWritten() const { return std::filesystem::exists(folder->File("quorvel-save.json")); }

    // Edits to the save data, waiting for Open to run them.
    std::vector<std::function<void(GameData&)>> saved;
};

TEST_F(HoldingTest, WithABoxTheCrosshairPicksOnlyRacksAndTheTrashCan) {
    Open();
    // One item stands on each of three sides: the rack ahead at yaw 0 (+z), the price tag to the
    // right at yaw 90 (+x) and the bin to the left at yaw -90 (-x). At 3.4 m tall, each of them
    // meets a level view from eye height.
    Item rack = MakeItem(EntityType::Rack, {0, 0.08f, 2.5f}, "Rack", ItemType::Touchable, {0.5f, 3.4f, 0.2f});
    Item bin = MakeItem(EntityType::TrashCan, {-2.5f, 0.08f, 0}, "TrashCan", ItemType::Touchable, {0.2f, 3.4f, 0.5f});
    Item tag = MakeItem(EntityType::PriceTag, {2.5f, 0.08f, 0}, "PriceTag", ItemType::Touchable, {0.2f, 3.4f, 0.5f});
    Controller().SwitchToState<PlayerHoldingProductBoxState>();
    // Asks for the current state on each call instead of keeping a pointer to it.
    auto looked = [&] { return StateAs<PlayerHoldingProductBoxState>()->ItemLookingAt(); };

    Face(0);
    EXPECT_EQ(looked(), &rack.view);
    EXPECT_TRUE(rack.controller.Model().IsBeingLookedAt);
    EXPECT_EQ(hub->ItemBeingLookAt(), nullptr) << "the hub's look hint is not touched";
    Face(90);
    EXPECT_EQ(looked(), &rack.view) << "a price tag keeps the earlier highlight";
    Face(-90);
    EXPECT_EQ(looked(), &bin.view);
    EXPECT_FALSE(rack.controller.Model().IsBeingLookedAt);
    // Looking at nothing pickable must clear the highlight, unlike the price tag, which left it in
    // place. The flag on the item's own model has to drop along with the state's pointer.
    LookAt({-1, 0, 0});  // the floor
    EXPECT_EQ(looked(), nullptr);
    EXPECT_FALSE(bin.controller.Model().IsBeingLookedAt);
    EXPECT_FALSE(tag.controller.Model().IsBeingLookedAt);
}

TEST_F(HoldingTest, AThrownBoxLeavesThePlayerEmptyHandedAndFreeToPickAgain) {
    SavedBox({0, 0.3f, 1.4f}, kFurniture);
    Open();
    auto box = BoxAt({0, 0.3f, 1.4f});
    PickUp(*box);
    ASSERT_NE(StateAs<PlayerHoldingProductBoxState>(), nullptr);
    BoxHud().OnThrowButtonClicked();
    ASSERT_NE(StateAs<PlayerIdleState>(), nullptr);
    EXPECT_FALSE(FindState().IsHasProductBox()) << "a fresh idle state";
    // The box has to be detached from the body, or it would keep following the player instead of
    // flying off.
    EXPECT_FALSE(box->View()->GetNode().IsChildOf(*body));
    Seconds(2);
    const engine::Vec3 landed = box->View()->GetNode().Position();
    // The box was saved at z 1.4 and was then drawn to the hands, so resting beyond z 2 rules out
    // a box that merely fell at the player's feet.
    EXPECT_GT(landed.z, 2) << "pushed forward out of the hands";
    // Stops 1.5 m short of the box along z, about as far as the box stood before the first
    // pick-up.
    body->SetPosition({landed.x, 0.08f, landed.z - 1.5f});  // walks up to it
    Frame(2);
    PickUp(*box);
    EXPECT_NE(StateAs<PlayerHoldingProductBoxState>(), nullptr) << "the thrown box can be picked up again";
}

TEST_F(HoldingTest, AShelfFromItsBoxIsPlacedAndSavedTogetherWithTheEndOfTheBox) {
    SavedBox({0, 0.3f, 1.4f}, kFurniture);
    Open();
    auto box = BoxAt({0, 0.3f, 1.4f});
    PickUp(*box);
    ASSERT_NE(StateAs<PlayerHoldingProductBoxState>(), nullptr) << "the box reached the hands";
    EXPECT_EQ(hub->HoldingProductBoxController.lock(), box);

    BoxHud().OnOpenBoxBtnClicked();
    ASSERT_NO_THROW(Moving());
    EXPECT_FALSE(cancelButton->ActiveSelf()) << "a piece out of a box goes back by closing the box";
    EXPECT_FALSE(storageGroup->ActiveSelf()) << "storage is for decorations";
    EXPECT_TRUE(MovingNode().IsChildOf(*body)) << "the piece moves with the player";

    // Turning: left then right is where it was; four lefts are a full turn.
    const engine::Quat start = MovingNode().LocalRotation();
    ShelfHud().OnRotateLeftButtonClicked();
    // AngleBetween gives the size of a turn without its direction, so 90 alone would fit a turn
    // either way. Coming back to 0 after the right turn shows that the two buttons oppose each
    // other.
    EXPECT_NEAR(engine::AngleBetween(start, MovingNode().LocalRotation()), 90, 0.01f);
    ShelfHud().OnRotateRightButtonClicked();
    EXPECT_NEAR(engine::AngleBetween(start, MovingNode().LocalRotation()), 0, 0.01f);
    for (int i = 0; i < 4; ++i) ShelfHud().OnRotateLeftButtonClicked();
    EXPECT_NEAR(engine::AngleBetween(start, MovingNode().LocalRotation()), 0, 0.01f);
    // A fifth left leaves the piece a quarter turn from its start, so the rotation saved below is
    // not simply the one it came out of the box with.
    ShelfHud().OnRotateLeftButtonClicked();

    Seconds(0.2f);  // its contacts come in
    ASSERT_TRUE(Moving().Item()->View()->IsPlaceable());
    // Taken while the piece is still on the move, since Moving() throws once it is placed. The
    // shared pointer also keeps the controller reachable for the checks that follow.
    auto shelf = std::dynamic_pointer_cast<ShelfController>(Moving().Item());
    ASSERT_TRUE(shelf);
    // Removes the file of any earlier save, so what is read back below can only have been written
    // by placing the shelf.
    ForgetSaveFile();
    ShelfHud().OnPlaceButtonClicked();

    ASSERT_NE(StateAs<PlayerIdleState>(), nullptr);
    EXPECT_EQ(Count(Data().ShelfModels), 1);
    // Compares pointers, not contents: the list must hold the very record the controller uses, or
    // later moves of the shelf would not reach the save data.
    EXPECT_EQ(Data().ShelfModels->front(), shelf->SharedModel());
    engine::Node& placed = shelf->View()->GetNode();
    EXPECT_FALSE(placed.IsChildOf(*body));
    // The node no longer hangs on the body, and the record must hold its pose in the world, not
    // the local pose it had while carried.
    EXPECT_EQ(shelf->Model().Position, MathUtil::Vector3ToString(placed.Position()));
    EXPECT_EQ(shelf->Model().Rotation, MathUtil::QuaternionToString(placed.Rotation()));
    EXPECT_EQ(Count(Data().ProductBoxModels), 0);
    EXPECT_TRUE(std::count(hub->Shelves().begin(), hub->Shelves().end(), shelf));
    EXPECT_TRUE(hub->ProductBoxes().empty()) << "the emptied box went back to its pool";

    // On disk: the shelf and no box, from the one save of the place.
    const engine::Json file = SavedFile();
    ASSERT_EQ(file["ShelfModels"].size(), 1u);
    EXPECT_EQ(file["ShelfModels"][0]["Position"], shelf->Model().Position);
    EXPECT_EQ(file["ShelfModels"][0]["Rotation"], shelf->Model().Rotation);
    // A list without entries may be written as null or as an empty array, and either means that no
    // box is left.
    EXPECT_TRUE(file["ProductBoxModels"].is_null() || file["ProductBoxModels"].empty());
    // With the file deleted again, any further save within the next half second would show up as a
    // new file.
    ForgetSaveFile();
    Seconds(0.5f);
    EXPECT_FALSE(SaveFileWritten()) << "nothing saves again once the box is given back";
}

TEST_F(HoldingTest, ADecorationFromItsBoxStartsTheSavedListAndCountsItsBonus) {
    SavedBox({0, 0.3f, 1.4f}, Game::Config::FurnitureType::None, kDecoration);
    Open();
    // Makes sure the list is really absent, so that placing the piece has to create it and not
    // just add to it.
    ASSERT_FALSE(Data().DecorationItemModels) << "a save without decorations";
    PickUp(*BoxAt({0, 0.3f, 1.4f}));
    BoxHud().OnOpenBoxBtnClicked();
    // The cast proves that a box with FurnitureType None and a decoration type yields a
    // decoration, not a shelf.
    auto piece = std::dynamic_pointer_cast<DecorationItemController>(Moving().Item());
    ASSERT_TRUE(piece);
    Seconds(0.2f);
    ShelfHud().OnPlaceButtonClicked();

    ASSERT_NE(StateAs<PlayerIdleState>(), nullptr);
    ASSERT_EQ(Count(Data().DecorationItemModels), 1);
    EXPECT_EQ(Data().DecorationItemModels->front(), piece->SharedModel());
    EXPECT_FALSE(piece->Model().Position.empty());
    EXPECT_EQ(hub->DecorationItems().size(), 1u);
    EXPECT_GT(hub->StoreStatData->BonusCustomerBuyItemCount, 0);
    const engine::Json file = SavedFile();
    EXPECT_EQ(file["DecorationItemModels"].size(), 1u);
    EXPECT_TRUE(file["ProductBoxModels"].is_null() || file["ProductBoxModels"].empty());
}

TEST_F(HoldingTest, MovingAPlacedShelfRewritesItsRecordWithoutAddingOne) {
    const engine::Vec3 at{0, 0, 1.6f};
    SavedShelf(at);
    Open();
    ASSERT_EQ(hub->Shelves().size(), 1u);
    auto shelf = hub->Shelves().front();
    // A copy of the text, because placing the shelf rewrites this same record.
    const std::string oldRotation = shelf->Model().Rotation;

    // Aims 0.6 m above the shelf's base, so that the finger lands on its body and not on the
    // floor.
    LongHold(at + engine::Vec3(0, 0.6f, 0));
    ASSERT_NO_THROW(Moving());
    EXPECT_EQ(Moving().Item(), shelf);
    EXPECT_TRUE(cancelButton->ActiveSelf());
    // Without a turn the rewritten rotation could equal the old one, and the check for a changed
    // record would prove nothing.
    ShelfHud().OnRotateLeftButtonClicked();
    Seconds(0.2f);
    ForgetSaveFile();
    ShelfHud().OnPlaceButtonClicked();

    ASSERT_NE(StateAs<PlayerIdleState>(), nullptr);
    EXPECT_EQ(Count(Data().ShelfModels), 1);
    EXPECT_NE(shelf->Model().Rotation, oldRotation);
    EXPECT_EQ(shelf->Model().Rotation, MathUtil::QuaternionToString(shelf->View()->GetNode().Rotation()));
    const engine::Json file = SavedFile();
    ASSERT_EQ(file["ShelfModels"].size(), 1u);
    EXPECT_EQ(file["ShelfModels"][0]["Rotation"], shelf->Model().Rotation);
}

TEST_F(HoldingTest, CancellingAMovePutsThePieceBackAsSavedAndSavesNothing) {
    const engine::Vec3 at{0.3f, 0, 1.5f};
    SavedDecoration(at);
    Open();
    auto piece = DecorationAt(at);
    // Copies the whole record by value, so that a change made to it during the move can be noticed
    // afterwards.
    const DecorationItemModel before = piece->Model();

    LongHold(at + engine::Vec3(0, 0.3f, 0));
    ASSERT_NO_THROW(Moving());
    EXPECT_TRUE(storageGroup->ActiveSelf());
    // The turn changes the piece's own rotation and Face(40) swings it around the player, so both
    // its position and its rotation are off when the move is cancelled. Cancelling must undo both.
    ShelfHud().OnRotateRightButtonClicked();
    Face(40);  // the piece rides along
    ForgetSaveFile();
    ShelfHud().OnCancelButtonClicked();

    ASSERT_NE(StateAs<PlayerIdleState>(), nullptr);
    engine::Node& node = piece->View()->GetNode();
    EXPECT_FALSE(node.IsChildOf(*body));
    // The node is compared with the pose parsed from the saved text. The small tolerances absorb
    // rounding in the text and the quaternion, whereas the record's strings below must match
    // exactly.
    EXPECT_LT(glm::length(node.Position() - MathUtil::StringToVector3(before.Position)), 1e-5f);
    EXPECT_LT(engine::AngleBetween(node.Rotation(), MathUtil::StringToQuaternion(before.Rotation)), 0.01f);
    EXPECT_EQ(piece->Model().Position, before.Position);
    EXPECT_EQ(piece->Model().Rotation, before.Rotation);
    // Gives a wrongly requested save time to reach the disk before its absence is checked.
    Seconds(0.3f);
    EXPECT_FALSE(SaveFileWritten());
}

TEST_F(HoldingTest, StoringOneOfTwoEqualDecorationsTakesOnlyThatOne) {
    const engine::Vec3 left{-0.6f, 0, 1.5f}, right{0.6f, 0, 1.5f};
    SavedDecoration(left);
    SavedDecoration(right);
    // Two boxes hold the same decoration as the standing pieces, so a game that ended some box of
    // that type when storing a standing piece would be caught.
    SavedBox({2, 0.3f, 3}, Game::Config::FurnitureType::None, kDecoration);
    SavedBox({-2, 0.3f, 3}, Game::Config::FurnitureType::None, kDecoration);
    const std::string key = Game::Core::EnumUtils::GetName(kDecoration);
    // Capturing `key` by reference works because it is a local of this test and outlives Open,
    // where the edit runs.
    saved.push_back([&](GameData& data) {
        Append(data.DecorationsItemCount, std::make_shared<Game::Domain::DecorationItemCount>(key, 0, 4));
    });
    Open();
    auto first = DecorationAt(left);
    auto second = DecorationAt(right);
    // Copies the list of shared pointers. The later comparison therefore notices a record that was
    // removed, swapped or reordered, though not a change inside one.
    const auto boxes = *Data().ProductBoxModels;
    const float bonus = hub->StoreStatData->BonusCustomerBuyItemCount;
    ASSERT_GT(bonus, 0) << "the decoration's bonus counts once for its type";

    // The second of the two, which a search by type would never reach.
    LongHold(right + engine::Vec3(0, 0.3f, 0));
    ASSERT_EQ(Moving().Item(), second);
    ShelfHud().OnPutToStorageButtonClicked();

    ASSERT_NE(StateAs<PlayerIdleState>(), nullptr);
    ASSERT_EQ(Count(Data().DecorationItemModels), 1);
    EXPECT_EQ(Data().DecorationItemModels->front(), first->SharedModel());
    EXPECT_EQ(*Data().ProductBoxModels, boxes) << "a piece that stood in the store came out of no box";
    EXPECT_EQ(hub->DecorationItems().size(), 1u);
    EXPECT_EQ(hub->DecorationItems().front(), first);
    EXPECT_EQ(hub->StoreStatData->BonusCustomerBuyItemCount, bonus) << "the first still stands";
    // Stays 0 if no entry has the key, so a missing entry fails the check as well.
    int inStorage = 0;
    for (const auto& count : *Data().DecorationsItemCount)
        if (count->Key == key) inStorage = count->CountCurrent;
    EXPECT_EQ(inStorage, 1);

    // Storing the last piece of the type is the other half of the bonus rule: the bonus survived
    // while one piece stood, and must now fall to 0.
    LongHold(left + engine::Vec3(0, 0.3f, 0));
    ShelfHud().OnPutToStorageButtonClicked();
    EXPECT_EQ(Count(Data().DecorationItemModels), 0);
    EXPECT_TRUE(hub->DecorationItems().empty());
    EXPECT_EQ(hub->StoreStatData->BonusCustomerBuyItemCount, 0) << "none of the type is left";
}

TEST_F(HoldingTest, StoringAPieceStraightFromItsBoxEndsOnlyThatBox) {
    const engine::Vec3 standing{0.8f, 0, 2};
    // The standing piece and the second box share the type of the piece being stored. Code that
    // looked up what to remove by type could take either of them instead of the opened box.
    SavedDecoration(standing);
    SavedBox({0, 0.3f, 1.4f}, Game::Config::FurnitureType::None, kDecoration);
    SavedBox({-2, 0.3f, 3}, Game::Config::FurnitureType::None, kDecoration);
    Open();
    auto box = BoxAt({0, 0.3f, 1.4f});
    auto other = BoxAt({-2, 0.3f, 3});
    PickUp(*box);
    BoxHud().OnOpenBoxBtnClicked();
    ASSERT_NO_THROW(Moving());
    EXPECT_TRUE(storageGroup->ActiveSelf());
    ShelfHud().OnPutToStorageButtonClicked();

    ASSERT_NE(StateAs<PlayerIdleState>(), nullptr);
    ASSERT_EQ(Count(Data().ProductBoxModels), 1);
    // Identity matters here: a count of 1 would also hold if the wrong one of the two equal boxes
    // had been removed.
    EXPECT_EQ(Data().ProductBoxModels->front(), other->SharedModel());
    EXPECT_EQ(Count(Data().DecorationItemModels), 1) << "the standing piece stays";
    EXPECT_EQ(hub->ProductBoxes().size(), 1u);
    EXPECT_FALSE(hub->HoldingProductBoxController.lock()) << "nothing is left in the hands";
    EXPECT_FALSE(hudManager->IsHUDShowing<HoldingProductBoxMediator>());
}

}  // namespace
}  // namespace play
