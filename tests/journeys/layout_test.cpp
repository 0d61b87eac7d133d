// Awkward furniture layouts never stop a day: a stocked rack walled off by other shelves, a shelf standing across
// the checkout line, and no furniture at all. The player serves whoever comes until closing; then the end-day
// button shows and nobody is left inside.
#include <fmt/core.h>

#include <fstream>
#include <typeinfo>

#include "characters/customer/customer_view.h"
#include "checkout_journey.h"
#include "world/shelf/shelf_view.h"

namespace journeys {
namespace {

// The goods the journeys stock, priced by the player just under the market.
void PriceTheGoods(Game::Domain::GameData& data) {
    data.ProductPrices.emplace();
    for (auto [product, price] : {std::pair(ProductType::Apple, 0.65f), std::pair(ProductType::Banana, 0.49f),
                                  std::pair(ProductType::Pasta_1, 1.49f), std::pair(ProductType::Bread_1, 1.99f)})
        data.ProductPrices->push_back(std::make_shared<Game::Domain::ProductPriceModel>(product, price));
}

class LayoutDay : public CheckoutJourney {
protected:
    // The saved furniture of each layout.
    virtual void Furnish(Game::Domain::GameData& data) = 0;
    // Stored clock: game seconds since opening.
    virtual int StartTime() const { return 0; }
    // Minutes of play in a day.
    virtual int DayMinutes() const { return 1; }

    void PrepareFolder(const std::filesystem::path& dir) override {
        Game::Domain::GameData data = OpenStoreData();
        PriceTheGoods(data);
        Furnish(data);
        std::ofstream(dir / "settings.json") << fmt::format(R"({{"IsAllowPrivacy": 1, "Time": {}}})", StartTime());
        std::ofstream(dir / "remote-config.json")
            << fmt::format(R"({{"RemoteInGameConfig": {{"DayInRealTime": {}}}}})", DayMinutes());
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }

    int Stock(FurnitureType type, int nth = 0) {
        int count = 0;
        for (auto& rack : ShelfOf(type, nth).ShelfRackControllers()) count += rack->Model().ProductCount;
        return count;
    }

    // Where each customer still inside stands and what it is doing.
    std::string WhoIsInside() {
        std::string out;
        for (auto& customer : Hub().Customers()) {
            const engine::Vec3 at = customer->View() ? customer->View()->GetNode().Position() : engine::Vec3(0);
            auto* state = customer->CurrentState();
            out += fmt::format("\n  at ({:.2f}, {:.2f}) {} with {} products", at.x, at.z,
                               state ? typeid(*state).name() : "no state", customer->Products().size());
        }
        return out;
    }

    // Serves at the desk until the end-day button shows; returns how many were served.
    int ServeUntilClosing() {
        GoToDesk();
        int served = 0;
        for (int rounds = 0; rounds < 150 && !Visible("End Day"); ++rounds) {
            if (ServeOne(5)) ++served;
            if (HasFatalFailure()) return served;
        }
        return served;
    }

    void ExpectTheDayEnded() {
        EXPECT_TRUE(Hub().IsDayEnded) << "closing time came";
        EXPECT_TRUE(Visible("End Day")) << "the end-day button shows";
        EXPECT_FALSE(Hub().IsHasCustomerInStore());
        // The last ones served may still be on their way out.
        for (int i = 0; i < 100 && !Hub().Customers().empty(); ++i) Play("wait 0.2");
        EXPECT_TRUE(Hub().Customers().empty()) << "still about:" << WhoIsInside();
    }
};

// Red apples on a produce stand in the back corner, closed in by two tall shelves in front and one at its side;
// the shelves themselves hold pasta and bread that shoppers can reach.
class WalledOffRack : public LayoutDay {
protected:
    // Long enough that some shopper comes for the apples, whatever the others want.
    int DayMinutes() const override { return 2; }
    void Furnish(Game::Domain::GameData& data) override {
        const auto apples = std::pair(ProductType::Apple, 8);
        const auto pasta = std::pair(ProductType::Pasta_1, 6);
        const auto bread = std::pair(ProductType::Bread_1, 8);
        AddShelf(data, FurnitureType::Vegetables_Rack, "(1.00, 0.00, 13.10)", kStraight,
                 {apples, apples, apples, apples});
        AddShelf(data, FurnitureType::Shelf, "(0.85, 0.00, 12.20)", kStraight, {pasta, bread, pasta, bread});
        AddShelf(data, FurnitureType::Shelf, "(2.05, 0.00, 12.20)", kStraight, {bread, pasta, bread, pasta});
        AddShelf(data, FurnitureType::Shelf, "(2.40, 0.00, 13.10)", kTurned, {pasta, pasta, bread, bread});
    }
};

TEST_F(WalledOffRack, TheDayEndsWithNoShopperStuckBehindTheShelves) {
    // Shoppers browse the aisle in front of the shelves; one who wants apples finds the stand out of reach.
    WalkTo({4.6f, 0, 9.0f});
    Aim({1.6f, 1.0f, 11.6f});
    auto& stand = ShelfOf(FurnitureType::Vegetables_Rack);
    auto gaveUp = [&] {
        for (auto& customer : Hub().Customers())
            if (customer->IsUnreachable(stand)) return true;
        return false;
    };
    for (int i = 0; i < 200 && !gaveUp(); ++i) Play("wait 0.5");
    EXPECT_TRUE(gaveUp()) << "a shopper found the apples out of reach";
    Shot("aisle-shoppers.png");

    const int served = ServeUntilClosing();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(served, 1) << "the reachable shelves still sell";
    ExpectTheDayEnded();
    EXPECT_EQ(Stock(FurnitureType::Vegetables_Rack), 32) << "nobody got behind the shelves to the apples";
}

// A tall shelf of bread stands across the head of the checkout line, where the first two customers would wait.
class ShelfAcrossTheLine : public LayoutDay {
protected:
    void Furnish(Game::Domain::GameData& data) override {
        const auto apples = std::pair(ProductType::Apple, 8);
        const auto bread = std::pair(ProductType::Bread_1, 8);
        AddShelf(data, FurnitureType::Vegetables_Rack, "(4.25, 0.00, 5.20)", kStraight,
                 {apples, apples, apples, apples});
        AddShelf(data, FurnitureType::Shelf, "(6.72, 0.00, 3.45)", kTurned, {bread, bread, bread, bread});
    }
};

TEST_F(ShelfAcrossTheLine, CustomersAreStillServedAndTheDayEnds) {
    const Game::Level::Unit::RouteView* route = Desk().View()->CheckoutLineView();
    ASSERT_TRUE(route && route->Points().size() >= 2);
    auto* collider = ShelfOf(FurnitureType::Shelf).View()->GetNode().GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    engine::Bounds shelf = collider->GetBounds();
    for (int place = 0; place < 2; ++place) {
        engine::Vec3 at = route->Points()[std::size_t(place)]->Position();
        at.y = shelf.center.y;
        EXPECT_TRUE(shelf.Contains(at)) << "the shelf stands on line place " << place;
    }
    const int served = ServeUntilClosing();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(served, 2);
    ExpectTheDayEnded();
}

// A store with no furniture standing, late in the day: only passers-by, and the day still closes. (An empty list
// would get the starter furniture; a piece of a kind this game cannot build stays in the save and is skipped.)
class NoFurniture : public LayoutDay {
protected:
    void Furnish(Game::Domain::GameData& data) override {
        AddShelf(data, FurnitureType::None, "(4.25, 0.00, 5.20)", kStraight, {});
    }
    int StartTime() const override { return 50000; }
};

TEST_F(NoFurniture, TheDayStillEnds) {
    ASSERT_TRUE(Hub().Shelves().empty());
    for (int i = 0; i < 60 && !Visible("End Day"); ++i) Play("wait 0.5");
    ExpectTheDayEnded();
    Play("tap \"End Day\"\nwait 1");
    EXPECT_TRUE(Visible("Today's report"));
}

}  // namespace
}  // namespace journeys
