// A new player's first minutes: quitting and starting again at each step, and the usual detours, still lead to the
// end of the store's opening steps.
#include "tutorial_journey.h"

namespace journeys {
namespace {

TEST_F(TutorialJourney, FromAnEmptyFolderToTheOpenStoreByWhatTheTutorialShows) {
    for (int i = 0; i < 9 && !HasFatalFailure(); ++i) {
        if (i == 3) {
            EXPECT_FLOAT_EQ(Data().Cash, 400 - 4.80f) << "the tray of apples, paid";
        }
        DoStep();
    }
    EXPECT_TRUE(TheStoreIsOpenForTheFirstCustomers());
    Shot("tutorial-10.png");
}

// A restart at every step: each goes on where it was, or (before the order is paid) at the laptop again.
TEST_F(TutorialJourney, QuittingAtEveryStepStillLeadsToTheOpenStore) {
    for (int step = 1; step <= 9 && !HasFatalFailure(); ++step) {
        Restart();
        if (step == 2) {
            EXPECT_EQ(Tut().KeyTutCurrent, "01_ClickLaptop") << "an unpaid order starts over";
        }
        for (int i = 0; i < 4 && !HasFatalFailure() && !Tut().IsFinishTut(step); ++i) DoStep();
    }
    EXPECT_TRUE(TheStoreIsOpenForTheFirstCustomers());
    EXPECT_FLOAT_EQ(Data().Cash, 400 - 4.80f) << "one order paid once";
}

// The shop closed before ordering, the sign turned too soon and the full tray thrown away: the steps wait.
TEST_F(TutorialJourney, DetoursLeaveTheStepWhereItWas) {
    DoStep();  // the laptop
    Play("tap \"BtnClose\"\nwait 0.8");
    EXPECT_EQ(Tut().KeyTutCurrent, "02_AddToCard");
    DoStep();  // the laptop again, then the apples
    DoStep();  // the order
    Play("tap \"BtnClose\"\nwait 0.8");
    // The sign, before its time: the store opens, the step stays the tray's.
    engine::Node& sign = Hub().SignOpenCloseItem->View()->GetNode();
    GoUpTo(CentreOf(sign));
    Aim(CentreOf(sign));
    TapCrosshair();
    EXPECT_TRUE(Hub().Model->IsOpenStore());
    EXPECT_EQ(Tut().KeyTutCurrent, "04_PickUpBox");
    DoStep();                         // the tray in hand
    Play("tap \"Throw\"\nwait 1.5");  // still full
    EXPECT_FALSE(Held());
    EXPECT_EQ(Tut().KeyTutCurrent, "05_PlaceProduct") << "throwing a full tray is not the throwing step";
    for (int i = 0; i < 5 && !HasFatalFailure() && Tut().KeyTutCurrent != "10_GoToCheckout"; ++i) DoStep();
    EXPECT_TRUE(Tut().IsFinishTut(9));
}

}  // namespace
}  // namespace journeys
