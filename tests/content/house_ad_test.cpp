// The house ad in the assembled game: a touchable, readable card over everything, five seconds with the game
// standing still, and a reward only for watching to the end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "content/game.h"
#include "content/ui/theme.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "services/mediation/mediation_manager.h"

namespace {

using Game::Mediation::MediationManager;

struct HouseAdTest : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quorvel-house-ad-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<content::Game> game;
    engine::SimulatedClock* clock = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        engine::WindowOptions w;
        w.offscreen = true;
        w.size = {1280, 720};
        window = std::make_unique<engine::Window>(w);
        content::GameOptions options;
        options.dataDir = dir;
        options.size = w.size;
        auto c = std::make_unique<engine::SimulatedClock>(0);
        clock = c.get();
        options.clock = std::move(c);
        game = std::make_unique<content::Game>(std::move(options));
        game->GetScreen().drawThisFrame = false;
        MediationManager::Instance().Init();  // start-up asks the same; only the first call counts
        Frames(3);
    }
    void TearDown() override {
        game.reset();
        window.reset();
        std::filesystem::remove_all(dir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(1.0 / 60);
            game->Frame();
        }
    }
    engine::World& World() { return game->GetEngine().GetWorld(); }
    engine::UiSystem& Ui() { return World().System<engine::UiSystem>(); }
    void Show() {
        ASSERT_TRUE(MediationManager::Instance().IsRewardedReady());
        MediationManager::Instance().ShowRewardedVideo([this] { calls.push_back("complete"); },
                                                       [this] { calls.push_back("fail"); },
                                                       [this] { calls.push_back("not ready"); });
        Frames(1);
    }
    // A label of the card on screen with exactly this text.
    bool Shows(const std::string& text) {
        for (auto& label : Ui().VisibleLabels())
            if (label.text == text) return true;
        return false;
    }
    void Tap(const std::string& text) {
        engine::WidgetLookup found = Ui().FindWidget(text);
        ASSERT_EQ(found.visibility, engine::WidgetVisibility::Visible) << text;
        game->GetInput().FingerDown(1, found.tapPoint);
        Frames(1);
        game->GetInput().FingerUp(1);
        Frames(2);
    }
};

TEST_F(HouseAdTest, TheCardIsTouchableReadableAndOnTop) {
    Show();
    engine::Node* card = World().FindNode("HouseAd");
    ASSERT_NE(card, nullptr);
    for (auto* button : card->GetComponentsInChildren<engine::Selectable>()) {
        const engine::Vec2 size = button->GetNode().GetComponent<engine::RectTransform>()->Size();
        EXPECT_GE(size.x, content::ui::kMinTouch);
        EXPECT_GE(size.y, content::ui::kMinTouch);
    }
    for (auto* label : card->GetComponentsInChildren<engine::Label>()) EXPECT_GE(label->FontSize(), 26.f);
    EXPECT_EQ(Ui().FindWidget("CLOSE").visibility, engine::WidgetVisibility::Visible);
    EXPECT_TRUE(Shows("Quorvel Market"));

    if (const char* look = std::getenv("QV_LOOK_DIR")) {
        game->GetScreen().drawThisFrame = true;
        Frames(1);
        engine::WritePng(World().System<engine::Renderer>().ReadScreen(), std::filesystem::path(look) / "house_ad.png");
        game->GetScreen().drawThisFrame = false;
    }
}

TEST_F(HouseAdTest, WatchedToTheEndTheCollectButtonRewardsOnce) {
    Show();
    EXPECT_EQ(game->GetEngine().GetTime().timeScale, 0);
    Frames(2 * 60);
    EXPECT_TRUE(Shows("3"));
    EXPECT_FALSE(Shows("Reward earned!"));
    Frames(3 * 60 + 2);
    EXPECT_TRUE(Shows("Reward earned!"));
    Tap("COLLECT");
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
    EXPECT_EQ(game->GetEngine().GetTime().timeScale, 1);
    EXPECT_EQ(Ui().FindWidget("COLLECT").visibility, engine::WidgetVisibility::Missing);
    Frames(2);
    EXPECT_TRUE(MediationManager::Instance().IsRewardedReady());  // the next ad is loaded
}

TEST_F(HouseAdTest, ClosedEarlyItEarnsNothing) {
    Show();
    Frames(60);
    Tap("CLOSE");
    EXPECT_EQ(calls, std::vector<std::string>{"fail"});
    EXPECT_EQ(game->GetEngine().GetTime().timeScale, 1);
}

}  // namespace
