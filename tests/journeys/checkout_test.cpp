// Serving customers at the desk in a stocked, open store: by cash and by card, one tap at a time.
#include <fstream>

#include "checkout_journey.h"

namespace journeys {
namespace {

class StockedStore : public CheckoutJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        Game::Domain::GameData data = OpenStoreData();
        AddShelf(data, FurnitureType::Vegetables_Rack, "(4.25, 0.00, 5.20)", kStraight,
                 {{ProductType::Apple, 8}, {ProductType::Apple, 8}, {ProductType::Apple, 8}, {ProductType::Apple, 8}});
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
