// The rack's price tag: badge shown and hidden with its text and icon, the price text following the player's
// price, the high-price look against the market price, the low-price tip, and the rack under the crosshair.
#include <gtest/gtest.h>

#include "foundation/config/remote_config_service.h"
#include "services/analytics/analytics_manager.h"
#include "world/shelf/shelf_fixture.h"

namespace Game::Level::Entity {
namespace {

// Adds control over the market to the shelf fixture. The on/off setting and unlock day go to a
// service shared through Instance(), while market prices go into the game data of the running
// test.
struct RackPriceTagTest : ShelfFixture {
    // Market prices on from `dayUnlock` (1-based).
    static void MarketPricesOn(bool on, int dayUnlock = 1) {
        // Doubled braces are fmt's way to write a literal one, and a bool is printed as true or
        // false, which is valid JSON.
        Config::RemoteConfigService::Instance().ApplyDocument(
            fmt::format(R"({{"RemoteMarketConfig": {{"TurnOnMarketPrice": {}, "DayUnlock": {}}}}})", on, dayUnlock));
    }
    // Keeps one entry per product: a known type is changed in place, a new one is appended.
    // Nothing is announced, so a test sets the market before the placement or price change that
    // makes the rack judge itself.
    void SetMarketPrice(ProductType type, float price) {
        auto& list = Data().marketPriceModels;
        // The list is optional and may be absent in a new game, so it has to exist before the loop
        // walks it.
        if (!list) list.emplace();
        for (auto& entry : *list)
            if (entry->ProductType == type) {
                entry->Price = price;
                return;
            }
        list->push_back(std::make_shared<Domain::MarketPriceModel>(type, price, price));
    }
    // Needs an assigned rack, since a free one has a null price entry. SetChanged is what tells
    // the observers; writing Price alone would leave the tag as it was. Racks selling the same
    // product share the entry, so they all get the new price.
    static void SetPrice(ShelfRackController& rack, float price) {
        rack.ProductPriceModel()->Price = price;
        rack.ProductPriceModel()->SetChanged();
    }
    static bool High(ShelfRackController& rack) { return rack.View()->IsHighPriceTag(); }
    static bool WarningShown(ShelfRackController& rack) { return rack.View()->Warning()->ActiveSelf(); }
};

TEST_F(RackPriceTagTest, AnUnassignedRackShowsNoBadgeAndItsTagIsLocked) {
    ShelfRackController& rack = MakeRack();
    EXPECT_EQ(PriceText(rack), "");
    EXPECT_FALSE(BadgeShown(rack));
    EXPECT_FALSE(rack.View()->avatar->GetNode().ActiveSelf());
    EXPECT_FALSE(WarningShown(rack));
    EXPECT_TRUE(TagLocked(rack));
    EXPECT_TRUE(hub->PriceTags().empty());
    EXPECT_EQ(rack.View()->GetNode().Tag(), "Rack");
    // The tag's item controller exists before any product does. Assigning a product then unlocks
    // the tag and registers it with the hub.
    EXPECT_EQ(rack.PriceTagItemController()->Model().EntityType, EntityType::PriceTag);
}

TEST_F(RackPriceTagTest, TheBadgeShowsThePlayersPriceAndFollowsIt) {
    ShelfRackController& rack = MakeRack();
    Fill(rack, ProductType::Apple, 1);
    EXPECT_EQ(PriceText(rack), "$1.20");
    EXPECT_TRUE(BadgeShown(rack));
    EXPECT_EQ(rack.View()->avatar->GetSprite()->name, "icon_Apple");
    EXPECT_FALSE(TagLocked(rack));
    EXPECT_EQ(hub->PriceTags(), std::vector{rack.PriceTagItemController()});
    EXPECT_EQ(Managers::GameManager::TutAnchors().Tut_TableSetPrice.Get(), rack.View()->PriceTag());

    // Nothing is placed after this point, so the new text can come only from the rack observing
    // its price entry.
    SetPrice(rack, 2.5f);
    EXPECT_EQ(PriceText(rack), "$2.50");

    ShelfRackController& second = MakeRack();
    Fill(second, ProductType::Banana, 1);
    EXPECT_EQ(Managers::GameManager::TutAnchors().Tut_TableSetPrice.Get(), rack.View()->PriceTag())
        << "the tutorial keeps pointing at the first badge";
}

TEST_F(RackPriceTagTest, TheTagLooksHighOnlyWhileStockedAndDearerThanTheMarket) {
    MarketPricesOn(true);
    SetMarketPrice(ProductType::Apple, 2.004f);  // 2.00 to the cent
    ShelfRackController& rack = MakeRack();
    Fill(rack, ProductType::Apple, 1);
    EXPECT_FALSE(High(rack)) << "1.20 is below the market";

    SetPrice(rack, 2.00f);
    EXPECT_FALSE(High(rack)) << "equal to the cent is not dearer";
    SetPrice(rack, 2.01f);
    EXPECT_TRUE(High(rack));
    EXPECT_TRUE(WarningShown(rack));

    ShelfRackController& second = MakeRack();
    // No price is set for this rack: it shares the apples' entry, already at 2.01, so the
    // placement alone has to trigger the judgement.
    Fill(second, ProductType::Apple, 1);
    EXPECT_TRUE(High(second)) << "judged once its first product is on it";

    rack.TakeProduct(false);
    EXPECT_FALSE(High(rack)) << "an empty rack shows its normal look";
    EXPECT_FALSE(WarningShown(rack));
    Fill(rack, ProductType::Apple, 1);
    ASSERT_TRUE(High(rack));
    // This take also drops the price entry, so the rack has to return to its normal look without a
    // price to compare.
    rack.TakeProduct(true);
    EXPECT_FALSE(High(rack)) << "nor does an unassigned one";
    EXPECT_FALSE(WarningShown(rack));
}

TEST_F(RackPriceTagTest, WithMarketPricesOffOrBeforeTheirDayTheTagNeverChanges) {
    // The first pass switches market prices off, the second leaves them on but sets day 40. Either
    // way a price of 2.50 against a market of 1.00 must change nothing.
    for (bool laterDay : {false, true}) {
        SCOPED_TRACE(laterDay ? "before the unlock day" : "switched off");
        MarketPricesOn(laterDay, laterDay ? 40 : 1);
        SetMarketPrice(ProductType::Apple, 1.00f);
        ShelfRackController& rack = MakeRack();
        Fill(rack, ProductType::Apple, 1);
        SetPrice(rack, 2.50f);
        EXPECT_FALSE(High(rack));
    }
    // The saved day id counts from 0 and the unlock day from 1, so 39 is day 40. The setting from
    // the loop's last pass is still in force: switched on, unlocking at 40.
    Analytics::AnalyticsManager::SetDayIdSave(39);  // day 40
    ShelfRackController& rack = MakeRack();
    Fill(rack, ProductType::Apple, 1);
    SetPrice(rack, 2.50f);
    EXPECT_TRUE(High(rack)) << "from the unlock day on";
}

// In these rows the tip appears in two ways: a price at or below 1.50 while the market stands at
// 2.50, or the minimum price of 1.00 while the market stands at 2.00.
TEST_F(RackPriceTagTest, TheLowPriceTipHoldsWhenTheMarketIsHighAndThePriceLow) {
    // Apple's band is 1.00 to 3.00: mid 2.00, low 1.50, high 2.50.
    struct Case {
        float price, market;
        bool tip;
    };
    const Case cases[] = {
        {1.50f, 2.50f, true},   // at the low level against a high market
        {1.20f, 2.50f, true},   // below it
        {1.60f, 2.50f, false},  // above the low level
        {1.50f, 2.00f, false},  // the market is not high
        {1.00f, 2.00f, true},   // the minimum against a middle market
        {1.00f, 1.50f, false},  // the minimum against a low market
    };
    // One rack serves all rows, so each check also has to take back the tip an earlier row left
    // on.
    ShelfRackController& rack = MakeRack();
    Fill(rack, ProductType::Apple, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "price " << c.price << " market " << c.market);
        // Written without SetChanged, so the observers stay quiet and the tip comes from the
        // explicit call with the row's own market price.
        rack.ProductPriceModel()->Price = c.price;
        rack.CheckShowPriceLow(c.market);
        EXPECT_EQ(rack.IsShowTips(), c.tip);
    }
}

TEST_F(RackPriceTagTest, TheSetPriceArrowIsDueAtTheDefaultPriceOrWithTheTip) {
    ShelfRackController& rack = MakeRack();
    EXPECT_FALSE(rack.IsSetPriceArrowDue());
    Fill(rack, ProductType::Apple, 1);
    EXPECT_TRUE(rack.IsSetPriceArrowDue()) << "still at its default price";
    // 1.40 is not the default price of 1.20, and no tip is on, so neither reason for the arrow
    // holds.
    SetPrice(rack, 1.40f);
    EXPECT_FALSE(rack.IsSetPriceArrowDue());
    // The second argument marks the player's own take, which keeps the tip off. The next call
    // passes false, and the arrow is then due through the tip alone, as the price is still 1.40.
    rack.ShowArrowSetPrice(true, true);
    EXPECT_FALSE(rack.IsShowTips()) << "the player's own take says nothing of the price";
    rack.ShowArrowSetPrice(true, false);
    EXPECT_TRUE(rack.IsSetPriceArrowDue());
    // The tip was on until now, so an empty rack must outweigh it.
    rack.TakeProduct(false);
    EXPECT_FALSE(rack.IsSetPriceArrowDue()) << "nothing left to sell";
}

TEST_F(RackPriceTagTest, TheHubKnowsTheRackUnderTheCrosshairAndWhetherItIsStocked) {
    // Keeps the announced kinds in order, so the final comparison also catches a missing or an
    // extra announcement.
    struct Kinds : std::enable_shared_from_this<Kinds> {
        std::vector<EntityType> seen;
        void On(EntityType kind) { seen.push_back(kind); }
    };
    auto kinds = std::make_shared<Kinds>();
    hub->PLAYER_LOOK_ITEM.Add(kinds.get(), &Kinds::On);
    ShelfRackController& rack = MakeRack();
    ItemView& rackItem = *rack.View()->itemView;
    ItemView& tagItem = *rack.View()->PriceTagItemView();

    // Two calls make up a look: the item view's call tells the hub which rack is meant, and the
    // hub's LookingAt announces the kind of item.
    rackItem.PlayerLookAtItem(true);
    EXPECT_EQ(hub->ShelfRackControllerLookingAt.lock().get(), &rack);
    hub->LookingAt(&rackItem);
    rackItem.PlayerLookAtItem(false);
    EXPECT_EQ(hub->ShelfRackControllerLookingAt.lock(), nullptr);

    Fill(rack, ProductType::Apple, 1);
    tagItem.PlayerLookAtItem(true);
    EXPECT_EQ(hub->ShelfRackControllerLookingAt.lock().get(), &rack);
    hub->LookingAt(&tagItem);
    rackItem.PlayerLookAtItem(true);
    hub->LookingAt(&rackItem);
    // The same rack item is announced as None while the rack is empty and as Rack once it holds an
    // apple; the price tag comes in between.
    EXPECT_EQ(kinds->seen, (std::vector{EntityType::None, EntityType::PriceTag, EntityType::Rack}));

    // Another rack taking the crosshair; the first one's look ending then leaves it be.
    ShelfRackController& other = MakeRack();
    // The new look begins before the old one ends. The end of a look may therefore clear the hub's
    // pointer only if it still names that same rack, or the second rack would be lost.
    other.View()->itemView->PlayerLookAtItem(true);
    rackItem.PlayerLookAtItem(false);
    EXPECT_EQ(hub->ShelfRackControllerLookingAt.lock().get(), &other);
}

}  // namespace
}  // namespace Game::Level::Entity
