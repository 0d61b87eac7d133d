// The two offer side panels: their texts, the ticket button with and without tickets, the slide in and out, the
// wobble of the watch-ad badge and the slider over the offer's time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/routines.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "hud/gameplay/offer_container.h"
#include "hud/gameplay/reward_free_container.h"
#include "world/hub/hub_fixture.h"

namespace Game::UI::Hud {
namespace {

// Runs the two offer panels on a simulated clock and reads their labels, position, tilt and slider
// as time passes. Build makes either panel with the same node tree, and the helpers at the end
// turn engine state into plain numbers. Routines and tweens are added to the engine before the
// panels are built, since the slides, the wobble and the slider move as frames run. Tests set the
// ticket count first, then activate a panel, then let frames pass.
struct OfferPanelsTest : Managers::HubFixture {
    OfferPanelsTest() {
        engine.AddSystem(std::make_unique<engine::Routines>(engine));
        engine.AddSystem(std::make_unique<engine::Tweens>(engine));
        offer = &Build<OfferContainer>("Offer");
        offer->_textdurationoffer = &offer->GetNode().AddChild("Duration").AddComponent<engine::Label>();
        free = &Build<RewardFreeContainer>("Free");
        Frame();
    }
    template <class T>
    T& Build(const char* name) {
        engine::Node& node = scene.CreateNode(name);
        node.AddComponent<engine::RectTransform>();
        auto& panel = node.AddComponent<T>();
        engine::Node& frame = node.AddChild("Frame");
        // The panel component sits on the outer node while the frame below it is what slides, so
        // the two active flags can be checked separately.
        panel._parent = &frame;
        panel.rectTransformCurrent = &frame.AddComponent<engine::RectTransform>();
        auto label = [&](const char* n) { return &frame.AddChild(n).AddComponent<engine::Label>(); };
        panel._textTime = label("Time");
        panel._textGetMore = label("GetMore");
        panel._textTicket = label("Ticket");
        engine::Node& badge = frame.AddChild("WatchAd");
        panel.rectWatchAd = &badge.AddComponent<engine::RectTransform>();
        engine::Node& slider = frame.AddChild("Slider");
        slider.AddComponent<engine::RectTransform>();
        panel._activeSlider = &slider.AddComponent<engine::Slider>();
        // The panel starts inactive, so a test that finds it active knows the activation call did
        // it.
        node.SetActive(false);
        return panel;
    }
    void Frame(double seconds = 1.0 / 60) {
        // The cast relies on the fixture's engine running on a SimulatedClock. The clock moves
        // before the frame, so that frame already sees the new time.
        static_cast<engine::SimulatedClock&>(engine.GetClock()).Advance(seconds);
        engine.Frame();
    }
    void Seconds(double seconds) {
        // Time passes in steps of a sixtieth, rounded to whole frames: 0.4 s is 24 frames and 0.45
        // s is 27.
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i) Frame();
    }
    static float X(const OfferPanel& panel) { return panel.rectTransformCurrent->AnchoredPosition().x; }
    static float Tilt(const OfferPanel& panel) {
        float z = panel.rectWatchAd->GetNode().LocalEulerAngles().z;
        // Euler angles come back as 0 to 360, so a tilt of three degrees the other way reads 357;
        // subtracting 360 turns it into -3 and lets abs() measure both sides alike.
        return z > 180 ? z - 360 : z;
    }
    static float Slid(const OfferPanel& panel) { return panel._activeSlider->Value(); }

    engine::Scene& scene = engine.GetWorld().CreateScene("hud");
    OfferContainer* offer = nullptr;
    RewardFreeContainer* free = nullptr;
};

TEST_F(OfferPanelsTest, BoostTextsGiveThePercentAndTheLengthInSecondsOrWholeMinutes) {
    // From 60 seconds on the text counts whole minutes and drops the rest, so 150 gives 2; exactly
    // 60 takes the singular. Below that the seconds keep their fraction, as 59.5 shows.
    const std::pair<float, const char*> lengths[] = {
        {45, "45 seconds"},
        {120, "<sprite name=\"WatchAd\"> 2 minutes"},
        {150, "<sprite name=\"WatchAd\"> 2 minutes"},
        {60, "<sprite name=\"WatchAd\"> 1 minute"},
        {59.5f, "59.5 seconds"},
    };
    for (auto [seconds, text] : lengths) {
        offer->SetDurationTimeBuffPriceOffer(seconds);
        EXPECT_EQ(offer->_textdurationoffer->Text(), text) << seconds;
    }
    offer->UpdateTextOffer(10);
    EXPECT_EQ(offer->_textTime->Text(), "10% bonus for all bills!");
    offer->UpdateTextOffer(12.5f);
    EXPECT_EQ(offer->_textTime->Text(), "12.5% bonus for all bills!");
    // The number passed in does not appear in this panel's text.
    free->UpdateTextTimeDeliver(17);
    EXPECT_EQ(free->_textTime->Text(), "Get a free box <sprite=2> !");
}

TEST_F(OfferPanelsTest, TheTicketButtonAsksForMoreWithNoTicketsAndShowsThePriceOtherwise) {
    Data().Ticket = 0;
    offer->OnActiveOffer(true, 30);
    EXPECT_EQ(offer->_textGetMore->Text(), "GET MORE?");
    EXPECT_EQ(offer->_textTicket->Text(), "<sprite=1>");
    Data().Ticket = 3;
    free->OnActiveRewardFree(true, 20);
    EXPECT_EQ(free->_textGetMore->Text(), "USE TICKET");
    EXPECT_EQ(free->_textTicket->Text(), "<sprite=1> 1");
    // The tickets run out while the panel is up; its label was chosen at activation and must stay.
    Data().Ticket = 0;
    Seconds(1);
    EXPECT_EQ(free->_textGetMore->Text(), "USE TICKET") << "the label does not follow the tickets while it shows";
}

TEST_F(OfferPanelsTest, SlidesInWobblesRunsItsSliderDownAndSlidesOutWhileAQuickReturnKeepsItOnScreen) {
    Data().Ticket = 1;
    offer->OnActiveOffer(true, 5);
    EXPECT_TRUE(offer->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(X(*offer), -offer->width) << "it starts out beside the screen";
    EXPECT_FLOAT_EQ(Slid(*offer), 1);
    // By now the slide in has ended, but 0.4 s is still short of the wobble's half-second delay.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(X(*offer), 0);
    EXPECT_FLOAT_EQ(Tilt(*offer), 0) << "the wobble waits half a second";
    float widest = 0;
    // One second of frames is sampled for the largest tilt, because the peak falls at no known
    // frame. The tolerance allows for a peak of three degrees that lies between two frames.
    for (int i = 0; i < 60; ++i) {
        Frame();
        widest = std::max(widest, std::abs(Tilt(*offer)));
    }
    EXPECT_NEAR(widest, 3, 0.2f);
    EXPECT_LT(Slid(*offer), 1);
    EXPECT_GT(Slid(*offer), 0.001f);
    // 0.4 + 1 + 5 = 6.4 s have now passed since activation, more than the 5 + 1 the slider takes
    // to run down. It stops at 0.001, not at zero.
    Seconds(5);
    EXPECT_NEAR(Slid(*offer), 0.001f, 1e-4f) << "empty after the seconds given and one more";

    // Pushed out and back within the slide-out's 0.4 s: still on screen, its slider full again.
    offer->OnActiveOffer(false, 5);
    Seconds(0.2);
    EXPECT_LT(X(*offer), 0);
    // Coming back halfway through the slide out must cancel the hiding at its end. The check is
    // made 0.7 s after the slide out began, when an uncancelled one would have switched the panel
    // off.
    offer->OnActiveOffer(true, 2.5f);
    Seconds(0.5);
    EXPECT_TRUE(offer->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(X(*offer), 0);
    // The slider restarted from full over 2.5 + 1 = 3.5 s, and 0.5 s of that is gone; an even run
    // would stand near 0.86.
    EXPECT_GT(Slid(*offer), 0.7f);
    // 0.5 + 3 = 3.5 s, exactly the length of the restarted run.
    Seconds(3);
    EXPECT_NEAR(Slid(*offer), 0.001f, 1e-4f) << "over the seconds left and one more";

    offer->OnActiveOffer(false, 5);
    EXPECT_TRUE(offer->GetNode().ActiveSelf()) << "it slides out first";
    // 27 frames, just past the slide's 0.4 s; the panel and its frame are switched off at the end
    // of the slide, not at the call.
    Seconds(0.45);
    EXPECT_FALSE(offer->GetNode().ActiveSelf());
    EXPECT_FALSE(offer->_parent->ActiveSelf());
    EXPECT_FLOAT_EQ(Tilt(*offer), 0) << "the badge stands straight again";
    EXPECT_FALSE(offer->IsSlidingOut());
}

}  // namespace
}  // namespace Game::UI::Hud
