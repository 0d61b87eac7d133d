/*
 * Checks the choices the customer module makes: who shops and who only passes by, the time between
 * spawns, the length of a shopping list and the stop at the end of the day. The tests mostly call
 * the module directly and read the answer at once. Config, stock and sign must be set before a
 * spawn, because a person's role is settled when it is created.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "characters/customer/customer_fixture.h"

namespace Game::Level::Unit {
namespace {

struct CustomerModuleTest : CustomerFixture {
    // Whether the person just spawned is a shopper.
    bool SpawnIsShopper() {
        module->CreateCustomer();
        return module->Customers().back()->ProductsToBuy().size() > 0;
    }
};

// Who becomes a shopper, spawn after spawn.
TEST_F(CustomerModuleTest, ShopperOrPasserByFollowsTheDrawTheCapAndTheStore) {
    struct Case {
        const char* name;
        float chance;
        bool open, stocked;
        int limit;  // NumberCustomerCanWaitCheckout
        std::vector<bool> shoppers;
        // Passers-by drawn since the last shopper. In the second case two draws are counted, the
        // third is forced to be a shopper and starts the count over, and the fourth leaves 1. A
        // shopper draw that is turned away adds nothing, hence 0.
        int countingAfter;
    };
    const std::vector<Case> cases = {
        {"every draw a shopper", 1, true, true, 10, {true, true, true, true}, 0},
        {"every third forced", 0, true, true, 10, {false, false, true, false}, 1},
        {"closed: nobody, the count grows", 0, false, true, 10, {false, false, false, false}, 4},
        {"closed: a shopper draw is turned away", 1, false, true, 10, {false, false, false, false}, 0},
        {"nothing on the racks", 1, true, false, 10, {false, false, false, false}, 0},
        // Two line places plus one waiting: the fourth is turned away while three are inside.
        {"the store is full", 1, true, true, 1, {true, true, true, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new module for each case starts the count of passers-by from zero. The last case's
        // shoppers are also taken off the hub below, or they would help fill the store.
        module->Dispose();
        module = std::make_shared<Modules::CustomerModule>(moduleView);
        injector->Inject(*module);
        root->InstallByType<Modules::CustomerModule>(module);
        for (const auto& customer : std::vector(hub->Customers())) hub->RemoveCustomer(customer);
        gameConfig->ChanceToBeStoreCustomer = c.chance;
        gameConfig->NumberCustomerCanWaitCheckout = c.limit;
        if (c.stocked && hub->ProductsAvailable().empty()) StockedShelf(ProductType::Apple, 5);
        if (!c.stocked)
            for (const auto& shelf : shelves)
                for (const auto& rack : shelf->ShelfRackControllers())
                    while (auto product = rack->TakeProduct(true)) hub->RemoveProduct(product);
        hub->SetSignOpenClose(c.open);
        std::vector<bool> got;
        // No frame runs between spawns, so nobody leaves meanwhile: with a limit of 1, the fourth
        // person meets 2 + 1 = 3 shoppers inside.
        for (std::size_t i = 0; i < c.shoppers.size(); ++i) got.push_back(SpawnIsShopper());
        EXPECT_EQ(got, c.shoppers);
        EXPECT_EQ(module->NotCustomerCounting(), c.countingAfter);
    }
}

TEST_F(CustomerModuleTest, PassersByAreNeverRegisteredAndLeaveThroughTheExit) {
    gameConfig->ChanceToBeStoreCustomer = 0;
    module->CreateCustomer();
    auto person = module->Customers().back();
    EXPECT_TRUE(hub->Customers().empty());
    EXPECT_FALSE(person->View()->Basket()->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return module->Customers().empty(); }, 5));
    EXPECT_FALSE(person->View()->GetNode().ActiveSelf()) << "back in the pool";
}

TEST_F(CustomerModuleTest, SpawnIntervalKeepsWithinHalfASecondAndAHundred) {
    gameConfig->CustomerSpawnTimeRange = {2, 4};
    for (float reduce : {0.f, 3.f, 250.f}) {
        hub->StoreStatData->BonusSpawnCustomerIntervalReduce = reduce;
        for (int i = 0; i < 20; ++i) {
            const float interval = module->GetRandomSpawnTimeInterval();
            EXPECT_GE(interval, reduce == 0 ? 2.f : 0.5f);
            // With the range at 2 to 4, a cut of 3 leaves at most 4 - 3 = 1, and whatever would
            // fall lower is held at 0.5.
            EXPECT_LE(interval, reduce == 0 ? 4.f : 1.f);
        }
    }
    gameConfig->CustomerSpawnTimeRange = {300, 400};
    hub->StoreStatData->BonusSpawnCustomerIntervalReduce = 0;
    EXPECT_EQ(module->GetRandomSpawnTimeInterval(), 100.f);
}

TEST_F(CustomerModuleTest, ListSizeFollowsTheTypesAndTheProductsOnTheRacks) {
    gameConfig->MaxItemBuy = 5;
    auto shelf = StockedShelf(ProductType::Apple, 4);
    std::set<int> sizes;
    for (int i = 0; i < 60; ++i) sizes.insert(module->GetQuantityProductToTake());
    EXPECT_EQ(sizes, (std::set<int>{1, 2})) << "one type on the racks";
    // A bonus of 10 asks for more than the 4 apples in stock, so the stock decides and the result
    // no longer varies.
    hub->StoreStatData->BonusCustomerBuyItemCount = 10;
    EXPECT_EQ(module->GetQuantityProductToTake(), 4) << "no more than the racks hold";
    auto& rack = *shelf->ShelfRackControllers().front();
    while (rack.ProductSlotController().ProductCount() > 1) hub->RemoveProduct(rack.TakeProduct(true));
    EXPECT_EQ(module->GetQuantityProductToTake(), 1);
}

TEST_F(CustomerModuleTest, NobodyComesAfterClosingTimeAndTheNextDayStartsAtOnce) {
    StockedShelf(ProductType::Apple, 5);
    gameConfig->CustomerSpawnTimeRange = {2, 2};
    module->Initialize();  // the new range
    hub->IsDayEnded = true;
    // Five seconds cover two full intervals of 2, so a spawn would have shown by now. After the
    // day flag clears, a single frame must be enough, without waiting out another interval.
    Frame(int(5 / kFrame));
    EXPECT_TRUE(module->Customers().empty());
    hub->IsDayEnded = false;
    Frame();
    EXPECT_EQ(module->Customers().size(), 1u);
}

}  // namespace
}  // namespace Game::Level::Unit
