// The self-checkout machine on its own: the state it starts in from the save, its screen and tint; activation by a
// watched ad; the unlock at the machine's level; a sale, the two seconds of "Checkout Done!" and the cool-down after
// the last checkout of an activation.
#include <gtest/gtest.h>

#include "services/analytics/analytics_manager.h"
#include "world/machine/machine_fixture.h"

namespace Game::Level::Entity {
namespace {

using MachineTest = MachineFixture;

// Takes one machine through its start, activation, unlock and sales, reading the outcome from its
// state object, its screen and trim, and the save. An idle machine picks up a new ad or level as
// time runs, so the tests let a second pass after changing either. A sale has a fixed order:
// reserve, switch to processing, finish, then wait for the machine to leave that state by itself.
// Starts names the two states a freshly built machine can be in.
enum class Starts { Idle, Waiting };

TEST_F(MachineTest, StartsFromTheSavedCountAndTheStoreLevel) {
    // Taken from the two tint materials, so the rows compare the trim by colour and not by which
    // material it uses.
    const engine::Color green = active->Emission(), red = disabled->Emission();
    struct Case {
        const char* what;
        int count, level;
        bool adReady;
        Starts state;
        const char* screen;
        bool activeTint, outlined, unlocked;
        int countAfter;
    };
    // The first row stays locked although the level is reached, because a machine that starts
    // waiting doesn't unlock. The third row unlocks without an ad, so the level alone decides
    // that. In the last row the two saved checkouts are dropped to 0, since the machine is below
    // its level.
    const Case cases[] = {
        {"checkouts left", 2, 3, false, Starts::Waiting, "Checkout\nAvailable:\n2/2", true, false, false, 2},
        {"none left, an ad ready", 0, 3, true, Starts::Idle, "ACTIVATE\n<sprite=6>", false, true, true, 0},
        {"none left, no ad", 0, 3, false, Starts::Idle, "Under Maintenance", false, false, true, 0},
        {"below the level", 0, 2, true, Starts::Idle, "Requires Store Level 3", false, false, false, 0},
        {"checkouts left below the level", 2, 2, true, Starts::Idle, "Requires Store Level 3", false, false, false, 0},
    };
    // Starts the ad service once for all rows; each row then sets ads.ready to its own value
    // before building.
    AdsReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows that unlock leave this flag set, and an unlocked machine ignores the level. Without
        // the reset, the rows below the level would show the wrong screen.
        Data().UnLockMechineCheckOut = false;
        Data().Level = c.level;
        ads.ready = c.adReady;
        Build(c.count);
        if (c.state == Starts::Waiting) {
            EXPECT_TRUE(StateIs<CheckoutMachineWaitCustomerState>());
            EXPECT_TRUE(machine->IsFreeForCustomer());
        } else {
            // Must stop the test on failure, because the next check dereferences the same cast,
            // which would then be null.
            ASSERT_TRUE(StateIs<CheckoutMachineIdleState>());
            EXPECT_FALSE(StateIs<CheckoutMachineIdleState>()->IsCooldown()) << "a start never cools down";
            EXPECT_FALSE(machine->IsFreeForCustomer());
        }
        EXPECT_EQ(Screen(), c.screen);
        EXPECT_EQ(TrimEmission(), c.activeTint ? green : red);
        EXPECT_EQ(Item().IsOutline, c.outlined);
        EXPECT_EQ(machine->CanShowOutLine, c.outlined);
        EXPECT_EQ(Data().UnLockMechineCheckOut, c.unlocked);
        EXPECT_EQ(machine->Model().RemainCheckoutCount, c.countAfter);
    }
}

TEST_F(MachineTest, AWatchedAdActivatesTheMachineAndAnAdClosedEarlyDoesNot) {
    Build(0);
    machine->ItemController()->ManualTouchItem();
    EXPECT_TRUE(ads.shows.empty()) << "no ad ready: the tap does nothing";
    AdsReady();
    // The machine was built with no ad ready. It notices the new one while idling, without being
    // rebuilt.
    Seconds(1);
    ASSERT_EQ(Screen(), "ACTIVATE\n<sprite=6>");

    machine->ItemController()->ManualTouchItem();
    ASSERT_EQ(ads.shows.size(), 1u);
    EXPECT_EQ(Analytics::AnalyticsManager::RewardCurrent(), Analytics::ActionSeeAd::seft_checkout);
    // Closing early leaves the machine idle with no checkouts, so the second attempt starts from
    // the same point as the first.
    EndAd(false);
    EXPECT_TRUE(StateIs<CheckoutMachineIdleState>());
    EXPECT_EQ(machine->Model().RemainCheckoutCount, 0);

    // The scripted service is told again that an ad is ready, so the next tap has one to show.
    ads.ready = true;
    machine->ItemController()->ManualTouchItem();
    EndAd(true);
    EXPECT_TRUE(StateIs<CheckoutMachineWaitCustomerState>());
    EXPECT_EQ(machine->Model().RemainCheckoutCount, kProcessCount);
    EXPECT_EQ(Data().CheckoutMachineModel->RemainCheckoutCount, kProcessCount) << "the saved record is the machine's";
    EXPECT_EQ(Screen(), "Checkout\nAvailable:\n2/2");
    EXPECT_EQ(TrimEmission(), active->Emission());
    EXPECT_TRUE(Item().IsLocked) << "a working machine takes no taps";
    EXPECT_FALSE(Item().IsOutline);
}

TEST_F(MachineTest, UnlocksOnceTheFirstTimeTheLevelIsReachedWhileIdle) {
    // An ad is ready from the start, so the level is the one thing that can keep the machine shut
    // and the tap without effect.
    AdsReady();
    Data().Level = kLevelRequired - 1;
    Build(0);
    Seconds(2);
    EXPECT_FALSE(Data().UnLockMechineCheckOut);
    EXPECT_EQ(Screen(), "Requires Store Level 3");
    machine->ItemController()->ManualTouchItem();
    EXPECT_TRUE(ads.shows.empty());

    Data().Level = kLevelRequired;
    Seconds(1);
    EXPECT_TRUE(Data().UnLockMechineCheckOut);
    EXPECT_EQ(Screen(), "ACTIVATE\n<sprite=6>");
    // Once unlocked, the level no longer counts while idle (a level the save lost does not lock it again).
    Data().Level = 1;
    Seconds(1);
    EXPECT_EQ(Screen(), "ACTIVATE\n<sprite=6>");
}

TEST_F(MachineTest, ASaleIsBookedThenTheMachineWaitsAgainAndCoolsDownAfterTheLast) {
    AdsReady();
    Build(kProcessCount);
    struct Listener {
        int total = 0;
        void On(int exp) { total += exp; }
    } experienceAdded;
    hub->AddExperienceEvent.Add(&experienceAdded, &Listener::On);
    const float cash = Data().Cash;

    ASSERT_TRUE(machine->ReserveForCustomer());
    EXPECT_FALSE(machine->ReserveForCustomer()) << "one customer at a time";
    // The test makes this switch itself, in the place of a customer who has reached the machine.
    machine->SwitchToState(std::make_shared<CheckoutMachineProcessingState>());
    EXPECT_EQ(Screen(), "Processing");
    machine->CheckoutFinished(3.5f);
    EXPECT_FLOAT_EQ(Data().Cash, cash + 3.5f) << "the plain sum, no bonus";
    EXPECT_EQ(experienceAdded.total, experience->GetExpSuccessPaymentMachine());
    EXPECT_EQ(Data().TotalClient, 0) << "the machine counts no desk client";
    EXPECT_EQ(Screen(), "Checkout Done!");
    // Waits of 1.9 s and then 0.2 s put the two-second mark between the checks: still processing
    // before it, waiting again at 2.1 s.
    Seconds(1.9);
    EXPECT_TRUE(StateIs<CheckoutMachineProcessingState>()) << "nobody reserves it during the two seconds";
    EXPECT_FALSE(machine->IsFreeForCustomer());
    Seconds(0.2);
    ASSERT_TRUE(StateIs<CheckoutMachineWaitCustomerState>());
    EXPECT_EQ(machine->Model().RemainCheckoutCount, 1);
    EXPECT_EQ(Screen(), "Checkout\nAvailable:\n1/2");

    // The second sale uses up the last checkout, 1 to 0, so the same two seconds now lead to idle
    // with a cool-down instead of back to waiting.
    ASSERT_TRUE(machine->ReserveForCustomer());
    machine->SwitchToState(std::make_shared<CheckoutMachineProcessingState>());
    machine->CheckoutFinished(1.25f);
    Seconds(2.1);
    ASSERT_TRUE(StateIs<CheckoutMachineIdleState>());
    EXPECT_TRUE(StateIs<CheckoutMachineIdleState>()->IsCooldown());
    EXPECT_EQ(machine->Model().RemainCheckoutCount, 0);
    EXPECT_EQ(TrimEmission(), disabled->Emission());
    EXPECT_EQ(Screen(), "Under Maintenance") << "cooling down, though an ad is ready";
    machine->ItemController()->ManualTouchItem();
    EXPECT_TRUE(ads.shows.empty());
    // The fixture sets the cool-down to 2 s. About 0.1 s of it has passed already, so this wait
    // ends just beyond it.
    Seconds(2);
    EXPECT_EQ(Screen(), "ACTIVATE\n<sprite=6>") << "after the cool-down, in whole seconds";
    // Both sales together: 3.5 + 1.25 = 4.75.
    EXPECT_FLOAT_EQ(Data().Cash, cash + 4.75f);
    // The listener is a local of this test while the hub belongs to the fixture and lives longer,
    // so it has to be taken off before it goes out of scope.
    hub->AddExperienceEvent.Remove(&experienceAdded, &Listener::On);
}

}  // namespace
}  // namespace Game::Level::Entity
