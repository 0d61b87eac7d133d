// The store's day on the gameplay HUD: the clock runs only while the sign is open, night lighting from the night
// hour, the end of the day and its button, the daily report's choices and the next day with its tax. Also what a
// restart must keep: the clock (stored on pause and on quit, brought into range on load) and the tax the report
// showed.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "engine/ui/toggle.h"
#include "foundation/domain/game_model.h"
#include "hud/gameplay/game_play_hud_fixture.h"
#include "hud/holding/holding_shelf_mediator.h"
#include "hud/report/daily_report_mediator.h"
#include "services/analytics/analytics_manager.h"

namespace Game::UI::Hud {
namespace {

using Level::Entity::ProductType;

class DayClockTest : public GamePlayHudTest {
protected:
    DayClockTest() : GamePlayHudTest(false) {
        // A day of 60 real seconds: 960 game seconds a tick.
        config.DayInRealTime = 1;
        engine::Node& node = screensNode->AddChild("DailyReportHud");
        node.SetActive(false);
        report = &node.AddComponent<DailyReportHudView>();
        auto button = [&](const char* name) {
            engine::Node& b = node.AddChild(name);
            auto& point = b.AddComponent<ItemIPointBtn>();
            point.button = &b.AddComponent<engine::Button>();
            return &point;
        };
        report->_btnClose = button("Close");
        report->_btnNoThank = button("NoThank");
        report->_btnSkipAd = button("SkipAd");
        report->_btnAdsReward = button("AdsReward");
        report->_btnNextDay = button("NextDay");
        report->_txtTax = &node.AddChild("Tax").AddComponent<engine::Label>();
        report->_txtBalance = &node.AddChild("Balance").AddComponent<engine::Label>();
        report->_toggleSkip = &node.AddChild("Toggle").AddComponent<engine::Toggle>();
        gameViewPtr->Huds.push_back(report);
        // One kind of product, sold today.
        const auto& entry = products->GetProductDataDict().Entries().front();
        product = entry.Key;
        cost = entry.Value.Cost;
    }

    void StoreClock(int time, int day) {
        settings->SetInt("Time", time);
        settings->SetInt("Day", day);
    }
    void Sell(float price) {
        Data().DailyModel->ProductCheckoutModel->push_back(
            std::make_shared<Domain::ProductCheckoutModel>(price, product));
    }
    // Whole seconds of game play with the sign open.
    void Open() { hub->Model->SetOpenStore(true); }
    void Tick(int seconds) { Seconds(seconds); }
    ItemIPointBtn& EndDay() { return *view->_endDayButton.Get(); }
    bool EndDayShown() { return EndDay().GetNode().ActiveSelf(); }
    void Click(const engine::Weak<ItemIPointBtn>& button) { button->button->Click(); }
    void RunToClosing() {
        Open();
        Tick(61);
        ASSERT_TRUE(mediator->IsDayEnded());
    }

    DailyReportHudView* report = nullptr;
    ProductType product = ProductType::None;
    float cost = 0;
};

TEST_F(DayClockTest, TheClockRunsOnlyWhileTheSignIsOpenAndTheDayEndsAtClosing) {
    Show();
    EXPECT_EQ(view->_timeText->Text(), "06:00");
    EXPECT_EQ(view->_dayText->Text(), "Day " + std::to_string(Analytics::AnalyticsManager::DayIdSave() + 1));
    EXPECT_FLOAT_EQ(mediator->TimeScale(), 960);
    Tick(5);
    EXPECT_EQ(mediator->CurrentTime(), 0) << "closed: the clock stands";
    Open();
    Tick(3);
    EXPECT_EQ(mediator->CurrentTime(), 3 * 960);
    EXPECT_EQ(view->_timeText->Text(), "06:48");
    hub->Model->SetOpenStore(false);
    Tick(3);
    EXPECT_EQ(mediator->CurrentTime(), 3 * 960);

    Open();
    Tick(41);  // 44 ticks: 11:44 hours in, 17:44
    EXPECT_FALSE(mediator->IsNight());
    EXPECT_FALSE(levelView->StoreLights()[0]->Enabled());
    Tick(1);  // 18:00
    EXPECT_TRUE(mediator->IsNight());
    EXPECT_EQ(levelView->Light()->color, config.NightColor);
    EXPECT_TRUE(levelView->StoreLights()[0]->Enabled() && levelView->StoreLights()[1]->Enabled());

    EXPECT_FALSE(EndDayShown());
    Tick(15);  // tick 60 reaches 57,600 exactly
    EXPECT_TRUE(mediator->IsDayEnded());
    EXPECT_TRUE(hub->IsDayEnded);
    EXPECT_EQ(view->_timeText->Text(), "22:00");
    EXPECT_EQ(view->_hintMessageText->Text(), "No customers will come at night");
    EXPECT_TRUE(EndDayShown()) << "nobody is in the store";
    EXPECT_EQ(view->_txtEndDayBtn->Text(), "End Day");
    Tick(5);
    EXPECT_EQ(mediator->CurrentTime(), 57600) << "stopped at closing time";
}

// Closing time while furniture is held: the button waits for the holding screen and comes when it closes.
TEST_F(DayClockTest, TheEndDayButtonComesOnceTheFurnitureIsPutDown) {
    engine::Node& node = screensNode->AddChild("HoldingShelfHud");
    node.SetActive(false);
    gameViewPtr->Huds.push_back(&node.AddComponent<HoldingShelfHudView>());
    Show();
    hudManager->ShowAdditional<HoldingShelfMediator>();
    RunToClosing();
    EXPECT_FALSE(EndDayShown()) << "not while the furniture is held";
    hudManager->HideAdditional<HoldingShelfMediator>();
    EXPECT_TRUE(EndDayShown());
}

// A stored clock out of range is brought into it; a restored time past the night hour lights the lamps at once.
TEST_F(DayClockTest, TheStoredClockIsBroughtIntoRange) {
    const std::tuple<int, int, int, int, bool> cases[] = {
        // stored time, stored day -> time, day, night
        {-50, 9, 0, 6, false},
        {999999, -3, 57600, 0, true},
        {43140, 2, 43140, 2, false},  // 17:59
        {43200, 4, 43200, 4, true},   // 18:00
    };
    for (auto [time, day, wantTime, wantDay, night] : cases) {
        SCOPED_TRACE(std::to_string(time) + "," + std::to_string(day));
        StoreClock(time, day);
        Show();
        EXPECT_EQ(mediator->CurrentTime(), wantTime);
        EXPECT_EQ(mediator->CurrentDay(), wantDay);
        EXPECT_EQ(mediator->IsNight(), night);
        EXPECT_EQ(levelView->StoreLights()[0]->Enabled(), night);
        hudManager->HideAdditional<GamePlayHudMediator>();
    }
}

TEST_F(DayClockTest, PausingAndQuittingBothKeepTheClock) {
    Show();
    Open();
    Tick(2);
    timer.PauseStep(true);
    EXPECT_EQ(settings->GetInt("Time"), 2 * 960);
    Tick(1);
    timer.QuitStep();
    EXPECT_EQ(settings->GetInt("Time"), 3 * 960);
    engine::Settings reread(settings->File());
    EXPECT_EQ(reread.GetInt("Time"), 3 * 960) << "written to disk";
}

// With the report's toggle off, accepting closes it and the button offers the next day, which charges the tax the
// report showed, once, and saves.
TEST_F(DayClockTest, TheNextDayChargesTheReportedTaxOnceAndSaves) {
    StoreClock(0, 3);  // a taxed weekday
    Show();
    Sell(cost + 10);
    RunToClosing();
    const float cash = Data().Cash;
    Click(view->_endDayButton);
    auto shown = hudManager->GetHUD<DailyReportMediator>();
    ASSERT_TRUE(shown);
    const float tax = (cost + 10) * 0.1f;
    EXPECT_FLOAT_EQ(shown->Tax(), tax);
    EXPECT_FALSE(EndDayShown());
    report->_toggleSkip->SetIsOnWithoutNotify(false);
    Click(report->_btnNoThank);
    EXPECT_FALSE(hudManager->GetHUD<DailyReportMediator>());
    ASSERT_TRUE(EndDayShown()) << "closing the report brings the button back";
    EXPECT_EQ(view->_txtEndDayBtn->Text(), "Start Next Day");

    Click(view->_endDayButton);
    EXPECT_FLOAT_EQ(Data().Cash, cash - tax);
    EXPECT_EQ(mediator->CurrentDay(), 4);
    EXPECT_EQ(mediator->CurrentTime(), 0);
    EXPECT_FALSE(hub->IsDayEnded);
    EXPECT_FALSE(Data().IsSignOpen);
    EXPECT_FALSE(EndDayShown());
    EXPECT_TRUE(Data().DailyModel->ProductCheckoutModel->empty());
    EXPECT_EQ(settings->GetInt("Day"), 4);

    // What the file holds is the charged game with its new day: loading it charges nothing again.
    auto reloaded = Domain::GameModel::Load(config);
    EXPECT_FLOAT_EQ(reloaded->GameData().Cash, cash - tax);
    EXPECT_FALSE(reloaded->GameData().DailyModel->IsReported);
}

// The tax is whole cents: 10 % of $82.55 is $8.255, and the figure shown, the figure charged and the cash kept
// agree to the cent, with no half cent left in the till.
TEST_F(DayClockTest, TheTaxShownAndChargedIsWholeCents) {
    StoreClock(0, 3);
    Show();
    Sell(80.f);
    Sell(2.55f);
    RunToClosing();
    const float cash = Data().Cash;
    ASSERT_FLOAT_EQ(cash * 100, std::round(cash * 100));
    Click(view->_endDayButton);
    auto shown = hudManager->GetHUD<DailyReportMediator>();
    ASSERT_TRUE(shown);
    const long cents = std::lround(shown->Tax() * 100);
    EXPECT_TRUE(cents == 825 || cents == 826) << cents;
    EXPECT_FLOAT_EQ(shown->Tax() * 100, float(cents)) << "a whole number of cents";
    EXPECT_FLOAT_EQ(Data().DailyModel->TaxReported, shown->Tax()) << "what the next day charges";
    const std::string text = fmt::format("-${}.{:02}", cents / 100, cents % 100);
    EXPECT_NE(report->_txtTax->Text().find(text), std::string::npos) << report->_txtTax->Text();
    report->_toggleSkip->SetIsOnWithoutNotify(false);
    Click(report->_btnNoThank);
    Click(view->_endDayButton);
    EXPECT_FLOAT_EQ(Data().Cash, cash - float(cents) / 100);
    EXPECT_FLOAT_EQ(Data().Cash * 100, std::round(Data().Cash * 100)) << "no half cent in the till";

    // A day never reported is charged by the same rounding.
    EXPECT_FLOAT_EQ(DailyReportMediator::TaxOf(82.55f, 0.1f), shown->Tax());
    EXPECT_FLOAT_EQ(DailyReportMediator::TaxOf(0, 0.1f), 0);
    EXPECT_FLOAT_EQ(DailyReportMediator::TaxOf(123.45f, 0.1f) * 100,
                    std::round(DailyReportMediator::TaxOf(123.45f, 0.1f) * 100));
}

TEST_F(DayClockTest, ARestartBetweenTheReportAndTheNextDayStillChargesTheReportedTax) {
    StoreClock(0, 3);
    Show();
    Sell(cost + 10);
    RunToClosing();
    const float cash = Data().Cash;
    Click(view->_endDayButton);
    report->_toggleSkip->SetIsOnWithoutNotify(false);
    Click(report->_btnNoThank);

    // The game ends here and starts again from its files.
    timer.QuitStep();
    hudManager->HideAdditional<GamePlayHudMediator>();
    hub->Model = Domain::GameModel::Load(config);
    Show();
    Open();
    Tick(1);  // the stored day was past closing: it ends again at the first tick
    ASSERT_TRUE(EndDayShown());
    EXPECT_EQ(view->_txtEndDayBtn->Text(), "Start Next Day");
    Click(view->_endDayButton);
    EXPECT_FLOAT_EQ(Data().Cash, cash - (cost + 10) * 0.1f);
}

TEST_F(DayClockTest, TheReportsChoices) {
    StoreClock(0, 3);
    Show();
    Sell(cost + 10);
    RunToClosing();

    // Close only: the day is still over, so its button comes back.
    Click(view->_endDayButton);
    Click(report->_btnClose);
    EXPECT_TRUE(EndDayShown());
    EXPECT_EQ(view->_txtEndDayBtn->Text(), "End Day");

    // A ticket waives the tax; with the toggle on the next day starts at once and charges nothing.
    Data().Ticket = 2;
    const float cash = Data().Cash;
    Click(view->_endDayButton);
    report->_toggleSkip->SetIsOnWithoutNotify(true);
    Click(report->_btnSkipAd);
    EXPECT_EQ(Data().Ticket, 1);
    EXPECT_FALSE(hudManager->GetHUD<DailyReportMediator>());
    EXPECT_FLOAT_EQ(Data().Cash, cash);
    EXPECT_EQ(mediator->CurrentDay(), 4);
}

TEST_F(DayClockTest, AButtonBoundThroughTheReportClosesItThenRunsItsCallbackOnce) {
    Show();
    RunToClosing();
    Click(view->_endDayButton);
    auto shown = hudManager->GetHUD<DailyReportMediator>();
    ASSERT_TRUE(shown);
    engine::Node& extra = report->GetNode().AddChild("Extra");
    auto& other = extra.AddComponent<ItemIPointBtn>();
    other.button = &extra.AddComponent<engine::Button>();
    int runs = 0;
    shown->AddListenerBtn(other, [&] {
        EXPECT_FALSE(hudManager->GetHUD<DailyReportMediator>()) << "closed first";
        ++runs;
    });
    shown->AddListenerBtn(other, [&] { runs += 10; });  // bound once only
    shown.reset();
    other.button->Click();
    EXPECT_EQ(runs, 1);
}

// The tax rule: none on a loss day, none before the taxed weekday, the rate of the income otherwise.
TEST_F(DayClockTest, TaxRule) {
    const std::tuple<int, float, float> cases[] = {
        // weekday, sold at (over the cost), rate
        {3, -2, 0},
        {3, 2, 0.1f},
        {1, 2, 0},
        {2, 2, 0.1f},
    };
    for (auto [day, margin, rate] : cases) {
        SCOPED_TRACE(std::to_string(day) + " " + std::to_string(margin));
        StoreClock(0, day);
        Data().DailyModel = std::make_shared<Domain::DailyModel>();
        Show();
        Sell(cost + margin);
        EXPECT_FLOAT_EQ(mediator->TaxRate(), rate);
        hudManager->HideAdditional<GamePlayHudMediator>();
    }
}

}  // namespace
}  // namespace Game::UI::Hud
