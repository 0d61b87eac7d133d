// Serving customers at the desk in a stocked, open store: by cash and by card, one tap at a time.
#include <fstream>

#include "checkout_journey.h"

namespace journeys {
namespace {

class StockedStore : public CheckoutJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 0})";
        Game::Domain::GameData data;
        data.Cash = 400;
        data.Level = 1;
        data.IsSignOpen = true;
        data.TuTFinishs = {{"01_ClickLaptop", "02_AddToCard", "03_ClickBuy", "04_PickUpBox", "05_PlaceProduct",
                            "06_ThrowBox", "07_ClickTablePrice", "08_SetPrice", "09_OpenStore", "10_GoToCheckout",
                            "11_ScanProduct", "12_OpenPayment", "13_PayCash", "14_PayCard"}};
        data.ShelfModels.emplace();
        auto model = std::make_shared<Game::Domain::ShelfModel>();
        model->FurnitureType = FurnitureType::Vegetables_Rack;
        model->Position = "(4.25, 0.00, 5.20)";
        model->Rotation = kStraight;
        model->ShelfRacksModel.emplace();
        for (int i = 0; i < 4; ++i) {
            auto rack = std::make_shared<Game::Domain::ShelfRackModel>();
            rack->ProductType = ProductType::Apple;
            rack->ProductCount = 8;
            model->ShelfRacksModel->push_back(rack);
        }
        data.ShelfModels->push_back(model);
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }
};

TEST_F(StockedStore, CustomersAreServedAtTheDeskByCashAndByCard) {
    GoToDesk();
    int served = 0;
    for (int i = 0; i < 4 && !HasFatalFailure(); ++i)
        if (ServeOne(90)) ++served;
    EXPECT_EQ(served, 4);
}

}  // namespace
}  // namespace journeys
