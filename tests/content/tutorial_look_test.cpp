// The tutorial as a new player meets it: the first step's text in the side panel, the arrow over the laptop that
// the view turns to, and the screen hand on a button. Texts are big enough and fit, the panel stays in the window
// and clear of the money and the joystick. With QV_LOOK_DIR set, pictures are written there.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "hud/tutorial/tut_system_container.h"
#include "progression/tutorial/tut_system_module.h"
#include "support/game_fixture.h"

namespace {

using engine::Vec2;
using Game::Level::Modules::TutSystemModule;

struct TutorialLook : play::GameFixture {
    // Hidden ones too.
    engine::Node& Find(const std::string& name) {
        engine::Node* node = World().FindNode(name);
        for (const char* root : {"GameStart", "Level"})
            if (engine::Node* top = node ? nullptr : World().FindNode(root)) node = top->FindDescendant(name);
        if (!node) throw std::runtime_error("no " + name);
        return *node;
    }
    engine::Rect ScreenRectOf(const std::string& name) {
        return Find(name).GetComponent<engine::RectTransform>()->ScreenRect();
    }
    void ExpectReadable(engine::Node& root, const std::string& what) {
        for (auto* label : root.GetComponentsInChildren<engine::Label>()) {
            if (!label->IsActiveAndEnabled() || label->PlainText().empty()) continue;
            EXPECT_GE(label->DrawnFontSize(), 26.f) << what << ": " << label->PlainText();
            EXPECT_TRUE(label->Layout().fits) << what << ": " << label->PlainText();
        }
    }
};

TEST_F(TutorialLook, ANewGameShowsTheLaptopStepWithItsArrowAndText) {
    PrivacyAnsweredBefore();
    const std::pair<engine::IVec2, const char*> shapes[] = {{{1280, 720}, "16x9"}, {{960, 720}, "4x3"}};
    for (auto [size, name] : shapes) {
        StartGame(size);
        ReachTheShop();
        Frames(180);  // the panel slides in; a second later the view turns to the arrow
        TutSystemModule* tutorial = TutSystemModule::Instance();
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->KeyTutCurrent, "01_ClickLaptop");
        EXPECT_TRUE(Shows("Tap the laptop to open the shop.")) << name;

        engine::Node& arrow = Find("TutArrow");
        ASSERT_TRUE(arrow.ActiveInHierarchy()) << name;
        engine::Node& laptop = Find("Laptop");
        EXPECT_NEAR(arrow.Position().x, laptop.Position().x, 0.01f);
        EXPECT_GT(arrow.Position().y, laptop.Position().y + 0.5f);
        // The view has turned to it: the arrow is in front of the camera and near the middle of the picture.
        engine::Camera* camera = Find("MainCamera").GetComponent<engine::Camera>();
        const engine::Vec3 toArrow = glm::normalize(arrow.Position() - camera->GetNode().Position());
        EXPECT_GT(glm::dot(toArrow, camera->GetNode().Forward()), 0.9f) << name;

        engine::Node& panel = Find("TutSystemContainer");
        ASSERT_TRUE(panel.ActiveInHierarchy()) << name;
        ExpectReadable(panel, name);
        const engine::Rect window{{0, 0}, Vec2(game->GetScreen().size)};
        const engine::Rect step = ScreenRectOf("TutText");
        EXPECT_EQ(step.Intersect(window), step) << name << ": the step text leaves the window";
        for (const char* other : {"TopLeft", "UiVirtualJoystick", "GroupButtonPad", "HintMessageContainer"})
            EXPECT_FALSE(step.Overlaps(ScreenRectOf(other))) << name << ": the step text covers " << other;
        WriteLook(std::string("tutorial-laptop-") + name + ".png");
    }
}

TEST_F(TutorialLook, TheHandPointsAtAButtonAndTheTipAndGuideStackUnderTheStep) {
    PrivacyAnsweredBefore();
    StartGame({1280, 720});
    ReachTheShop();
    Frames(60);
    TutSystemModule* tutorial = TutSystemModule::Instance();
    ASSERT_NE(tutorial, nullptr);
    engine::Node& action = Find("AllInButton");
    tutorial->OnActiveTut2DGlobal(true, &action, {0, 0, 0}, {0, 0, 0});
    tutorial->ShowMessageCustom(true, "Red Apples sell for more at the market today", true);
    Frames(40);
    engine::Node& hand = Find("Tut2D");
    ASSERT_TRUE(hand.ActiveInHierarchy());
    const engine::Rect button = action.GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Rect picture = ScreenRectOf("Hand");
    EXPECT_TRUE(button.Contains(picture.min + picture.size * Vec2(0.42f, 0.96f))) << "the fingertip is on the button";
    EXPECT_TRUE(Shows("Red Apples sell for more at the market today"));
    const engine::Rect step = ScreenRectOf("TutText"), tip = ScreenRectOf("MessageNoti");
    EXPECT_FALSE(step.Overlaps(tip)) << "the parts stack";
    EXPECT_LT(tip.Max().y, step.min.y + 1);
    ExpectReadable(Find("TutSystemContainer"), "tip");
    WriteLook("tutorial-hand-and-tip.png");

    tutorial->OnActiveTut2DGlobal(false, nullptr, {0, 0, 0}, {0, 0, 0});
    Frames(700);  // the tip's ten seconds
    EXPECT_FALSE(Find("MessageNoti").ActiveSelf());
    EXPECT_FALSE(hand.ActiveInHierarchy());
}

}  // namespace
