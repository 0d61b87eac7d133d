// The two timed offers in the real game, by touches, with short intervals from the data folder's remote settings:
// the free box taken for an ad and for a ticket, asked for with no tickets (the bank opens) and missed; the income
// boost missed, taken for a ticket, raising a real bill at the desk by its percent, running out with the desk's
// monitor right after, and taken again for an ad; and a free box pushed out of the side panels by the delivery
// while the tutorial shows, coming back with the time it had left.
#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "checkout_journey.h"
#include "engine/loop/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/config/product_config.h"
#include "hud/gameplay/projection_container.h"
#include "hud/gameplay/reward_free_container.h"
#include "progression/offers/offer_ads_module.h"
#include "progression/offers/reward_free_module.h"
#include "progression/stats/store_stat_data.h"
#include "store_books.h"
#include "world/checkout/checkout_monitor_view.h"

namespace journeys {
namespace {

using Game::Level::Modules::OfferAdsModule;
using Game::Level::Modules::RewardFreeModule;
using Game::UI::Hud::ProjectionContainer;
using Game::UI::Hud::ProjectionType;

class OffersJourney : public CheckoutJourney {
protected:
    // Remote settings of each journey: the offer not looked at is kept out of the way.
    virtual std::string Remote() const = 0;
    virtual Game::Domain::GameData Save() const {
        auto data = OpenStoreData();
        data.IsSignOpen = false;
        data.Ticket = 1;
        data.LicenseKeysActive = std::vector<std::string>{"License_0"};
        return data;
    }
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        std::ofstream(dir / "remote-config.json") << Remote();
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(Save());
    }

    ProjectionContainer& Queue() { return *World().FindObjectOfType<ProjectionContainer>(); }
    const Game::UI::Hud::ProjectionData* Entry(ProjectionType type) {
        for (const auto& entry : Queue().projectionDatas())
            if (entry->projectionType == type) return entry.get();
        return nullptr;
    }
    bool OnScreen(ProjectionType type) {
        const auto* entry = Entry(type);
        return entry && entry->IsShow;
    }
    // Waits (game time) until `done` holds; false after `seconds`.
    template <class F>
    bool WaitFor(F done, double seconds, double step = 0.1) {
        for (double waited = 0; waited < seconds && !done(); waited += step) Play(fmt::format("wait {}", step));
        return done();
    }
    double Now() { return engine::Engine::Current()->GetTime().time; }
    std::size_t Boxes() { return Hub().ProductBoxes().size(); }
    // Watches the house ad to its end and closes it.
    void WatchTheAd() {
        ASSERT_TRUE(Visible("CLOSE")) << "the ad is on screen";
        Play("wait 5.5\ntap \"CloseAd\"\nwait 0.6");
    }
    float Income() { return Hub().StoreStatData->BonusIncomePercent; }
};

// ---- the free box

class FreeBox : public OffersJourney {
protected:
    std::string Remote() const override {
        return R"({"RemoteRewardFreeConfig": {"RewardFreeInterval": 5, "RewardFreeDurationOffer": 20, "ProductCount": 3},
                   "RemoteOfferAdsConfig": {"OfferAdsIntervalDoneAds": 9000, "OfferAdsIntervalFailAds": 9000}})";
    }
    bool Offered() { return OnScreen(ProjectionType::RewardFree) && Visible("Get a free box"); }
    // The newest box is one of the three dearest products the store may sell.
    void ExpectADearBox() {
        auto candidates = RewardFreeModule::Instance()->Candidates();
        ASSERT_GE(candidates.size(), 3u);
        const auto& box = Hub().ProductBoxes().back();
        const bool dear = std::any_of(candidates.begin(), candidates.begin() + 3, [&](auto* row) {
            return Game::Config::ProductConfig::Load()->GetProductType(row->KeyCode) == box->Model().ProductType;
        });
        EXPECT_TRUE(dear) << "the box holds one of the three dearest licensed products";
        EXPECT_EQ(box->Model().ProductRemain, box->Model().ProductMax) << "a full box";
    }
};

TEST_F(FreeBox, TakenForAnAdAndForATicketThenAskedForWithNoTicketsAndMissed) {
    ASSERT_TRUE(WaitFor([&] { return Offered(); }, 30)) << "a free box is offered after its interval";
    Play("wait 1");
    Shot("offers-free-box.png");
    std::size_t boxes = Boxes();

    // For an ad: watched to its end, the box comes down at the drop point.
    Play("tap \"FreeBoxWatchAd\"\nwait 0.3");
    WatchTheAd();
    ASSERT_EQ(Boxes(), boxes + 1);
    ExpectADearBox();
    EXPECT_FALSE(Offered()) << "taken, the offer goes";

    // For a ticket, the next time round.
    ASSERT_TRUE(WaitFor([&] { return Offered(); }, 10));
    EXPECT_TRUE(Visible("USE TICKET"));
    Play("wait 0.5\ntap \"FreeBoxUseTicket\"\nwait 0.6");
    ASSERT_EQ(Boxes(), boxes + 2);
    ExpectADearBox();
    EXPECT_EQ(Data().Ticket, 0);
    const Game::Domain::GameData saved = SavedData(DataDir());
    EXPECT_EQ(saved.Ticket, 0) << "the ticket spent and the box reach the save together";
    ASSERT_TRUE(saved.ProductBoxModels);
    EXPECT_EQ(saved.ProductBoxModels->size(), Boxes());

    // With no tickets left the button asks for more and opens the bank; the offer runs on.
    ASSERT_TRUE(WaitFor([&] { return Offered(); }, 10));
    Play("wait 0.5");
    EXPECT_TRUE(Visible("GET MORE?"));
    Shot("offers-free-box-no-tickets.png");
    Play("tap \"FreeBoxUseTicket\"\nwait 0.6");
    EXPECT_TRUE(Hub().IsStoreUI());
    EXPECT_TRUE(Visible("2 Skip Ticket")) << "on the bank tab";
    Play("tap \"BtnClose\"\nwait 0.6");
    EXPECT_TRUE(Offered());
    EXPECT_EQ(Boxes(), boxes + 2);

    // Missed: it goes by itself after its twenty seconds, and nothing comes.
    ASSERT_TRUE(WaitFor([&] { return !Offered(); }, 25));
    Play("wait 1");
    EXPECT_EQ(Boxes(), boxes + 2);
    EXPECT_EQ(Data().Ticket, 0);
}

// ---- the income boost

class Boost : public OffersJourney {
protected:
    std::string Remote() const override {
        return R"({"RemoteRewardFreeConfig": {"RewardFreeInterval": 9000, "RewardFreeDurationOffer": 5},
                   "RemoteOfferAdsConfig": {"OfferAdsIntervalDoneAds": 200, "OfferAdsIntervalFailAds": 3,
                     "OfferAdsDurationOffer": 8, "Option": 2, "AmoutUp": 10, "DurationBuffPrice": 150}})";
    }
    Game::Domain::GameData Save() const override {
        auto data = OffersJourney::Save();
        data.IsSignOpen = true;
        data.ProductPrices.emplace();
        for (auto [product, price] : {std::pair(ProductType::Apple, 0.65f), std::pair(ProductType::Banana, 0.49f)})
            data.ProductPrices->push_back(std::make_shared<Game::Domain::ProductPriceModel>(product, price));
        for (const char* at : {"(4.25, 0.00, 5.20)", "(4.25, 0.00, 8.20)"})
            AddShelf(
                data, FurnitureType::Vegetables_Rack, at, kStraight,
                {{ProductType::Apple, 8}, {ProductType::Banana, 8}, {ProductType::Apple, 8}, {ProductType::Banana, 8}});
        return data;
    }
    bool Offered() { return OnScreen(ProjectionType::OfferAds) && Visible("10% bonus for all bills!"); }
    bool Counting() { return Visible("Bill bonus"); }
    std::string MonitorBonus() { return Desk().View()->CheckoutMonitorView()->_bonusValueTxt->Text(); }
};

TEST_F(Boost, MissedThenTakenForATicketItRaisesABillByItsPercentEndsWithTheMonitorRightAndIsTakenForAnAd) {
    // The first offer is let go.
    ASSERT_TRUE(WaitFor([&] { return Offered(); }, 20)) << "the boost is offered after the short interval";
    EXPECT_TRUE(Visible("2 minutes")) << "its length";
    Play("wait 1");
    Shot("offers-boost.png");
    ASSERT_TRUE(WaitFor([&] { return !OnScreen(ProjectionType::OfferAds); }, 10)) << "missed, it goes";
    EXPECT_FLOAT_EQ(Income(), 100);

    // The next one, three seconds later, for a ticket.
    ASSERT_TRUE(WaitFor([&] { return Offered(); }, 6));
    Play("wait 0.5\ntap \"OfferUseTicket\"\nwait 0.6");
    EXPECT_EQ(Data().Ticket, 0);
    EXPECT_FLOAT_EQ(Income(), 110);
    EXPECT_TRUE(Counting()) << "the boost's countdown shows";
    EXPECT_TRUE(Visible("02:")) << "two and a half minutes";
    Shot("offers-boost-countdown.png");
    EXPECT_EQ(MonitorBonus(), " 10 %") << "the desk's idle screen shows the boost";

    // A real bill at the desk gets its ten percent.
    GoToDesk();
    ASSERT_TRUE(WaitForCustomerAtDesk(100)) << "a customer came to pay";
    Play("wait 1");
    ScanAll();
    const Game::Domain::Money total = Game::Domain::Money::ConvertToMoney(Figures().TotalPrice);
    EXPECT_NEAR(Figures().Bonus, 0.10f, 1e-5f);
    EXPECT_EQ(MonitorBonus(), " 10 %");
    Game::Domain::Money paid = total;
    paid.AddMoney(total.GetMoneyWithBonus(0.10f));
    const float cash = Data().Cash;
    TakePayment();
    FinishPayment();
    EXPECT_NEAR(Data().Cash - cash, paid.GetMoneyFloatValue(), 0.006f) << "the bill and its ten percent";
    LeaveDesk();

    // The boost runs out: the countdown goes and the monitor drops back at once.
    ASSERT_TRUE(Counting());
    ASSERT_TRUE(WaitFor([&] { return !Counting(); }, 160, 0.05));
    // The countdown steps whole seconds, the boost frame time: checked in the very frame the boost is gone.
    ASSERT_TRUE(WaitFor([&] { return Income() == 100; }, 1.2, 1.0 / 60));
    EXPECT_EQ(MonitorBonus(), " 0 %") << "no boosted figure is left on the desk";

    // The next offer comes two hundred seconds after the claim, and an ad takes it.
    ASSERT_TRUE(WaitFor([&] { return Offered(); }, 60, 0.5));
    Play("wait 0.5\ntap \"OfferWatchAd\"\nwait 0.3");
    WatchTheAd();
    EXPECT_FLOAT_EQ(Income(), 110) << "an ad gives the same boost";
    EXPECT_TRUE(Counting());
    EXPECT_EQ(MonitorBonus(), " 10 %");
}

// ---- pushed out of the side panels

class PushedOut : public OffersJourney {
protected:
    std::string Remote() const override {
        return R"({"RemoteRewardFreeConfig": {"RewardFreeInterval": 3, "RewardFreeDurationOffer": 30, "ProductCount": 3},
                   "RemoteOfferAdsConfig": {"OfferAdsIntervalDoneAds": 9000, "OfferAdsIntervalFailAds": 9000}})";
    }
    // The tutorial waits at "open the store": its text holds the top of the side panels.
    Game::Domain::GameData Save() const override {
        auto data = OffersJourney::Save();
        data.TuTFinishs = {{"01_ClickLaptop", "02_AddToCard", "03_ClickBuy", "04_PickUpBox", "05_PlaceProduct",
                            "06_ThrowBox", "07_ClickTablePrice", "08_SetPrice"}};
        return data;
    }
    // Orders the first product on the store tab, as the player does.
    void OrderABox() {
        Play("tap \"Shop\"\nwait 0.8");
        ASSERT_TRUE(Hub().IsStoreUI());
        engine::Node* add = nullptr;
        for (auto* node : World().FindObjectsOfType<engine::RectTransform>())
            if (node->GetNode().Name() == "BtnAddToCart" && node->GetNode().ActiveInHierarchy()) {
                add = &node->GetNode();
                break;
            }
        ASSERT_NE(add, nullptr);
        const engine::Vec2 at = add->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        Play(fmt::format("tap {:.1f} {:.1f}\nwait 0.4", at.x, at.y));
        Play("tap \"BtnBuy\"\nwait 0.6\ntap \"BtnBuy\"\nwait 0.6");
        if (Hub().IsStoreUI()) Play("tap \"BtnClose\"\nwait 0.8");
    }
};

TEST_F(PushedOut, ByTheDeliveryUnderTheTutorialTheFreeBoxComesBackWithTheTimeItHadLeft) {
    ASSERT_TRUE(WaitFor([&] { return OnScreen(ProjectionType::Tutorial); }, 10)) << "the tutorial's text shows";
    ASSERT_TRUE(WaitFor([&] { return OnScreen(ProjectionType::RewardFree); }, 20));
    const double shown = Entry(ProjectionType::RewardFree)->localTime;  // when the queue put it on screen
    EXPECT_TRUE(Visible("Get a free box"));

    OrderABox();
    ASSERT_TRUE(WaitFor([&] { return OnScreen(ProjectionType::Delivery); }, 5)) << "a delivery runs";
    ASSERT_TRUE(Entry(ProjectionType::RewardFree)) << "still queued";
    EXPECT_FALSE(OnScreen(ProjectionType::RewardFree)) << "pushed out by the higher panels";
    const double pushed = Now();
    Play("wait 0.6");
    Shot("offers-pushed-out.png");
    EXPECT_FALSE(Visible("Get a free box"));
    EXPECT_TRUE(RewardFreeModule::Instance()->IsStop()) << "its time stands still";
    const float left = Entry(ProjectionType::RewardFree)->ParamFloat;
    EXPECT_GT(left, 20);
    // It was pushed out while the order went through, a moment before the shop closed.
    EXPECT_LE(30 - left, pushed - shown + 0.05) << "it kept the seconds it had left";
    EXPECT_GE(30 - left, pushed - shown - 2.5);

    // The delivery arrives: the free box is back with those seconds.
    ASSERT_TRUE(WaitFor([&] { return !OnScreen(ProjectionType::Delivery); }, 30)) << "the delivery arrived";
    ASSERT_TRUE(WaitFor([&] { return OnScreen(ProjectionType::RewardFree); }, 1));
    const double back = Now();
    Play("wait 0.6");
    EXPECT_TRUE(Visible("Get a free box"));
    Shot("offers-back.png");
    EXPECT_FALSE(RewardFreeModule::Instance()->IsStop());
    ASSERT_TRUE(WaitFor([&] { return !Entry(ProjectionType::RewardFree); }, 40)) << "it ran out in the end";
    EXPECT_NEAR(Now() - back, left, 0.3) << "it ran just the seconds it had left, the pushed-out time not counted";
    EXPECT_GT(Now() - shown, 35) << "it was away for a while";
}

}  // namespace
}  // namespace journeys
