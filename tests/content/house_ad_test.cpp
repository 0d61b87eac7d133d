// The house ad in the assembled game: a touchable, readable card over everything, five seconds with the game
// standing still, and a reward only for watching to the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/theme.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "services/mediation/mediation_manager.h"
#include "support/game_fixture.h"

namespace {

using Game::Mediation::MediationManager;

// Each test starts from a running game with the mediation set up, shows one ad through Show() and
// judges the outcome by what lands in `calls`.
struct HouseAdTest : play::GameFixture {
    // Outcomes in the order they arrive. Comparing the whole list also catches a callback that
    // fires twice, or a second one beside the expected one.
    std::vector<std::string> calls;

    void SetUp() override {
        StartGame();
        MediationManager::Instance().Init();  // start-up asks the same; only the first call counts
        Frames(3);
    }
    void Show() {
        // A failed ASSERT leaves only this helper, not the calling test, which then runs on with
        // no ad shown and `calls` empty.
        ASSERT_TRUE(MediationManager::Instance().IsRewardedReady());
        MediationManager::Instance().ShowRewardedVideo([this] { calls.push_back("complete"); },
                                                       [this] { calls.push_back("fail"); },
                                                       [this] { calls.push_back("not ready"); });
        Frames(1);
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

    WriteLook("house_ad.png");
}

TEST_F(HouseAdTest, WatchedToTheEndTheCollectButtonRewardsOnce) {
    Show();
    EXPECT_EQ(game->GetEngine().GetTime().timeScale, 0);
    // At 60 frames a second this is two of the five seconds, so the countdown reads 5 - 2 = 3. It
    // has to run while timeScale is 0, so it can't depend on scaled time.
    Frames(2 * 60);
    EXPECT_TRUE(Shows("3"));
    EXPECT_FALSE(Shows("Reward earned!"));
    // The remaining three seconds, with two frames to spare so that the check doesn't fall right
    // on the boundary.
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
    // About one second in, well short of the five that earn the reward.
    Frames(60);
    Tap("CLOSE");
    EXPECT_EQ(calls, std::vector<std::string>{"fail"});
    // Closing early must set the clock going again too, or the game would stay frozen behind a
    // closed ad.
    EXPECT_EQ(game->GetEngine().GetTime().timeScale, 1);
}

}  // namespace
