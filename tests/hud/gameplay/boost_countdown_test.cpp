// The income boost's countdown in the gameplay HUD's countdown group, beside the staff's: it runs a second at a
// time, and the group stays up until the last countdown in it ends.
#include "foundation/config/remote_config_service.h"
#include "game_play_hud_fixture.h"

namespace Game::UI::Hud {
namespace {

struct BoostCountdownTest : GamePlayHudTest {
    BoostCountdownTest() : GamePlayHudTest(false) {
        engine::Node& pill = view->_parentCoundDown->AddChild("BuffPrice");
        view->_buffPriceCountDownTimeContainer = &pill;
        view->_countDownBuffPriceText = &pill.AddChild("Text").AddComponent<engine::Label>();
        pill.SetActive(false);
        Config::RemoteConfigService::Instance().ApplyDocument(
            R"({"RemoteEmployeeConfig": {"CashierAdsInterval": 10, "CashierAdsShowTime": 15,
                "CashierWorkingDuration": 4, "CashierWalkSpeed": 1, "CashierPaymentDuration": 5,
                "RestockerAdsInterval": 10, "RestockerAdsShowTime": 15, "RestockerWorkingDuration": 4,
                "RestockerWalkSpeed": 1}})");
        Show();
    }
    bool Group() const { return Shown(view->_parentCoundDown); }
    bool Boost() const { return Shown(view->_buffPriceCountDownTimeContainer); }
    std::string BoostText() const { return view->_countDownBuffPriceText->Text(); }
};

TEST_F(BoostCountdownTest, CountsDownBySecondsAndTheGroupWaitsForTheLastCountdownInIt) {
    mediator->OnBuffPriceActive(6);
    EXPECT_TRUE(Group());
    EXPECT_TRUE(Boost());
    EXPECT_EQ(BoostText(), "00:06");
    Seconds(1);
    EXPECT_EQ(BoostText(), "00:05");

    // A cashier hired now ends first: the boost keeps the group up.
    hub->CASHIER_RENTED.Invoke();
    Seconds(4.2);
    EXPECT_FALSE(Shown(view->_cashierCountDownTimeContainer));
    EXPECT_TRUE(Group());
    EXPECT_TRUE(Boost());
    Seconds(1.2);
    EXPECT_FALSE(Boost());
    EXPECT_FALSE(Group()) << "the last one out hides the group";

    // A boost ending while the cashier still works leaves the group to the cashier.
    hub->CASHIER_RENTED.Invoke();
    mediator->OnBuffPriceActive(2);
    Seconds(2.2);
    EXPECT_FALSE(Boost());
    EXPECT_TRUE(Group());
    EXPECT_TRUE(Shown(view->_cashierCountDownTimeContainer));
    Seconds(2.2);
    EXPECT_FALSE(Group());
}

TEST_F(BoostCountdownTest, ASecondBoostRestartsTheCountdownFromItsFullLength) {
    mediator->OnBuffPriceActive(5);
    Seconds(3);
    EXPECT_EQ(BoostText(), "00:02");
    mediator->OnBuffPriceActive(130);
    EXPECT_EQ(BoostText(), "02:10");
    Seconds(3);
    EXPECT_EQ(BoostText(), "02:07") << "one step a second, not two";
}

}  // namespace
}  // namespace Game::UI::Hud
