// The store's stock hints followed by touches in a closed store: a box in reach is outlined before anyone aims at
// it, and taken by a tap (not by a swipe) where it shows; taking the last loaf back off the racks says the store is
// empty, and putting it back takes that away and says again that the store is closed.
#include "engine/render/camera.h"
#include "store_journey.h"
#include "world/entity/item_controller.h"

namespace journeys {
namespace {

class StockHintsJourney : public StoreJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        Game::Domain::GameData data = OpenStoreData();
        data.IsSignOpen = false;
        const auto none = std::pair(ProductType::None, 0);
        AddShelf(data, FurnitureType::Shelf, "(0.55, 0.00, 5.00)", kTurned,
                 {none, none, {ProductType::Bread_1, 1}, none});
        data.ProductBoxModels.emplace();
        auto bread = std::make_shared<Game::Domain::ProductBoxModel>();
        bread->ProductType = ProductType::Bread_1;
        bread->ProductMax = 8;
        bread->ProductRemain = 3;
        bread->Position = "(2.50, 0.30, 4.20)";
        bread->Rotation = kStraight;
        data.ProductBoxModels->push_back(bread);
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }

    // What the hub said about an empty store, in order.
    // Where the middle of `box` shows on the screen (bottom-left origin); z not above 0 when behind the camera.
    engine::Vec3 BoxOnScreen(Game::Level::Entity::ProductBoxController& box) {
        engine::Camera* camera = engine::Camera::Main(World());
        return camera ? camera->WorldToScreenPoint(CentreOf(box.View()->GetNode())) : engine::Vec3(0, 0, -1);
    }

    struct EmptyLog {
        std::vector<bool> said;
        void On(bool isEmpty) { said.push_back(isEmpty); }
    } emptyLog;
};

TEST_F(StockHintsJourney, TheLastLoafTakenBackEmptiesTheStoreAndPuttingItBackClosesItAgain) {
    Play("wait 1");
    Hub().STORE_EMPTY.Add(&emptyLog, &EmptyLog::On);
    auto bread = BoxOf(ProductType::Bread_1);
    ASSERT_TRUE(bread);
    const auto& boxItem = bread->ItemController()->Model();
    EXPECT_FALSE(boxItem.IsPickable) << "out of reach from the door";

    WalkTo({4.25f, 0, 1.5f});
    WalkTo(bread->View()->GetNode().Position() + engine::Vec3(0, 0, 1.2f));
    EXPECT_TRUE(boxItem.IsPickable) << "in reach, outlined before it is aimed at";

    // With the crosshair beside it, a quick swipe that starts on the box turns the view and takes nothing; a tap on
    // it takes it, being in reach.
    const engine::Vec3 beside = CentreOf(bread->View()->GetNode()) + engine::Vec3(0.7f, 0, 0);
    Aim(beside);
    engine::Vec3 at = BoxOnScreen(*bread);
    ASSERT_GT(at.z, 0) << "the box is in view";
    Play(
        fmt::format("down 1 {0:.1f} {1:.1f}\nwait 0.02\nmove 1 {2:.1f} {1:.1f}\nwait 0.02\nmove 1 {3:.1f} {1:.1f}\n"
                    "wait 0.02\nup 1\nwait 0.5",
                    at.x, at.y, at.x + 40, at.x + 80));
    EXPECT_FALSE(Held()) << "a swipe is no tap";
    Aim(beside);
    at = BoxOnScreen(*bread);
    Play(fmt::format("tap {:.1f} {:.1f}\nwait 0.8", at.x, at.y));
    ASSERT_EQ(Held(), bread);
    Play("tap \"Open\"\nwait 0.5");

    auto& rack = RackOf(FurnitureType::Shelf, 2);
    WalkTo({2.0f, 0, 5.0f});
    Aim(RackCentre(rack));
    EXPECT_FALSE(Shows("No products left, order more"));
    Play("tap \"Take back\"\nwait 0.4");
    ASSERT_EQ(rack.Model().ProductCount, 0);
    EXPECT_EQ(bread->Model().ProductRemain, 4);
    EXPECT_TRUE(Hub().ProductsAvailable().empty());
    EXPECT_TRUE(Shows("No products left, order more"));
    EXPECT_EQ(emptyLog.said, std::vector<bool>{true});

    Play("tap \"Place\"\nwait 0.4");
    ASSERT_EQ(rack.Model().ProductCount, 1);
    EXPECT_FALSE(Shows("No products left, order more"));
    EXPECT_TRUE(Shows("Your store is closed, open it to sell products"));
    EXPECT_EQ(emptyLog.said, (std::vector<bool>{true, false})) << "stocked again, said once";
    Hub().STORE_EMPTY.Remove(&emptyLog, &EmptyLog::On);
}

}  // namespace
}  // namespace journeys
