// A busy day with the whole staff: a cashier at the desk, a restocker filling the racks from the boxes on the
// floor, and the self-checkout machine switched on. The player stands by and only closes the store at the end. No
// product is lost on the way from box to rack to basket to sale, and the books balance to the cent, in the game
// and in the save.
#include <fmt/core.h>

#include <fstream>

#include "characters/cashier/cashier_states.h"
#include "characters/customer/customer_controller.h"
#include "characters/customer/customer_machine_state.h"
#include "characters/employee/employee_controller.h"
#include "characters/employee/employee_module.h"
#include "checkout_journey.h"
#include "engine/physics/collider.h"
#include "foundation/startup/game_start_behaviour.h"
#include "store_books.h"
#include "world/machine/checkout_machine_controller.h"
#include "world/shelf/shelf_rack_controller.h"
#include "world/slots/product_slot_controller.h"

namespace journeys {
namespace {

using Game::Level::Modules::EmployeeModule;
using Game::Level::Unit::CashierInCheckoutDeskState;

class BusyStore : public CheckoutJourney {
protected:
    static constexpr int kOnEachRack = 2, kInEachBox = 12;

    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        std::ofstream(dir / "remote-config.json") <<
            R"({"RemoteEmployeeConfig": {"CashierAdsInterval": 10, "CashierAdsShowTime": 20,
                "CashierWorkingDuration": 900, "CashierWalkSpeed": 1.5, "CashierPaymentDuration": 3,
                "RestockerAdsInterval": 10, "RestockerAdsShowTime": 20, "RestockerWorkingDuration": 900,
                "RestockerWalkSpeed": 1.5},
            "RemoteInGameConfig": {"DayInRealTime": 20}})";
        Game::Domain::GameData data = OpenStoreData();
        data.Level = 8;  // both staff and the machine
        data.ProductPrices.emplace();
        for (auto [product, price] : {std::pair(ProductType::Apple, 0.65f), std::pair(ProductType::Banana, 0.49f)})
            data.ProductPrices->push_back(std::make_shared<Game::Domain::ProductPriceModel>(product, price));
        const auto apples = std::pair(ProductType::Apple, kOnEachRack);
        const auto bananas = std::pair(ProductType::Banana, kOnEachRack);
        AddShelf(data, FurnitureType::Vegetables_Rack, "(4.25, 0.00, 5.20)", kStraight,
                 {apples, bananas, apples, bananas});
        AddShelf(data, FurnitureType::Vegetables_Rack, "(4.25, 0.00, 8.20)", kStraight,
                 {bananas, apples, bananas, apples});
        for (auto [product, at] :
             {std::pair(ProductType::Apple, "(2.50, 0.30, 4.20)"), std::pair(ProductType::Banana, "(2.50, 0.30, 3.20)"),
              std::pair(ProductType::Apple, "(1.50, 0.30, 4.20)"),
              std::pair(ProductType::Banana, "(1.50, 0.30, 3.20)")})
            support::AddBox(data, at, product, kInEachBox);
        data.CheckoutMachineModel = std::make_shared<Game::Domain::CheckoutMachineModel>();
        data.CheckoutMachineModel->RemainCheckoutCount = 3;  // switched on by an ad before
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }

    EmployeeModule& Staff() {
        return World().FindObjectOfType<Game::States::GameStartBehaviour>()->Context()->Get<EmployeeModule>();
    }
    Game::Level::Entity::CheckoutMachineController& Machine() { return *Hub().CheckoutMachineController; }

    // Products on racks and in boxes, by the records.
    int Stocked() {
        int count = 0;
        for (auto& shelf : Hub().Shelves())
            for (auto& rack : shelf->ShelfRackControllers()) count += rack->Model().ProductCount;
        for (auto& box : Hub().ProductBoxes()) count += box->Model().ProductRemain;
        return count;
    }
    bool SomeoneAtTheMachine() {
        for (auto& customer : Hub().Customers())
            if (dynamic_cast<Game::Level::Unit::CustomerCheckoutOnMachineState*>(customer->CurrentState())) return true;
        return false;
    }
};

TEST_F(BusyStore, BothStaffAndTheMachineRunTheDayWhileThePlayerStandsByAndTheBooksBalance) {
    const int stock = Stocked();
    ASSERT_EQ(stock, 8 * kOnEachRack + 4 * kInEachBox);
    const int machineSales = Machine().Model().RemainCheckoutCount;
    Staff().CreateCashier();
    Staff().CreateRestocker();
    ASSERT_TRUE(Hub().CashierController && Staff().Restocker()) << "both hired";

    // The player stands back by the window, out of everyone's way, and watches.
    WalkTo({7.6f, 0, 11.2f});
    Aim({6.5f, 1.0f, 5.0f});
    const Books start = Books::Of(Data());
    const Books savedStart = Books::Of(SavedData(DataDir()));
    bool cashierServed = false, restocked = false, machineUsed = false, shot = false;
    for (int step = 0; step < 36; ++step) {
        for (int i = 0; i < 20; ++i) {
            Play("wait 0.5");
            machineUsed = machineUsed || SomeoneAtTheMachine();
            auto cashier = Hub().CashierController;
            cashierServed =
                cashierServed || (cashier && dynamic_cast<CashierInCheckoutDeskState*>(cashier->CurrentState()) &&
                                  Desk().GetCheckoutPhase() == CheckoutPhase::CheckoutProduct);
            if (auto restocker = Staff().Restocker(); restocker && restocker->ProductBoxController) restocked = true;
            if (!shot && restocked && cashierServed) {
                Shot("busy-store.png");
                shot = true;
            }
        }
        // Whatever moment the save is read at, each sale's money is there with its record.
        const Books saved = Books::Of(SavedData(DataDir()));
        EXPECT_EQ(saved.cents - savedStart.cents, saved.soldCents - savedStart.soldCents) << step;
    }
    EXPECT_TRUE(cashierServed) << "the cashier served the desk";
    EXPECT_TRUE(restocked) << "the restocker carried a box";
    EXPECT_FALSE(AtDesk()) << "the player never served";

    // The player closes the store and waits for the last shopper to leave.
    engine::Node& sign = *World().FindNode("OpenCloseSign");
    const engine::Vec3 board = sign.GetComponent<engine::Collider>()->GetBounds().center;
    Play(fmt::format(
        "walk-to 4.25 0 1.0\nwalk-to 4.25 0 -2.2\nlook-at {:.3f} {:.3f} {:.3f}\nwait 0.3\ntap 640 360\nwait 0.3",
        board.x, board.y, board.z));
    ASSERT_FALSE(Hub().Model->IsOpenStore()) << "the sign turned";
    for (int i = 0; i < 360 && !Hub().Customers().empty(); ++i) Play("wait 0.5");
    ASSERT_TRUE(Hub().Customers().empty()) << "the last shopper left";

    const Books end = Books::Of(Data());
    EXPECT_GE(end.served - start.served, 10) << "a busy day";
    EXPECT_EQ(end.cents - start.cents, end.soldCents - start.soldCents) << "every sale booked once, at its price";
    // The desk counts its customers; the machine counts down its own.
    const int atTheMachine = machineSales - Machine().Model().RemainCheckoutCount;
    EXPECT_EQ(atTheMachine > 0, machineUsed) << "the machine counted its sales";
    EXPECT_EQ(end.clients - start.clients + atTheMachine, end.served - start.served);
    EXPECT_EQ(Stocked() + end.sold - start.sold, stock) << "every product is on a rack, in a box or sold";
    QuitGame();
    const Books saved = Books::Of(SavedData(DataDir()));
    EXPECT_EQ(saved.cents, end.cents);
    EXPECT_EQ(saved.served, end.served);
    EXPECT_EQ(saved.soldCents, end.soldCents);
}

}  // namespace
}  // namespace journeys
