// The shop window: showing and hiding without piling anything up, opening on a tab, the ways out, the message bar,
// paying an order, and licence and section purchases that were already made.
#include "menus/shop/shop_fixture.h"

#include <algorithm>

#include "engine/storage/settings.h"
#include "foundation/core/utilities/enum_utils.h"

namespace Game::UI::Shop {
namespace {

using Domain::ItemBuyInStore;
using Domain::Money;
using Domain::TypeItemBuy;

// Tests the window from outside, by pressing its buttons and raising its events, then comparing
// the saved game, quest counters and analytics with what one action should cause. Several tests
// repeat an action on purpose, since the rule they guard is that a second open, close or purchase
// adds nothing. Line builds the order lines, while Queued and Counter read the hub's model, so
// they show what was really stored and not what the window displays.
struct ShopWindowTest : ShopFixture {
    // The price is for the whole line, not for one piece: two apples at 12.35 add 12.35 to the
    // order.
    static std::shared_ptr<ItemBuyInStore> Line(TypeItemBuy type, const std::string& key, int amount, float price) {
        auto line = std::make_shared<ItemBuyInStore>();
        line->TypeItemBuy = type;
        line->KeyCodeItem = key;
        line->NameProduct = key;
        line->AmountItem = amount;
        line->Price = Money::ConvertToMoney(price);
        return line;
    }
    std::size_t Queued() const {
        const auto& q = hub->Model->GameData().ItemBuyInStoresPackage;
        // Counts lines, not pieces, and treats a package list that does not exist yet as empty.
        return q ? q->size() : 0;
    }
    double Counter(Quest::KeyQuestTracking key, Quest::QuestStageData stage) const {
        // A counter that was never written reads as 0, so the tests cannot tell it from one stored
        // as 0.
        return hub->Model->GetValueKeyQuest(key, stage).value_or(0);
    }
};

TEST_F(ShopWindowTest, OpeningAndClosingFiveTimesLeavesOneOfEverything) {
    for (int i = 0; i < 5; ++i) {
        Open();
        ShopContainerMediator::Open(*hudManager);  // a second opener while it shows adds nothing
        EXPECT_EQ(hudManager->OpenCount(), 1u);
        EXPECT_TRUE(Managers::GameManager::IsStoreUI());
        // One handler while open and none after closing, checked on each pass: a handler left
        // behind by one pass would make this 2 on the next.
        EXPECT_EQ(Window().CloseShopEvent.Count(), 1);
        EXPECT_EQ(Window().EventStoreContent.Count(), 1);
        EXPECT_EQ(ShopStatics::Find()->onSetNotifi.Count(), 1);
        CloseAndWait();
        EXPECT_EQ(hudManager->OpenCount(), 0u);
        EXPECT_FALSE(Window().IsShowing());
        EXPECT_FALSE(view->IsActive());
        EXPECT_EQ(Window().CloseShopEvent.Count(), 0);
        EXPECT_EQ(Window().EventStoreContent.Count(), 0);
    }
    EXPECT_FALSE(Managers::GameManager::IsStoreUI());
    // The tabs were built once: two bank rows, not ten.
    EXPECT_EQ(Bank().parentBanking.lstItemBankWatchAd.size(), 2u);
}

TEST_F(ShopWindowTest, TheDotsAreRegisteredOnceHoweverOftenItOpens) {
    Open();
    CloseAndWait();
    // The snapshot is taken after one full open and close, so the first registration is already in
    // it and anything later is an unwanted addition.
    const auto before = dots->GetIndicatorViewsByLayerName(IndicatorType::Shop, "Bank");
    for (int i = 0; i < 4; ++i) {
        Open();
        CloseAndWait();
    }
    EXPECT_EQ(dots->GetIndicatorViewsByLayerName(IndicatorType::Shop, "Bank"), before);
    // The registry lists each dot once: every active dot appears once.
    Open();
    Data().NotificationModel->IsNewProduct = true;
    Window().Dot(ShopDot::Product)->GetNode().SetActive(true);
    auto active = dots->GetIndicatorViewsActive(IndicatorType::Shop);
    // An empty list would pass the duplicate check below without proving anything, so it is ruled
    // out first.
    EXPECT_FALSE(active.empty());
    // Sorting puts equal pointers side by side, so adjacent_find reaching the end means no dot is
    // listed twice.
    std::sort(active.begin(), active.end());
    EXPECT_EQ(std::adjacent_find(active.begin(), active.end()), active.end());
}

TEST_F(ShopWindowTest, OpeningOnTheBankTabPressesItWithoutRunningATabHandler) {
    Open()->OnActiveCustom(ShopContainer::kBank);
    Frame(30);
    EXPECT_EQ(Window().CurrentTab(), ShopContainer::kBank);
    EXPECT_TRUE(Window()._btnBank->IsActiveColor);
    // The current tab is coloured and refuses clicks, while the other one is plain and clickable;
    // the two flags must change together on a switch.
    EXPECT_FALSE(Window()._btnBank->IsCanClick);
    EXPECT_FALSE(Window()._btnStore->IsActiveColor);
    EXPECT_TRUE(Window()._btnStore->IsCanClick);
    EXPECT_TRUE(Bank().GetNode().ActiveSelf());
    // The bank handler was not run: it would have cleared the bank tab's new flag.
    EXPECT_TRUE(Data().NotificationModel->IsBankTab);
    EXPECT_EQ(Events("OpenTabBanking"), 0);
    // A tap on the pressed tab does nothing; the store tab's tap switches.
    Press(*Window()._btnBank);
    EXPECT_TRUE(Data().NotificationModel->IsBankTab);
    Press(*Window()._btnStore);
    EXPECT_EQ(Window().CurrentTab(), ShopContainer::kStore);
    // The same press that was ignored above now runs the handler, because the store tab was
    // current in between: the flag is cleared and one event is logged.
    Press(*Window()._btnBank);
    EXPECT_FALSE(Data().NotificationModel->IsBankTab);
    EXPECT_EQ(Events("OpenTabBanking"), 1);
}

TEST_F(ShopWindowTest, CloseIsRefusedUnderTheOverlayAndTheEarlyCloseIsReportedOnce) {
    auto& tutorial = Tutorial();
    // Set before Open, so the window is in a tutorial for its whole showing.
    tutorial.IsTutorial = true;
    Open();
    Window().OnActiveTut2D(true, nullptr);
    EXPECT_TRUE(IsTut2D());
    EXPECT_TRUE(Window().LockBank->ActiveSelf());
    EXPECT_TRUE(Window().Tut2DContainer->GetNode().ActiveSelf());
    CloseAndWait();
    // Both ways out are tried, the close button and the direct call, and the 30 frames would be
    // enough for a slide-out if either were accepted.
    Window().OnCallCloseNotSound();
    Frame(30);
    EXPECT_TRUE(Window().IsShowing());
    EXPECT_EQ(hudManager->OpenCount(), 1u);

    Window().OnActiveTut2D(false, nullptr);
    EXPECT_FALSE(IsTut2D());
    EXPECT_EQ(Window().Tut2DContainer->GetNode().LocalScale(), engine::Vec3(1));
    CloseAndWait();
    EXPECT_FALSE(Window().IsShowing());
    Open();
    CloseAndWait();
    // The window has really closed twice by now, yet the event was sent once; the value kept in
    // settings records that it was reported.
    EXPECT_EQ(Events("closestore"), 1);
    EXPECT_EQ(settings->GetInt("T_CloseStore"), 1);
}

TEST_F(ShopWindowTest, TheMessageBarHidesTwoSecondsAfterTheLatestMessage) {
    SetShopNotification("Not enough money");  // nobody listens before the first show
    Open();
    engine::Node& bar = *Window()._shopMessageNotiContainer;
    // The message sent before the window opened was not stored, so opening does not show it late.
    EXPECT_FALSE(bar.ActiveSelf());
    SetShopNotification("Not enough money");
    EXPECT_TRUE(bar.ActiveSelf());
    Seconds(1.5f);
    SetShopNotification("Not enough ticket");
    EXPECT_EQ(Window()._textShopMessageNoti->Text(), "Not enough ticket");
    Seconds(1.0f);  // 2.5 s after the first: the first's hide was cancelled
    EXPECT_TRUE(bar.ActiveSelf());
    // Now 3.6 s after the first message and 2.1 s after the second, just past the second one's two
    // seconds.
    Seconds(1.1f);
    EXPECT_FALSE(bar.ActiveSelf());
}

TEST_F(ShopWindowTest, AnOrderIsPaidOnceCountedAndHandedToDelivery) {
    // The key comes from the product table, so the order lines name a product the window can find.
    const std::string apple = products->GetProductData(Level::Entity::ProductType::Apple)->KeyCode;
    Data().Cash = 100.10f;
    Open();
    const OrderLines order{Line(TypeItemBuy::Product, apple, 2, 12.35f), Line(TypeItemBuy::Product, apple, 1, 6.20f),
                           Line(TypeItemBuy::Furniture, "Fridge", 1, 40.00f)};
    const int buyIdBefore = Analytics::AnalyticsManager::GetBuyId();
    Window().EventStoreContent.Invoke(order);
    EXPECT_EQ(Analytics::AnalyticsManager::GetBuyId(), buyIdBefore + 1);
    // 12.35 + 6.20 + 40.00 is 58.55, and 100.10 less that leaves 41.55. Both sides go through
    // Money because the float subtraction need not be exact.
    EXPECT_EQ(Money::ConvertToMoney(Data().Cash), Money::ConvertToMoney(41.55f));
    EXPECT_EQ(Queued(), 2u);  // the two apple lines merge
    using Quest::KeyQuestTracking;
    using Quest::QuestStageData;
    // Two apple lines are one product type, so this counts 1, while the pieces counted on the next
    // line are 2 + 1 = 3.
    EXPECT_EQ(Counter(KeyQuestTracking::Daily_BuyProductType, QuestStageData::Daily), 1);
    EXPECT_EQ(Counter(KeyQuestTracking::Unique_BuyProduct, QuestStageData::Discovery), 3);
    EXPECT_EQ(Counter(KeyQuestTracking::Unique_BuyFurniture, QuestStageData::Discovery), 1);
    EXPECT_EQ(Counter(KeyQuestTracking::I_Furniture_Fridge, QuestStageData::Discovery), 1);
    EXPECT_NEAR(Counter(KeyQuestTracking::Daily_SpendMoney, QuestStageData::Daily), 58.55, 1e-4);
    EXPECT_EQ(Events("BuyOrder"), 1);

    // The same order raised again (a double tap) and an empty one pay nothing.
    Window().EventStoreContent.Invoke(order);
    Window().EventStoreContent.Invoke({});
    EXPECT_EQ(Money::ConvertToMoney(Data().Cash), Money::ConvertToMoney(41.55f));
    EXPECT_EQ(Analytics::AnalyticsManager::GetBuyId(), buyIdBefore + 1);
    EXPECT_EQ(Queued(), 2u);
}

TEST_F(ShopWindowTest, ALicenceOrSectionAlreadyOwnedTakesNothing) {
    // Gives License_3 a product before the window opens, so buying the licence has something to
    // mark as new. The lambda is called on the spot and only builds the row.
    products->productDataDict.Set(Level::Entity::ProductType::Lemon, [] {
        Config::ProductData row;
        row.Name = "Lemons";
        row.LicenseKey = Config::LicenseKey::License_3;
        return row;
    }());
    Open();
    Data().Cash = 500;
    Window().UnLockLicense(Money::ConvertToMoney(120), Config::LicenseKey::License_3);
    // 500 less 120. The second purchase below must leave this 380 untouched and add neither a
    // product entry nor an event.
    EXPECT_FLOAT_EQ(Data().Cash, 380);
    // Fatal on purpose, because the next line dereferences the list.
    ASSERT_TRUE(Data().ProductNewActive);
    EXPECT_EQ(std::count(Data().ProductNewActive->begin(), Data().ProductNewActive->end(), "Lemons"), 1);
    EXPECT_TRUE(Data().NotificationModel->IsNewProduct);
    EXPECT_TRUE(Window().Dot(ShopDot::Product)->GetNode().ActiveSelf());
    EXPECT_EQ(Events("BuyLicense"), 1);
    Window().UnLockLicense(Money::ConvertToMoney(120), Config::LicenseKey::License_3);
    EXPECT_FLOAT_EQ(Data().Cash, 380);
    EXPECT_EQ(std::count(Data().ProductNewActive->begin(), Data().ProductNewActive->end(), "Lemons"), 1);
    EXPECT_EQ(Events("BuyLicense"), 1);

    int unlocked = 0;
    // A small listener that counts through a pointer to the local above; it is held by a
    // shared_ptr that lives until the test ends, so it is there whenever the event fires.
    struct Probe : std::enable_shared_from_this<Probe> {
        int* count;
        void On(int) { ++*count; }
    };
    auto probe = std::make_shared<Probe>();
    probe->count = &unlocked;
    Window().EventUnLockGrowth.Add(probe.get(), &Probe::On);
    Window().UnLockSection(Money::ConvertToMoney(200), 1);
    Window().UnLockSection(Money::ConvertToMoney(200), 1);
    // 380 less 200 once; a second charge would have shown here, and a second unlock in the counter
    // below.
    EXPECT_FLOAT_EQ(Data().Cash, 180);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(Counter(Quest::KeyQuestTracking::I_BuyGrowth_1, Quest::QuestStageData::Discovery), 1);
    // The section's unlock makes way for the store: the window slides out.
    Frame(30);
    EXPECT_FALSE(Window().IsShowing());
}

}  // namespace
}  // namespace Game::UI::Shop
