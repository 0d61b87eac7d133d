// The daily report's ways out of the day's tax, by touches: a ticket (straight on to the next day with the toggle
// on) and a rewarded ad (the report closes with the toggle off, and "Start Next Day" starts it). A waived day
// charges nothing; the day counters move on.
#include <fstream>

#include "checkout_journey.h"
#include "services/analytics/analytics_manager.h"

namespace journeys {
namespace {

class ReportJourney : public CheckoutJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        // Weekday counter 3 (taxed) with a few game seconds of the day left.
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1, "Time": 57500, "Day": 3, "Day_Id": 0})";
        Game::Domain::GameData data = OpenStoreData();
        data.Ticket = 1;
        data.DailyModel = std::make_shared<Game::Domain::DailyModel>();
        for (int i = 0; i < 2; ++i)
            data.DailyModel->ProductCheckoutModel->push_back(
                std::make_shared<Game::Domain::ProductCheckoutModel>(10.f, ProductType::Apple));
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }

    // Runs to closing time and opens the report.
    void OpenTheReport() {
        Play("until \"End Day\" 120\ntap \"End Day\"\nwait 0.6");
        ASSERT_TRUE(Shows("DAY 1"));
        ASSERT_TRUE(Visible("-$2.00")) << "10 % of $20.00 income";
    }
};

TEST_F(ReportJourney, ATicketWaivesTheTaxAndTheNextDayStartsAtOnce) {
    OpenTheReport();
    const float cash = Data().Cash;
    Shot("hud-report-ticket.png");
    Play("tap \"BtnSkipAd\"\nwait 0.6");
    EXPECT_EQ(Data().Ticket, 0);
    EXPECT_FALSE(Shows("DAY 1")) << "the toggle was on: no report";
    EXPECT_FLOAT_EQ(Data().Cash, cash) << "no tax charged";
    EXPECT_TRUE(Shows("Day 2"));
    EXPECT_EQ(Game::Analytics::AnalyticsManager::DayIdSave(), 1);
    EXPECT_FALSE(Data().IsSignOpen) << "the new day starts closed";
}

TEST_F(ReportJourney, AnAdWaivesTheTaxAndStartNextDayWaitsForTheTap) {
    OpenTheReport();
    const float cash = Data().Cash;
    Play("tap \"ToggleSkip\"\nwait 0.2\ntap \"BtnAdsReward\"\nwait 0.6");
    ASSERT_TRUE(Visible("CLOSE")) << "the ad is on screen";
    Play("wait 5.5\ntap \"CloseAd\"\nwait 0.6");
    EXPECT_FALSE(Shows("DAY 1")) << "the report closed";
    ASSERT_TRUE(Visible("Start Next Day"));
    Shot("hud-report-start-next-day.png");
    Play("tap \"Start Next Day\"\nwait 0.6");
    EXPECT_FLOAT_EQ(Data().Cash, cash) << "no tax charged";
    EXPECT_EQ(Data().Ticket, 1);
    EXPECT_TRUE(Shows("Day 2"));
}

}  // namespace
}  // namespace journeys
