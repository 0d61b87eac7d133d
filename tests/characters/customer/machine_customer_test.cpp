// Customers and the self-checkout machine: a shopper who finds the line full takes the free machine, scans there at
// the pace of the store, and the sale's money and record reach the save together; a shopper taken away mid-scan
// frees the machine; a busy or idle machine sends the shopper browsing.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "characters/customer/customer_fixture.h"
#include "characters/customer/customer_machine_state.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "engine/ui/label.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/domain/save_file.h"
#include "world/machine/checkout_machine_controller.h"
#include "world/machine/checkout_machine_states.h"
#include "world/machine/checkout_machine_view.h"

namespace Game::Level::Unit {
namespace {

struct MachineCustomerTest : CustomerFixture {
    static constexpr engine::Vec3 kMachineSpot{8, 0, 4};

    MachineCustomerTest() {
        gameConfig->MaxItemBuy = 1;
        gameConfig->CustomerCheckoutInMachineTime = 3;
        Config::RemoteConfigService::Instance().ApplyDocument(
            R"({"RemoteCheckoutMachineConfig": {"LevelRequired": 1}})");
        Data().Level = 1;
    }
    ~MachineCustomerTest() override {
        if (machine) std::exchange(hub->CheckoutMachineController, nullptr)->Dispose();
    }

    void BuildMachine(int count) {
        engine::Node& node = scene.CreateNode("Machine");
        node.SetActive(false);
        node.AddComponent<Entity::ItemView>().SetType(Entity::ItemType::Touchable);
        auto& view = node.AddComponent<Entity::CheckoutMachineView>();
        engine::Node& spot = node.AddChild("CustomerSpot");
        spot.SetPosition(kMachineSpot);
        view._customerPosition = &spot;
        engine::Node& scan = node.AddChild("ScanPoint");
        scan.SetPosition({8.5f, 1, 4});
        view._productToCheckoutPosition = &scan;
        screen = &node.AddChild("Screen").AddComponent<engine::Label>();
        view._monitorText = screen;
        node.SetActive(true);
        Frame();
        auto model = std::make_shared<Domain::CheckoutMachineModel>();
        model->RemainCheckoutCount = count;
        Data().CheckoutMachineModel = model;
        machine = Entity::EntityController::Create<Entity::CheckoutMachineController>(
            Entity::EntityType::CheckoutMachine, model, view, *root);
        injector->Inject(*machine);
        hub->CheckoutMachineController = machine;
    }

    // Two shoppers standing in the two places of the line, and a third on its way to the checkout.
    std::shared_ptr<CustomerController> ThirdShopper() {
        StockedShelf(ProductType::Apple, 6);
        for (int i = 0; i < 2; ++i) {
            auto shopper = Shopper();
            EXPECT_TRUE(RunUntil([&] { return StateOf<UnitIdleState>(*shopper) != nullptr; }));
        }
        return Shopper();
    }
    void ExpectBrowsing(const std::shared_ptr<CustomerController>& shopper) {
        Frame(int(3 / kFrame));
        EXPECT_EQ(shopper->Products().size(), 1u);
        EXPECT_FALSE(StateOf<CustomerCheckoutOnMachineState>(*shopper));
        EXPECT_FALSE(dynamic_cast<Entity::CheckoutMachineProcessingState*>(machine->CurrentState()));
    }
    // The save on disk; none before the first save.
    std::optional<Domain::GameData> Saved() {
        // engine::ReadFile waits for the saves handed to the writer.
        auto text = engine::ReadFile(folder->File(std::string(Domain::GameModel::kSaveFileName)));
        if (!text) return std::nullopt;
        auto read = Domain::ReadGameData(*text);
        EXPECT_TRUE(read.data) << read.error;
        return read.data ? std::optional<Domain::GameData>(*read.data) : std::nullopt;
    }
    static int SalesRecorded(const Domain::GameData& data) {
        return data.DailyModel ? data.DailyModel->CustomersCheckoutFinishedCount : 0;
    }
    // Runs `seconds` of frames, checking after every frame that the save on disk holds the sale whole or not at
    // all: its money with its record, or neither.
    void RunCheckingTheSave(double seconds, float cashBefore, float price) {
        for (int i = 0; i < int(seconds / kFrame); ++i) {
            Frame();
            const auto saved = Saved();
            if (!saved) continue;
            const int sales = SalesRecorded(*saved);
            ASSERT_LE(sales, 1) << "recorded once";
            ASSERT_FLOAT_EQ(saved->Cash, sales ? cashBefore + price : cashBefore)
                << "a save with " << sales << " sales recorded, after frame " << i;
        }
    }

    engine::Label* screen = nullptr;
    std::shared_ptr<Entity::CheckoutMachineController> machine;
};

TEST_F(MachineCustomerTest, AShopperFindingTheLineFullChecksOutAtTheMachineAndTheSaveHoldsTheWholeSale) {
    BuildMachine(2);
    Data().ProductPrices->clear();
    auto shopper = ThirdShopper();
    ASSERT_TRUE(RunUntil([&] { return StateOf<CustomerCheckoutOnMachineState>(*shopper) != nullptr; }, 10));
    EXPECT_FALSE(machine->IsFreeForCustomer()) << "reserved, then processing";
    EXPECT_TRUE(dynamic_cast<Entity::CheckoutMachineProcessingState*>(machine->CurrentState()));
    ASSERT_EQ(shopper->Products().size(), 1u);
    auto product = shopper->Products().front();
    const float price = product->CurrentPriceModel().Price;
    // The price it was taken at counts, whatever the rack asks now.
    for (auto& entry : *Data().ProductPrices) entry->Price = 99;
    const float cash = Data().Cash;

    Frame(int(0.25 / kFrame));
    EXPECT_EQ(screen->Text(), "Scanning...");
    Frame(int(1.0 / kFrame));
    ASSERT_TRUE(product->Node()->ActiveSelf()) << "held over the scanner";
    EXPECT_NEAR(glm::length(product->Node()->Position() - engine::Vec3(8.5f, 1, 4)), 0, 1e-4f);
    Frame(int(1.1 / kFrame));
    EXPECT_FALSE(product->Node()->ActiveSelf());
    EXPECT_EQ(screen->Text(), "Total: " + Domain::Money::ConvertToMoneyStr(price));
    // 200 + 2100 ms per product, then the paying time.
    Frame(int(2.8 / kFrame));
    EXPECT_TRUE(StateOf<CustomerCheckoutOnMachineState>(*shopper)) << "still paying";
    EXPECT_FLOAT_EQ(Data().Cash, cash) << "nothing booked before the end";
    ASSERT_TRUE(RunUntil([&] { return !StateOf<CustomerCheckoutOnMachineState>(*shopper); }, 0.3f));
    EXPECT_TRUE(StateOf<UnitWalkToRemoveState>(*shopper)) << "walks out";
    EXPECT_FALSE(shopper->IsCheckoutFinished) << "only desk customers are marked";
    EXPECT_EQ(screen->Text(), "Checkout Done!");
    EXPECT_FLOAT_EQ(Data().Cash, cash + price);
    EXPECT_EQ(SalesRecorded(Data()), 1);

    // What is on disk now: the money and the day's record of the sale, in one save.
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->Cash, cash + price);
    ASSERT_EQ(SalesRecorded(*saved), 1);
    ASSERT_TRUE(saved->DailyModel->ProductCheckoutModel);
    ASSERT_EQ(saved->DailyModel->ProductCheckoutModel->size(), 1u);
    EXPECT_FLOAT_EQ(saved->DailyModel->ProductCheckoutModel->front()->CurrentPriceModel.Price, price);

    Frame(int(2.1 / kFrame));
    EXPECT_TRUE(machine->IsFreeForCustomer()) << "one checkout left";
    EXPECT_EQ(machine->Model().RemainCheckoutCount, 1);
    EXPECT_FLOAT_EQ(Data().Cash, cash + price) << "booked once";
    EXPECT_EQ(SalesRecorded(Data()), 1);
}

// Every save the game writes while a machine customer scans, pays and leaves holds the sale whole or not at all,
// whenever it is taken: the player leaving the game at any frame finds the money and the record together.
TEST_F(MachineCustomerTest, EverySaveDuringAMachineSaleHoldsItsMoneyAndRecordTogether) {
    BuildMachine(2);
    auto shopper = ThirdShopper();
    ASSERT_TRUE(RunUntil([&] { return StateOf<CustomerCheckoutOnMachineState>(*shopper) != nullptr; }, 10));
    ASSERT_EQ(shopper->Products().size(), 1u);
    const float price = shopper->Products().front()->CurrentPriceModel().Price;
    ASSERT_GT(price, 0);
    const float cash = Data().Cash;
    // Saves from elsewhere come at any moment: one now, before the sale, holds neither.
    hub->Model->SaveGameData();
    RunCheckingTheSave(8, cash, price);
    if (HasFatalFailure()) return;
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(SalesRecorded(*saved), 1) << "the sale reached the save";
}

// A shopper taken away mid-scan books nothing and does not keep the machine from the next one.
TEST_F(MachineCustomerTest, AShopperLeavingTheMachineMidScanFreesItAndBooksNothing) {
    BuildMachine(2);
    auto shopper = ThirdShopper();
    ASSERT_TRUE(RunUntil([&] { return StateOf<CustomerCheckoutOnMachineState>(*shopper) != nullptr; }, 10));
    const float cash = Data().Cash;
    Frame(int(1.5 / kFrame));
    shopper->SwitchToState(std::make_shared<UnitIdleState>());
    EXPECT_TRUE(machine->IsFreeForCustomer());
    Frame(int(8 / kFrame));
    EXPECT_FLOAT_EQ(Data().Cash, cash);
    EXPECT_EQ(SalesRecorded(Data()), 0);
    EXPECT_EQ(machine->Model().RemainCheckoutCount, 2) << "no checkout used up";
}

// With the line full, a machine that was never activated or that another customer has taken is no way out.
TEST_F(MachineCustomerTest, AnIdleMachineSendsTheShopperBrowsing) {
    BuildMachine(0);
    ExpectBrowsing(ThirdShopper());
}

TEST_F(MachineCustomerTest, AMachineTakenByAnotherSendsTheShopperBrowsing) {
    BuildMachine(2);
    ASSERT_TRUE(machine->ReserveForCustomer());
    ExpectBrowsing(ThirdShopper());
    EXPECT_TRUE(dynamic_cast<Entity::CheckoutMachineWaitCustomerState*>(machine->CurrentState()));
}

}  // namespace
}  // namespace Game::Level::Unit
