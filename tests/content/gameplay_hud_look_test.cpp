// The gameplay HUD over the shop as the player sees it, with every line and countdown showing: big enough to touch
// and read at every window shape, nothing cut, nothing on top of another part or of the joystick. With QV_LOOK_DIR
// set, a picture of each shape is written there.
#include <gtest/gtest.h>

#include "content/ui/theme.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "foundation/startup/game_start_behaviour.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "look_checks.h"
#include "support/game_fixture.h"
#include "world/hub/game_manager.h"

namespace {

using engine::Vec2;
using Game::UI::Hud::GamePlayHudMediator;
using Game::UI::Hud::GamePlayHudView;

struct GameplayHudLook : play::GameFixture {
    // A new game in a window of `size`, played on until the shop shows.
    void StartAt(engine::IVec2 size) {
        StartGame(size);
        ReachTheShop();
        Frames(10);
    }

    engine::Node& Hud() { return *World().FindNode("GamePlayHud"); }
    GamePlayHudView& View() { return *Hud().GetComponent<GamePlayHudView>(); }
    std::shared_ptr<GamePlayHudMediator> Mediator() {
        auto* start = World().FindNode("GameStart")->GetComponent<Game::States::GameStartBehaviour>();
        return start->Context()->Get<Game::UI::Hud::HudManager>().GetHUD<GamePlayHudMediator>();
    }

    // Everything the HUD can show at once, through the ways the game reaches it.
    void FillEverything() {
        auto& hub = *Game::Managers::GameManager::Instance();
        hub.SetMessage("Tap to pick up the box");
        hub.SetHintMessage("Your store is closed, open it to sell products", nullptr);
        View().SetNotification("Self-checkout machine unlocked!");
        hub.ActiveEventCashierRented();
        hub.ActiveEventRestockerRented();
        hub.PLAYER_LOOK_ITEM.Invoke(Game::Level::Entity::EntityType::Rack);
        Mediator()->SetLongHoldProgress(0.6f);
        hub.Model->AddCash(12345.67f);
        Frames(2);
    }

    void ExpectReadableAndTouchable(const std::string& what) {
        EXPECT_GE(looks::ExpectReadableAndTouchable(Hud(), what).labels, 7)
            << what;  // cash, tickets, three lines, two countdowns
    }

    // The named boxes lie inside the window and clear of each other.
    // A name "Root/Child" is looked up from another screen's root.
    void ExpectApart(const std::vector<std::string>& names, const std::string& what) {
        looks::ExpectApart(
            names, {{0, 0}, Vec2(game->GetScreen().size)},
            [&](const std::string& name) {
                const auto slash = name.find('/');
                return slash == std::string::npos
                           ? Hud().FindDescendant(name)
                           : World().FindNode(name.substr(0, slash))->Find(name.substr(slash + 1));
            },
            what);
    }
};

TEST_F(GameplayHudLook, EveryPartFitsEveryWindowShapeClearOfTheJoystick) {
    PrivacyAnsweredBefore();
    const std::pair<engine::IVec2, const char*> shapes[] = {
        {{1280, 720}, "16x9"}, {{1560, 720}, "19.5x9"}, {{1280, 576}, "20x9"}, {{960, 720}, "4x3"}};
    for (auto [size, name] : shapes) {
        StartAt(size);
        ASSERT_TRUE(Hud().ActiveInHierarchy()) << name << ": the gameplay state shows the HUD";
        EXPECT_FALSE(View()._messageContainer->ActiveSelf()) << "cleared at show";
        EXPECT_FALSE(View()._holdingFillImage->GetNode().ActiveSelf()) << "no fill before a long press";
        EXPECT_EQ(View()._cashText->PlainText().substr(0, 2), " $") << name;
        FillEverything();
        EXPECT_NE(View()._cashText->PlainText().find(".67"), std::string::npos) << View()._cashText->PlainText();
        ExpectReadableAndTouchable(name);
        ExpectApart({"TopLeft", "DayClock", "ExperienceContainer", "ShopButton", "HintMessageContainer",
                     "NotificationContainer", "CountDown", "MessageContainer", "CenterPoint", "GroupButtonPad",
                     "FpsGroup", "UiVirtualJoystick/Background"},
                    name);
        // The money texts keep clear of their "+" buttons.
        for (auto [pill, plus] : {std::pair{"CashPill", "BankButton"}, std::pair{"TicketPill", "BankButton2"}}) {
            engine::Node& node = *Hud().FindDescendant("TopLeft")->Find(pill);
            ASSERT_TRUE(node.Find(plus)->ActiveInHierarchy()) << name << ": " << plus;
            const engine::Rect button = node.Find(plus)->GetComponent<engine::RectTransform>()->ScreenRect();
            const engine::Rect text = node.Find("Text")->GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_FALSE(text.Overlaps(button)) << name << ": the " << pill << " text runs under its button";
        }
        EXPECT_EQ(Ui().FindWidget("UiVirtualJoystick").visibility, engine::WidgetVisibility::Visible) << name;
        EXPECT_EQ(Ui().FindWidget("AllInButton").visibility, engine::WidgetVisibility::Visible) << name;
        WriteLook(std::string("gameplay-hud-") + name + ".png");
    }
}

}  // namespace
