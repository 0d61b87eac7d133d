// Deliveries: purchases queued and merged, waits drawn by the day's count on the wall clock (also while the game is
// closed), the skip for tickets, the instant delivery outside the queue, and lines that cannot be delivered.
#include <gtest/gtest.h>

#include <chrono>

#include "foundation/config/ads_config.h"
#include "foundation/config/economy_config.h"
#include "foundation/core/utilities/utilities_helper.h"
#include "world/deliver/deliver_module.h"
#include "world/pool/pool_fixture.h"

namespace Game::Level::Modules {
namespace {

using Core::UtilitiesHelper;
using Domain::ItemBuyInStore;
using Domain::TypeItemBuy;

// Runs a DeliverModule against the pool fixture's game data, with a short table of waits and
// counters on the module's callbacks. A test may fill the saved queue and arrival time first, and
// then calls StartDeliver, which starts the game, injects the module and initialises it. Purchases
// enter through DeliverBuyStore, and time is moved with Frame and Seconds. Results are read from
// the queue, the product boxes in the hub, the arrivals count and the recorded on and off signals.
struct DeliverTest : PoolFixture {
    std::shared_ptr<Config::DeliverConfig> deliverConfig = std::make_shared<Config::DeliverConfig>();
    std::shared_ptr<Config::AdsConfig> adsConfig = std::make_shared<Config::AdsConfig>();
    std::shared_ptr<DeliverModule> deliver;
    int arrivals = 0;
    std::vector<bool> active;

    DeliverTest() {
        // Each pair is a lower bound and an exclusive upper bound in seconds: the day's first
        // delivery waits 10 to 19, later ones 30 to 59.
        deliverConfig->DeliverTime = {{10, 20}, {30, 60}};
        deliverConfig->TicketSkipAd = 3;
        adsConfig->AdSkipDeliver = 60;
        root->Install(deliverConfig, adsConfig);
    }
    ~DeliverTest() override {
        // The module exists only once StartDeliver has run, so a test that stops earlier leaves
        // nothing to dispose.
        if (deliver) deliver->Dispose();
    }
    DeliverModule& StartDeliver() {
        Start();
        deliver = std::make_shared<DeliverModule>(nullptr);
        injector->Inject(*deliver);
        deliver->Initialize();
        // The callbacks are attached after Initialize, so the counters see only what happens from
        // here on.
        deliver->EventCallNotiDeliver = [this] { ++arrivals; };
        deliver->EventActiveDeliver = [this](bool on) { active.push_back(on); };
        return *deliver;
    }
    static std::shared_ptr<ItemBuyInStore> Line(const char* key, int amount, float price = 1,
                                                TypeItemBuy type = TypeItemBuy::Product) {
        // Each call makes a new line, so tests never share one by accident. The key also serves as
        // the product's name.
        auto line = std::make_shared<ItemBuyInStore>();
        line->TypeItemBuy = type;
        line->KeyCodeItem = key;
        line->NameProduct = key;
        line->AmountItem = amount;
        line->Price = Domain::Money::ConvertToMoney(price);
        return line;
    }
    std::size_t Queued() const {
        const auto& q = hub->Model->GameData().ItemBuyInStoresPackage;
        // The queue is optional in the saved data, and an absent one counts as empty.
        return q ? q->size() : 0;
    }
    int BoxesOf(ProductType type) const {
        int n = 0;
        for (auto& box : hub->ProductBoxes()) n += box->Model().ProductType == type;
        return n;
    }
    std::string KeyOf(ProductType type) const { return products->GetProductData(type)->KeyCode; }
};

TEST_F(DeliverTest, LinesOfOneKeyInAPurchaseMergeAndSeparatePurchasesStaySeparate) {
    DeliverModule& d = StartDeliver();
    const std::string apple = KeyOf(ProductType::Apple), milk = KeyOf(ProductType::Milk_brick);
    // The two apple lines become one in the place of the first: 2 + 3 makes 5 items, and 4.5 +
    // 6.25 makes 10.75. Prices are added up, so a line's price covers the whole line and not one
    // item.
    d.DeliverBuyStore({Line(apple.c_str(), 2, 4.5f), Line(milk.c_str(), 1), Line(apple.c_str(), 3, 6.25f)});
    ASSERT_EQ(Queued(), 2u);
    const auto& queue = *Data().ItemBuyInStoresPackage;
    EXPECT_EQ(queue[0]->KeyCodeItem, apple);
    EXPECT_EQ(queue[0]->AmountItem, 5);
    EXPECT_EQ(queue[0]->Price, Domain::Money::ConvertToMoney(10.75f));
    EXPECT_EQ(queue[1]->KeyCodeItem, milk);
    // The same key bought again later becomes a third line, because merging stays within one
    // purchase. The day's record of purchases grows in step with the queue.
    d.DeliverBuyStore({Line(apple.c_str(), 1)});
    EXPECT_EQ(Queued(), 3u);
    EXPECT_EQ(Data().DailyModel->ItemProductBuyInStores->size(), 3u);
    EXPECT_TRUE(d.IsDelivering());
    EXPECT_EQ(active, std::vector<bool>{true}) << "one delivery runs at a time";
}

TEST_F(DeliverTest, WaitsComeFromTheTableByTheDaysCountAndTheLastPairRepeats) {
    DeliverModule& d = StartDeliver();
    // The table has two pairs, so counts 2 and 3 lie past its end and must still draw from the
    // second. The draws vary, so only the bounds are checked, over 40 tries each.
    for (int count = 0; count < 4; ++count) {
        Data().CountDeliverCurrent = count;
        for (int i = 0; i < 40; ++i) {
            const int wait = d.GetTimeDeliverConfig();
            if (count == 0) {
                EXPECT_GE(wait, 10);
                EXPECT_LT(wait, 20);
            } else {
                EXPECT_GE(wait, 30);
                EXPECT_LT(wait, 60);
            }
        }
    }
    // The count is still 3 here, yet the only pair is used. Equal bounds give that very number,
    // although the upper bound is otherwise excluded.
    deliverConfig->DeliverTime = {{7, 7}};
    EXPECT_EQ(d.GetTimeDeliverConfig(), 7);
}

TEST_F(DeliverTest, ADeliveryArrivesWhenItsTimeHasPassedAndTheNextLineStartsItsOwnWait) {
    DeliverModule& d = StartDeliver();
    d.DeliverBuyStore({Line(KeyOf(ProductType::Apple).c_str(), 2), Line(KeyOf(ProductType::Milk_brick).c_str(), 1)});
    ASSERT_TRUE(d.IsDelivering());
    // The figure is negative while a delivery is on its way and rises towards zero. A first wait
    // of 10 to 19 seconds therefore reads about -19 to -10, and the limits leave a second for
    // rounding.
    EXPECT_LT(d.GetSecondDelivering(), -9);
    EXPECT_GE(d.GetSecondDelivering(), -20);
    // This outlasts the longest first wait of 19 seconds, but not the 10 + 30 seconds that the
    // milk needs at the least.
    Seconds(21);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(BoxesOf(ProductType::Apple), 2);
    EXPECT_EQ(Queued(), 1u);
    ASSERT_TRUE(d.IsDelivering()) << "the milk's wait began when the apples came";
    EXPECT_LE(d.GetSecondDelivering(), -30);
    // The count is 2 after a single arrival, so the milk's delivery is counted when it starts, not
    // when it comes.
    EXPECT_EQ(Data().CountDeliverCurrent, 2);
    EXPECT_EQ(active, (std::vector<bool>{true, false, true}));
}

TEST_F(DeliverTest, ADeliveryDueWhileTheGameWasClosedArrivesOnTheFirstFrameOnce) {
    Data().ItemBuyInStoresPackage.emplace();
    Data().ItemBuyInStoresPackage->push_back(Line(KeyOf(ProductType::Banana).c_str(), 3));
    Data().ItemBuyInStoresPackage->push_back(Line(KeyOf(ProductType::Apple).c_str(), 1));
    // The saved target lies 100 seconds back and is set before the module starts, as a loaded game
    // would have it.
    Data().DateDeliverTarget =
        UtilitiesHelper::ConvertDateTimeToString(UtilitiesHelper::GetDateTimeNow() - std::chrono::seconds(100));
    DeliverModule& d = StartDeliver();
    Frame();
    EXPECT_EQ(arrivals, 1);
    // Time for the boxes to appear. The apple line must wait from now: counted from the old
    // target, even the longest wait of 59 seconds would be over already and it would arrive too.
    Seconds(2);
    EXPECT_EQ(BoxesOf(ProductType::Banana), 3);
    EXPECT_EQ(arrivals, 1) << "once";
    EXPECT_EQ(Queued(), 1u);
    EXPECT_TRUE(d.IsDelivering());
}

TEST_F(DeliverTest, QueuedLinesWithoutARunningDeliveryAreStartedAndBadLinesDoNotHoldTheQueue) {
    // As a game ended after paying but before the arrival time reached the disk would leave it.
    Data().ItemBuyInStoresPackage.emplace();
    // An unknown key and an amount of 0 are the two kinds of bad line. They stand before the good
    // one, so the milk can start only if both are passed over.
    Data().ItemBuyInStoresPackage->push_back(Line("No_Such_Product", 2));
    Data().ItemBuyInStoresPackage->push_back(Line(KeyOf(ProductType::Apple).c_str(), 0));
    Data().ItemBuyInStoresPackage->push_back(Line(KeyOf(ProductType::Milk_brick).c_str(), 1));
    DeliverModule& d = StartDeliver();
    Frame();
    ASSERT_TRUE(d.IsDelivering());
    // Enough only for a first wait of at most 19 seconds. Had the bad lines counted as deliveries,
    // the milk would wait at least 30.
    Seconds(21);
    EXPECT_EQ(BoxesOf(ProductType::Milk_brick), 1);
    EXPECT_EQ(Queued(), 0u);
    EXPECT_FALSE(d.IsDelivering());
    int notes = 0;
    for (const auto& line : logLines) notes += line.find("cannot be delivered") != std::string::npos;
    EXPECT_EQ(notes, 2);
}

TEST_F(DeliverTest, TicketsEndTheWaitAtOnceOnlyWhenThereAreEnough) {
    DeliverModule& d = StartDeliver();
    d.DeliverBuyStore({Line(KeyOf(ProductType::Apple).c_str(), 1)});
    // One ticket short of the price of 3, so nothing is spent and the wait goes on.
    Data().Ticket = 2;
    int bankOpened = 0;
    d.EventOpenBank = [&] { ++bankOpened; };
    d.HandleSpeedUpEnegyClick();
    EXPECT_TRUE(d.IsDelivering());
    EXPECT_EQ(Data().Ticket, 2);
    EXPECT_EQ(bankOpened, 1) << "too few tickets send the player to the bank";
    // Now the skip is paid: 5 - 3 leaves 2. The arrival is reported within the click, while the
    // boxes are looked for a second later.
    Data().Ticket = 5;
    d.HandleSpeedUpEnegyClick();
    EXPECT_FALSE(d.IsDelivering());
    EXPECT_EQ(Data().Ticket, 2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(bankOpened, 1);
    Seconds(1);
    EXPECT_EQ(BoxesOf(ProductType::Apple), 1);
}

TEST_F(DeliverTest, AnAdTakesItsSecondsOffAndAnInstantDeliveryLeavesTheQueueAlone) {
    DeliverModule& d = StartDeliver();
    d.DeliverBuyStore({Line(KeyOf(ProductType::Apple).c_str(), 1)});
    const int before = d.GetSecondDelivering();
    d.SubSecondDelivering(5);
    // Taking 5 seconds off moves the figure towards zero, for example from -15 to -10.
    EXPECT_EQ(d.GetSecondDelivering(), before + 5);
    const std::string target = *Data().DateDeliverTarget;

    // An instant delivery reports an arrival of its own, but the waiting apple line and its saved
    // target must stay exactly as they were.
    d.InstantDeliverStore({*Line(KeyOf(ProductType::Milk_brick).c_str(), 2)});
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Queued(), 1u);
    EXPECT_EQ(*Data().DateDeliverTarget, target);
    // Long enough for the milk boxes, while the apples, even at the shortest wait of 10 less the 5
    // taken off, are still some seconds away.
    Seconds(1.2f);
    EXPECT_EQ(BoxesOf(ProductType::Milk_brick), 2);
    EXPECT_EQ(BoxesOf(ProductType::Apple), 0);

    d.SubSecondDelivering(60);  // more than is left: it arrives on the next frame
    Frame();
    EXPECT_EQ(arrivals, 2);
}

}  // namespace
}  // namespace Game::Level::Modules
