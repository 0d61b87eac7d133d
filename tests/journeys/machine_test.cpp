// The self-checkout machine by touches: at the store level it needs, the player taps the machine, watches the ad to
// its end and closes it; the machine then takes a shopper who finds the line full while nobody serves the desk, and
// the money of that sale and its record in the day's figures reach the cash and the save together.
#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "characters/customer/customer_machine_state.h"
#include "checkout_journey.h"
#include "engine/ui/label.h"
#include "store_books.h"
#include "world/machine/checkout_machine_controller.h"
#include "world/machine/checkout_machine_states.h"
#include "world/machine/checkout_machine_view.h"

namespace journeys {
namespace {

using Game::Level::Entity::CheckoutMachineController;
using Game::Level::Unit::CustomerCheckoutOnMachineState;
using Game::Level::Unit::CustomerController;

class MachineJourney : public CheckoutJourney {
protected:
    static constexpr engine::Vec3 kScreen{9.33f, 1.45f, 8.2f};
    static constexpr engine::Vec3 kWatchFrom{7.4f, 0, 10.2f};
    // Beside the bagging shelf, out of every shopper's way, looking over the scanner.
    static constexpr engine::Vec3 kSideView{8.6f, 0, 9.8f}, kScanner{9.28f, 1.0f, 8.26f};

    void PrepareFolder(const std::filesystem::path& dir) override {
        auto data = OpenStoreData();
        data.Level = 5;  // the machine's level in the shipped settings
        data.ProductPrices.emplace();
        for (auto [product, price] : {std::pair(ProductType::Apple, 0.65f), std::pair(ProductType::Banana, 0.49f)})
            data.ProductPrices->push_back(std::make_shared<Game::Domain::ProductPriceModel>(product, price));
        for (const char* at : {"(4.25, 0.00, 5.20)", "(4.25, 0.00, 8.20)"})
            AddShelf(
                data, FurnitureType::Vegetables_Rack, at, kStraight,
                {{ProductType::Apple, 8}, {ProductType::Banana, 8}, {ProductType::Apple, 8}, {ProductType::Banana, 8}});
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }

    CheckoutMachineController& Machine() { return *Hub().CheckoutMachineController; }
    std::string Screen() { return Machine().View()->MonitorText()->Text(); }
    template <class S>
    bool MachineIs() {
        return dynamic_cast<S*>(Machine().CurrentState()) != nullptr;
    }
    std::shared_ptr<CustomerController> AtTheMachine() {
        for (const auto& customer : Hub().Customers())
            if (dynamic_cast<CustomerCheckoutOnMachineState*>(customer->CurrentState())) return customer;
        return nullptr;
    }
    int PeopleInLine() {
        int count = 0;
        for (auto& [place, holder] : Desk().LineController->PlaceUnitMap()) count += holder ? 1 : 0;
        return count;
    }
    Game::Domain::GameData Saved() { return SavedData(DataDir()); }
    static int Sales(const Game::Domain::GameData& data) {
        return data.DailyModel ? data.DailyModel->CustomersCheckoutFinishedCount : 0;
    }
};

TEST_F(MachineJourney, ActivatedByAnAdItServesAShopperWhoFindsTheLineFullAndTheBooksAgree) {
    // The player walks up to the machine, which waits to be activated.
    WalkTo(kWatchFrom);
    Aim(kScreen);
    for (int i = 0; i < 20 && Screen() != "ACTIVATE\n<sprite=6>"; ++i) Play("wait 0.5");
    ASSERT_EQ(Screen(), "ACTIVATE\n<sprite=6>") << "an ad is ready at the machine's level";
    EXPECT_TRUE(Data().UnLockMechineCheckOut);
    Shot("machine-off.png");

    // A tap on it plays the ad; watched to its end and closed, the machine is on.
    WalkTo({8.0f, 0, 8.9f});
    Aim(kScreen);
    TapCrosshair();
    ASSERT_TRUE(Visible("CLOSE")) << "the ad is on screen";
    Play("wait 5.5");
    Play("tap \"CloseAd\"\nwait 0.5");
    ASSERT_TRUE(MachineIs<Game::Level::Entity::CheckoutMachineWaitCustomerState>());
    EXPECT_EQ(Screen(), "Checkout\nAvailable:\n3/3");
    EXPECT_EQ(Machine().Model().RemainCheckoutCount, 3);
    WalkTo(kWatchFrom);
    Aim(kScreen);
    Shot("machine-on.png");
    WalkTo(kSideView);
    Aim(kScanner + engine::Vec3(0, 0.25f, 0));

    // Nobody serves the desk: the line fills, and the next shopper with a full basket takes the machine.
    std::shared_ptr<CustomerController> shopper;
    for (double waited = 0; waited < 400 && !shopper; waited += 0.5) {
        Play("wait 0.5");
        shopper = AtTheMachine();
    }
    ASSERT_TRUE(shopper) << "a shopper came to the machine";
    EXPECT_EQ(PeopleInLine(), int(Desk().LineController->PlaceUnitMap().size())) << "only once the line was full";
    EXPECT_EQ(Desk().GetCheckoutPhase(), CheckoutPhase::None) << "nobody was served at the desk";
    float total = 0;
    for (const auto& product : shopper->Products()) total += product->CurrentPriceModel().Price;
    ASSERT_GT(total, 0);
    const float cash = Data().Cash;
    const int sales = Sales(Data());

    // Each product is held over the scanner in turn.
    auto overTheScanner = [&] {
        for (const auto& product : shopper->Products())
            if (product->Node() && product->Node()->ActiveSelf()) return true;
        return false;
    };
    for (int i = 0; i < 40 && !overTheScanner(); ++i) Play("wait 0.1");
    EXPECT_TRUE(overTheScanner());
    EXPECT_EQ(Screen(), "Scanning...");
    Shot("machine-in-use.png");
    for (int i = 0; i < 200 && dynamic_cast<CustomerCheckoutOnMachineState*>(shopper->CurrentState()); ++i)
        Play("wait 0.2");
    ASSERT_FALSE(dynamic_cast<CustomerCheckoutOnMachineState*>(shopper->CurrentState())) << "the shopper paid";
    EXPECT_EQ(Screen(), "Checkout Done!");
    Shot("machine-done.png");

    // The sale is booked once, and the save written with it holds the money and the record alike.
    EXPECT_NEAR(Data().Cash, cash + total, 1e-3f);
    EXPECT_EQ(Sales(Data()), sales + 1);
    const Game::Domain::GameData saved = Saved();
    EXPECT_NEAR(saved.Cash, cash + total, 1e-3f);
    EXPECT_EQ(Sales(saved), sales + 1);
    ASSERT_TRUE(saved.DailyModel && saved.DailyModel->ProductCheckoutModel);
    float recorded = 0;
    const auto& records = *saved.DailyModel->ProductCheckoutModel;
    ASSERT_GE(records.size(), shopper->Products().size());
    for (std::size_t i = records.size() - shopper->Products().size(); i < records.size(); ++i)
        recorded += records[i]->CurrentPriceModel.Price;
    EXPECT_NEAR(recorded, total, 1e-3f) << "the record names what the money paid for";

    Play("wait 2.5");
    EXPECT_EQ(Machine().Model().RemainCheckoutCount, 2);
    EXPECT_NEAR(Data().Cash, cash + total, 1e-3f) << "nothing booked twice";
}

}  // namespace
}  // namespace journeys
