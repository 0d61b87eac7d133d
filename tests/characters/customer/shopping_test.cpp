/*
 * Follows whole visits to the store, from the spawn past the rack to the line, the desk and the
 * exit, and what happens when the rack, the shelf, the sign or the line changes on the way. Each
 * test stocks shelves, spawns shoppers through the module, and runs frames until they stand in
 * line or are gone. The baskets are then compared with the rack, the hub's product list and the
 * day's record, which have to agree.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/customer/customer_checkout_state.h"
#include "characters/customer/customer_fixture.h"
#include "engine/scene/node.h"

namespace Game::Level::Unit {
namespace {

struct ShoppingTest : CustomerFixture {
    // One product per shopper keeps the expected counts exact. Tests that want longer lists raise
    // this before they spawn, since the list is drawn at the spawn.
    ShoppingTest() { gameConfig->MaxItemBuy = 1; }

    // Standing idle at a place of the line.
    bool InLine(const CustomerController& customer) {
        // Both checks are needed: the idle state shows that the shopper has stopped walking, and
        // the map shows that it holds a place.
        if (!StateOf<UnitIdleState>(customer)) return false;
        for (auto& [place, holder] : hub->CheckoutController->LineController->PlaceUnitMap())
            if (holder.get() == &customer) return true;
        return false;
    }
    // Asks the module's list, not the hub's: after a served checkout the hub already reports
    // nobody in the store while the shopper is still walking to the exit.
    bool Gone(const std::shared_ptr<CustomerController>& customer) {
        const auto& live = module->Customers();
        return std::find(live.begin(), live.end(), customer) == live.end();
    }
    static Entity::ShelfRackController& Rack(const std::shared_ptr<Entity::ShelfController>& shelf) {
        return *shelf->ShelfRackControllers().front();
    }
};

TEST_F(ShoppingTest, TheBasketGetsThePieceTheRackHandedOutAndTheShopperQueues) {
    auto shelf = StockedShelf(ProductType::Apple, 3);
    // Read before the spawn, because the rack hands out its last product and LastProduct would
    // name another piece afterwards.
    auto handedOut = Rack(shelf).LastProduct();
    auto shopper = Shopper();
    ASSERT_TRUE(RunUntil([&] { return InLine(*shopper); }));
    ASSERT_EQ(shopper->Products().size(), 1u);
    EXPECT_EQ(shopper->Products().front(), handedOut);
    // The slots and the rack's model keep separate counts, and both must drop from 3 to 2.
    EXPECT_EQ(Rack(shelf).ProductSlotController().ProductCount(), 2);
    EXPECT_EQ(Rack(shelf).Model().ProductCount, 2);
    const auto& listed = hub->ProductsAvailable();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), handedOut), 0);
    EXPECT_EQ(hub->CheckoutController->LineController->GetFirstCustomer(), shopper);
    EXPECT_TRUE(shelf->CheckSlot());
}

TEST_F(ShoppingTest, TwoShoppersNeverGetTheSamePieceAndTheOneWhoFindsTheRackEmptyDecidesAgain) {
    auto shelf = StockedShelf(ProductType::Apple, 1);
    auto first = Shopper();
    auto second = Shopper();
    hub->SetSignOpenClose(true);
    ASSERT_TRUE(RunUntil([&] { return (InLine(*first) || Gone(first)) && (InLine(*second) || Gone(second)); }));
    EXPECT_EQ(first->Products().size() + second->Products().size(), 1u);
    // The baskets hold one piece between them, so exactly one is empty; the test does not fix
    // which shopper wins.
    EXPECT_TRUE(Gone(first->Products().empty() ? first : second)) << "the empty-handed one walked out";
    EXPECT_TRUE(Rack(shelf).ProductSlotController().IsEmptyProduct());
}

TEST_F(ShoppingTest, TakingTheLastProductTellsThatTheStoreIsEmpty) {
    StockedShelf(ProductType::Apple, 1);
    std::vector<bool> raised;
    struct Listener {
        std::vector<bool>* raised;
        void On(bool empty) { raised->push_back(empty); }
    } listener{&raised};
    // Added after stocking, so only what the shopper causes is recorded. The comparison below
    // fails on a second call as well as on a missing one.
    hub->STORE_EMPTY.Add(&listener, &Listener::On);
    auto shopper = Shopper();
    ASSERT_TRUE(RunUntil([&] { return InLine(*shopper); }));
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(hub->CheckStoreEmpty());
}

TEST_F(ShoppingTest, AShopperTurnedAwayAtTheDoorDoesNotBringBackProductsThatLeftTheRacks) {
    auto shelf = StockedShelf(ProductType::Apple, 2);
    gameConfig->MaxItemBuy = 2;
    auto shopper = Shopper();
    // Someone else takes both pieces before the sign closes.
    while (auto product = Rack(shelf).TakeProduct(true)) hub->RemoveProduct(product);
    // Closing the sign turns the shopper away within this call; the next two checks run without a
    // frame in between.
    hub->SetSignOpenClose(false);
    EXPECT_TRUE(hub->ProductsAvailable().empty());
    EXPECT_TRUE(StateOf<UnitWalkToRemoveState>(*shopper));
    ASSERT_TRUE(RunUntil([&] { return Gone(shopper); }, 5));
    EXPECT_TRUE(hub->Customers().empty());
}

TEST_F(ShoppingTest, AShopperTurnedAwayKeepsTheProductsStillOnTheRacksListedOnce) {
    StockedShelf(ProductType::Apple, 2);
    auto shopper = Shopper();
    hub->SetSignOpenClose(false);
    // One apple is on the shopper's list when the sign closes. A size of 1 would mean it was lost
    // from the hub's list, 3 that it was added twice.
    EXPECT_EQ(hub->ProductsAvailable().size(), 2u);
}

TEST_F(ShoppingTest, AShelfMovedWhileTheShopperWalksToItIsFollowed) {
    auto shelf = StockedShelf(ProductType::Apple, 2);
    auto shopper = Shopper();
    ASSERT_TRUE(RunUntil([&] { return StateOf<CustomerWalkThenState>(*shopper) != nullptr; }, 2));
    // The customer point is a child of the shelf's node and moves along with it, from (0, 0, -1)
    // to (4, 0, 3), so the shopper has to head for the new spot.
    shelf->View()->GetNode().SetPosition({4, 0, 4});
    ASSERT_TRUE(RunUntil([&] { return InLine(*shopper); }));
    EXPECT_EQ(shopper->Products().size(), 1u);
}

TEST_F(ShoppingTest, AShelfThatCannotBeReachedIsGivenUpAndTheShopperLeaves) {
    auto shelf = StockedShelf(ProductType::Apple, 2);
    auto shopper = Shopper();
    // The shelf keeps running away, as one behind a wall stays out of reach.
    float x = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // RunUntil asks this before every frame, so the shelf is 3 units further on each time
            // and a walk to its last position always ends short.
            shelf->View()->GetNode().SetPosition({x += 3, 0, 0});
            return Gone(shopper);
        },
        20));
    EXPECT_TRUE(shopper->Products().empty());
    EXPECT_TRUE(hub->Customers().empty());
    EXPECT_TRUE(shelf->CheckSlot());
    EXPECT_EQ(Rack(shelf).ProductSlotController().ProductCount(), 2);
}

TEST_F(ShoppingTest, AShelfPutAwayMidVisitLeavesNobodyInTheStore) {
    auto shelf = StockedShelf(ProductType::Apple, 2);
    auto shopper = Shopper();
    // Only the node goes; the controller stays alive through the pointer held here, so the shopper
    // is left with a shelf that has no place in the scene.
    shelf->View()->GetNode().Destroy();
    ASSERT_TRUE(RunUntil([&] { return Gone(shopper); }, 20));
    EXPECT_FALSE(hub->IsHasCustomerInStore());
}

TEST_F(ShoppingTest, AFullLineSendsTheShopperBrowsingUntilAPlaceFrees) {
    StockedShelf(ProductType::Apple, 6);
    StockedShelf(ProductType::Apple, 6, 6, {3, 0, 0});
    std::vector<std::shared_ptr<CustomerController>> shoppers;
    for (int i = 0; i < 3; ++i) shoppers.push_back(Shopper());
    ASSERT_TRUE(RunUntil([&] { return InLine(*shoppers[0]) && InLine(*shoppers[1]); }));
    // The third shopper has three seconds to settle. It must neither join the full line nor take a
    // second apple while it browses.
    Frame(int(3 / kFrame));
    EXPECT_FALSE(InLine(*shoppers[2]));
    EXPECT_EQ(shoppers[2]->Products().size(), 1u);
    ServeAtDesk();
    ASSERT_TRUE(RunUntil([&] {
        // The cashier has to work inside the condition so that the desk is served every frame; the
        // third shopper gets a place only once one ahead has paid.
        CashierWorks();
        return InLine(*shoppers[2]);
    }));
}

TEST_F(ShoppingTest, ACashierServedCheckoutSendsTheShopperOutAndRecordsTheSale) {
    gameConfig->MaxItemBuy = 2;
    StockedShelf(ProductType::Apple, 4);
    Data().ProductPrices->front()->Price = 1.5f;
    const float cash = Data().Cash;
    auto shopper = Shopper();
    ASSERT_TRUE(RunUntil([&] { return InLine(*shopper); }));
    // The list may be one or two products long, so the desk, the record and the cash are all
    // measured against this count. Two apples at 1.50 bring in 3.00.
    const auto bought = shopper->Products().size();
    ServeAtDesk();
    ASSERT_TRUE(RunUntil([&] { return StateOf<CustomerCheckoutState>(*shopper) != nullptr; }, 2));
    // The shopper needs a frame in the checkout state to lay its products on the desk before the
    // cashier can scan them.
    Frame();
    EXPECT_EQ(hub->CheckoutController->ProductsCheckout().size(), bought);
    CashierWorks();
    EXPECT_TRUE(shopper->IsCheckoutFinished);
    EXPECT_TRUE(StateOf<UnitWalkToRemoveState>(*shopper));
    ASSERT_TRUE(Data().DailyModel);
    EXPECT_EQ(Data().DailyModel->CustomersCheckoutFinishedCount, 1);
    ASSERT_EQ(Data().DailyModel->ProductCheckoutModel->size(), bought);
    EXPECT_FLOAT_EQ(Data().DailyModel->ProductCheckoutModel->front()->CurrentPriceModel.Price, 1.5f);
    EXPECT_NEAR(Data().Cash - cash, 1.5f * float(bought), 0.011f);
    EXPECT_FALSE(hub->IsHasCustomerInStore());
    ASSERT_TRUE(RunUntil([&] { return Gone(shopper); }, 5));
    EXPECT_EQ(hub->CheckoutController->LineController->GetFirstCustomer(), nullptr);
}

}  // namespace
}  // namespace Game::Level::Unit
