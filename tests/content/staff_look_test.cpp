// The hired staff as the pools copy them and the level's staff corner: each template's employee view and kind,
// the staff animator's layers and what the clips do with the hands (the cashier at the belt and the scanner and
// over the desk for the money, the restocker under his box and reaching from it when a product leaves), and on
// the level the employee module's points, pools and boards: reachable, on the walk, clear of each other.
// With QV_LOOK_DIR set, pictures are written there for a person to judge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "characters/employee/employee_module.h"
#include "characters/employee/employee_view.h"
#include "characters/unit/unit_view.h"
#include "content/models/people.h"
#include "content/models/people_staff.h"
#include "content/models/products.h"
#include "content/templates/templates_staff.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "foundation/core/pool/component_pool_factory.h"
#include "level_fixture.h"
#include "look_checks.h"
#include "look_studio.h"
#include "support/play_fixture.h"
#include "world/checkout/checkout_view.h"
#include "world/entity/item_view.h"
#include "world/level/level_view.h"

namespace {

using engine::Vec3;
using Game::Level::Unit::EmployeeType;
using Game::Level::Unit::EmployeeView;
namespace models = content::models;

constexpr float kWalkSpeed = 1.5f;
const char* const kStates[] = {"Walk",    "Idle",       "PickingItemMid", "PickingItemHigh", "PickingItemLow",
                               "Payment", "LookAround", "Carry",          "WalkBag",         "EndPay"};

class StaffLooks : public play::PlayFixture {
protected:
    StaffLooks() {
        ui->LoadStandardFonts();
        storage.SetActive(false);
        cashier = &content::templates::CashierTemplate(storage, kWalkSpeed);
        restocker = &content::templates::RestockerTemplate(storage, kWalkSpeed);
        Wake();
    }

    // A copy of `prototype` at `at`, facing `yaw`, its agent off (nothing to walk on here).
    EmployeeView& Copy(engine::Node& prototype, Vec3 at = Vec3(0), float yaw = 0) {
        engine::Node& node = world.Instantiate(prototype, &crowd);
        node.SetActive(true);
        auto* view = node.GetComponent<EmployeeView>();
        if (!view) throw std::logic_error("the copy lacks its view");
        view->NavMeshAgent()->SetEnabled(false);
        node.SetPositionAndRotation(at, engine::FromEuler({0, yaw, 0}));
        return *view;
    }
    static engine::Node& Joint(EmployeeView& view, const char* name) {
        engine::Node* node = view.GetNode().FindDescendant(name);
        if (!node) throw std::logic_error(std::string("no joint ") + name);
        return *node;
    }
    static Vec3 Local(EmployeeView& view, const char* name) {
        return view.GetNode().InverseTransformPoint(Joint(view, name).Position());
    }
    static engine::Animator& AnimatorOf(EmployeeView& view) { return *view.GetNode().GetComponent<engine::Animator>(); }
    // A box in the restocker's hands as the restocker states leave it: parented with no offset, `count` products in.
    engine::Node& GiveBox(EmployeeView& view, int count) {
        engine::Node& box =
            models::BuildProductBox(*view.HoldingProductTransform(), models::ProductType::Flour_1, 12, true);
        for (int i = 0; i < count; ++i) {
            engine::Node& product = models::BuildProduct(box, models::ProductType::Flour_1);
            product.SetTag("Product");
            const int row = i / 4;
            product.SetLocalPosition({-0.1f + 0.07f * float(i % 4), 0.02f, -0.06f + 0.07f * float(row)});
        }
        view.Carry();
        return box;
    }

    engine::Node& storage = level.AddChild("Templates");
    engine::Node& crowd = level.AddChild("Crowd");
    engine::Node* cashier = nullptr;
    engine::Node* restocker = nullptr;
};

TEST_F(StaffLooks, TemplatesAreEmployeesOfTheirKindWithEveryState) {
    for (auto [prototype, kind] : {std::pair{cashier, EmployeeType::Cashier}, {restocker, EmployeeType::ReStocker}}) {
        auto* view = prototype->GetComponent<EmployeeView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetEmployeeType(), kind);
        ASSERT_TRUE(view->_animator && view->_navMeshAgent && view->_holdingProductTransform);
        EXPECT_TRUE(view->_holdingProductTransform->IsChildOf(*prototype));
        EXPECT_EQ(view->_navMeshAgent->Speed(), kWalkSpeed);

        const auto& controller = *view->_animator->Controller();
        ASSERT_EQ(controller.layers.size(), 5u);
        std::set<std::string> base;
        for (const auto& state : controller.layers[0].states) {
            base.insert(state.name);
            EXPECT_NE(state.clip, nullptr) << state.name;
        }
        for (const char* name : kStates) EXPECT_TRUE(base.count(name)) << name;
        EXPECT_EQ(controller.layers[1].states.at(0).name, "PickingItemMid");
        EXPECT_EQ(controller.layers[2].states.at(0).name, "Payment");
        EXPECT_EQ(controller.layers[3].states.at(0).name, "Carry");
        EXPECT_EQ(controller.layers[4].states.at(0).name, models::kStaffPlaceState);
        for (int layer = 1; layer < 5; ++layer) EXPECT_FALSE(controller.layers[std::size_t(layer)].mask.empty());
    }
    // In uniform: the apron makes the torso and hips of staff other than a shopper's in the same clothes.
    for (int part : {0, 1}) {
        auto worn = models::StaffPartMesh(models::StaffRole::Cashier, part);
        auto plain = models::PersonPartMesh(models::StaffLook(models::StaffRole::Cashier), part);
        EXPECT_GT(worn->Data().TriangleCount(), plain->Data().TriangleCount()) << part;
        // Afar, too.
        auto far = models::StaffPartMesh(models::StaffRole::Cashier, part, models::kPersonFarDetail);
        auto plainFar =
            models::PersonPartMesh(models::StaffLook(models::StaffRole::Cashier), part, models::kPersonFarDetail);
        EXPECT_GT(far->Data().TriangleCount(), plainFar->Data().TriangleCount()) << part;
        EXPECT_LT(far->Data().TriangleCount(), worn->Data().TriangleCount()) << part;
    }
    // A copy keeps its own references and its kind.
    EmployeeView& copy = Copy(*restocker);
    EXPECT_EQ(copy.GetEmployeeType(), EmployeeType::ReStocker);
    EXPECT_TRUE(copy.HoldingProductTransform()->IsChildOf(copy.GetNode()));
}

// The cashier faces the desk: the belt comes from the right, the scanner is ahead, the money is held out over the
// counter (0.92 m up, half a metre ahead).
TEST_F(StaffLooks, CashierScansInALoopAndReachesForTheMoney) {
    EmployeeView& view = Copy(*cashier);
    view.IdleEmployee();
    view.PickingItemCashier();  // starts the loop 0.2 s in
    Seconds(0.25f);
    const Vec3 atBelt = Local(view, "HandR");
    EXPECT_GT(atBelt.x, 0.25f) << "the pick is on the belt to the right";
    EXPECT_GT(atBelt.z, 0.35f);
    EXPECT_LT(atBelt.y, 1.05f);
    Seconds(0.75f);  // one second after the start: a product is scanned
    const Vec3 atScanner = Local(view, "HandR");
    EXPECT_LT(std::abs(atScanner.x), 0.15f) << "the product crosses the scanner ahead";
    EXPECT_GT(atScanner.z, 0.35f);
    Seconds(2.0f);  // and again two seconds later
    EXPECT_LT(glm::distance(Local(view, "HandR"), atScanner), 0.03f) << "the loop is not two seconds long";

    view.PaymentCashier();
    Seconds(2.5f);  // the customer offers the money
    const Vec3 out = Local(view, "HandR");
    EXPECT_GT(out.z, 0.5f);
    EXPECT_GT(out.y, 1.0f) << "the hand is under the counter";
    Seconds(2.0f);  // keyed into the till, on the left
    EXPECT_LT(Local(view, "HandR").x, -0.1f);
    view.IdleEmployee();
    Seconds(0.6f);
    EXPECT_LT(Local(view, "HandR").z, 0.3f);
}

TEST_F(StaffLooks, RestockerHoldsTheBoxFromBelowAndReachesWhenAProductLeaves) {
    EmployeeView& view = Copy(*restocker);
    engine::Node& box = GiveBox(view, 6);
    Seconds(0.5f);
    engine::Animator& animator = AnimatorOf(view);
    const Vec3 hold = view.GetNode().InverseTransformPoint(view.HoldingProductTransform()->Position());
    EXPECT_GT(hold.z, 0.3f) << "the box would be in the chest";
    for (const char* hand : {"HandL", "HandR"}) {
        const Vec3 at = Local(view, hand);
        EXPECT_LT(at.y, hold.y + 0.02f) << hand << " is not under the box";
        EXPECT_LT(std::abs(at.z - hold.z), 0.12f) << hand;
        EXPECT_LT(std::abs(at.x), 0.2f) << hand;
    }
    const Vec3 rest = Local(view, "HandR");
    EXPECT_EQ(animator.GetLayerWeight(models::kStaffPlacingLayer), 0.f);

    // A product goes to the rack: the right hand goes up into the box and on ahead, then back under it.
    engine::Node& product = *box.Children().back();
    product.SetParent(&level);
    Frame();
    EXPECT_EQ(animator.GetLayerWeight(models::kStaffPlacingLayer), 1.f);
    Seconds(0.45f);
    const Vec3 reach = Local(view, "HandR");
    EXPECT_GT(reach.y, hold.y + 0.1f);
    EXPECT_GT(reach.z, hold.z);
    Seconds(0.6f);
    EXPECT_EQ(animator.GetLayerWeight(models::kStaffPlacingLayer), 0.f);
    EXPECT_LT(glm::distance(Local(view, "HandR"), rest), 0.03f);
    EXPECT_LT(std::abs(Local(view, "HandL").z - hold.z), 0.12f) << "the other hand let go of the box";

    // The box put down: no reach, and the carry pose ends with StopCarry.
    box.SetParent(&level);
    view.StopCarry();
    Seconds(0.5f);
    EXPECT_EQ(animator.GetLayerWeight(models::kStaffPlacingLayer), 0.f);
    EXPECT_GT(glm::distance(Local(view, "HandR"), rest), 0.1f) << "still holding a box that is gone";
}

// ---- pictures

using StaffPictures = looks::LookStudio<StaffLooks>;

TEST_F(StaffPictures, AtWork) {
    EmployeeView& idle = Copy(*cashier, {-1.8f, 0, 0}, 180);
    idle.IdleEmployee();
    EmployeeView& scanning = Copy(*cashier, {-0.6f, 0, 0}, 160);
    scanning.PickingItemCashier();
    EmployeeView& carrying = Copy(*restocker, {0.6f, 0, 0}, 200);
    GiveBox(carrying, 8);
    EmployeeView& walking = Copy(*restocker, {1.8f, 0, 0}, 120);
    walking.WalkEmployee();
    Seconds(1.0f);
    Shoot("staff-lineup.png", {0, 1.3f, -4.2f}, {0, 1.0f, 0});
    Shoot("staff-faces.png", {-1.2f, 1.5f, -1.5f}, {-1.2f, 1.35f, 0});
    Shoot("staff-restocker.png", {1.2f, 1.4f, -1.6f}, {1.2f, 1.1f, 0});
    Shoot("staff-side.png", {-3.2f, 1.3f, 0.4f}, {0, 1.0f, 0});
}

// ---- on the level

struct StaffOnTheLevel : level_test::LevelFixture {
    Game::Level::Modules::EmployeeModuleView& View() {
        auto* view = Root().GetComponent<Game::Level::Modules::EmployeeModuleView>();
        if (!view) throw std::logic_error("no employee module view");
        return *view;
    }
};

TEST_F(StaffOnTheLevel, PoolsPointsAndBoardsAreAllThere) {
    auto& view = View();
    for (auto [pool, kind] : {std::pair{view.CashierPool.Get(), EmployeeType::Cashier},
                              {view.RestockerPool.Get(), EmployeeType::ReStocker}}) {
        ASSERT_NE(pool, nullptr);
        EXPECT_GT(pool->FreeCount(), 0) << "not warmed up";
        EmployeeView* person = pool->Get<EmployeeView>();
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->GetEmployeeType(), kind);
        EXPECT_TRUE(person->GetNode().ActiveInHierarchy());
        pool->Release(*person);
    }
    for (engine::Node* point : {view.EmployeeSpawmPoint(), view.EmployeeRemovePoint(), view.RestockerWaitPoint(),
                                view.RestockerDropProductBoxPoint()})
        ASSERT_NE(point, nullptr);
    for (auto* board : {view.CashierAdsBoardItemView(), view.RestockerAdsBoardItemView()}) {
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->Type(), Game::Level::Entity::ItemType::Touchable);
        EXPECT_EQ(board->GetNode().Layer(), Game::Level::Entity::kItemLayer);
        EXPECT_NE(board->GetNode().GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_NE(board->GetNode().GetComponent<engine::Outline>(), nullptr);
        ASSERT_TRUE(board->objectLock && board->txtRequire);
        EXPECT_TRUE(board->txtRequire->GetNode().IsChildOf(*board->objectLock));
        EXPECT_FALSE(board->objectLock->ActiveSelf()) << "the lock shows before the module says so";
    }
    EXPECT_NE(view.CashierAdsBoardItemView(), view.RestockerAdsBoardItemView());
}

// Staff come out of the door and get to work: the desk's working spot, the restocker's spots, every line of it on
// the walk; the boards are in the first room, reachable by a tap from the walk, and nobody waits in front of them.
TEST_F(StaffOnTheLevel, TheStaffCornerIsOnTheWalkAndTheBoardsInReach) {
    auto& view = View();
    auto& nav = *world.GetSystem<engine::Navigation>();
    auto* levelView = Root().GetComponent<Game::Level::LevelView>();
    ASSERT_TRUE(levelView && levelView->CheckoutView() && levelView->CheckoutView()->_cashierSWrokingPosition);
    const Vec3 door = view.EmployeeSpawmPoint()->Position();
    const Vec3 places[] = {view.RestockerWaitPoint()->Position(), view.RestockerDropProductBoxPoint()->Position(),
                           levelView->CheckoutView()->_cashierSWrokingPosition->Position(),
                           view.EmployeeRemovePoint()->Position()};
    ASSERT_TRUE(nav.SamplePosition(door, 0.15f)) << "the staff door's spot is off the walk";
    for (const Vec3& to : places) {
        ASSERT_TRUE(nav.SamplePosition(to, 0.15f)) << to.x << "," << to.z << " is off the walk";
        const auto path = nav.FindPath(door, to);
        ASSERT_FALSE(path.empty());
        EXPECT_LT(glm::distance(path.back(), to), 0.2f) << to.x << "," << to.z << " cannot be reached";
    }
    // In the first room, by the back wall.
    for (const Vec3& at : {door, places[0], places[1]}) {
        EXPECT_GT(at.x, 0.5f);
        EXPECT_LT(at.x, 9.5f);
        EXPECT_GT(at.z, 11.5f);
    }

    auto& physics = Physics();
    constexpr unsigned kItems = 1u << Game::Level::Entity::kItemLayer;
    for (auto* board : {view.CashierAdsBoardItemView(), view.RestockerAdsBoardItemView()}) {
        const Vec3 at = board->GetNode().Position();
        EXPECT_GT(at.x, 0.5f);
        EXPECT_LT(at.x, 9.5f);
        EXPECT_GT(at.y, 1.2f);
        EXPECT_LT(at.y, 2.0f);
        // From two and a half metres in front, on the walk, at eye height, the crosshair finds the board.
        const Vec3 stand{at.x, 0, at.z - 2.5f};
        ASSERT_TRUE(nav.SamplePosition(stand, 0.2f)) << "nowhere to stand in front of " << board->GetNode().Name();
        const Vec3 eye = stand + Vec3(0, 1.6f, 0);
        auto hit = physics.Raycast(eye, at - eye, 3, kItems | (1u << 8));
        ASSERT_TRUE(hit) << board->GetNode().Name();
        EXPECT_EQ(&hit->HitNode(), &board->GetNode()) << "something is in front of " << board->GetNode().Name();
        // The restocker does not wait in front of a board.
        for (const Vec3& spot : {places[0], places[1]}) EXPECT_GT(std::abs(spot.x - at.x), 1.2f);
    }
    // The boards do not overlap each other or the staff door.
    const float a = view.CashierAdsBoardItemView()->GetNode().Position().x;
    const float b = view.RestockerAdsBoardItemView()->GetNode().Position().x;
    EXPECT_GT(std::abs(a - b), 1.0f);
    EXPECT_GT(std::min(std::abs(a - door.x), std::abs(b - door.x)), 1.1f);
}

TEST_F(StaffOnTheLevel, PictureOfTheBoardsAndStaff) {
    auto& view = View();
    auto* levelView = Root().GetComponent<Game::Level::LevelView>();
    ASSERT_TRUE(levelView && levelView->CheckoutView());
    // One board offered (no lock, outlined), one locked with a countdown.
    view.RestockerAdsBoardItemView()->ShowRequireUnlock("Help available in\n01:15");
    view.CashierAdsBoardItemView()->ActiveOutLine(true);
    EmployeeView& restocker = *view.RestockerPool->Get<EmployeeView>();
    restocker.NavMeshAgent()->SetEnabled(false);
    restocker.GetNode().SetPositionAndRotation(view.RestockerWaitPoint()->Position(),
                                               view.RestockerWaitPoint()->Rotation());
    restocker.IdleEmployee();
    EmployeeView& cashier = *view.CashierPool->Get<EmployeeView>();
    cashier.NavMeshAgent()->SetEnabled(false);
    engine::Node& spot = *levelView->CheckoutView()->_cashierSWrokingPosition;
    cashier.GetNode().SetPositionAndRotation(spot.Position(), spot.Rotation());
    cashier.PickingItemCashier();
    // A second restocker, on his way down the room with a box.
    EmployeeView& carrying = *view.RestockerPool->Get<EmployeeView>();
    carrying.NavMeshAgent()->SetEnabled(false);
    carrying.GetNode().SetPositionAndRotation({3.0f, 0, 9.6f}, engine::FromEuler({0, 160, 0}));
    models::BuildProductBox(*carrying.HoldingProductTransform(), models::ProductType::Flour_1, 12, true);
    carrying.WalkEmployee();
    carrying.Carry();
    Frame(40);

    // The main camera, which the world's signs are drawn for.
    Find("MainCamera").SetTag("Untagged");
    engine::Node& eye = Root().AddChild("PictureEye");
    eye.AddComponent<engine::Camera>().depth = 50;
    eye.SetTag("MainCamera");
    auto shoot = [&](const char* file, Vec3 from, Vec3 at) {
        eye.SetPosition(from);
        eye.LookAt(at);
        screen.drawThisFrame = true;
        Frame();
        engine::Bitmap picture = world.System<engine::Renderer>().ReadScreen();
        screen.drawThisFrame = false;
        if (const char* dir = std::getenv("QV_LOOK_DIR")) {
            std::filesystem::create_directories(dir);
            EXPECT_TRUE(engine::WritePng(picture, std::filesystem::path(dir) / file));
        }
        EXPECT_GT(looks::MiddleColours(picture, 4, 5), 20u) << file;
    };
    shoot("staff-corner.png", {5.6f, 1.65f, 8.5f}, {5.0f, 1.2f, 13.7f});
    shoot("staff-boards.png", {6.55f, 1.6f, 11.6f}, {6.55f, 1.6f, 13.7f});
    shoot("staff-restocker-carrying.png", {2.2f, 1.6f, 7.4f}, {3.0f, 1.0f, 9.6f});
    shoot("staff-cashier-desk.png", {6.2f, 1.7f, 4.6f}, {8.3f, 1.0f, 2.4f});
}

}  // namespace
