// A product box from its saved record to the trash can: filling, the lid, the hands, the racks, the throw, the
// physics switches and the record kept in step.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "world/box/box_fixture.h"

namespace Game::Level::Entity {
namespace {

using Config::ProductBoxType;

// Tests here typically build a box from a record, bring it into a state with Hold, PickUp or
// SwitchToState, and then compare the controller, the view, the saved record and the hub, which
// have to agree after each change. Effects that take time, such as the flight to the hands or the
// closing lid, show only after Seconds has run the simulation, so the waits are part of what is
// tested.
struct ProductBoxTest : BoxFixture {};

TEST_F(ProductBoxTest, ARecordOfAnotherKindIsRefused) {
    auto model = Record(ProductType::Apple, 2);
    // Only the type differs from a record that would be accepted, so the refusal can have no other
    // cause. Because Create throws, the caller never receives a controller for such a record.
    model->Type = 3;
    ProductBoxView& view = MakeBoxView(ProductBoxType::Box, 4);
    Frame();
    EXPECT_THROW(ProductBoxController::Create(view, model, *root), std::invalid_argument);
}

TEST_F(ProductBoxTest, ABoxIsFilledFromItsRecordUpToItsPoints) {
    auto box = MakeBox(Record(ProductType::Apple, 3));
    EXPECT_EQ(box->ProductSlotController().ProductCount(), 3);
    EXPECT_EQ(box->ProductSlotController().ProductType(), ProductType::Apple);
    EXPECT_FALSE(box->View()->Rigidbody()->IsKinematic());
    EXPECT_TRUE(box->IsRestockerCanHold());

    // More saved than it has points: filling stops at the first refusal.
    auto crowded = MakeBox(Record(ProductType::Apple, 9), ProductBoxType::Box, 4);
    // Nine saved against four points gives four products; the surplus raises no error.
    EXPECT_EQ(crowded->ProductSlotController().ProductCount(), 4);

    // The record is saved as open, so the closed flag read below is the controller's own doing.
    // Its count of 1 stands for no product, and the slots stay empty.
    auto furniture = Record(ProductType::None, 1, true);
    furniture->FurnitureType = Config::FurnitureType::Shelf;
    auto shelfBox = MakeBox(furniture);
    EXPECT_FALSE(furniture->IsOpen) << "a furniture box starts closed";
    EXPECT_TRUE(shelfBox->ProductSlotController().IsEmptyProduct());
}

TEST_F(ProductBoxTest, PickingUpFliesIntoTheHandsAndHoldsThere) {
    auto box = MakeBox(Record(ProductType::Apple, 2));
    Seconds(0.2f);
    box->PickUp(*hands);
    ProductBoxView& view = *box->View();
    // The box counts as held from the moment of the pick-up, while it is still flying: it is
    // kinematic, so physics cannot pull it off its path, and the restocker may no longer take it.
    // Waiting for the arrival would leave a gap in which two carriers could claim one box.
    EXPECT_TRUE(view.IsHolding);
    EXPECT_TRUE(view.Rigidbody()->IsKinematic());
    EXPECT_TRUE(dynamic_cast<ProductBoxMoveToPlayerState*>(box->CurrentState()));
    EXPECT_FALSE(box->IsRestockerCanHold());
    auto* physics = engine::Physics::Of(engine.GetWorld());
    auto* player = levelView->FirstPersonController()->Controller();
    ASSERT_TRUE(player);
    // The box flies into the space the player's own collider fills, so the pair must ignore each
    // other from the start of the flight.
    EXPECT_TRUE(physics->IsIgnoringCollision(*view.Collider(), *player));

    // Half a second is enough for the flight to end and the state to change by itself; the test
    // never switches it.
    Seconds(0.5f);
    ASSERT_TRUE(dynamic_cast<ProductBoxOnPlayerHandState*>(box->CurrentState()));
    EXPECT_EQ(view.GetNode().Parent(), hands);
    ExpectNear(view.GetNode().LocalPosition(), engine::Vec3(0));
    // The hub's reference is weak, hence the lock(): it tells who is held without keeping the box
    // alive.
    EXPECT_EQ(hub->HoldingProductBoxController.lock(), box);
    EXPECT_TRUE(IsLocked(*box));
    EXPECT_TRUE(view.Collider()->IsTrigger());
    EXPECT_FALSE(box->Model().IsOpen) << "a carton stays closed until opened";
}

TEST_F(ProductBoxTest, ATrayIsOpenOnceHeldAndOffersNoLid) {
    auto box = MakeBox(Record(ProductType::Apple, 2), ProductBoxType::Rack);
    auto& hand = Hold(*box);
    EXPECT_TRUE(box->Model().IsOpen);
    // Open was never called on the tray; holding it was enough, and Close has no effect on this
    // box type.
    hand.Close();
    EXPECT_TRUE(box->Model().IsOpen);
}

TEST_F(ProductBoxTest, ACartonOpensAndClosesAndAFurnitureBoxHidesWhileOpen) {
    auto box = MakeBox(Record(ProductType::Apple, 2));
    auto& hand = Hold(*box);
    hand.Open();
    EXPECT_TRUE(box->Model().IsOpen);
    hand.Close();
    EXPECT_FALSE(box->Model().IsOpen);

    // With furniture, opening switches off the box's whole node. The controller and its hand state
    // must go on working meanwhile, since Close is what brings the node back.
    auto furniture = Record(ProductType::None, 1);
    furniture->FurnitureType = Config::FurnitureType::Shelf;
    auto shelfBox = MakeBox(furniture);
    auto& shelfHand = Hold(*shelfBox);
    shelfHand.Open();
    EXPECT_FALSE(shelfBox->View()->GetNode().ActiveSelf());
    shelfHand.Close();
    EXPECT_TRUE(shelfBox->View()->GetNode().ActiveSelf());
}

TEST_F(ProductBoxTest, TheGoodsInAShutCartonAreNotDrawn) {
    // The box is put together by hand instead of with MakeBox, because the lid clips have to be on
    // the view before the controller is created. The injection and the registration with the hub
    // are therefore done here too.
    ProductBoxView& view = MakeBoxView(Config::ProductBoxType::Box, 4);
    auto& clips = view.GetNode().AddComponent<engine::Animation>();
    // Both clips last 0.4 s, so the waits of 0.5 s below outlast a full swing of the lid.
    clips.AddClip(std::make_shared<engine::AnimationClip>("Open", 0.4f));
    clips.AddClip(std::make_shared<engine::AnimationClip>("Close", 0.4f));
    view.animation = &clips;
    Frame();
    auto box = ProductBoxController::Create(view, Record(ProductType::Apple, 2), *root);
    injector->Inject(*box);
    hub->AddProductBox(box);
    boxes.push_back(box);
    Frame();
    // Stops the test here if the box is empty, since front() on an empty container is undefined.
    ASSERT_EQ(box->ProductSlotController().ProductCount(), 2);
    engine::Node* apple = box->ProductSlotController().Products().front()->Node();
    EXPECT_TRUE(apple->HiddenInHierarchy());  // delivered shut

    auto& hand = Hold(*box);
    hand.Open();
    EXPECT_FALSE(apple->HiddenInHierarchy());
    hand.Close();
    EXPECT_FALSE(apple->HiddenInHierarchy());  // seen while the lid swings shut
    Seconds(0.5f);
    EXPECT_TRUE(apple->HiddenInHierarchy());
    // Opened again before the lid is down: nothing goes.
    hand.Open();
    hand.Close();
    // No time passes between these calls, so the lid still had its full 0.4 s to go. A hide left
    // over from that Close would make the goods vanish from an open carton, which the 0.5 s wait
    // would bring to light.
    hand.Open();
    Seconds(0.5f);
    EXPECT_FALSE(apple->HiddenInHierarchy());
}

TEST_F(ProductBoxTest, PlacingGivesTheLastProductToARackThatTakesIt) {
    auto box = MakeBox(Record(ProductType::Apple, 2));
    FakeRack& rack = MakeRack(4);
    auto& hand = Hold(*box);

    hand.PlaceProductOnShelfRack(rack);
    EXPECT_EQ(rack.count, 0) << "a closed carton gives nothing";

    hand.Open();
    // Remembered before the move, so the check can tell that this very product, and not another
    // apple, ended up on the rack.
    auto last = box->ProductSlotController().GetLastProduct();
    hand.PlaceProductOnShelfRack(rack);
    EXPECT_EQ(rack.LastProduct(), last);
    EXPECT_EQ(box->Model().ProductRemain, 1);
    EXPECT_EQ(rack.refreshes, 1);

    // After a refusal the numbers must still add up to the two apples made: one in the box, one on
    // the rack. The record's count and the slots are both checked, as either could drift from the
    // other.
    rack.accepts = false;
    hand.PlaceProductOnShelfRack(rack);
    EXPECT_EQ(box->Model().ProductRemain, 1) << "a refused product goes back into the box";
    EXPECT_EQ(box->ProductSlotController().ProductCount(), 1);
    EXPECT_EQ(rack.count, 1);

    rack.accepts = true;
    // The first call moves the last apple and the second finds the box empty, which must neither
    // fail nor push the count below zero.
    hand.PlaceProductOnShelfRack(rack);
    hand.PlaceProductOnShelfRack(rack);
    EXPECT_EQ(box->Model().ProductRemain, 0) << "an empty box gives nothing more";
    EXPECT_EQ(rack.count, 2);
    EXPECT_EQ(box->Model().ProductType, ProductType::Apple) << "the emptied box keeps its product";
}

TEST_F(ProductBoxTest, TakingBackIntoAnEmptyBoxGivesItTheProductAndItsFullCount) {
    // The record still names apples from before it was emptied. With none left, that name does not
    // bind the box, and it may take milk.
    auto box = MakeBox(Record(ProductType::Apple, 0, true));
    FakeRack& rack = MakeRack(4);
    auto milk = pool->GetProduct(ProductType::Milk_brick);
    rack.PlaceProductOnRack(milk, false);
    auto& hand = Hold(*box);

    hand.TakeBackProductFromShelfRack(rack);
    EXPECT_EQ(box->ProductSlotController().GetLastProduct(), milk);
    EXPECT_EQ(box->Model().ProductRemain, 1);
    EXPECT_EQ(box->Model().ProductType, ProductType::Milk_brick);
    // The capacity is replaced together with the product type, from the milk's own data; keeping
    // the apples' figure would leave the record with a maximum for the wrong goods.
    EXPECT_EQ(box->Model().ProductMax, products->GetProductData(ProductType::Milk_brick)->CountItem);
    // Placing the milk on the rack had entered it in the hub's list, so taking it back must remove
    // it there as well as from the rack.
    EXPECT_TRUE(hub->ProductsAvailable().empty()) << "the product left the racks";
    EXPECT_EQ(rack.count, 0);
    EXPECT_EQ(rack.refreshes, 1);
}

TEST_F(ProductBoxTest, ATakeBackTheBoxRefusesLeavesTheRackAsItWas) {
    // One apple inside is enough to bind the box to apples, so the milk has to be refused.
    auto box = MakeBox(Record(ProductType::Apple, 1, true));
    FakeRack& rack = MakeRack(4);
    auto milk = pool->GetProduct(ProductType::Milk_brick);
    rack.PlaceProductOnRack(milk, false);
    auto& hand = Hold(*box);

    hand.TakeBackProductFromShelfRack(rack);
    EXPECT_EQ(rack.count, 1);
    // The same milk must be on the rack afterwards, with the count, the hub's list and the box's
    // record all unchanged, whichever side is asked first.
    EXPECT_EQ(rack.LastProduct(), milk);
    EXPECT_EQ(hub->ProductsAvailable().size(), 1u) << "still registered with the hub";
    EXPECT_EQ(box->Model().ProductRemain, 1);
    EXPECT_EQ(box->Model().ProductType, ProductType::Apple);

    hand.Close();
    auto apple = pool->GetProduct(ProductType::Apple);
    // This rack holds apples, which the box would accept, so the shut lid is the only reason left
    // for a refusal.
    FakeRack& apples = MakeRack(4);
    apples.PlaceProductOnRack(apple, false);
    hand.TakeBackProductFromShelfRack(apples);
    EXPECT_EQ(apples.count, 1) << "a closed carton takes nothing back";
}

TEST_F(ProductBoxTest, ThrowingLetsGoWithAPushAndIgnoresThePlayerForHalfASecond) {
    auto box = MakeBox(Record(ProductType::Apple, 1), ProductBoxType::Box, 4, {0, 3, 0});
    auto& hand = Hold(*box);
    ProductBoxView& view = *box->View();
    // Read while the box is still in the hands, because the throw detaches it and it may turn
    // afterwards.
    const engine::Vec3 forward = view.GetNode().Forward();
    hand.Throw();
    EXPECT_FALSE(view.IsHolding);
    EXPECT_EQ(view.GetNode().Parent(), nullptr);
    EXPECT_FALSE(view.Rigidbody()->IsKinematic());
    EXPECT_FALSE(view.Collider()->IsTrigger());
    // Only the part of the velocity along the old forward direction is measured, so sideways drift
    // or falling cannot stand in for the push.
    EXPECT_GT(glm::dot(view.Rigidbody()->Velocity(), forward), 3.f);
    EXPECT_TRUE(dynamic_cast<ProductBoxIdleState*>(box->CurrentState()));
    EXPECT_FALSE(IsLocked(*box));
    EXPECT_TRUE(hub->HoldingProductBoxController.expired());

    auto* physics = engine::Physics::Of(engine.GetWorld());
    auto* player = levelView->FirstPersonController()->Controller();
    // The waits of 0.4 s and 0.2 s lie on either side of the half second, at 0.4 s and 0.6 s after
    // the throw. Ending the ignoring too early would let the box bump into the player who has just
    // let go of it; never ending it would let it pass through the player for good.
    Seconds(0.4f);
    EXPECT_TRUE(physics->IsIgnoringCollision(*view.Collider(), *player));
    Seconds(0.2f);
    EXPECT_FALSE(physics->IsIgnoringCollision(*view.Collider(), *player));
}

TEST_F(ProductBoxTest, OnlyAnEmptyLooseBoxGoesIntoTheTrash) {
    auto full = MakeBox(Record(ProductType::Apple, 1));
    Seconds(0.1f);
    // The event is raised directly, so no trash can has to be built and the controller's own
    // conditions are what is tested. Three cases follow: full and loose, empty and held, empty and
    // loose; only the last may remove the box.
    full->View()->CollisionWithTrashCan.Invoke();
    EXPECT_TRUE(pool->removed.empty());

    auto empty = MakeBox(Record(ProductType::Apple, 0));
    Hold(*empty);
    empty->View()->CollisionWithTrashCan.Invoke();
    EXPECT_TRUE(pool->removed.empty()) << "a held box is not thrown away";

    dynamic_cast<ProductBoxOnPlayerHandState&>(*empty->CurrentState()).Throw();
    empty->View()->CollisionWithTrashCan.Invoke();
    // Must hold before removed[0] is read below.
    ASSERT_EQ(pool->removed.size(), 1u);
    EXPECT_EQ(pool->removed[0], empty.get());
    EXPECT_TRUE(empty->IsDisposed());
    EXPECT_EQ(timer->FIXED_TICK.Count(), 1) << "only the full box still follows the physics steps";
}

TEST_F(ProductBoxTest, TheRecordFollowsTheBoxAsItFallsAndLands) {
    engine::Node& floor = scene.CreateNode("Floor");
    floor.SetTag("Floor");
    floor.AddComponent<engine::BoxCollider>(engine::Vec3(20, 0.2f, 20));
    // The slab is 0.2 high and centred at -0.1, which puts its top at exactly 0, so heights below
    // read as heights above the floor.
    floor.SetPosition({0, -0.1f, 0});

    // A delivered box writes its pose when it hits the floor.
    auto delivered = MakeBox(Record(ProductType::Apple, 1), ProductBoxType::Box, 4, {-1, 1, 0});
    // A fall of 1 m takes about 0.45 s under ordinary gravity, so the floor is reached well within
    // the wait. Only x is compared: the pose written at the hit need not be the height at which
    // the box comes to rest.
    Seconds(1.5f);
    EXPECT_NEAR(Core::MathUtil::StringToVector3(delivered->Model().Position).x, -1, 0.05f);

    // A loose box writes it at every step while it moves, so the record ends where the box rests.
    auto box = MakeBox(Record(ProductType::Apple, 1), ProductBoxType::Box, 4, {1, 2, 0});
    // Switching to the idle state is what makes the box loose; the box above was left in the state
    // it was delivered in.
    box->SwitchToState(std::make_shared<ProductBoxIdleState>());
    Seconds(2);
    const engine::Vec3 saved = Core::MathUtil::StringToVector3(box->Model().Position);
    const engine::Vec3 at = box->View()->GetNode().Position();
    EXPECT_NEAR(at.y, 0.15f, 0.05f) << "resting on the floor";
    EXPECT_NEAR(saved.x, at.x, 0.01f);
    EXPECT_NEAR(saved.y, at.y, 0.01f);
    EXPECT_TRUE(
        SameRotation(Core::MathUtil::StringToQuaternion(box->Model().Rotation), box->View()->GetNode().Rotation()));
}

TEST_F(ProductBoxTest, ALostBoxReturnsToTheDropPoint) {
    // Comparisons with NaN come out false, so a check on height limits alone would not notice such
    // a position; it has to be tested for being finite.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto saved = MakeBox(Record(ProductType::Apple, 1), ProductBoxType::Box, 4, {nan, 0, 0});
    ExpectNear(saved->View()->GetNode().Position(), pool->DropPoint());

    auto falling = MakeBox(Record(ProductType::Apple, 1), ProductBoxType::Box, 4, {0, -15, 0});
    Seconds(2);  // no floor under it
    const engine::Vec3 at = falling->View()->GetNode().Position();
    // Only x is matched closely, since the box starts falling again from the drop point and its
    // height depends on the moment it is looked at.
    EXPECT_GT(at.y, ProductBoxController::kFallLimit);
    EXPECT_NEAR(at.x, pool->DropPoint().x, 1e-3f);
    const engine::Vec3 record = Core::MathUtil::StringToVector3(falling->Model().Position);
    // The record must be mended too, or loading it would put the box back where it was lost.
    EXPECT_TRUE(std::isfinite(record.y));
    EXPECT_GT(record.y, ProductBoxController::kFallLimit);

    // A box lying still is looked at again once anything moves it, and so is each of the others.
    auto first = MakeBox(Record(ProductType::Apple, 1), ProductBoxType::Box, 4, {2, 0.5f, 0});
    auto second = MakeBox(Record(ProductType::Apple, 1), ProductBoxType::Box, 4, {3, 0.5f, 0});
    Seconds(0.1f);
    // The box made second is moved first, so finding one must not depend on the order of creation,
    // nor on the other having been found already.
    for (auto* box : {second.get(), first.get()}) {
        box->View()->GetNode().SetPosition({0, -40, 0});
        Seconds(0.1f);
        EXPECT_NEAR(box->View()->GetNode().Position().x, pool->DropPoint().x, 1e-3f);
        EXPECT_GT(box->View()->GetNode().Position().y, ProductBoxController::kFallLimit);
    }
}

TEST_F(ProductBoxTest, AFastThrowDoesNotPassThroughAThinWall) {
    engine::Node& wall = scene.CreateNode("Wall");
    wall.SetTag("Wall");
    wall.SetLayer(8);
    // The wall reaches from z 2.975 to 3.025. At 1.2 m a step, a box tested only at its step
    // positions could be in front of it in one step and behind it in the next. Without the wall it
    // would cover 30 m in the half second.
    wall.AddComponent<engine::BoxCollider>(engine::Vec3(4, 4, 0.05f));
    wall.SetPosition({0, 2, 3});
    auto box = MakeBox(Record(ProductType::Apple, 0), ProductBoxType::Box, 4, {0, 2, 0});
    box->SwitchToState(std::make_shared<ProductBoxIdleState>());
    Seconds(0.1f);
    // Without gravity the box stays at height 2, the middle of a wall that spans 0 to 4, so it
    // cannot slip under it.
    box->View()->Rigidbody()->SetUseGravity(false);
    box->View()->Rigidbody()->SetVelocity({0, 0, 60});  // 1.2 m a physics step
    Seconds(0.5f);
    EXPECT_LT(box->View()->GetNode().Position().z, 3.f);
}

TEST_F(ProductBoxTest, TheRestockerOpensACartonForTheTripAndClosesItAfter) {
    auto box = MakeBox(Record(ProductType::Apple, 1));
    FakeRack& rack = MakeRack(4);
    // Entering this state opens and locks the carton, and leaving it for the idle state closes it
    // again; the restocker makes no call for the lid.
    box->SwitchToState(std::make_shared<ProductBoxOnReStockerHandState>());
    auto& carried = dynamic_cast<ProductBoxOnReStockerHandState&>(*box->CurrentState());
    EXPECT_TRUE(box->Model().IsOpen);
    EXPECT_TRUE(IsLocked(*box));
    rack.accepts = false;
    // The result tells the carrier whether a product really moved. After this refusal the apple
    // must still be in the box, or the next placing could not succeed.
    EXPECT_FALSE(carried.PlaceProductOnShelfRack(rack));
    rack.accepts = true;
    EXPECT_TRUE(carried.PlaceProductOnShelfRack(rack));
    EXPECT_FALSE(carried.PlaceProductOnShelfRack(rack)) << "empty";
    EXPECT_EQ(box->Model().ProductRemain, 0);
    box->SwitchToState(std::make_shared<ProductBoxIdleState>());
    EXPECT_FALSE(box->Model().IsOpen);
}

TEST_F(ProductBoxTest, DisposingStopsTheBoxAndLeavesItsView) {
    auto box = MakeBox(Record(ProductType::Apple, 1));
    box->SwitchToState(std::make_shared<ProductBoxIdleState>());
    // Turned away from zero so that the reset to the identity rotation, written with w first, has
    // something to undo.
    box->View()->GetNode().SetEulerAngles({0, 40, 0});
    box->Dispose();
    // This was the test's only box, so no listener to the physics steps may remain.
    EXPECT_EQ(timer->FIXED_TICK.Count(), 0);
    EXPECT_TRUE(SameRotation(box->View()->GetNode().Rotation(), engine::Quat(1, 0, 0, 0)));
    EXPECT_EQ(box->View()->CollisionWithFloor.Count(), 0);
    // A copy, so that a pose written by the event below would show up as a difference. The view
    // outlives the controller and can still raise its events.
    const std::string pose = box->Model().Position;
    box->View()->CollisionWithFloor.Invoke();
    EXPECT_EQ(box->Model().Position, pose);
}

}  // namespace
}  // namespace Game::Level::Entity
