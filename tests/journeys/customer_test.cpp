// Customers in an open store, by touches: a price far above the market puts every shopper off with a bubble and
// none buys, and the same touches on the same start give the same store twice, to the byte.
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "characters/customer/customer_view.h"
#include "checkout_journey.h"
#include "engine/ui/label.h"

namespace journeys {
namespace {

using Game::Level::Unit::CustomerController;

// The goods the journeys stock, priced by the player just under the market.
void PriceTheGoods(Game::Domain::GameData& data) {
    data.ProductPrices.emplace();
    for (auto [product, price] : {std::pair(ProductType::Apple, 0.65f), std::pair(ProductType::Banana, 0.49f),
                                  std::pair(ProductType::Pasta_1, 1.49f), std::pair(ProductType::Bread_1, 1.99f)})
        data.ProductPrices->push_back(std::make_shared<Game::Domain::ProductPriceModel>(product, price));
}

// The save, the settings and a two-minute day.
void WriteFolder(const std::filesystem::path& dir, const Game::Domain::GameData& data, const char* settings) {
    std::ofstream(dir / "settings.json") << settings;
    std::ofstream(dir / "remote-config.json") << R"({"RemoteInGameConfig": {"DayInRealTime": 2}})";
    std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
}

// Red apples at five times the day's market price, on the second day, when shoppers have begun to judge prices.
class OverpricedApples : public CheckoutJourney {
protected:
    static constexpr float kMarket = 0.67f;
    void PrepareFolder(const std::filesystem::path& dir) override {
        auto data = OpenStoreData();
        PriceTheGoods(data);
        AddShelf(data, FurnitureType::Vegetables_Rack, "(4.25, 0.00, 5.20)", kStraight,
                 {{ProductType::Apple, 8}, {ProductType::Apple, 8}, {ProductType::Apple, 8}, {ProductType::Apple, 8}});
        data.ProductPrices->clear();
        data.ProductPrices->push_back(
            std::make_shared<Game::Domain::ProductPriceModel>(ProductType::Apple, 5 * kMarket));
        data.marketPriceModels.emplace();
        data.marketPriceModels->push_back(
            std::make_shared<Game::Domain::MarketPriceModel>(ProductType::Apple, kMarket, kMarket));
        WriteFolder(dir, data, R"({"IsAllowPrivacy": 1, "Day_Id": 1})");
    }
    int ApplesOnTheRack() {
        int count = 0;
        for (auto& rack : ShelfOf(FurnitureType::Vegetables_Rack).ShelfRackControllers())
            count += rack->Model().ProductCount;
        return count;
    }
};

TEST_F(OverpricedApples, EveryShopperDeclinesWithABubbleAndLeavesEmptyHanded) {
    ASSERT_FLOAT_EQ(Data().GetProductPrice(ProductType::Apple), 5 * kMarket);
    WalkTo({4.25f, 0, 2.0f});

    // Shoppers come and look at the apples; each one that declines says so over its head.
    std::vector<std::weak_ptr<CustomerController>> decliners;
    auto known = [&](const std::shared_ptr<CustomerController>& customer) {
        for (auto& seen : decliners)
            if (seen.lock() == customer) return true;
        return false;
    };
    bool pictured = false;
    for (double waited = 0; waited < 120 && decliners.size() < 3; waited += 0.2) {
        Play("wait 0.2");
        for (auto& customer : Hub().Customers()) {
            auto* view = customer->View();
            engine::Node* bubble = view ? view->MessageDecline() : nullptr;
            if (!bubble || !bubble->ActiveInHierarchy() || known(customer)) continue;
            ASSERT_TRUE(view->_txtContent);
            EXPECT_EQ(view->_txtContent->Text(), "Red Apples is too expensive!");
            decliners.push_back(customer);
            if (!pictured) {
                Aim(bubble->Position());
                Shot("price-declined.png");
                pictured = true;
            }
        }
        for (auto& customer : Hub().Customers()) ASSERT_TRUE(customer->Products().empty()) << "nobody buys";
        ASSERT_EQ(Desk().GetCheckoutPhase(), CheckoutPhase::None) << "nobody comes to the desk";
    }
    ASSERT_GE(decliners.size(), 3u) << "shoppers came and judged the price";

    // Those who declined walk out with empty baskets.
    auto inside = [&] {
        for (auto& seen : decliners)
            if (auto customer = seen.lock())
                for (auto& shopper : Hub().Customers())
                    if (shopper == customer) return true;
        return false;
    };
    for (int i = 0; i < 200 && inside(); ++i) Play("wait 0.2");
    EXPECT_FALSE(inside()) << "every decliner left the store";
    EXPECT_EQ(ApplesOnTheRack(), 32);
    EXPECT_EQ(Data().Cash, 400);
}

// A stocked, open store played the same way twice from the same files.
class Repeatability : public CheckoutJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        auto data = OpenStoreData();
        PriceTheGoods(data);
        AddShelf(data, FurnitureType::Vegetables_Rack, "(4.25, 0.00, 5.20)", kStraight,
                 {{ProductType::Apple, 8}, {ProductType::Apple, 8}, {ProductType::Banana, 8}, {ProductType::Apple, 8}});
        AddShelf(
            data, FurnitureType::Shelf, "(0.55, 0.00, 5.00)", kTurned,
            {{ProductType::Pasta_1, 6}, {ProductType::Pasta_1, 6}, {ProductType::Bread_1, 8}, {ProductType::None, 0}});
        WriteFolder(dir, data, R"({"IsAllowPrivacy": 1})");
    }

    // Serves three customers, shows the line that has formed meanwhile, and quits; returns every file left.
    std::map<std::string, std::string> PlayAndQuit() {
        GoToDesk();
        int served = 0;
        for (int i = 0; i < 3 && !HasFatalFailure(); ++i) served += ServeOne(60) ? 1 : 0;
        EXPECT_EQ(served, 3);
        LeaveDesk();
        WalkTo({8.6f, 0, 8.0f});
        Play("wait 6");
        Aim({6.7f, 1.2f, 4.0f});
        Shot("checkout-line.png");
        QuitGame();
        std::map<std::string, std::string> files;
        for (auto& entry : std::filesystem::directory_iterator(DataDir())) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }
};

TEST_F(Repeatability, TheSameTouchesFromTheSameFilesLeaveTheSameSave) {
    const auto first = PlayAndQuit();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(first.count(std::string(Game::Domain::GameModel::kSaveFileName)));

    // A fresh folder with the same files, and the same touches.
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directories(DataDir());
    PrepareFolder(DataDir());
    const std::string saveName(Game::Domain::GameModel::kSaveFileName);
    std::ifstream prepared(DataDir() / saveName, std::ios::binary);
    EXPECT_NE(first.at(saveName), std::string(std::istreambuf_iterator<char>(prepared), {})) << "the play was saved";
    StartGame();
    Boot();
    const auto second = PlayAndQuit();
    ASSERT_FALSE(HasFatalFailure());

    std::set<std::string> names;
    for (auto& [name, _] : first) names.insert(name);
    for (auto& [name, _] : second) names.insert(name);
    for (auto& name : names) {
        ASSERT_TRUE(first.count(name) && second.count(name)) << name << " is left by one run only";
        EXPECT_TRUE(first.at(name) == second.at(name)) << name << " differs between the two runs";
    }
}

}  // namespace
}  // namespace journeys
