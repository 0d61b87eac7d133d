/*
 * Drives the employee module through a hire's whole life on simulated time: a role's level is
 * reached, its board is offered, the cashier is created, serves the desk, leaves, and his body
 * returns to the pool. A test first sets the save data, level and remote settings, then runs
 * frames and reads the outcome from the boards, the save flags, the hub and the desk. Changes to
 * the cashier board also arrive through a static event, which the fixture here records in order.
 * Settings have to be applied before the hire they should affect, because the checks read the
 * duration from the model made at that moment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "characters/employee/staff_fixture.h"
#include "characters/unit/unit_states.h"
#include "engine/scene/node.h"

namespace Game::Level::Unit {
namespace {

using Modules::EmployeeModule;

// Records what the static cashier board event reports. The event outlives the test while its
// binding points at this object, so it relies on the base destructor's RemoveAll to drop that
// binding.
struct EmployeeModuleTest : StaffFixture {
    EmployeeModuleTest() {
        Core::GameStattics::CashierIsShowingAdsBoard().Add(
            engine::Delegate<bool, bool>::Bind(this, &EmployeeModuleTest::OnBoard));
    }

    void OnBoard(bool offered, bool present) { cashierBoard.push_back({offered, present}); }
    // A board counts as offered when its lock sign is hidden and its model is unlocked, pickable
    // and outlined, all at once. A board that was only half updated therefore fails, and so does
    // one without a model.
    bool Offered(bool cashier = true) {
        auto* board = cashier ? staffView->CashierAdsBoardItemView() : staffView->RestockerAdsBoardItemView();
        const auto& model = board->Model();
        return BoardText(cashier).empty() && model && !model->IsLocked && model->IsPickable && model->IsOutline;
    }

    struct Raised {
        bool offered, present;
    };
    std::vector<Raised> cashierBoard;
};

TEST_F(EmployeeModuleTest, BeforeTheTutorialEndsBothBoardsAskForTheirLevelEvenWhenItIsReached) {
    // One finished step leaves the tutorial open, and level 10 is past both 6 and 8, so the level
    // cannot be what holds the boards back.
    Data().TuTFinishs = {{"01_ClickLaptop"}};
    Data().Level = 10;
    Run(1);
    EXPECT_EQ(BoardText(true), "Requires Store Level 6");
    EXPECT_EQ(BoardText(false), "Requires Store Level 8");
    EXPECT_FALSE(Data().UnLockEmployeeCashier);
    EXPECT_FALSE(Data().UnLockEmployeeRestocker);
}

TEST_F(EmployeeModuleTest, ARoleReachingItsLevelIsUnlockedOnceAndItsBoardOfferedOnThatFrame) {
    // The fixture starts at level 6, which is the cashier's level and below the restocker's 8, so
    // one frame unlocks exactly one role.
    Frame();
    EXPECT_TRUE(Data().UnLockEmployeeCashier);
    EXPECT_FALSE(Data().UnLockEmployeeRestocker);
    EXPECT_FALSE(Data().UnLockEmployee);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(BoardText(false), "Requires Store Level 8");
    ASSERT_EQ(cashierBoard.size(), 1u);
    EXPECT_TRUE(cashierBoard[0].offered);
    EXPECT_FALSE(cashierBoard[0].present);
    EXPECT_TRUE(Core::GameStattics::CashierBannerIsShowing());
    ASSERT_TRUE(Data().NotificationModel);
    EXPECT_TRUE(Data().NotificationModel->IsNewHiring);

    Data().Level = kRestockerLevel;
    Run(1);
    EXPECT_TRUE(Data().UnLockEmployeeRestocker);
    EXPECT_TRUE(Data().UnLockEmployee) << "both roles: the joint flag";
    EXPECT_TRUE(Offered(false));
    EXPECT_EQ(cashierBoard.size(), 1u) << "the cashier board is offered once";
}

TEST_F(EmployeeModuleTest, ARoleUnlockedInTheSaveCountsDownAFullIntervalBeforeItsBoardIsOffered) {
    // Setting the flag before the first frame makes this an old unlock rather than a fresh one, so
    // no offer comes at once. After 5 of the 20 seconds the sign shows 15; the later run adds 0.1
    // s to get clearly past the end.
    Data().UnLockEmployeeCashier = true;
    Run(5);
    EXPECT_EQ(BoardText(), "Help available in\n00:15");
    EXPECT_FALSE(Offered());
    Run(kInterval - 5 + 0.1f);
    EXPECT_TRUE(Offered());
    // 75 seconds split into 1 minute and 15 seconds, and a negative time is shown as zero.
    EXPECT_EQ(EmployeeModule::ConvertTimeToString(75), "01:15");
    EXPECT_EQ(EmployeeModule::ConvertTimeToString(-3), "00:00");
}

TEST_F(EmployeeModuleTest, ACashierBoardDueAtNightWaitsForTheNextDayWhileTheRestockerBoardIsOffered) {
    Data().UnLockEmployeeCashier = Data().UnLockEmployeeRestocker = Data().UnLockEmployee = true;
    Data().Level = kRestockerLevel;
    // The day stays ended for 21 seconds, longer than the 20 second interval, so both boards fall
    // due at night and only the cashier's has to wait.
    hub->IsDayEnded = true;
    Run(kInterval + 1);
    EXPECT_EQ(BoardText(true), "Start new day to hire Cashier");
    EXPECT_FALSE(Offered(true));
    EXPECT_TRUE(Offered(false));
    hub->IsDayEnded = false;
    Frame();
    EXPECT_TRUE(Offered(true));
}

TEST_F(EmployeeModuleTest, AHiredCashierComesThroughTheStaffDoorAndWhenTheHireEndsWalksOutAndIsFreed) {
    // A 4 second hire fits inside the 5 second wait below; the fixture's usual 60 would not.
    ApplySettings(4);
    Frame();
    ASSERT_TRUE(Offered());
    staff->CreateCashier();
    auto cashier = staff->Cashier();
    ASSERT_TRUE(cashier);
    // The body is kept apart from the controller because it outlives the hire: it is checked after
    // the controller is disposed and compared with the next hire's body.
    EmployeeView* body = cashier->View();
    EXPECT_EQ(body->GetNode().Name(), "Cashier");
    EXPECT_EQ(hub->CheckoutController->EmployeeController, nullptr) << "not before he reaches the desk";
    EXPECT_EQ(hub->CashierController, cashier);
    EXPECT_EQ(BoardText(), "Staff is working");
    EXPECT_TRUE(staff->IsHasCashier());
    ASSERT_FALSE(cashierBoard.empty());
    EXPECT_FALSE(cashierBoard.back().offered) << "the offer is taken";
    EXPECT_TRUE(cashierBoard.back().present) << "the hiring row shows him at work";
    EXPECT_FALSE(Core::GameStattics::CashierBannerIsShowing());
    staff->CreateCashier();
    EXPECT_EQ(staff->Cashier(), cashier) << "one cashier at a time";

    ASSERT_TRUE(RunUntil([&] { return Is<CashierInCheckoutDeskState>(cashier); }, 2));
    EXPECT_TRUE(DeskIs<Entity::CheckoutHasCashierState>());
    EXPECT_EQ(Desk().EmployeeController, cashier);
    EXPECT_EQ(BoardText(), "Staff is working");

    ASSERT_TRUE(RunUntil([&] { return cashier->IsNeedToRemove; }, 5));
    EXPECT_TRUE(DeskIs<Entity::CheckoutIdleState>()) << "the desk is left to the player";
    EXPECT_EQ(Desk().EmployeeController, nullptr);
    // Leaving takes two steps: the cashier is first marked for removal, and the module lets go of
    // him afterwards. His body then stays visible at the door until the release time has passed.
    ASSERT_TRUE(RunUntil([&] { return !staff->IsHasCashier(); }, 2));
    EXPECT_EQ(staff->Cashier(), nullptr);
    EXPECT_EQ(hub->CashierController, nullptr);
    EXPECT_EQ(cashier->CurrentState(), nullptr) << "disposed";
    EXPECT_EQ(glm::length(body->GetNode().Position() - kDoor), 0.f) << "out through the staff door";
    EXPECT_TRUE(body->GetNode().ActiveSelf());
    Run(EmployeeModule::kReleaseSeconds + 0.1f);
    EXPECT_FALSE(body->GetNode().ActiveSelf()) << "back in the pool";
    ASSERT_FALSE(cashierBoard.empty());
    EXPECT_FALSE(cashierBoard.back().present);

    // The board counts a full interval again.
    Run(1);
    // Searching from position 0 matches the prefix at the very start or not at all, so the check
    // holds whatever time is left on the sign.
    EXPECT_EQ(BoardText().rfind("Help available in\n", 0), 0u) << BoardText();
    Run(kInterval);
    EXPECT_TRUE(Offered());
    staff->CreateCashier();
    ASSERT_TRUE(staff->Cashier());
    EXPECT_EQ(staff->Cashier()->View(), body) << "the pooled body is worn again";
}

// A settings document may say anything: a hire shorter than nothing is no hire at all.
TEST_F(EmployeeModuleTest, ANegativeOrZeroHireTimeEndsTheHireAtOnceAtTheCustomersWalkingSpeed) {
    // Both values must give a duration of 0, so -30 is raised to zero rather than used as it is.
    // The hire is made directly, without waiting for an offer.
    for (float seconds : {-30.f, 0.f}) {
        ApplySettings(seconds);
        staff->CreateCashier();
        auto cashier = staff->Cashier();
        ASSERT_TRUE(cashier) << seconds;
        EXPECT_EQ(cashier->Model().Duration, 0.f) << seconds;
        EXPECT_EQ(cashier->Model().WalkSpeed, gameConfig->CustomerWalkSpeed) << seconds;
        EXPECT_TRUE(RunUntil([&] { return !staff->IsHasCashier(); }, 1)) << seconds;
        EXPECT_TRUE(cashier->IsNeedToRemove);
        EXPECT_TRUE(DeskIs<Entity::CheckoutIdleState>());
        EXPECT_EQ(Desk().EmployeeController, nullptr);
        // Waits out the release time so that the body has left the scene before the next value is
        // tried.
        Run(EmployeeModule::kReleaseSeconds + 0.1f);
    }
    // A positive duration brings back the configured walking speed of 1.5, which the hires of no
    // length replaced with the customers' speed.
    ApplySettings(kWorkingSeconds);
    staff->CreateCashier();
    EXPECT_EQ(staff->Cashier()->Model().Duration, kWorkingSeconds);
    EXPECT_EQ(staff->Cashier()->Model().WalkSpeed, 1.5f);
}

}  // namespace
}  // namespace Game::Level::Unit
