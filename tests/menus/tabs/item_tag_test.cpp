// Tabs that stay pressed: one press runs the owner's handler once, a pressed or never released tab ignores taps,
// the colours follow the state, and a window can open on a tab without running its handler.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "menus/tabs/item_tag.h"

namespace Game::UI {
namespace {

// Puts a single tab in a bare scene, clicks its button directly and counts how often the owner's
// handler runs. Make adds the parts a tab needs and runs one frame, in which the tab wakes and
// takes hold of them, so tab.button and tab.imageBG can be used only after it. ResetClick releases
// a tab and lets one click through; that click leaves it pressed until the next release.
struct TabTest : ::testing::Test {
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    engine::Scene& scene = engine.GetWorld().CreateScene("menu", 0);
    int handled = 0;
    void OnTab() { ++handled; }

    template <class T>
    T& Make(const char* name) {
        engine::Node& node = scene.CreateNode(name);
        node.AddComponent<engine::RectTransform>().Set({0.2f, 0}, {0.4f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        node.AddComponent<engine::Image>();
        node.AddComponent<engine::Button>();
        T& tab = node.AddComponent<T>();
        engine.Frame();  // wakes: takes its own image, button and rectangle
        return tab;
    }
};

const engine::Color kDim(0.5f, 0.5f, 0.5f), kLit(1, 0.8f, 0.2f);

TEST_F(TabTest, APressRunsTheHandlerOnceUntilTheOwnerReleasesTheTab) {
    ItemTabBtn& tab = Make<ItemTabBtn>("Store");
    tab.colorIconDefault = kDim;
    tab.colorIconOnActive = kLit;
    tab.iconTab = &tab.GetNode().AddChild("Icon").AddComponent<engine::Image>();
    tab.textTab = &tab.GetNode().AddChild("Text").AddComponent<engine::Label>();
    tab.RegisterOnClick(engine::Delegate<>::Bind<TabTest>(this, &TabTest::OnTab));
    ASSERT_TRUE(tab.button);
    tab.button->Click();
    EXPECT_EQ(handled, 0) << "never released: taps are ignored";
    // Releasing is what lets the next click through. It also restores the idle look: background
    // off and the label in its default colour.
    tab.ResetClick();
    EXPECT_FALSE(tab.imageBG->Enabled());
    EXPECT_EQ(tab.textTab->GetColor(), kDim);
    tab.button->Click();
    // The tab is already pressed, so this second click is dropped and the count stays at 1.
    tab.button->Click();
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(tab.IsActiveColor && tab.imageBG->Enabled());
    EXPECT_EQ(tab.iconTab->GetColor(), kLit);
    EXPECT_EQ(tab.textTab->GetColor(), kLit);
    tab.RegisterOnClick(engine::Delegate<>::Bind<TabTest>(this, &TabTest::OnTab));  // registered again: still one call
    tab.ResetClick();
    // Had the second registration been added to the first, this click would run the handler twice
    // and give 3.
    tab.button->Click();
    EXPECT_EQ(handled, 2);
}

TEST_F(TabTest, OpeningOnATabShowsItPressedWithoutItsHandler) {
    ItemTabBtn& bank = Make<ItemTabBtn>("Bank");
    bank.RegisterOnClick(engine::Delegate<>::Bind<TabTest>(this, &TabTest::OnTab));
    bank.ResetClick();
    // Gives the pressed look and shuts out further clicks as a real press does, but the handler is
    // not run.
    bank.ForceClickVisual();
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(bank.IsActiveColor);
    EXPECT_FALSE(bank.IsCanClick);
}

TEST_F(TabTest, ASubTabRemembersItsAnchorsAndColoursOnlyItsLabel) {
    ItemTagBtn& products = Make<ItemTagBtn>("Products");
    // These are the anchors Make gave the rectangle before the tab woke.
    EXPECT_EQ(products.anchorMin, engine::Vec2(0.2f, 0));
    EXPECT_EQ(products.anchorMax, engine::Vec2(0.4f, 1));
    products.ResetClick();  // no label: only the highlight changes
    EXPECT_FALSE(products.IsActiveColor);
    products.colorTextDefault = kDim;
    products.colorTextOnActive = kLit;
    products.tagText = &products.GetNode().AddChild("Text").AddComponent<engine::Label>();
    products.RegisterOnClick(engine::Delegate<>::Bind<TabTest>(this, &TabTest::OnTab));
    products.button->Click();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(products.tagText->GetColor(), kLit);
    // Puts the label back to its idle colour after the press.
    products.ResetBtn();
    EXPECT_EQ(products.tagText->GetColor(), kDim);
}

}  // namespace
}  // namespace Game::UI
