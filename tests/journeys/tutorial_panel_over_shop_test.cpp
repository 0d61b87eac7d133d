// The steps that point into the shop window and its cart keep their words on screen: the side panel that reads
// them lies in the column the window opens over, so it must draw above the window and the cart, at every shape;
// out of the shop it goes back under the cards the steps open. The window's hand follows what it points at when the
// screen changes shape.
#include "engine/ui/canvas.h"
#include "tutorial_journey.h"

namespace journeys {
namespace {

class TutorialPanelOverShop : public TutorialJourney {
protected:
    // The order of the canvas that draws `name` (higher draws later, over the lower).
    int DrawOrder(const std::string& name) {
        engine::Node* node = World().FindNode(name);
        engine::Canvas* canvas = node ? node->GetComponentInParent<engine::Canvas>() : nullptr;
        return canvas ? canvas->EffectiveSortingOrder() : -1;
    }
    void ExpectTheStepReadsOver(const std::string& window) {
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{1600, 720}, std::pair{960, 720}}) {
            Play(fmt::format("resize {} {}\nwait 0.5", w, h));
            EXPECT_TRUE(Visible(StepText())) << window << " " << w << "x" << h;
            EXPECT_GT(DrawOrder("TutText"), DrawOrder(window)) << window << " " << w << "x" << h << " covers the step";
        }
        Play("resize 1280 720\nwait 0.5");
    }
};

TEST_F(TutorialPanelOverShop, TheStepTextDrawsOverTheShopWindowAndItsCart) {
    DoStep();  // the laptop opens the shop on the step that points at the apples' Add to cart
    ASSERT_TRUE(Hub().IsStoreUI());
    ASSERT_EQ(Tut().KeyTutCurrent, "02_AddToCard");
    ExpectTheStepReadsOver("ShopContainer");
    // The window laid out anew for a narrower screen: the hand follows the apples' Add to cart, and a tap where
    // it points goes on with the lesson.
    Play("resize 960 720\nwait 0.5");
    Step2();
    ASSERT_EQ(Tut().KeyTutCurrent, "03_ClickBuy") << "the hand pointed past the apples' Add to cart";
    Play("resize 1280 720\nwait 0.5");
    FollowTheHand();  // the tab's Buy opens the cart over the window
    ExpectTheStepReadsOver("CartHud");
    FollowTheHand();  // the cart's Buy orders, as the step asks
    EXPECT_TRUE(Tut().IsFinishTut(3));
}

TEST_F(TutorialPanelOverShop, ThePriceCardOfStepEightLiesOverThePanel) {
    for (int i = 0; i < 7 && !HasFatalFailure(); ++i) DoStep();
    ASSERT_EQ(Tut().KeyTutCurrent, "08_SetPrice");
    ASSERT_FALSE(Hub().IsStoreUI());
    engine::Node* card = World().FindNode("SetPriceHud");
    ASSERT_TRUE(card && card->ActiveInHierarchy());
    EXPECT_LT(DrawOrder("TutText"), DrawOrder("SetPriceHud")) << "the step's panel covers the price card";
    DoStep();
}

}  // namespace
}  // namespace journeys
