// The widget kit: every widget is big enough to touch, every text big enough to read, buttons click by touch,
// and (with QV_LOOK_DIR set) a picture of the whole kit over the shop is written for a person to look at.
#include <gtest/gtest.h>

#include "content/ui/theme.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "hud/widgets/item_ipoint.h"
#include "support/game_fixture.h"

namespace {

using content::ui::Theme;
using content::ui::Tone;
using engine::Vec2;

// Each test gets a fresh game standing in the shop. The privacy answer is put in place before
// StartGame, so that it is already there when the game starts.
struct ThemeTest : play::GameFixture {
    void SetUp() override {
        PrivacyAnsweredBefore();
        StartGame();
        ReachTheShop();
    }

    // The kit laid out on a panel over the shop.
    engine::Node& Showcase(const Theme& theme) {
        // Needs the scene with index 1 to be loaded, so Showcase can be called only once SetUp has
        // reached the shop.
        engine::Node& root = World().FindScene(1)->CreateNode("Showcase");
        engine::Node& canvas = theme.ScreenCanvas(root, "KitCanvas", 10);
        engine::Node& panel = theme.Panel(canvas, "KitPanel", {1500, 860});
        Theme::Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
        // Pins a widget to the panel's top left corner with y pointing up, so {60, -140} is 60 to
        // the right of the corner and 140 below it.
        auto place = [](engine::Node& n, Vec2 at) { Theme::Place(n, {0, 1}, {0, 1}, at); };
        place(theme.Label(panel, "Title", "Today's shop", content::ui::kTitleText), {60, -40});
        // Sets the same corner and offset again, this time with an explicit size of 600 by 70, so
        // the title's box is wide enough for its text.
        panel.Find("Title")->GetComponent<engine::RectTransform>()->Set({0, 1}, {0, 1}, {0, 1}, {60, -40}, {600, 70});
        place(theme.Button(panel, "BuyButton", "Buy", {260, 100}, Tone::Primary), {60, -140});
        place(theme.Button(panel, "SellButton", "Later", {260, 100}, Tone::Secondary), {340, -140});
        place(theme.Button(panel, "CloseButton", "Close", {260, 100}, Tone::Danger), {620, -140});
        place(theme.Tab(panel, "StoreTab", "Store", {240, 96}), {60, -270});
        place(theme.Tab(panel, "BankTab", "Bank", {240, 96}), {320, -270});
        engine::Node& row = theme.Row(panel, "AppleRow", {820, 110});
        place(row, {60, -400});
        theme
            .Label(row, "Name", "\xF0\x9F\x8D\x8E Red apples  <color=#5e8f6b>$1.20</color>", content::ui::kBodyText,
                   engine::Color::Hex(0x34302b), engine::TextAnchor::MiddleLeft)
            .GetComponent<engine::RectTransform>()
            ->Stretch({30, 30, 0, 0});
        place(theme.Badge(panel, "NewBadge", "NEW"), {900, -420});
        place(theme.Slider(panel, "VolumeSlider", {820, 88}), {60, -560});
        place(theme.Numpad(panel, "Numpad", 130), {1020, -140});
        // The widgets live for a few frames before a test reads their sizes or looks for a place
        // to tap.
        Frames(3);
        return canvas;
    }
};

TEST_F(ThemeTest, EveryWidgetIsTouchableAndEveryTextReadable) {
    Theme theme(World().System<engine::UiSystem>());
    engine::Node& canvas = Showcase(theme);
    int buttons = 0;
    // Selectable is the common base for whatever can be pressed or dragged, so one search finds
    // the buttons, tabs, numpad keys and the slider.
    for (auto* button : canvas.GetComponentsInChildren<engine::Selectable>()) {
        Vec2 size = button->GetNode().GetComponent<engine::RectTransform>()->Size();
        EXPECT_GE(size.x, content::ui::kMinTouch) << button->GetNode().Name();
        EXPECT_GE(size.y, content::ui::kMinTouch) << button->GetNode().Name();
        ++buttons;
    }
    // The loop above would pass with nothing found; this lower bound of 18 makes sure that the
    // widgets were really measured.
    EXPECT_GE(buttons, 12 + 5 + 1);  // numpad keys, buttons and tabs, slider
    for (auto* label : canvas.GetComponentsInChildren<engine::Label>())
        EXPECT_GE(label->FontSize(), 26.f) << label->GetNode().Name();

    WriteLook("theme.png");
}

// Sends a finger through the input system instead of calling the handler, so the tap must be
// routed to the button by its position on the screen.
TEST_F(ThemeTest, AThemedButtonClicksByTouch) {
    Theme theme(World().System<engine::UiSystem>());
    engine::Node& canvas = Showcase(theme);
    // Derives from engine::Object so that a delegate can be bound to it. It lives on the stack, so
    // its handler must be removed before the test ends.
    struct Counter : engine::Object {
        int clicks = 0;
        void OnClick() { ++clicks; }
    } counter;
    auto* buy = canvas.FindDescendant("BuyButton")->GetComponent<Game::UI::ItemIPointBtn>();
    buy->RegisterOnClick(engine::Delegate<>::Bind(&counter, &Counter::OnClick));
    // The lookup goes by the text on the button and not by its node name, and returns a point to
    // tap. If something lies over the button, the failure message names it.
    engine::WidgetLookup found = World().System<engine::UiSystem>().FindWidget("Buy");
    ASSERT_EQ(found.visibility, engine::WidgetVisibility::Visible)
        << (found.coveredBy ? found.coveredBy->Name() : std::string("?"));
    engine::Input& input = game->GetInput();
    // Press and release each get a frame of their own, so the interface sees the finger go down
    // before it sees it leave.
    input.FingerDown(1, found.tapPoint);
    Frames(1);
    input.FingerUp(1);
    Frames(1);
    EXPECT_EQ(counter.clicks, 1);
    // The handler is removed with a newly built delegate, so delegates must compare by object and
    // method. The second tap leaves the count at 1, which proves the removal.
    buy->UnRegisterOnClick(engine::Delegate<>::Bind(&counter, &Counter::OnClick));
    input.FingerDown(1, found.tapPoint);
    Frames(1);
    input.FingerUp(1);
    Frames(1);
    EXPECT_EQ(counter.clicks, 1);
}

}  // namespace
