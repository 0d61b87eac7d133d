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
        for (auto* widget : Hud().GetComponentsInChildren<engine::Selectable>()) {
            if (!widget->IsActiveAndEnabled()) continue;
            Vec2 size = widget->GetNode().GetComponent<engine::RectTransform>()->Size();
            EXPECT_GE(std::min(size.x, size.y), content::ui::kMinTouch) << what << ": " << widget->GetNode().Name();
        }
        int labels = 0;
        for (auto* label : Hud().GetComponentsInChildren<engine::Label>()) {
            if (!label->IsActiveAndEnabled() || label->PlainText().empty()) continue;
            ++labels;
            EXPECT_GE(label->DrawnFontSize(), 26.f) << what << ": " << label->PlainText();
            EXPECT_TRUE(label->Layout().fits) << what << ": " << label->PlainText();
            Vec2 box = label->GetNode().GetComponent<engine::RectTransform>()->Size();
            EXPECT_LE(label->Layout().size.x, box.x + 0.5f) << what << ": " << label->PlainText();
        }
        EXPECT_GE(labels, 7) << what;  // cash, tickets, three lines, two countdowns
    }

    // The named boxes lie inside the window and clear of each other.
    void ExpectApart(const std::vector<std::string>& names, const std::string& what) {
        const engine::Rect window{{0, 0}, Vec2(game->GetScreen().size)};
        std::vector<engine::Rect> rects;
        for (auto& name : names) {
            const auto slash = name.find('/');
            engine::Node* node = slash == std::string::npos
                                     ? Hud().FindDescendant(name)
                                     : World().FindNode(name.substr(0, slash))->Find(name.substr(slash + 1));
            ASSERT_NE(node, nullptr) << name;
            engine::Rect r = node->GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_EQ(r.Intersect(window), r) << what << ": " << name << " leaves the window";
            rects.push_back(r);
        }
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].Overlaps(rects[j])) << what << ": " << names[i] << " and " << names[j];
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
