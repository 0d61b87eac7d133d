// After closing time, furniture and decorations can still be moved: while a piece is in the player's hands the
// day cannot be ended, and the end-day button comes back however the piece leaves them (placed, put back where it
// stood, put into storage).
#include <cstdlib>
#include <fstream>
#include <string>

#include "store_journey.h"
#include "world/replace/decoration_item_view.h"
#include "world/shelf/shelf_view.h"

namespace journeys {
namespace {

class ClosingTimeJourney : public StoreJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        // The clock at closing time; nothing on the racks, so nobody comes in and the day ends at once.
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1, "Time": 57600})";
        Game::Domain::GameData data = OpenStoreData();
        const auto none = std::pair(ProductType::None, 0);
        AddShelf(data, FurnitureType::Vegetables_Rack, "(4.25, 0.00, 5.20)", kStraight, {none, none, none, none});
        data.DecorationItemModels.emplace();
        auto table = std::make_shared<Game::Domain::DecorationItemModel>();
        table->DecorationItemType = DecorationItemType::Floor_Table;
        table->Position = "(7.60, 0.00, 11.50)";
        table->Rotation = kStraight;
        data.DecorationItemModels->push_back(table);
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }

    // A picture for looking at, when asked for (QV_LOOK_DIR).
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("QV_LOOK_DIR")) Play("shot " + (std::filesystem::path(dir) / name).string());
    }

    void TakeUpTheStand() {
        auto& stand = ShelfOf(FurnitureType::Vegetables_Rack);
        WalkTo({4.25f, 0, 4.3f});
        Aim(CentreOf(stand.View()->GetNode()));
        HoldCrosshair();
        ASSERT_TRUE(Shows("Rotate left")) << "the stand is in the player's hands";
    }
};

TEST_F(ClosingTimeJourney, NoEndDayWhileAPieceIsInTheHands) {
    Play("wait 2");
    ASSERT_TRUE(Hub().IsDayEnded);
    ASSERT_TRUE(Shows("End Day")) << "closing time, and the store is empty";

    // Moved and placed.
    TakeUpTheStand();
    EXPECT_FALSE(Shows("End Day")) << "hidden while the stand is carried";
    Shot("closing-time-holding.png");
    Aim({6.5f, 0, 4.0f});
    Play("wait 0.5\ntap \"Place\"\nwait 0.5");
    ASSERT_FALSE(Shows("Rotate left")) << "placed";
    EXPECT_TRUE(Shows("End Day")) << "back once the stand is down";
    Shot("closing-time-placed.png");

    // Moved and put back.
    TakeUpTheStand();
    EXPECT_FALSE(Shows("End Day"));
    Play("tap \"Cancel\"\nwait 0.5");
    EXPECT_TRUE(Shows("End Day")) << "back once the stand stands where it was";

    // A decoration into storage.
    auto table = Hub().DecorationItems().front();
    WalkTo(table->View()->GetNode().Position() + engine::Vec3(0, 0, -0.9f));
    Aim(CentreOf(table->View()->GetNode()));
    HoldCrosshair();
    ASSERT_TRUE(Shows("Put to storage"));
    EXPECT_FALSE(Shows("End Day"));
    Play("tap \"Put to storage\"\nwait 0.5");
    EXPECT_TRUE(Hub().DecorationItems().empty());
    EXPECT_TRUE(Shows("End Day")) << "back once the table is in storage";
}

}  // namespace
}  // namespace journeys
