// Placing owned decorations through the shop window: each line spawns one box at the drop point, the spend of
// $0.00 and the placing are reported, and the piece taken out of storage reaches the save file in the same write as
// its box; a decoration the pools have no box for keeps its piece in storage.
#include <fstream>
#include <sstream>

#include "engine/storage/files.h"
#include "foundation/domain/save_file.h"
#include "menus/shop/shop_fixture.h"

namespace Game::UI::Shop {
namespace {

struct ShopDecorations : ShopFixture {
    static std::shared_ptr<Domain::ItemBuyInStore> Piece(const std::string& key) {
        auto line = std::make_shared<Domain::ItemBuyInStore>();
        line->TypeItemBuy = Domain::TypeItemBuy::Decoration;
        line->KeyCodeItem = line->NameProduct = key;
        line->AmountItem = 1;
        return line;
    }
    // What a decoration row does before it asks: the piece leaves storage.
    void TakeOut(const std::string& key) {
        for (auto& count : *Data().DecorationsItemCount)
            if (count->Key == key) --count->CountCurrent;
    }
    static int Stored(const Domain::GameData& data, const std::string& key) {
        if (data.DecorationsItemCount)
            for (const auto& count : *data.DecorationsItemCount)
                if (count->Key == key) return count->CountCurrent;
        return -1;
    }
    static int Boxes(const Domain::GameData& data, Config::DecorationItemType type) {
        int n = 0;
        if (data.ProductBoxModels)
            for (const auto& box : *data.ProductBoxModels) n += box->DecorationItemType == type;
        return n;
    }
    Domain::GameData Saved() {
        // Once the saves handed to the writer are on disk.
        auto read = Domain::ReadGameData(engine::ReadFile(Domain::GameModel::GetGameSavePath()).value_or(""));
        EXPECT_TRUE(read.data) << read.error;
        return read.data ? *read.data : Domain::GameData();
    }
};

TEST_F(ShopDecorations, APiecePlacedAndItsBoxReachTheSaveTogetherAndOneWithoutABoxStaysStored) {
    Data().DecorationsItemCount.emplace();
    Data().DecorationsItemCount->push_back(std::make_shared<Domain::DecorationItemCount>("Wall_Sign", 2, 2));
    Data().DecorationsItemCount->push_back(std::make_shared<Domain::DecorationItemCount>("Ceiling_Camera", 1, 1));
    Open();
    const int placings = Analytics::AnalyticsManager::GetBuyDecorItemId();

    TakeOut("Wall_Sign");
    Window().EventBuyDecorItems.Invoke({Piece("Wall_Sign")});
    const Domain::GameData saved = Saved();
    EXPECT_EQ(Stored(saved, "Wall_Sign"), 1) << "the storage count is in the save of the box";
    EXPECT_EQ(Boxes(saved, Config::DecorationItemType::Wall_Sign), 1);
    EXPECT_EQ(Analytics::AnalyticsManager::GetBuyDecorItemId(), placings + 1);
    EXPECT_EQ(
        hub->Model->GetValueKeyQuest(Quest::KeyQuestTracking::Unique_BuyDecoration, Quest::QuestStageData::Discovery)
            .value_or(0),
        1);
    Frame(40);
    EXPECT_EQ(Boxes(Data(), Config::DecorationItemType::Wall_Sign), 1);

    // The camera has no box in these pools: nothing spawns and its piece is still in storage.
    TakeOut("Ceiling_Camera");
    Window().EventBuyDecorItems.Invoke({Piece("Ceiling_Camera")});
    EXPECT_EQ(Stored(Data(), "Ceiling_Camera"), 1);
    EXPECT_EQ(Boxes(Data(), Config::DecorationItemType::Ceiling_Camera), 0);
}

}  // namespace
}  // namespace Game::UI::Shop
