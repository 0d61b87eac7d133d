// The bank tab's rows: the face and action by tickets held, the ticket price, the daily limits, and rewards given
// only for an ad watched to its end.
#include "menus/shop/shop_fixture.h"

namespace Game::UI::Shop {
namespace {

struct BankTest : ShopFixture {
    ItemBankingUI& CashRow() { return BankRow(0); }
    ItemBankingUI& TicketRow() { return BankRow(1); }
    void OpenBank() {
        Open()->OnActiveCustom(ShopContainer::kBank);
        Frame(30);
    }
    static bool Shown(const engine::Weak<engine::Node>& node) { return node && node->ActiveSelf(); }
};

TEST_F(BankTest, RowsShowTheirRewardAndAFaceByTicketsHeld) {
    Data().Ticket = 0;
    OpenBank();
    EXPECT_EQ(CashRow()._textReward->Text(), "$60");
    EXPECT_EQ(TicketRow()._textReward->Text(), "2 Skip Ticket");
    EXPECT_EQ(CashRow()._textPrice->Text(), "<sprite name=\"WatchAd\"> FREE");
    EXPECT_EQ(CashRow()._textDescription->Text(), "Watch Video");
    EXPECT_TRUE(Shown(CashRow()._handleFreeButton));
    EXPECT_FALSE(Shown(CashRow()._handleSkipAds));

    // No tickets: the button asks for an ad (none loaded here: nothing is given, nothing is said).
    Press(*CashRow()._btnClick);
    EXPECT_FLOAT_EQ(Data().Cash, config.DefaultCash);
    EXPECT_FALSE(Window()._shopMessageNotiContainer->ActiveSelf());

    // Tickets gained elsewhere: the bank tab's tap turns the faces.
    hub->Model->AddTicket(3);
    Press(*Window()._btnStore);
    Press(*Window()._btnBank);
    EXPECT_FALSE(Shown(CashRow()._handleFreeButton));
    EXPECT_TRUE(Shown(CashRow()._handleSkipAds));
    EXPECT_EQ(CashRow()._textTicketPrice->Text(), "Use 1 <sprite=1>");
}

TEST_F(BankTest, TicketsPayByTheConfiguredPrice) {
    struct Case {
        int price, tickets;
        bool paid;
    };
    for (Case c : {Case{1, 1, true}, Case{2, 1, false}}) {
        SCOPED_TRACE(c.price);
        bankConfig->TicketSkipAd = c.price;
        Data().Ticket = c.tickets;
        Data().Cash = 10;
        Data().LimitAdCash = 5;
        if (!Window().IsInitLoad()) OpenBank();
        Bank().parentBanking.RefreshUseTicket();
        Press(*CashRow()._btnClick);
        if (c.paid) {
            EXPECT_FLOAT_EQ(Data().Cash, 70);
            EXPECT_EQ(Data().Ticket, 0);
            EXPECT_EQ(Data().LimitAdCash, 4);
            EXPECT_EQ(Events("SkipTicketAdReward"), 1);
        } else {
            // Too few tickets: the message, and no fall back to an ad.
            EXPECT_FLOAT_EQ(Data().Cash, 10);
            EXPECT_EQ(Data().Ticket, 1);
            EXPECT_EQ(Window()._textShopMessageNoti->Text(), ItemBankingUI::kNotEnoughTicket);
            EXPECT_TRUE(ads.shows.empty());
        }
    }
}

TEST_F(BankTest, ALimitOfOneHidesTheCashRowOnlyAndNoMoreIsGiven) {
    Data().LimitAdCash = 1;
    Data().Ticket = 5;
    OpenBank();
    Press(*CashRow()._btnClick);
    EXPECT_FALSE(CashRow().GetNode().ActiveSelf());
    EXPECT_TRUE(TicketRow().GetNode().ActiveSelf());
    // The used-up kind gives nothing and takes no ticket, by whatever path.
    const int tickets = Data().Ticket;
    CashRow().OnSkipAdClick();
    Window().HandleBankingRewardAd(Config::TypeBankReward::Cash, 60);
    EXPECT_FLOAT_EQ(Data().Cash, config.DefaultCash + 60);
    EXPECT_EQ(Data().Ticket, tickets);
    EXPECT_EQ(Data().LimitAdCash, 0);
}

TEST_F(BankTest, ATicketRewardAddsTicketsForAWatchedAdOnly) {
    AdsReady();
    Data().Ticket = 0;
    OpenBank();
    const int limit = Data().LimitAdEnegy;

    // Closed early: nothing given, nothing of the day's limit used.
    Press(*TicketRow()._btnClick);
    ASSERT_EQ(ads.shows.size(), 1u);
    EndAd(false);
    EXPECT_EQ(Data().Ticket, 0);
    EXPECT_EQ(Data().LimitAdEnegy, limit);

    ads.ready = true;
    Press(*TicketRow()._btnClick);
    ASSERT_EQ(ads.shows.size(), 2u);
    EndAd(true);
    EXPECT_EQ(Data().Ticket, 2);
    EXPECT_EQ(Data().LimitAdEnegy, limit - 1);
    // With tickets now held the row pays tickets.
    EXPECT_TRUE(Shown(TicketRow()._handleSkipAds));
}

TEST_F(BankTest, TheDailyLimitsRefillOnlyOnANewUtcDateAtStart) {
    Data().LimitAdCash = 0;
    hub->LoadConfigAd(*adsConfig);  // the same day: nothing refills
    EXPECT_EQ(Data().LimitAdCash, 0);
    static_cast<engine::SimulatedClock&>(engine.GetClock()).Advance(24 * 3600.0);
    hub->LoadConfigAd(*adsConfig);
    EXPECT_EQ(Data().LimitAdCash, adsConfig->LimitAdCash);
}

}  // namespace
}  // namespace Game::UI::Shop
