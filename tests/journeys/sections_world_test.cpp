// A store saved with its side room bought and a stocked produce stand in it: the room is open from the start, with
// no clip to wait for; the player walks in and is stopped by the back hall's wall, and shoppers walk in for the
// apples.
#include <fstream>

#include "checkout_journey.h"
#include "content/level/layout.h"
#include "engine/anim/animation.h"
#include "world/expand/expand_store_module.h"

namespace journeys {
namespace {

namespace L = content::level::layout;

class OwnedSideRoom : public CheckoutJourney {
protected:
    static constexpr engine::Vec3 kStand{13.5f, 0, 7.0f};

    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        std::ofstream(dir / "remote-config.json") << R"({"RemoteInGameConfig": {"DayInRealTime": 4}})";
        auto data = OpenStoreData();
        data.Level = 6;
        data.GrowthKeysActive = std::vector<int>{0, 1};
        data.ProductPrices.emplace();
        data.ProductPrices->push_back(std::make_shared<Game::Domain::ProductPriceModel>(ProductType::Apple, 0.62f));
        AddShelf(
            data, FurnitureType::Vegetables_Rack, "(13.50, 0.00, 7.00)", kStraight,
            {{ProductType::Apple, 12}, {ProductType::Apple, 12}, {ProductType::Apple, 12}, {ProductType::Apple, 12}});
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }
    Game::Level::Modules::StoreBlockHelper* Block(int key) {
        auto* view = World().FindObjectOfType<Game::Level::Modules::ExpandStoreModuleView>();
        return view && view->BlockStoreDictionary ? view->BlockStoreDictionary->Find(key) : nullptr;
    }
    engine::Node& Level() { return World().FindObjectOfType<Game::Level::Modules::ExpandStoreModuleView>()->GetNode(); }
    int Apples() {
        int n = 0;
        for (auto& rack : ShelfOf(FurnitureType::Vegetables_Rack).ShelfRackControllers())
            n += rack->Model().ProductCount;
        return n;
    }
};

TEST_F(OwnedSideRoom, IsOpenFromTheStartWalkedInAndShoppedInWhileTheBackHallStaysShut) {
    // Open before the first frame of play, without a clip.
    auto* sideRoom = Block(1);
    auto* backHall = Block(2);
    ASSERT_TRUE(sideRoom && backHall);
    EXPECT_FALSE(sideRoom->GetNode().ActiveSelf());
    EXPECT_TRUE(backHall->GetNode().ActiveSelf());
    EXPECT_FALSE(backHall->GetNode().GetComponent<engine::Animation>()->IsPlaying());
    ASSERT_NE(Level().FindDescendant("SectionRoom_1"), nullptr);
    EXPECT_TRUE(Level().FindDescendant("SectionRoom_1")->ActiveSelf());
    EXPECT_FALSE(Level().FindDescendant("SectionRoom_2")->ActiveSelf());

    // The player walks through where the partition stood, and the back hall's wall stops him.
    WalkTo({8.0f, 0, 4.0f});
    WalkTo({12.0f, 0, 4.0f});
    EXPECT_GT(Position().x, L::kFirstRoomEnd + 1) << "in the side room";
    Aim({20.0f, 1.6f, 4.0f});
    Shot("sections-side-room.png");
    Play("down 3 207 180\nmove 3 207 280\nwait 6\nup 3");
    EXPECT_GT(Position().x, L::kSectionOneEnd - L::kPartition / 2 - 0.6f) << "reached the back hall's wall";
    EXPECT_LT(Position().x, L::kSectionOneEnd - L::kPartition / 2) << "and went no further";

    // Shoppers walk in for the apples.
    WalkTo({6.0f, 0, 6.0f});
    const int before = Apples();
    for (int i = 0; i < 240 && Apples() == before; ++i) Play("wait 1");
    EXPECT_LT(Apples(), before) << "a shopper took apples from the side room";
}

}  // namespace
}  // namespace journeys
