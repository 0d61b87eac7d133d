// The desk's checkout from the first scan to the finished sale: the figures and the monitor's pages, the bonus
// taken as everything above the base income percent, the cash handed over (whose change always fits the drawer),
// a payment and a sale booked once whatever is called twice, and baskets larger than the desk's trays.
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "world/checkout/checkout_fixture.h"
#include "world/product/product_state.h"

namespace Game::Level::Entity {
namespace {

using CheckoutTest = CheckoutFixture;

// Follows one sale through its fixed order: Start, a scan of each product, AddPayment,
// FinishedCheckout. The bonus is only announced while scanning; it enters TotalPrice when the
// payment is taken, which is why the total reads 4.48 before and 5.16 after.
TEST_F(CheckoutTest, ACardCheckoutRunsFromTheDeskToTheFinishedSale) {
    hub->StoreStatData->BonusIncomePercent = 115;
    // Collects each value the event sends, in order, so a repeated or missing notice fails the
    // comparison as surely as a wrong one.
    std::vector<bool> leaveButton;
    struct Listener {
        std::vector<bool>* seen;
        void On(bool shown) { seen->push_back(shown); }
    } listener{&leaveButton};
    hub->CHANGE_STATE_LEAVE_CHECKOUT_BUTTON.Add(&listener, &Listener::On);

    auto products = Basket({1.99f, 2.49f});
    Start(products);
    EXPECT_EQ(desk->GetCheckoutPhase(), CheckoutPhase::CheckoutProduct);
    for (auto& product : products) {
        EXPECT_NE(dynamic_cast<ProductOnCheckoutDeskState*>(product->CurrentState()), nullptr);
        EXPECT_FALSE(product->ItemController()->Model().IsLocked) << "a product on the desk takes the scan tap";
    }
    EXPECT_EQ(TextOf(monitor->_totalText), "$0.00");

    desk->CheckoutProduct(products[0]);
    EXPECT_EQ(leaveButton, std::vector<bool>{false}) << "the first scan hides the Leave button";
    EXPECT_EQ(TextOf(monitor->_totalText), "$1.99");
    desk->CheckoutProduct(products[0]);  // a product scans once
    EXPECT_FLOAT_EQ(Figures().TotalPrice, 1.99f);
    // The payment is asked for by the last scan only; scanning the first product twice must not
    // count as having scanned both.
    EXPECT_EQ(paymentsAsked, 0);
    desk->CheckoutProduct(products[1]);
    EXPECT_NEAR(Figures().TotalPrice, 4.48f, 1e-5f);
    EXPECT_EQ(desk->GetCheckoutPhase(), CheckoutPhase::Payment);
    EXPECT_EQ(paymentsAsked, 1);
    // Scanning: what the customer will pay with the bonus.
    EXPECT_EQ(TextOf(monitor->_bonusValueTxt), " 15 %");
    // 4.48 × 0.15 is 0.672, which is rounded up to the next cent, 0.68; ordinary rounding would
    // give 0.67 and a total of 5.15.
    EXPECT_EQ(TextOf(monitor->_moreValueTxt), "$0.68");
    EXPECT_EQ(TextOf(monitor->_totalValueScanTxt), "$5.16");

    desk->AddPayment(CheckoutType::Card);
    EXPECT_TRUE(desk->IsPaymentTaken());
    EXPECT_NEAR(Figures().TotalPrice, 5.16f, 1e-5f);
    // A card pays the exact total, bonus included, so there is no change to give.
    EXPECT_NEAR(Figures().Received, 5.16f, 1e-5f);
    EXPECT_EQ(Figures().Give, 0.f);
    EXPECT_TRUE(Shown(monitor->_parentScanItem));
    EXPECT_FALSE(Shown(monitor->_parentTotal));
    EXPECT_EQ(TextOf(monitor->_titleTxt), "Card Payment");
    EXPECT_EQ(TextOf(monitor->_totalValueTxt), "$5.16");

    desk->FinishedCheckout();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Clients(), 1);
    EXPECT_EQ(desk->GetCheckoutPhase(), CheckoutPhase::None);
    // The figures and both trays have to be cleared, or the next customer would start with this
    // sale's total and goods.
    EXPECT_EQ(Figures().TotalPrice, 0.f);
    EXPECT_EQ(Figures().CheckoutType, CheckoutType::None);
    EXPECT_TRUE(desk->CheckingoutSlots().IsEmptyProduct());
    EXPECT_TRUE(desk->CheckedoutSlots().IsEmptyProduct());
    EXPECT_TRUE(Shown(monitor->_parentTotal)) << "back to the idle page";
    EXPECT_EQ(TextOf(monitor->_totalText), "$0.00");
    EXPECT_EQ(leaveButton, (std::vector<bool>{false, true}));
    // The listener is a local of this test, so it must leave the hub's event before it goes out of
    // scope. Remove takes the same object and method that Add was given.
    hub->CHANGE_STATE_LEAVE_CHECKOUT_BUTTON.Remove(&listener, &Listener::On);
}

TEST_F(CheckoutTest, TheBonusIsEverythingAboveTheBaseIncomePercent) {
    struct Case {
        float percent;
        float bonus;
        const char* paid;  // for a scanned 4.48
    };
    // Percentages of 100 and below give no bonus and never a discount. From there the excess
    // counts in full, past 200 as well: at 215 the bonus is 4.48 × 1.15 = 5.152, rounded up to
    // 5.16, and 4.48 + 5.16 = 9.64.
    for (const Case c : {Case{100, 0, "4.48"}, Case{115, 0.15f, "5.16"}, Case{199, 0.99f, "8.92"}, Case{200, 1, "8.96"},
                         Case{215, 1.15f, "9.64"}, Case{80, 0, "4.48"}}) {
        SCOPED_TRACE(c.percent);
        hub->StoreStatData->BonusIncomePercent = c.percent;
        Start(Basket({4.48f}));
        ScanAll();
        EXPECT_NEAR(Figures().Bonus, c.bonus, 1e-5f);
        // The ratio is settled by the time everything is scanned, so the customer pays the amount
        // the monitor announced.
        hub->StoreStatData->BonusIncomePercent = 300;  // a change mid-checkout does not count
        desk->AddPayment(CheckoutType::Card);
        EXPECT_EQ(Domain::Money::ConvertToMoneyStr(Figures().TotalPrice), c.paid);
        desk->FinishedCheckout();
    }
}

TEST_F(CheckoutTest, APaymentAndASaleAreBookedOnce) {
    hub->StoreStatData->BonusIncomePercent = 120;
    Start(Basket({5.00f}));
    desk->AddPayment(CheckoutType::Card);
    EXPECT_EQ(Figures().CheckoutType, CheckoutType::None) << "no payment before the last scan";
    ScanAll();
    // The first payment raises 5.00 to 6.00. If the second were accepted, the bonus would be added
    // again and give 7.20, and the third would turn a card sale into a cash sale.
    desk->AddPayment(CheckoutType::Card);
    desk->AddPayment(CheckoutType::Card);  // a second hand-over (the cashier after the player)
    desk->AddPayment(CheckoutType::Cash);
    EXPECT_NEAR(Figures().TotalPrice, 6.00f, 1e-5f);
    EXPECT_EQ(Figures().CheckoutType, CheckoutType::Card);
    desk->FinishedCheckout();
    // A repeated finish finds the desk back at phase None and must not count another client or
    // sale.
    desk->FinishedCheckout();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Clients(), 1);
    EXPECT_FALSE(desk->IsPaymentTaken());
    // Without a cashier at the desk its hooks change nothing.
    Start(Basket({1.00f}));
    // Each hook answers false and the total stays at zero, so the waiting product was not scanned
    // on anybody's behalf.
    EXPECT_FALSE(desk->CashierProcessCheckoutProduct());
    EXPECT_FALSE(desk->CashierProcessPayment());
    EXPECT_FALSE(desk->CashierProcessFinishCheckout());
    EXPECT_EQ(Figures().TotalPrice, 0.f);
}

TEST_F(CheckoutTest, TheCashHandedOverNeverAsksMoreChangeThanTheDrawerHolds) {
    // Notes up to 200, all handed over "evenly": a 200 for a 5.16 sale would ask 194.84 of change.
    cashReceived->ReceivedConfig = {};
    // The even ratio is the only one set after the reset, so these customers pay with notes from
    // the list below.
    cashReceived->ReceivedConfig.CountRatioEven = 1;
    cashReceived->ReceivedConfig.lstDataEven = {5, 10, 20, 50, 100, 200};
    // A fixed seed makes the draws repeat from run to run; twelve for each total let different
    // notes come up.
    engine::Engine::Current()->GetRandom().Seed(7);
    // The totals lie below, at and above the notes; 260.05 exceeds the largest one, so a single
    // note cannot cover it.
    for (float total : {0.35f, 5.16f, 49.99f, 99.99f, 100.0f, 150.37f, 260.05f}) {
        for (int draw = 0; draw < 12; ++draw) {
            SCOPED_TRACE(total);
            Start(Basket({total}));
            ScanAll();
            desk->AddPayment(CheckoutType::Cash);
            // The amounts are compared as whole cents, because float differences would not be
            // exact. What is paid is read from the figures instead of the basket's total, since a
            // bonus may have been added.
            const auto received = Domain::Money::ConvertToMoney(Figures().Received).GetCentFromMoney();
            const auto paid = Domain::Money::ConvertToMoney(Figures().TotalPrice).GetCentFromMoney();
            const auto give = Domain::Money::ConvertToMoney(Figures().Give).GetCentFromMoney();
            EXPECT_GE(received, paid);
            EXPECT_EQ(give, received - paid);
            EXPECT_LE(give, CheckoutController::kMaxChangeCents);
            EXPECT_TRUE(Shown(monitor->_parentPayment));
            EXPECT_EQ(TextOf(monitor->_titleTxt), "Cash Payment");
            desk->FinishedCheckout();
        }
    }
    // Round-up customers hand over the next whole dollars and a few more: 6.00 gives 7 to 15.
    cashReceived->ReceivedConfig = {};
    cashReceived->ReceivedConfig.CountRatioRoundUp = 1;
    for (int draw = 0; draw < 20; ++draw) {
        Start(Basket({6.00f}));
        ScanAll();
        desk->AddPayment(CheckoutType::Cash);
        // An even 6.00 is not handed over as it stands: rounding up goes at least one dollar
        // beyond it.
        EXPECT_GE(Figures().Received, 7.f);
        EXPECT_LE(Figures().Received, 15.f);
        desk->FinishedCheckout();
    }
}

TEST_F(CheckoutTest, TheCashPageShowsTheCountedChangeGreenOnlyWhenItMatches) {
    cashReceived->ReceivedConfig = {};
    cashReceived->ReceivedConfig.CountRatioEven = 1;
    // With a single 10 to draw, the outcome is certain: 10.00 - 6.50 = 3.50 of change.
    cashReceived->ReceivedConfig.lstDataEven = {10};
    Start(Basket({6.50f}));
    ScanAll();
    desk->AddPayment(CheckoutType::Cash);
    EXPECT_EQ(TextOf(monitor->_receivedValueTxt), "$10.00");
    EXPECT_EQ(TextOf(monitor->_changeValueTxt), "<color=yellow>$3.50</color>");
    // Too little and too much are both red; only the exact 3.50 turns green.
    for (auto [counted, text] :
         {std::pair{0.f, "<color=red>$0.00</color>"}, std::pair{3.5f, "<color=green>$3.50</color>"},
          std::pair{4.f, "<color=red>$4.00</color>"}}) {
        Figures().CurrentGive = counted;
        // The test writes the counted sum straight into the figures, so it has to announce the
        // change itself for the monitor to redraw.
        Figures().SetChanged();
        EXPECT_EQ(TextOf(monitor->_givingValueTxt), text);
    }
}

// Needs no desk, as BonusOf depends on its argument alone: 115 gives (115 - 100) / 100 = 0.15, and
// anything under 100 stops at zero.
TEST(CheckoutModelTest, TheBonusRatioOfAnIncomePercent) {
    EXPECT_EQ(CheckoutModel::BonusOf(100), 0.f);
    EXPECT_NEAR(CheckoutModel::BonusOf(115), 0.15f, 1e-6f);
    EXPECT_NEAR(CheckoutModel::BonusOf(250), 1.5f, 1e-6f) << "not wrapped to 0.5 past 200";
    EXPECT_EQ(CheckoutModel::BonusOf(60), 0.f);
}

TEST_F(CheckoutTest, TheDeskIsPickableWithinTheReachLockedOrNot) {
    ItemModel& item = desk->ItemController()->Model();
    const engine::Vec3 at = view->GetNode().Position();
    const float reach = config.PlayerPickableRange;
    hub->CheckPickable(at + engine::Vec3(reach, 0, 0));
    EXPECT_TRUE(item.IsPickable) << "exactly at the reach";
    hub->CheckPickable(at + engine::Vec3(reach + 0.5f, 0, 0));
    EXPECT_FALSE(item.IsPickable);
    item.IsLocked = true;  // the player serves
    // The flag was false after the check before, so only this check can have set it. A locked box,
    // by contrast, keeps whatever flag it had.
    hub->CheckPickable(at);
    EXPECT_TRUE(item.IsPickable) << "the desk's lock is not asked";
    item.IsPickable = true;
    hub->DisableOutlineItems(true);
    EXPECT_TRUE(item.IsPickable) << "stepping behind the desk leaves the desk's own item alone";
}

// The first figure limits the desk to four products at a time, fewer than the basket used below.
struct SmallDeskTest : CheckoutFixture {
    SmallDeskTest() : CheckoutFixture(4, 2, 2) {}
};

TEST_F(SmallDeskTest, ABasketLargerThanTheTraysStillReachesItsPayment) {
    auto products = Basket(7, 1.0f);
    Start(products);
    EXPECT_EQ(desk->CheckingoutSlots().ProductCount(), 4) << "the desk is full; the rest wait in the basket";
    int scans = 0;
    // The four products on the desk are scanned first, and the three still in the basket must move
    // up for later rounds. The limit of four rounds makes a desk that stops refilling fail the
    // count instead of looping for ever.
    for (int round = 0; round < 4 && desk->GetCheckoutPhase() == CheckoutPhase::CheckoutProduct; ++round)
        scans += ScanAll();
    EXPECT_EQ(scans, 7);
    EXPECT_EQ(desk->GetCheckoutPhase(), CheckoutPhase::Payment);
    EXPECT_EQ(paymentsAsked, 1);
    EXPECT_NEAR(Figures().TotalPrice, 7.f, 1e-5f);
    // A scanned product is locked, so it no longer takes the scan tap.
    for (auto& product : products) EXPECT_TRUE(product->ItemController()->Model().IsLocked);
    desk->AddPayment(CheckoutType::Card);
    desk->FinishedCheckout();
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Game::Level::Entity
