// A new player's first minutes, from an empty folder, by touches alone: each step is done only where the tutorial
// points, the 3D arrow in the store or the pulsing hand on the screen, and each step's text is read from the
// side panel.
#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/tutorial_config.h"
#include "hud/tutorial/tutorial_hud_view.h"
#include "progression/tutorial/tut_system_module.h"
#include "store_journey.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"

namespace journeys {

using Game::Level::Modules::TutSystemModule;

class TutorialJourney : public StoreJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
    }
    TutSystemModule& Tut() { return *TutSystemModule::Instance(); }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("QV_LOOK_DIR")) Play("shot " + (std::filesystem::path(dir) / name).string());
    }
    bool Visible(const std::string& text) {
        std::string error;
        return TryPlay("until \"" + text + "\" 0.1", error);
    }
    // The running step's text, as the side panel shows it.
    std::string StepText() {
        const auto& table = Game::Config::TutSystemConfig::Load()->GetTuTDataDict();
        for (auto& [key, row] : table)
            if (key == Tut().KeyTutCurrent) return row.Content;
        return {};
    }
    void ExpectStep(const std::string& key) {
        ASSERT_EQ(Tut().KeyTutCurrent, key);
        ASSERT_TRUE(Tut().IsTutorial) << key;
        EXPECT_TRUE(Visible(StepText())) << key << " shows no text";
    }

    // Walks to `at` until something stands in the way, as a player walks up to a shelf.
    void GoUpTo(engine::Vec3 at) {
        std::string blocked;
        TryPlay(fmt::format("walk-to {:.2f} 0 {:.2f}", at.x, at.z), blocked);
    }
    // Goes to what the 3D arrow hangs over and taps it through the crosshair.
    void FollowTheArrow() {
        engine::Node* target = Tut().Target3D();
        ASSERT_NE(target, nullptr) << "no arrow";
        const engine::Vec3 at = CentreOf(*target);
        GoUpTo(at);
        Aim(at);
        TapCrosshair();
    }
    // Taps where the shop window's pulsing hand points: its fingertip is the hand's pivot.
    void FollowTheHand() {
        auto* ui = World().GetSystem<engine::UiSystem>();
        engine::WidgetLookup hand = ui->FindWidget("Tut2DHand");
        // The hand takes no touch, so what it points at covers it.
        auto shown = [&] {
            return hand.visibility == engine::WidgetVisibility::Visible ||
                   hand.visibility == engine::WidgetVisibility::Covered;
        };
        for (int i = 0; i < 20 && !shown(); ++i) {
            Play("wait 0.1");
            hand = ui->FindWidget("Tut2DHand");
        }
        ASSERT_TRUE(shown()) << "no hand on screen";
        auto& rect = *hand.node->GetComponent<engine::RectTransform>();
        const engine::Rect box = rect.CanvasRect();
        const engine::Vec3 tip = rect.RootCanvas()->CanvasToScreen(engine::Vec3(box.min + box.size * rect.Pivot(), 0));
        Play(fmt::format("tap {:.1f} {:.1f}\nwait 0.6", tip.x, tip.y));
    }
    // ---- each step, done where the tutorial points
    void Step1() { FollowTheArrow(); }  // the laptop opens the shop
    void Step2() {
        if (!Hub().IsStoreUI()) FollowTheArrow();  // after a restart the laptop opens the shop again
        FollowTheHand();
    }
    void Step3() {
        FollowTheHand();  // the tab's Buy opens the cart
        Shot("tutorial-03b.png");
        FollowTheHand();  // the cart's Buy orders
    }
    // The box: picked up where the arrow hangs once the order has come.
    void Step4() {
        if (Hub().IsStoreUI()) Play("tap \"BtnClose\"\nwait 0.8");
        EXPECT_FALSE(Hub().IsStoreUI());
        for (int i = 0; i < 100 && !Tut().Target3D(); ++i) Play("wait 0.1");
        FollowTheArrow();
        ASSERT_TRUE(Held()) << "the arrow's box is in the player's hands";
    }
    void Step5() {
        if (!Held()) {  // a restart puts the box down where it was: the player picks it up again
            auto box = Hub().ProductBoxes().front();
            GoUpTo(CentreOf(box->View()->GetNode()));
            Aim(CentreOf(box->View()->GetNode()));
            TapCrosshair();
            ASSERT_TRUE(Held());
        }
        FollowTheArrow();  // only aims: a tap on a shelf with a box in hand places one
        if (Visible("Open")) Play("tap \"Open\"\nwait 0.5");
        for (int i = 0; i < 40 && Held() && Held()->Model().ProductRemain > 0; ++i) Play("tap \"Place\"\nwait 0.3");
        ASSERT_TRUE(Held());
        EXPECT_EQ(Held()->Model().ProductRemain, 0);
    }
    void Step6() {
        if (!Held()) {
            for (auto& box : Hub().ProductBoxes()) {
                GoUpTo(CentreOf(box->View()->GetNode()));
                Aim(CentreOf(box->View()->GetNode()));
                TapCrosshair();
                break;
            }
        }
        ASSERT_TRUE(Held());
        engine::Node* bin = Tut().Target3D();
        ASSERT_NE(bin, nullptr);
        GoUpTo(CentreOf(*bin));
        Aim(CentreOf(*bin));
        Play("tap \"Throw\"\nwait 1.5");
        EXPECT_FALSE(Held());
    }
    void Step7() { FollowTheArrow(); }  // the price tag opens the price card
    void Step8() {
        if (!Visible("OK")) FollowTheArrow();  // a restart closed the card: the tag again
        Play("tap \"OK\"\nwait 0.8");
    }
    void Step9() { FollowTheArrow(); }  // the sign
    // Does the running step and checks that the next one runs.
    void DoStep() {
        const std::string key = Tut().KeyTutCurrent;
        const int n = std::stoi(key.substr(0, 2));
        ExpectStep(key);
        Shot(fmt::format("tutorial-{:02}.png", n));
        void (TutorialJourney::*steps[])() = {
            &TutorialJourney::Step1, &TutorialJourney::Step2, &TutorialJourney::Step3,
            &TutorialJourney::Step4, &TutorialJourney::Step5, &TutorialJourney::Step6,
            &TutorialJourney::Step7, &TutorialJourney::Step8, &TutorialJourney::Step9};
        ASSERT_TRUE(n >= 1 && n <= 9) << key;
        (this->*steps[n - 1])();
        if (n == 3) Play("wait 6");  // the first order comes quickly
        EXPECT_TRUE(Tut().IsFinishTut(n)) << key;
    }
    // Quits and starts the game again on the same folder.
    void Restart() {
        QuitGame();
        StartGame();
        Boot();
        Play("wait 2");
    }
    bool TheStoreIsOpenForTheFirstCustomers() {
        for (int n = 1; n <= 9; ++n)
            if (!Tut().IsFinishTut(n)) return false;
        return Tut().KeyTutCurrent == "10_GoToCheckout" && Hub().Model->IsOpenStore();
    }
    // Taps where the screen hand's fingertip is, once it shows.
    void FollowTheScreenHand() {
        Game::UI::Hud::TutorialHudView* view = nullptr;
        for (int i = 0; i < 30; ++i) {
            view = World().FindObjectOfType<Game::UI::Hud::TutorialHudView>(true);
            if (view && view->_parentTut2D && view->_parentTut2D->ActiveInHierarchy()) break;
            Play("wait 0.1");
        }
        ASSERT_TRUE(view && view->_parentTut2D && view->_parentTut2D->ActiveInHierarchy()) << "no hand on screen";
        auto& rect = *view->_tut2DHand->GetComponent<engine::RectTransform>();
        const engine::Rect box = rect.CanvasRect();
        const engine::Vec3 tip = rect.RootCanvas()->CanvasToScreen(engine::Vec3(box.min + box.size * rect.Pivot(), 0));
        Play(fmt::format("tap {:.1f} {:.1f}\nwait 0.6", tip.x, tip.y));
    }
};

}  // namespace journeys
