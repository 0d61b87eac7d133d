// A new player's whole first day, from an empty folder, by touches alone: the fourteen tutorial steps (ordering,
// stocking, pricing, opening, then serving the first customers by cash and by card), customers served until
// closing, the end of the day, the daily report and the start of day 2. The books balance to the cent and every
// piece delivered is somewhere.
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "checkout_journey.h"

namespace journeys {
namespace {

class FirstDay : public CheckoutJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        // No settings: the privacy question is asked and allowed, so the play journal is kept.
        // A short store day, so the whole of it plays in a test.
        std::ofstream(dir / "remote-config.json") << R"({"RemoteInGameConfig": {"DayInRealTime": 2}})";
    }

    // One customer served, with the money the store keeps from it.
    void Serve() {
        ASSERT_TRUE(WaitForCustomerAtDesk(120)) << "a customer came to the desk";
        ScanAll();
        if (HasFatalFailure()) return;
        TakePayment();
        if (HasFatalFailure()) return;
        const bool cash = Figures().CheckoutType == CheckoutType::Cash;
        const long kept = cash ? Cents(Figures().Received) - Cents(Figures().Give) : Cents(Figures().TotalPrice);
        FinishPayment();
        if (HasFatalFailure()) return;
        _keptCents += kept;
        ++(cash ? _cashServed : _cardServed);
    }

    // The tutorial's checkout steps, each done where it points.
    void CheckoutSteps() {
        ExpectStep("10_GoToCheckout");
        Shot("tutorial-10.png");
        FollowTheArrow();
        ASSERT_TRUE(AtDesk()) << "the arrow leads to the desk";
        ASSERT_TRUE(Tut().IsFinishTut(10));
        ASSERT_TRUE(WaitForCustomerAtDesk(120)) << "the first customer came";
        ExpectStep("11_ScanProduct");
        Shot("tutorial-11.png");
        // The first scan finishes step 11; the rest and the payment finish step 12.
        const std::size_t before = Desk().CheckingoutSlots().Products().size();
        for (int i = 0; i < 20 && Desk().CheckingoutSlots().Products().size() == before && !Tut().IsFinishTut(11); ++i)
            TapThroughDeskCamera(CentreOf(*Desk().CheckingoutSlots().Products().back()->Node()));
        ASSERT_TRUE(Tut().IsFinishTut(11));
        ExpectStep("12_OpenPayment");
        Shot("tutorial-12.png");
        ScanAll();
        if (HasFatalFailure()) return;
        TakePayment();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Tut().IsFinishTut(12));
        ExpectStep("13_PayCash");
        ASSERT_EQ(Figures().CheckoutType, CheckoutType::Cash) << "the first customer pays cash";
        Shot("tutorial-13.png");
        const long kept = Cents(Figures().Received) - Cents(Figures().Give);
        FinishPayment();
        if (HasFatalFailure()) return;
        _keptCents += kept;
        ++_cashServed;
        ASSERT_TRUE(Tut().IsFinishTut(13));
        ExpectStep("14_PayCard");
        ASSERT_TRUE(WaitForCustomerAtDesk(120)) << "a second customer came";
        ScanAll();
        if (HasFatalFailure()) return;
        TakePayment();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Figures().CheckoutType, CheckoutType::Card) << "the second customer pays by card";
        Shot("tutorial-14.png");
        const long charged = Cents(Figures().TotalPrice);
        FinishPayment();
        if (HasFatalFailure()) return;
        _keptCents += charged;
        ++_cardServed;
        EXPECT_TRUE(Tut().IsFinishTut(14));
        EXPECT_TRUE(Data().TuTFinishs && Data().TuTFinishs->size() == 14) << "the base tutorial is done";
    }

    // Every piece the player ever had: on racks, in boxes, in baskets and on the desk, and sold.
    int PiecesAccountedFor() {
        int pieces = 0;
        for (auto& shelf : Hub().Shelves())
            for (auto& rack : shelf->ShelfRackControllers()) pieces += rack->Model().ProductCount;
        for (auto& box : Hub().ProductBoxes()) pieces += box->Model().ProductRemain;
        // A served customer's pieces are in the day's record already.
        for (auto& customer : Hub().Customers())
            if (!customer->IsCheckoutFinished) pieces += int(customer->Products().size());
        if (auto* daily = Hub().ProductsCheckout(); daily && *daily) pieces += int((*daily)->size());
        return pieces;
    }

    // The count once no customer has a piece in mid-reach between the rack and the basket.
    int SettledPieces(int expected) {
        int pieces = PiecesAccountedFor();
        for (int i = 0; i < 20 && pieces != expected; ++i) {
            Play("wait 0.1");
            pieces = PiecesAccountedFor();
        }
        return pieces;
    }

    // The play journal tells the day in order: each tutorial step once, in its order, a sale for every customer
    // served and the end of the day with its figures.
    void ExpectTheJournal() {
        std::vector<nlohmann::json> events;
        std::ifstream journal(DataDir() / "analytics.jsonl");
        for (std::string line; std::getline(journal, line);) events.push_back(nlohmann::json::parse(line));
        const std::vector<std::string> steps = {
            "clicklaptop", "addtocard", "clickbuy",     "pickupbox",   "placeproduct", "throwbox", "clicktableprice",
            "setprice",    "openstore", "gotocheckout", "scanproduct", "openpayment",  "paycash",  "paycard"};
        std::vector<std::string> seen;
        long earned = 0;
        int sales = 0;
        for (auto& e : events) {
            const std::string name = e.value("event", "");
            if (std::find(steps.begin(), steps.end(), name) != steps.end()) seen.push_back(name);
            if (name == "EarnMoney") {
                ++sales;
                earned += std::lround(e["params"]["money_value"].get<double>() * 100);
            }
        }
        EXPECT_EQ(seen, steps);
        EXPECT_EQ(sales, _cashServed + _cardServed);
        EXPECT_EQ(earned, _keptCents);
        ASSERT_FALSE(events.empty());
        const nlohmann::json& last = events.back();
        ASSERT_EQ(last.value("event", ""), "EndDay");
        EXPECT_EQ(last["params"]["total_customers"].get<int>(), _cashServed + _cardServed);
        EXPECT_EQ(std::lround(last["params"]["total_earn"].get<double>() * 100), _keptCents);
    }

    long _keptCents = 0;
    int _cashServed = 0, _cardServed = 0;
};

TEST_F(FirstDay, FromAnEmptyFolderThroughTheTutorialAndAWholeDayToDayTwo) {
    for (int i = 0; i < 9 && !HasFatalFailure(); ++i) DoStep();
    ASSERT_TRUE(TheStoreIsOpenForTheFirstCustomers());
    const long opening = Cents(Data().Cash);  // after the tray of apples was paid
    const int delivered = PiecesAccountedFor();
    ASSERT_GT(delivered, 0);

    CheckoutSteps();
    ASSERT_FALSE(HasFatalFailure());

    // Everyone who comes is served until closing time and the store is empty.
    for (int rounds = 0; rounds < 200 && !Visible("End Day"); ++rounds) {
        if (WaitForCustomerAtDesk(5)) Serve();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(SettledPieces(delivered), delivered) << "no piece lost or made";
    }
    ASSERT_TRUE(Hub().IsDayEnded) << "closing time came";
    ASSERT_TRUE(Visible("End Day"));
    EXPECT_GE(_cashServed, 1);
    EXPECT_GE(_cardServed, 1);
    EXPECT_EQ(Cents(Data().Cash), opening + _keptCents) << "every checkout booked once, to the cent";
    LeaveDesk();
    Shot("night.png");

    Play("tap \"End Day\"\nwait 1");
    ASSERT_TRUE(Visible("Today's report"));
    Shot("report.png");
    const long tax = Cents(Data().DailyModel->TaxReported);
    EXPECT_EQ(PiecesAccountedFor(), delivered);
    Play("tap \"Pay tax\"\nwait 2");
    EXPECT_FALSE(Visible("Today's report"));
    EXPECT_FALSE(Hub().IsDayEnded) << "day 2 began";
    EXPECT_EQ(Cents(Data().Cash), opening + _keptCents - tax) << "closing cash: opening, plus kept, less tax";
    EXPECT_TRUE(!*Hub().ProductsCheckout() || (*Hub().ProductsCheckout())->empty()) << "day 2 starts a new record";

    ExpectTheJournal();

    // The next day is in the save: starting again opens on day 2, with the same cash.
    const long cash = Cents(Data().Cash);
    QuitGame();
    StartGame();
    Boot();
    EXPECT_EQ(Cents(Data().Cash), cash);
    EXPECT_TRUE(Visible("Day 2"));
    Shot("day-2.png");
}

}  // namespace
}  // namespace journeys
