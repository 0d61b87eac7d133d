// The step tutorial on a small store: it starts once the splash screen is gone, shows each step's message and game
// speed, ends a step only by its own trigger (blank-padded ids match, the locker waits for the reception's
// customer), and keeps its place in the stored settings, so a second run skips what was done.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "progression/tutorial/tutorial_module.h"
#include "world/pool/pool_fixture.h"

namespace Game::Level::Modules {
namespace {

using Config::TutorialStepFinishedType;

// Builds a four-step tutorial and a hand-wired view, then drives the module through its trigger
// calls and checks step index, message, arrow, time scale and stored settings. The constructor
// installs the config and wakes the view, so both are ready before a test calls Run. Progress
// passes from one module to the next through the settings keys, which lets a test write a key and
// call Run to stand for a later session.
struct StepTutorialTest : PoolFixture {
    std::shared_ptr<Config::TutorialConfig> config = std::make_shared<Config::TutorialConfig>();
    TutorialModuleView* view = nullptr;
    engine::Label* text = nullptr;

    StepTutorialTest() {
        Config::TutorialData onboarding;
        auto step = [&](const char* message, float speed, TutorialStepFinishedType type, const char* id) {
            Config::TutorialStep s;
            s.Message = message;
            s.GameSpeed = speed;
            s.TriggerFinished.FinishedTriggerType = type;
            // Both id fields get the same value, so the trigger type alone decides whether a
            // purchase or a money pick-up can end the step.
            s.TriggerFinished.PurchasedEntityID = s.TriggerFinished.TakeMoneyEntityID = id;
            onboarding.Steps.push_back(s);
        };
        step("Buy a rack", 2, TutorialStepFinishedType::OnPurchasedEntity, "Vegetables_Rack");
        step("Greet a guest", 0, TutorialStepFinishedType::OnReceptionModuleFinished, "");
        step("Show them a locker", 1, TutorialStepFinishedType::OnCustomerUsedLockerFinished, "");
        // The padding sits in the config here, while the first step is ended below with a padded
        // id in the call, so both sides of the comparison are covered.
        step("", 1, TutorialStepFinishedType::OnTakeMoneyFromEntity, " CheckoutDesk ");
        config->Tutorials.push_back(onboarding);
        root->Install(config);

        engine::Node& node = scene.CreateNode("StepTutorial");
        node.SetActive(false);  // wakes once wired, as a built scene does
        engine::Node& panel = node.AddChild("Panel");
        engine::Node& label = panel.AddChild("Text");
        text = &label.AddComponent<engine::Label>();
        engine::Node& arrow = node.AddChild("Arrow");
        auto& animator = arrow.AddComponent<engine::Animator>();
        view = &node.AddComponent<TutorialModuleView>();
        view->_tutorialPanel = &panel;
        view->_tutorialText = text;
        view->_arrowAnimator = &animator;
        view->_arrow3D = &arrow;
        node.SetActive(true);
        Frame();
    }

    // Each call makes a fresh module over the same view and settings. Injection comes before
    // Initialize, and the frame lets the first step show before the test looks.
    std::shared_ptr<TutorialModule> Run() {
        auto module = std::make_shared<TutorialModule>(view);
        injector->Inject(*module);
        module->Initialize();
        Frame();
        return module;
    }
    bool PanelShown() const { return view->_tutorialPanel->ActiveSelf(); }
};

TEST_F(StepTutorialTest, PlaysItsStepsByTheirOwnTriggersAndEndsFinished) {
    EXPECT_FALSE(PanelShown()) << "hidden until a step shows";
    EXPECT_FALSE(view->_arrow3D->ActiveSelf());
    auto tut = Run();
    ASSERT_EQ(tut->CurrentStepIndex(), 0);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(text->Text(), "Buy a rack");
    EXPECT_FLOAT_EQ(timer->TimeScale(), 2) << "the step's game speed";

    tut->ShowArrow({1, 2, 3});
    EXPECT_TRUE(view->_arrow3D->ActiveSelf());
    EXPECT_EQ(view->_arrow3D->Position(), engine::Vec3(1, 2, 3));

    // The first call has the right trigger with the wrong id, the second the right id with the
    // wrong trigger, and neither may move the index from 0.
    tut->OnPurchasedEntity("Fridge");
    tut->OnTakeMoneyFromEntity("Vegetables_Rack");
    EXPECT_EQ(tut->CurrentStepIndex(), 0) << "another entity, or another trigger, ends nothing";
    tut->OnPurchasedEntity("  Vegetables_Rack ");
    EXPECT_EQ(tut->CurrentStepIndex(), 1);
    EXPECT_FLOAT_EQ(timer->TimeScale(), 1) << "a speed of 0 leaves the normal pace";
    EXPECT_FALSE(view->_arrow3D->ActiveSelf()) << "the arrow goes with its step";
    // What is stored is the last finished step, not the current one: the index is 1 here and the
    // key holds 0. The default of -1 tells a key never written from a stored 0.
    EXPECT_EQ(settings->GetInt("Tutorial_OnboardingUser_Step", -1), 0);

    // The 7 given here is the customer the next step waits for, so a locker use by 8 leaves the
    // index at 2 and one by 7 moves it to 3.
    tut->OnReceptionModuleFinished(7);
    ASSERT_EQ(tut->CurrentStepIndex(), 2);
    tut->OnCustomerUsedLockerFinished(8);
    EXPECT_EQ(tut->CurrentStepIndex(), 2) << "only the guest the reception saw";
    tut->OnCustomerUsedLockerFinished(7);
    ASSERT_EQ(tut->CurrentStepIndex(), 3);
    EXPECT_FALSE(PanelShown()) << "an empty message hides the panel";

    tut->OnTakeMoneyFromEntity("CheckoutDesk");
    EXPECT_EQ(tut->CurrentStep(), nullptr);
    EXPECT_TRUE(tut->IsFinished(Config::TutorialName::OnboardingUser));
    EXPECT_EQ(settings->GetInt("Tutorial_OnboardingUser"), 1);
    tut->Dispose();
}

TEST_F(StepTutorialTest, ASecondRunGoesOnAfterTheLastStepFinished) {
    // Step 1 counts as done, so the run resumes at 1 + 1 = 2, the locker step, without either
    // earlier trigger being sent.
    settings->SetInt("Tutorial_OnboardingUser_Step", 1);
    auto tut = Run();
    EXPECT_EQ(tut->CurrentStepIndex(), 2);
    EXPECT_EQ(text->Text(), "Show them a locker");
    tut->Dispose();

    // No trigger was sent since the stored step 1, so it is this flag that keeps the next run from
    // showing a step.
    settings->SetInt("Tutorial_OnboardingUser", 1);
    auto done = Run();
    EXPECT_EQ(done->CurrentStep(), nullptr) << "a finished tutorial does not start again";
    done->Dispose();
}

}  // namespace
}  // namespace Game::Level::Modules
