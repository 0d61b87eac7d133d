// A hired restocker in a saved store, with the player idle: he takes the bread box lying on the floor to the tall
// shelf's bread rack, fills it a loaf a second, bins the emptied box (or sets a half-full one down at his drop point)
// and walks out when his hire ends. The hire also ends at each step of his job, and the player snatches the box he
// is going for or moves the shelf he is filling: each time he leaves, no loaf is lost, and every box lies loose on
// the floor, touchable, in nobody's hands.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "characters/employee/employee_controller.h"
#include "characters/employee/employee_module.h"
#include "characters/employee/employee_view.h"
#include "characters/restocker/restocker_states.h"
#include "characters/unit/unit_states.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/core/timer.h"
#include "foundation/startup/game_start_behaviour.h"
#include "store_journey.h"
#include "world/box/product_box_hand_states.h"
#include "world/box/product_box_states.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_model.h"
#include "world/shelf/shelf_view.h"

namespace journeys {
namespace {

using Game::Level::Entity::ProductBoxController;
using Game::Level::Modules::EmployeeModule;
using Game::Level::Unit::EmployeeController;
using Game::Level::Unit::EmployeeView;
namespace Unit = Game::Level::Unit;
namespace Entity = Game::Level::Entity;

constexpr int kRackHolds = 8;  // loaves on a rack of the tall shelf
constexpr int kOnRack = 2;     // loaves on the bread rack when the game starts

class RestockerJourney : public StoreJourney {
protected:
    // Loaves in the box on the floor: 6 fill the rack and empty the box, 8 leave two in it.
    virtual int BreadInBox() const { return 6; }
    virtual int HireSeconds() const { return 600; }

    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        std::ofstream(dir / "remote-config.json") << fmt::format(
            R"({{"RemoteEmployeeConfig": {{"CashierAdsInterval": 10, "CashierAdsShowTime": 15,
                "CashierWorkingDuration": 30, "CashierWalkSpeed": 1.25, "CashierPaymentDuration": 5,
                "RestockerAdsInterval": 10, "RestockerAdsShowTime": 15, "RestockerWorkingDuration": {},
                "RestockerWalkSpeed": 1.25}}}})",
            HireSeconds());
        Game::Domain::GameData data = OpenStoreData();
        data.IsSignOpen = false;  // no customers: every loaf stays in a box or on a rack
        const auto none = std::pair(ProductType::None, 0);
        AddShelf(data, FurnitureType::Shelf, "(0.55, 0.00, 5.00)", kTurned,
                 {{ProductType::Bread_1, kOnRack}, none, none, none});
        data.ProductBoxModels.emplace();
        AddBreadBox(data, "(2.50, 0.30, 4.20)", BreadInBox());
        AddBoxes(data);
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }

    // More boxes in the saved store.
    virtual void AddBoxes(Game::Domain::GameData&) {}
    static void AddBreadBox(Game::Domain::GameData& data, const char* position, int loaves) {
        auto bread = std::make_shared<Game::Domain::ProductBoxModel>();
        bread->Position = position;
        bread->Rotation = kStraight;
        bread->ProductType = ProductType::Bread_1;
        bread->ProductMax = 8;
        bread->ProductRemain = loaves;
        data.ProductBoxModels->push_back(bread);
    }

    Injection::Context& Root() { return *World().FindObjectOfType<Game::States::GameStartBehaviour>()->Context(); }
    Game::Core::Timer& Clock() { return Root().Get<Game::Core::Timer>(); }

    // The staff module, with the store's staff door, his wait and drop points and his body.
    EmployeeModule& Staff() { return Root().Get<EmployeeModule>(); }
    EmployeeController* Restocker() { return Staff().Restocker().get(); }

    void Hire() {
        _oneSecondListeners = Clock().ONE_SECOND_TICK.Count();
        _loaves = Loaves();
        Staff().CreateRestocker();
        ASSERT_TRUE(Restocker()) << "hired";
    }

    // Ends the hire as his hire timer does: marked, and sent out at once unless he is walking.
    void EndHire() {
        EmployeeController& him = *Restocker();
        him.IsNeedToRemove = true;
        if (!dynamic_cast<Unit::UnitWalkState*>(him.CurrentState()))
            him.SwitchToState(std::make_shared<Unit::ReStockerExpiredTimeState>());
    }

    // Plays on until `done` holds; false after `seconds`. `each` runs every step.
    bool PlayUntil(const std::function<bool()>& done, float seconds, const std::function<void()>& each = nullptr) {
        for (float waited = 0; waited < seconds; waited += 0.05f) {
            if (done()) return true;
            Play("wait 0.05");
            if (each) each();
        }
        return done();
    }

    // Loaves in boxes and on racks, by the records and by the objects.
    int Loaves() {
        int records = 0, objects = 0;
        for (auto& box : Hub().ProductBoxes())
            if (box->IsProductBox()) {
                records += box->Model().ProductRemain;
                objects += box->ProductSlotController().ProductCount();
            }
        for (auto& shelf : Hub().Shelves())
            for (auto& rack : shelf->ShelfRackControllers()) {
                records += rack->Model().ProductCount;
                objects += rack->ProductSlotController().ProductCount();
            }
        EXPECT_EQ(records, objects) << "the records count what is there";
        return records;
    }

    // The first bread box still in the store.
    ProductBoxController* Box() { return BoxOf(ProductType::Bread_1).get(); }
    Game::Level::Entity::ShelfRackController& BreadRack() { return RackOf(FurnitureType::Shelf, 0); }

    // In the restocker's hands, as the box's own state says.
    static bool InHisHands(ProductBoxController& box) {
        return dynamic_cast<Entity::ProductBoxOnReStockerHandState*>(box.CurrentState()) != nullptr;
    }
    // Never in two pairs of hands.
    void ExpectOneHolder() {
        ProductBoxController* box = Box();
        if (!box) return;
        EXPECT_FALSE(Held().get() == box && InHisHands(*box)) << "held by the player and the restocker at once";
    }

    // He has gone: released by the module, his look for work ended, and every box lying loose and at rest on the
    // floor, touchable, under nobody's hands; not a loaf lost.
    void ExpectGoneCleanly() {
        ASSERT_TRUE(PlayUntil([&] { return !Restocker(); }, 90)) << "he walked out";
        Play("wait 2");
        EXPECT_EQ(Clock().ONE_SECOND_TICK.Count(), _oneSecondListeners) << "his look for work ended with him";
        EXPECT_EQ(Loaves(), _loaves) << "no loaf lost";
        EXPECT_FALSE(Held());
        for (auto& box : Hub().ProductBoxes()) {
            SCOPED_TRACE(box->View()->GetNode().Name());
            EXPECT_TRUE(box->IsRestockerCanHold()) << "lying loose";
            EXPECT_FALSE(box->ItemController()->Model().IsLocked) << "touchable";
            engine::Node& node = box->View()->GetNode();
            EXPECT_FALSE(node.GetComponentInParent<EmployeeView>()) << "out of his hands";
            if (auto* body = box->View()->Rigidbody()) {
                EXPECT_FALSE(body->IsKinematic()) << "falling freely";
                EXPECT_LT(glm::length(body->Velocity()), 0.1f) << "at rest";
            }
            if (auto* collider = box->View()->Collider()) {
                EXPECT_FALSE(collider->IsTrigger());
            }
            EXPECT_GT(node.Position().y, -0.05f);
            EXPECT_LT(node.Position().y, 1.0f) << "on the floor, not in the air";
        }
    }

    int _loaves = 0;
    int _oneSecondListeners = 0;  // before he was hired
};

// ---- the whole job, the player idle

class RestockerFillsTheRack : public RestockerJourney {
protected:
    int HireSeconds() const override { return 75; }
};

TEST_F(RestockerFillsTheRack, FromTheBoxOnTheFloorThenBinsItWaitsAndWalksOutWhenTheHireEnds) {
    Play("wait 1");
    ASSERT_TRUE(Box());
    Hire();
    ASSERT_TRUE(PlayUntil([&] { return Box() && InHisHands(*Box()); }, 30)) << "he lifted the box";
    EXPECT_EQ(Clock().ONE_SECOND_TICK.Count(), _oneSecondListeners + 1) << "one look for work, his";
    ASSERT_TRUE(PlayUntil([&] { return BreadRack().Model().ProductCount > kOnRack; }, 20)) << "he started filling";
    const float started = Clock().Time();
    ASSERT_TRUE(PlayUntil([&] { return BreadRack().Model().ProductCount == kRackHolds; }, 20));
    EXPECT_NEAR(Clock().Time() - started, 5, 0.5f) << "a loaf a second";
    EXPECT_EQ(Loaves(), _loaves);
    ASSERT_TRUE(PlayUntil([&] { return !Box(); }, 30)) << "the empty box went into the trash can";

    // Back at his wait point, looking for work once a second, with a single look however often he waited.
    ASSERT_TRUE(PlayUntil(
        [&] {
            auto* him = Restocker();
            return him && dynamic_cast<Unit::ReStockerBaseState*>(him->CurrentState()) &&
                   glm::distance(him->View()->GetNode().Position(), engine::Vec3(2.6f, 0, 12.6f)) < 0.6f;
        },
        30))
        << "he waits at his wait point";
    Play("wait 3");
    EXPECT_EQ(Clock().ONE_SECOND_TICK.Count(), _oneSecondListeners + 1);
    EXPECT_EQ(BreadRack().Model().ProductCount, kRackHolds);
    ExpectGoneCleanly();
}

// ---- the hire ends at each step of his job

struct HireEnd {
    const char* phase;
    int breadInBox;
    // True at the moment to end the hire.
    bool (*now)(EmployeeController& him, ProductBoxController* box);
};

bool Carried(ProductBoxController* box) {
    return box && dynamic_cast<Entity::ProductBoxOnReStockerHandState*>(box->CurrentState());
}
bool Walking(EmployeeController& him) { return dynamic_cast<Unit::UnitWalkState*>(him.CurrentState()); }
template <class S>
S* In(EmployeeController& him) {
    return dynamic_cast<S*>(him.CurrentState());
}

const HireEnd kHireEnds[] = {
    {"WalkingToTheBox", 6,
     [](EmployeeController& him, ProductBoxController* box) {
         return Walking(him) && him.ProductBoxController && !Carried(box);
     }},
    {"Lifting", 6,
     [](EmployeeController& him, ProductBoxController*) {
         auto* holding = In<Unit::ReStockerHoldingProductBoxState>(him);
         return holding && holding->IsLifting();
     }},
    {"CarryingToTheRack", 6,
     [](EmployeeController& him, ProductBoxController* box) {
         return Walking(him) && Carried(box) && him.ShelfRackController && box->Model().ProductRemain > 0;
     }},
    {"Placing", 6,
     [](EmployeeController& him, ProductBoxController* box) {
         auto* holding = In<Unit::ReStockerHoldingProductBoxState>(him);
         return holding && holding->IsPlacing() && box && box->Model().ProductRemain == 3;
     }},
    {"CarryingToTheDropPoint", 8,
     [](EmployeeController& him, ProductBoxController* box) {
         return Walking(him) && Carried(box) && !him.ShelfRackController && box->Model().ProductRemain > 0;
     }},
    {"SettingTheBoxDown", 8,
     [](EmployeeController& him, ProductBoxController*) {
         return In<Unit::ReStockerMoveToDropProductBoxState>(him) != nullptr;
     }},
    {"CarryingToTheTrashCan", 6,
     [](EmployeeController& him, ProductBoxController* box) {
         return Walking(him) && Carried(box) && box->Model().ProductRemain == 0;
     }},
    {"DroppingIntoTheTrashCan", 6,
     [](EmployeeController& him, ProductBoxController*) {
         return In<Unit::ReStockerMoveProductBoxToTrashState>(him) != nullptr;
     }},
    {"WaitingForWork", 6,
     [](EmployeeController& him, ProductBoxController* box) {
         return !box && !Walking(him) && In<Unit::ReStockerBaseState>(him);
     }},
};

class RestockerHireEnds : public RestockerJourney, public ::testing::WithParamInterface<HireEnd> {
protected:
    int BreadInBox() const override { return GetParam().breadInBox; }
};

TEST_P(RestockerHireEnds, HeLeavesAndNoLoafIsLostNorABoxLeftInTheAir) {
    Play("wait 1");
    Hire();
    const HireEnd& end = GetParam();
    ASSERT_TRUE(PlayUntil([&] { return Restocker() && end.now(*Restocker(), Box()); }, 90))
        << "he never reached the step";
    EndHire();
    ExpectGoneCleanly();
    if (ProductBoxController* box = Box()) {
        EXPECT_EQ(BreadRack().Model().ProductCount + box->Model().ProductRemain, kOnRack + end.breadInBox);
    }
}

INSTANTIATE_TEST_SUITE_P(EachStep, RestockerHireEnds, ::testing::ValuesIn(kHireEnds),
                         [](const auto& info) { return std::string(info.param.phase); });

// ---- the player gets in his way

TEST_F(RestockerJourney, ThePlayerSnatchesTheBoxHeGoesForThenThrowsItDownAndHeFillsTheRackFromIt) {
    Play("wait 1");
    ProductBoxController* box = Box();
    ASSERT_TRUE(box);
    WalkTo({4.25f, 0, 1.5f});
    WalkTo(box->View()->GetNode().Position() + engine::Vec3(0, 0, -1.2f));
    Hire();
    ASSERT_TRUE(PlayUntil([&] { return Restocker()->ProductBoxController.get() == box; }, 5)) << "he goes for it";
    Aim(CentreOf(box->View()->GetNode()));
    TapCrosshair();
    ASSERT_EQ(Held().get(), box) << "the player has it";
    // He arrives to find it gone and stands, his claim dropped.
    ASSERT_TRUE(PlayUntil([&] { return !Restocker()->ProductBoxController; }, 30, [&] { ExpectOneHolder(); }));
    Play("wait 2");
    ExpectOneHolder();
    EXPECT_EQ(Held().get(), box);
    EXPECT_EQ(BreadRack().Model().ProductCount, kOnRack);

    // Down it goes, and his look for work takes him back to it.
    Play("tap \"Throw\"\nwait 1.5");
    EXPECT_FALSE(Held());
    ASSERT_TRUE(
        PlayUntil([&] { return BreadRack().Model().ProductCount == kRackHolds; }, 60, [&] { ExpectOneHolder(); }))
        << "he filled the rack from it after all";
    EXPECT_EQ(Loaves(), _loaves);
    EndHire();
    ExpectGoneCleanly();
}

TEST_F(RestockerJourney, ThePlayerMovesTheShelfHeFillsAndHeFollowsItThere) {
    Play("wait 1");
    WalkTo({4.25f, 0, 1.5f});
    WalkTo({1.2f, 0, 6.6f});
    Hire();
    auto& shelf = ShelfOf(FurnitureType::Shelf);
    ASSERT_TRUE(PlayUntil(
        [&] {
            auto* holding = In<Unit::ReStockerHoldingProductBoxState>(*Restocker());
            return holding && holding->IsPlacing();
        },
        40))
        << "he is filling the rack";
    const int before = BreadRack().Model().ProductCount;
    Aim(CentreOf(shelf.View()->GetNode()));
    HoldCrosshair();
    ASSERT_TRUE(Shows("Rotate left")) << "the shelf is in the player's hands";
    // While the player carries it, he places nothing.
    const int atPickUp = BreadRack().Model().ProductCount;
    EXPECT_LE(atPickUp - before, 2);
    Aim({3.0f, 0, 10.2f});
    Play("wait 1.5");
    EXPECT_EQ(BreadRack().Model().ProductCount, atPickUp) << "nothing placed on a shelf in the player's hands";
    Play("tap \"Place\"\nwait 0.5");
    const engine::Vec3 placed = shelf.View()->GetNode().Position();
    ASSERT_GT(glm::distance(placed, engine::Vec3(0.55f, 0, 5.0f)), 1.0f) << "the shelf moved";
    ASSERT_TRUE(PlayUntil([&] { return BreadRack().Model().ProductCount == kRackHolds; }, 40))
        << "he carried the box to where the shelf stands now and filled it";
    EXPECT_LT(glm::distance(Restocker()->View()->GetNode().Position(), placed), 2.5f) << "from beside it";
    EXPECT_EQ(Loaves(), _loaves);
    EndHire();
    ExpectGoneCleanly();
}

}  // namespace
}  // namespace journeys

namespace journeys {
namespace {

// Two boxes of three loaves: he empties the one on the floor while the player keeps the other in hand.
class RestockerOnHisWayBack : public RestockerJourney {
protected:
    int BreadInBox() const override { return 3; }
    void AddBoxes(Game::Domain::GameData& data) override { AddBreadBox(data, "(3.40, 0.30, 2.60)", 3); }
};

TEST_F(RestockerOnHisWayBack, TurnsBackToWorkWhenABoxTurnsUpBeforeHeReachesHisWaitPoint) {
    Play("wait 1");
    auto second = Hub().ProductBoxes().back();
    WalkTo({4.25f, 0, 1.5f});
    WalkTo(second->View()->GetNode().Position() + engine::Vec3(0.9f, 0, -0.6f));
    Aim(CentreOf(second->View()->GetNode()));
    TapCrosshair();
    ASSERT_EQ(Held(), second);
    Hire();
    ASSERT_TRUE(PlayUntil([&] { return BreadRack().Model().ProductCount == kOnRack + 3; }, 40));
    ASSERT_TRUE(PlayUntil([&] { return Hub().ProductBoxes().size() == 1u; }, 30)) << "the first box binned";

    // On his way to the wait point, the player throws the other box down: he turns back for it.
    const engine::Vec3 waitPoint{2.6f, 0, 12.6f};
    auto farFromWaitPoint = [&] { return glm::distance(Restocker()->View()->GetNode().Position(), waitPoint) > 3; };
    ASSERT_TRUE(PlayUntil([&] { return Walking(*Restocker()) && !Restocker()->ProductBoxController; }, 10));
    ASSERT_TRUE(farFromWaitPoint());
    Play("tap \"Throw\"");
    ASSERT_TRUE(PlayUntil([&] { return Restocker()->ProductBoxController == second; }, 3)) << "his look found it";
    EXPECT_TRUE(farFromWaitPoint()) << "before he got to his wait point";
    ASSERT_TRUE(PlayUntil([&] { return BreadRack().Model().ProductCount == kRackHolds; }, 40));
    EXPECT_EQ(Loaves(), _loaves);
    EndHire();
    ExpectGoneCleanly();
}

}  // namespace
}  // namespace journeys
