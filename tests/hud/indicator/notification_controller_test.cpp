// The red dots: trees by name under the "Shop" root, showing with parents, re-lighting the parents of dots still
// on, and dots registered again by a menu that rebuilds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "hud/indicator/notification_controller.h"

namespace Game::UI {
namespace {

// Builds small trees of red dots under one controller and switches them through its two events.
// Dot registers a view whose layer name fixes its parents, so the tests create Shop first, then
// Store, then the rows. ON_CHANGED can carry the parents along with a dot, the custom event moves
// one dot alone, and CheckIndicatorActives lights again the parents of dots still on. The result
// is read from whether the dots' nodes are active.
struct IndicatorTest : ::testing::Test {
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    engine::Scene& scene = engine.GetWorld().CreateScene("dots", 0);
    NotificationController& controller = scene.CreateNode("Notifications").AddComponent<NotificationController>();
    engine::Node& panel = scene.CreateNode("Panel");

    IndicatorTest() { engine.Frame(); }

    IndicatorView& Dot(const std::string& name) {
        engine::Node& node = panel.AddChild(name);
        auto& view = node.AddComponent<IndicatorView>();
        view.Icon = &node.AddComponent<engine::Image>();
        // The name must be set before Initialized, which finds the parents from it: Store_Apple
        // gets Shop, the root, and then Store.
        view.Data.LayerName = name;
        controller.Initialized(IndicatorType::Shop, view);
        return view;
    }
    static bool On(const IndicatorView& v) { return v.GetNode().ActiveSelf(); }
    void Show(IndicatorView& v, bool show, bool withParents) { controller.ON_CHANGED.Invoke(&v, show, withParents); }
};

TEST_F(IndicatorTest, ARowLightsItsTabAndTheShopButton) {
    IndicatorView& shop = Dot("Shop");
    IndicatorView& store = Dot("Store");
    IndicatorView& apple = Dot("Store_Apple");
    EXPECT_FALSE(On(shop) || On(store) || On(apple)) << "registered dots start hidden";
    ASSERT_EQ(apple.Data.Parents.size(), 2u);
    EXPECT_EQ(apple.Data.Parents[0].Get(), &shop);
    EXPECT_EQ(apple.Data.Parents[1].Get(), &store);
    Show(apple, true, false);  // a show brings the parents even without asking
    EXPECT_TRUE(On(apple) && On(store) && On(shop));
    EXPECT_EQ(NotificationController::Instance(), &controller);
    EXPECT_EQ(controller.GetIndicatorViews(apple), &apple);
    EXPECT_EQ(controller.GetIndicatorViewsActive(IndicatorType::Shop).size(), 3u);
}

TEST_F(IndicatorTest, HidingOneOfTwoLitRowsKeepsTheParentsLitUntilTheLastGoes) {
    IndicatorView& shop = Dot("Shop");
    IndicatorView& store = Dot("Store");
    IndicatorView& apple = Dot("Store_Apple");
    IndicatorView& milk = Dot("Store_Milk");
    Show(apple, true, true);
    Show(milk, true, true);
    // Hiding with parents puts out Store and Shop although the milk row is still lit. They stay
    // dark until the check runs, so a hide of this kind has to be followed by
    // CheckIndicatorActives.
    Show(apple, false, true);
    EXPECT_FALSE(On(store) || On(shop));
    controller.CheckIndicatorActives();
    EXPECT_TRUE(On(milk) && On(store) && On(shop)) << "the other row lights them again";
    EXPECT_FALSE(On(apple));
    Show(milk, false, true);
    controller.CheckIndicatorActives();
    EXPECT_FALSE(On(milk) || On(store) || On(shop));
}

TEST_F(IndicatorTest, AHideWithoutParentsAndTheCustomSwitchTouchOnlyTheDot) {
    Dot("Shop");
    IndicatorView& store = Dot("Store");
    IndicatorView& apple = Dot("Store_Apple");
    Show(apple, true, true);
    Show(apple, false, false);
    EXPECT_FALSE(On(apple));
    EXPECT_TRUE(On(store));
    controller.ON_CHANGED_CUSTOM.Invoke(&apple, true);
    // Store is put out by itself here, so if the custom show of the row further down lit its
    // parent, the last check would see it.
    Show(store, false, false);
    controller.ON_CHANGED_CUSTOM.Invoke(&apple, false);
    EXPECT_FALSE(On(store));
    controller.ON_CHANGED_CUSTOM.Invoke(&apple, true);
    EXPECT_TRUE(On(apple));
    EXPECT_FALSE(On(store)) << "never the parents";
}

TEST_F(IndicatorTest, ADotRegisteredAgainIsListedOnceWithTheSameParents) {
    Dot("Shop");
    Dot("Store");
    IndicatorView& apple = Dot("Store_Apple");
    // With the one in Dot this makes four registrations. The parents must stay at 2 and the active
    // list at 3 (Shop, Store and the row) instead of growing with the repeats.
    for (int i = 0; i < 3; ++i) controller.Initialized(IndicatorType::Shop, apple);
    EXPECT_EQ(apple.Data.Parents.size(), 2u);
    Show(apple, true, true);
    EXPECT_EQ(controller.GetIndicatorViewsActive(IndicatorType::Shop).size(), 3u);
}

}  // namespace
}  // namespace Game::UI
