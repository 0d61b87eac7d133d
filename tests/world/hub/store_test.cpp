// The hub's store operations: the sign, the market prices of a new day, the daily ad limits, the decorations'
// bonuses, today's figures; the raise operations of its UI events; and its per-run statics.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/config/ads_config.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/product_config.h"
#include "foundation/core/injection.h"
#include "foundation/core/timer.h"
#include "progression/stats/store_stat_data.h"
#include "world/hub/hub_fixture.h"

namespace Game::Managers {
namespace {

using Level::Entity::ProductType;

// Drives the store side of the hub and checks it through the saved data, the events raised and the
// static accessors. Watcher turns events of different signatures into entries of one list, so a
// single comparison covers which handlers ran, with what value and in what order. It has to be
// hooked up before the calls under test, and cleared of anything the setup raised. The pricing, ad
// and decoration tests use small configs built on the spot, and the last tests follow the static
// flags across the life of a game.
struct Watcher : std::enable_shared_from_this<Watcher> {
    GameManager* hub = nullptr;
    std::vector<std::string> calls;
    void OnOpen() { calls.push_back(std::string("open, saved ") + (hub->Model->IsOpenStore() ? "open" : "closed")); }
    void OnClose() { calls.push_back("close"); }
    void OnHint(const std::string& message, const std::function<void(bool)>&) { calls.push_back("hint " + message); }
    void OnBool(bool value) { calls.push_back(value ? "true" : "false"); }
    void OnPlain() { calls.push_back("plain"); }
    void OnKind(Level::Entity::EntityType kind) { calls.push_back("kind " + std::to_string(int(kind))); }
    void OnText(const std::string& text) { calls.push_back("text " + text); }
    void OnInt(int value) { calls.push_back("int " + std::to_string(value)); }
};

using StoreTest = HubFixture;

TEST_F(StoreTest, TheSignRaisesBeforeTheSavedFlagTurnsAndKeepsTheHintInStep) {
    auto watcher = std::make_shared<Watcher>();
    // OnOpen reads the saved flag through this pointer, so it must be set before the open event
    // can fire.
    watcher->hub = hub.get();
    hub->OPEN_SIGN_DOOR.Add(watcher.get(), &Watcher::OnOpen);
    hub->CLOSE_SIGN_DOOR.Add(watcher.get(), &Watcher::OnClose);
    hub->HINT_MESSAGE_CONDITION.Add(watcher.get(), &Watcher::OnHint);
    hub->Model->SetOpenStore(false);
    // A product on the racks of a closed store gives the sign a hint to keep in step. The hint
    // raised by this add is cleared before the sign is touched.
    hub->AddProduct(Token<Level::Entity::ProductController>(), ProductType::Apple);
    watcher->calls.clear();

    hub->SetSignOpenClose(true);
    hub->SetSignOpenClose(false);
    hub->SetSignOpenClose(false);
    const std::string closed = "hint Your store is closed, open it to sell products";
    // Each call leaves two entries, the sign event and then the hint. OnOpen still reads the flag
    // as closed, which fixes the order of event and save. The second close raises both entries
    // again, so a repeated call isn't filtered out.
    EXPECT_EQ(watcher->calls,
              (std::vector<std::string>{"open, saved closed", "hint ", "close", closed, "close", closed}));
    EXPECT_FALSE(hub->Model->IsOpenStore());
}

TEST_F(StoreTest, ANewDayMovesEachMarketPriceToAnotherLevelOfItsBand) {
    Config::ProductConfig products;
    Config::ProductData apple;
    apple.MinPrice = 1;
    apple.MaxPrice = 3;  // mid 2, low 1.5, high 2.5
    products.productDataDict.Set(ProductType::Apple, apple);
    // A price before the new day, and the full set of prices it may have afterwards.
    struct Case {
        float price;
        std::vector<float> allowed;
    };
    // A price on one of the three levels must move to one of the other two: 2 may become 1.5 or
    // 2.5 but not stay 2. The price 1.7 is on no level, so the only result allowed is 1.7 itself.
    const Case cases[] = {{2, {1.5f, 2.5f}}, {1.5f, {2, 2.5f}}, {2.5f, {2, 1.5f}}, {1.7f, {1.7f}}};
    auto& markets = Data().marketPriceModels.emplace();
    for (const Case& c : cases)
        markets.push_back(std::make_shared<Domain::MarketPriceModel>(ProductType::Apple, c.price, 0));
    markets.push_back(std::make_shared<Domain::MarketPriceModel>(ProductType::Carrot, 4, 0));  // not in the catalogue
    auto price = std::make_shared<Domain::ProductPriceModel>(ProductType::Apple, 2);
    Data().ProductPrices.emplace().push_back(price);
    // Committed before the hub is called, so a change seen at the end comes from the new day and
    // not from building the model.
    price->Commit();

    std::vector<std::vector<float>> seen(std::size(cases));
    // The level is drawn at random, so one day proves little. If both choices are equally likely,
    // the chance that 40 days miss one of them is 2 in 2^40, too small to upset the test.
    for (int day = 0; day < 40; ++day) {
        // Every day starts again from the case's own price. Otherwise the second day would start
        // from the first day's result, and the allowed set would no longer fit.
        for (std::size_t i = 0; i < std::size(cases); ++i) markets[i]->Price = cases[i].price;
        hub->ResetMarketpriceProductOnshelfRack(products);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            // The old price is the one held just before the move, also for the price that stays
            // where it is.
            EXPECT_EQ(markets[i]->OldPrice, cases[i].price);
            seen[i].push_back(markets[i]->Price);
        }
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].price);
        // Checked both ways: every allowed price turned up at least once, and nothing else did.
        // Comparing floats exactly works here because 1.5, 2 and 2.5 have exact binary forms and
        // 1.7f comes back untouched.
        for (float allowed : cases[i].allowed)
            EXPECT_NE(std::find(seen[i].begin(), seen[i].end(), allowed), seen[i].end()) << allowed << " never drawn";
        for (float got : seen[i])
            EXPECT_NE(std::find(cases[i].allowed.begin(), cases[i].allowed.end(), got), cases[i].allowed.end()) << got;
    }
    // A product the catalogue doesn't list keeps its price of 4, and its old price ends up equal
    // to it.
    EXPECT_EQ(markets.back()->Price, 4);
    EXPECT_EQ(markets.back()->OldPrice, 4);
    EXPECT_TRUE(price->IsChanged()) << "the racks showing the product refresh";

    Data().marketPriceModels.reset();
    hub->ResetMarketpriceProductOnshelfRack(products);  // no market prices yet: nothing to do
}

TEST_F(StoreTest, TheDailyAdLimitsAreSetOncePerCalendarDay) {
    Config::AdsConfig ads;
    ads.LimitAdCash = 5;
    ads.LimitAdEnegy = 3;
    hub->LoadConfigAd(ads);
    EXPECT_EQ(Data().LimitAdCash, 5);
    EXPECT_EQ(Data().LimitAdEnegy, 3);
    // Lowered by hand as if four of the five had been used. A second load that set the limit again
    // would bring back 5.
    Data().LimitAdCash = 1;
    hub->LoadConfigAd(ads);
    EXPECT_EQ(Data().LimitAdCash, 1) << "same day: the limits stay as spent";
}

TEST_F(StoreTest, ANewlyRegisteredDecorationAddsItsBonuses) {
    auto decorations = std::make_shared<Config::DecorationItemConfig>();
    Config::DecorationItemData sign;
    sign.Stats.push_back({Config::StatType::Increase_Income, 10, "+{value}% income"});
    decorations->decorationItemDict.Set(Config::DecorationItemType::Wall_Sign, sign);
    auto root = Injection::Context::Create();
    root->Install(std::make_shared<Injection::Injector>(root), std::make_shared<Core::Timer>(engine), decorations);
    // The stat data takes what it needs from the context, so injection comes before Init, and both
    // come before a decoration is added.
    root->Get<Injection::Injector>().Inject(*hub->StoreStatData);
    hub->StoreStatData->Init();

    auto decoration = Token<Level::Entity::DecorationItemController>();
    hub->AddDecorationItem(decoration, Config::DecorationItemType::Wall_Sign);
    hub->AddDecorationItem(decoration, Config::DecorationItemType::Wall_Sign);
    EXPECT_EQ(hub->DecorationItems().size(), 1u);
    // The bonus of 10 is counted once, on top of a base of 100. Had the second add of the same
    // object counted as well, this would be 120.
    EXPECT_FLOAT_EQ(hub->StoreStatData->BonusIncomePercent, 110);
}

TEST_F(StoreTest, TodaysFiguresComeFromTheDailyRecord) {
    Data().DailyModel->CustomersCheckoutFinishedCount = 4;
    Data().DailyModel->ProductCheckoutModel->push_back(
        std::make_shared<Domain::ProductCheckoutModel>(2.5f, ProductType::Apple));
    EXPECT_EQ(hub->CustomersCheckoutFinished(), 4);
    // The result points at the record's own list pointer, hence the double dereference below. The
    // assertion guards the outer one.
    ASSERT_TRUE(hub->ProductsCheckout());
    EXPECT_EQ((*hub->ProductsCheckout())->size(), 1u);
    // With no daily record the count falls back to 0 and the list to null, so callers have to test
    // the pointer.
    Data().DailyModel.reset();
    EXPECT_EQ(hub->CustomersCheckoutFinished(), 0);
    EXPECT_EQ(hub->ProductsCheckout(), nullptr);
}

TEST_F(StoreTest, EachRaiseOperationReachesItsEventAndNoneNeedsAListener) {
    // Run twice: first with nobody listening, then with the watcher on every event. The last three
    // entries invoke the hub's events directly.
    auto raiseAll = [&] {
        hub->ChangeStateMainGamePad(true);
        hub->ChangeStateHoldingBoxGamePad(false);
        hub->OnClickDownAllInButton();
        hub->OnPlayerChangeStateCheckout(true);
        hub->ChangeStateLeaveCheckoutButton(false);
        hub->UpdateOpenCloseIconButton();
        hub->OnClickUpAllInButton();
        hub->OnClickAllInButton();
        hub->ActiveEventCashierRented();
        hub->ActiveEventRestockerRented();
        hub->SetMessage("Tap to start checkout");
        hub->PLAYER_LOOK_ITEM.Invoke(Level::Entity::EntityType::CheckoutDesk);
        hub->AddExperienceEvent.Invoke(12);
        hub->STORE_EMPTY.Invoke(true);
    };
    raiseAll();
    auto w = std::make_shared<Watcher>();
    // The loop needs pointers of one type, so events carrying a bool are grouped here and those
    // without arguments below.
    for (auto* e :
         {&hub->CHANGE_STATE_MAIN_GAME_PAD, &hub->CHANGE_STATE_HOLDING_BOX_GAME_PAD, &hub->ON_CLICK_DOWN_ALL_IN_BUTTON,
          &hub->PLAYER_CHANGE_STATE_CHECKOUT, &hub->CHANGE_STATE_LEAVE_CHECKOUT_BUTTON, &hub->STORE_EMPTY})
        e->Add(w.get(), &Watcher::OnBool);
    for (auto* e : {&hub->UPDATE_ICON_OPEN_CLOSE_BUTTON, &hub->ON_CLICK_UP_ALL_IN_BUTTON, &hub->ON_CLICK_ALL_IN_BUTTON,
                    &hub->CASHIER_RENTED, &hub->RESTOCKER_RENTED})
        e->Add(w.get(), &Watcher::OnPlain);
    hub->MESSAGE_LOOK.Add(w.get(), &Watcher::OnText);
    hub->PLAYER_LOOK_ITEM.Add(w.get(), &Watcher::OnKind);
    hub->AddExperienceEvent.Add(w.get(), &Watcher::OnInt);
    raiseAll();
    // The entries follow the order of the calls in raiseAll, not the order of hooking up. The
    // third, false, comes from OnClickDownAllInButton, which takes no argument, so the hub
    // supplies the value. "kind 5" is the number of CheckoutDesk in its enum, so renumbering that
    // enum changes this text.
    EXPECT_EQ(w->calls,
              (std::vector<std::string>{"true", "false", "false", "true", "false", "plain", "plain", "plain", "plain",
                                        "plain", "text Tap to start checkout", "kind 5", "int 12", "true"}));
}

TEST_F(StoreTest, TheHubAndItsFlagsArePerRun) {
    EXPECT_EQ(GameManager::Instance(), hub.get());
    EXPECT_FALSE(GameManager::IsLockTouchItem());
    GameManager::SetPreviewDecor(true);
    EXPECT_TRUE(GameManager::IsLockTouchItem());
    // Cleared before the store flag is set, so the next lock check can only be due to the store
    // UI.
    GameManager::SetPreviewDecor(false);
    GameManager::SetStoreUI(true);
    EXPECT_TRUE(GameManager::IsLockTouchItem());
    GameManager::SetReplacing(true);
    EXPECT_TRUE(GameManager::IsReplacing());

    engine::Scene& scene = engine.GetWorld().CreateScene("anchors");
    engine::Node& first = scene.CreateNode("FirstBox");
    engine::Node& second = scene.CreateNode("SecondBox");
    TutorialAnchors& anchors = GameManager::TutAnchors();
    TutorialAnchors::SetFirst(anchors.Tut_ProductBox, &first);
    TutorialAnchors::SetFirst(anchors.Tut_ProductBox, &second);
    EXPECT_EQ(anchors.Tut_ProductBox.Get(), &first) << "the first owner wins";
    first.Destroy();
    // The anchor is tried again only after a frame has run, which gives the destroyed node time to
    // go.
    engine.Frame();
    TutorialAnchors::SetFirst(anchors.Tut_ProductBox, &second);
    EXPECT_EQ(anchors.Tut_ProductBox.Get(), &second) << "an anchor whose object is gone is none again";

    // Dropping the last owner of the hub must also clear the static pointer, or later callers
    // would reach a dead object.
    hub.reset();
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

// Uses no fixture, so neither an engine nor a hub exists when the first checks run. The static
// accessors must answer without one.
TEST(HubStaticsTest, WithNoGameRunningThereIsNoHubAndNoFlag) {
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_FALSE(GameManager::IsStoreUI());
    EXPECT_FALSE(GameManager::IsReplacing());
    EXPECT_FALSE(GameManager::IsLockTouchItem());
    {
        engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
        EXPECT_FALSE(GameManager::IsStoreUI()) << "a new game starts with the flags clear";
        // Set just before the scope destroys the engine. The next engine would see it if the flag
        // outlived its game.
        GameManager::SetStoreUI(true);
    }
    engine::Engine next{std::make_unique<engine::SimulatedClock>(0), 1};
    EXPECT_FALSE(GameManager::IsStoreUI()) << "nothing carries over to the next game";
}

}  // namespace
}  // namespace Game::Managers
