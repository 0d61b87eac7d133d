#include <gtest/gtest.h>

#include <cmath>

#include "characters/employee/staff_fixture.h"
#include "characters/unit/unit_states.h"

namespace Game::Level::Unit {
namespace {

using Entity::CheckoutPhase;
using Entity::CheckoutType;

struct CashierTest : StaffFixture {
    CashierTest() {
        Data().UnLockEmployeeCashier = true;  // no unlock notice in the way
    }

    // The books of the store: what a finished sale changes.
    struct Books {
        float cash;
        int clients;
        int records;
    };
    Books Now() {
        return {Data().Cash, Data().TotalClient,
                Data().DailyModel ? Data().DailyModel->CustomersCheckoutFinishedCount : 0};
    }
    static long Cents(float dollars) { return std::lround(double(dollars) * 100); }
};

TEST_F(CashierTest, ACashierScansAtOneThreeAndFiveSecondsThenTakesThePaymentAndBooksTheSaleOnce) {
    auto cashier = HireCashier();
    auto customer = ShopperAtDesk(3);
    ASSERT_EQ(Desk().ProductsCheckout().size(), 3u);
    const Books before = Now();
    // From the start of the checkout: the scans, each with a tenth of a second to spare.
    const struct {
        float at;
        int scanned;
    } kScans[] = {{0.9f, 0}, {1.1f, 1}, {2.9f, 1}, {3.1f, 2}, {4.9f, 2}, {5.1f, 3}};
    float now = 0;
    for (auto [at, scanned] : kScans) {
        Run(at - now);
        now = at;
        EXPECT_EQ(Scanned(), scanned) << at << " s";
    }
    EXPECT_EQ(Phase(), CheckoutPhase::Payment);
    // The payment: 2.5 s to reach, 2.5 s to take, then the payment time before the sale is done.
    Run(9.9f - now);
    EXPECT_EQ(Desk().CheckoutModel->CheckoutType, CheckoutType::None);
    Run(0.2f);
    EXPECT_NE(Desk().CheckoutModel->CheckoutType, CheckoutType::None);
    const float total = Desk().CheckoutModel->TotalPrice;
    Run(12.9f - 10.1f);
    EXPECT_EQ(Phase(), CheckoutPhase::Payment);
    EXPECT_EQ(Now().clients, before.clients);
    Run(0.2f);
    EXPECT_EQ(Phase(), CheckoutPhase::None);
    EXPECT_TRUE(customer->IsCheckoutFinished);
    const Books after = Now();
    EXPECT_EQ(Cents(after.cash - before.cash), Cents(total));
    EXPECT_EQ(after.clients, before.clients + 1);
    EXPECT_EQ(after.records, before.records + 1);
    EXPECT_TRUE(Is<CashierInCheckoutDeskState>(cashier)) << "he stays for the next one";
    Run(10);
    EXPECT_EQ(Cents(Now().cash - before.cash), Cents(total)) << "nothing is booked twice";
    EXPECT_EQ(Now().clients, before.clients + 1);
}

// However far the cashier got, a hire that ends leaves the sale to whoever serves next, and it is booked once.
struct HireEnd {
    const char* phase;
    float hireSeconds;  // from the hire, which is also when the checkout of two products starts, give or take a frame
    CheckoutPhase at;
    int scanned;
    bool paid;
};
const HireEnd kHireEnds[] = {
    {"BeforeTheFirstScan", 0.5f, CheckoutPhase::CheckoutProduct, 0, false},  // scans at 1 and 3 s
    {"BetweenScans", 2, CheckoutPhase::CheckoutProduct, 1, false},
    {"ScannedNotYetPaid", 5.5f, CheckoutPhase::Payment, 2, false},  // paid at 8 s
    {"PaidNotYetFinished", 9.5f, CheckoutPhase::Payment, 2, true},  // finished at 11 s
};

struct CashierHireEndTest : CashierTest, ::testing::WithParamInterface<HireEnd> {};

TEST_P(CashierHireEndTest, LeavesTheDeskIdleAndTheSaleIsFinishedOnceByTheNextCashier) {
    const HireEnd& c = GetParam();
    // The shopper waits at the head of the line for someone to serve the desk.
    gameConfig->MaxItemBuy = 2;
    hub->StoreStatData->BonusCustomerBuyItemCount = 2;
    StockedShelf(ProductType::Apple, 2);
    auto customer = Shopper();
    ASSERT_TRUE(RunUntil(
        [&] { return Desk().LineController->GetFirstCustomer() == customer && StateOf<UnitIdleState>(*customer); },
        60));
    ASSERT_EQ(customer->Products().size(), 2u);
    float sum = 0;
    for (const auto& product : customer->Products()) sum += product->CurrentPriceModel().Price;
    const Books before = Now();

    ApplySettings(c.hireSeconds);
    auto cashier = HireCashier();
    ASSERT_TRUE(RunUntil([&] { return cashier->IsNeedToRemove; }, c.hireSeconds + 1));
    EXPECT_EQ(Phase(), c.at);
    EXPECT_EQ(Scanned(), c.scanned);
    EXPECT_EQ(Desk().CheckoutModel->CheckoutType != CheckoutType::None, c.paid);
    EXPECT_TRUE(DeskIs<Entity::CheckoutIdleState>()) << "free for the player";
    EXPECT_EQ(Desk().EmployeeController, nullptr);
    EXPECT_FALSE(Desk().ItemController()->Model().IsLocked) << "the desk takes the player's tap";
    ASSERT_TRUE(RunUntil([&] { return !staff->IsHasCashier(); }, 2));

    // Nobody serves: the checkout waits as it stands.
    Run(15);
    EXPECT_EQ(Phase(), c.at);
    EXPECT_EQ(Scanned(), c.scanned);
    EXPECT_EQ(Now().clients, before.clients);
    EXPECT_EQ(Cents(Now().cash), Cents(before.cash));

    // The next cashier takes it up where it stands and finishes it.
    ApplySettings(kWorkingSeconds);
    HireCashier();
    ASSERT_TRUE(RunUntil([&] { return Phase() == CheckoutPhase::None; }, 20));
    EXPECT_TRUE(customer->IsCheckoutFinished);
    EXPECT_EQ(Cents(Data().Cash - before.cash), Cents(sum)) << "the scanned sum, no bonus at 100 %";
    EXPECT_EQ(Now().clients, before.clients + 1);
    EXPECT_EQ(Now().records, before.records + 1);
    Run(15);
    EXPECT_EQ(Now().clients, before.clients + 1);
    EXPECT_EQ(Cents(Data().Cash - before.cash), Cents(sum));
}

INSTANTIATE_TEST_SUITE_P(AtEachPhase, CashierHireEndTest, ::testing::ValuesIn(kHireEnds),
                         [](const auto& info) { return std::string(info.param.phase); });

TEST_F(CashierTest, ACashierArrivingWhileTheDeskIsBusyStandsAsideUntilItIsIdleThenTakesItBack) {
    Desk().SwitchToState(std::make_shared<Entity::CheckoutHasCashierState>());  // someone else serves
    staff->CreateCashier();
    auto cashier = staff->Cashier();
    ASSERT_TRUE(RunUntil([&] { return Is<CashierWaittingState>(cashier); }, 2));
    EXPECT_EQ(glm::length(cashier->View()->GetNode().Position() - kWaiting), 0.f);
    Run(2);
    EXPECT_TRUE(Is<CashierWaittingState>(cashier));
    EXPECT_EQ(Desk().EmployeeController, nullptr);
    Desk().SwitchToState(std::make_shared<Entity::CheckoutIdleState>());
    ASSERT_TRUE(RunUntil([&] { return Is<CashierInCheckoutDeskState>(cashier); }, 2));
    EXPECT_EQ(glm::length(cashier->View()->GetNode().Position() - kWorking), 0.f);
    EXPECT_TRUE(DeskIs<Entity::CheckoutHasCashierState>());
    EXPECT_EQ(Desk().EmployeeController, cashier);
}

}  // namespace
}  // namespace Game::Level::Unit
