// A rich shopkeeper buys the whole catalogue by touches: every licence, both store sections and one piece of each
// kind of furniture; the money, the owned keys and the quest counters of each purchase agree.
#include <string>
#include <utility>
#include <vector>

#include "grow_journey.h"
#include "progression/quest/quest_tracking.h"

namespace journeys {
namespace {

using Game::Quest::KeyQuestTracking;
using Game::Quest::QuestStageData;

// The test keeps its own running balance in `cash` and compares it with the game's after each
// licence, after each section and once after the furniture order. The prices add up to 2570 for
// licences, 1100 for sections and 1120 for furniture, so 50000 must end at 45210.
class WholeCatalogue : public GrowJourney {
protected:
    Game::Domain::GameData Save() override {
        auto data = OpenStoreData();
        data.Level = 25;
        data.Cash = 50000;
        data.LicenseKeysActive = std::vector<std::string>{"License_0"};
        return data;
    }
    // The base class prepares the folder first; opening `settings.json` for writing afterwards
    // replaces any file of that name it left.
    void PrepareFolder(const std::filesystem::path& dir) override {
        GrowJourney::PrepareFolder(dir);
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
    }
    // Reads the running game's quest singleton at the Discovery stage, so a value taken before a
    // purchase and one taken after it can be subtracted.
    double Counter(KeyQuestTracking key) {
        return Game::Quest::QuestTracking::Instance()->GetInfoKeyQuest(key, QuestStageData::Discovery).Value;
    }
};

TEST_F(WholeCatalogue, EveryLicenceBothSectionsAndEachFurnitureBoughtAndCounted) {
    const std::vector<std::pair<std::string, float>> licences = {
        {"Bakery & Pantry", 120}, {"Dairy & Eggs", 150},   {"Drinks & Snacks", 200}, {"Breakfast & Sweets", 240},
        {"Household", 280},       {"Cooking Basics", 320}, {"Frozen Foods", 360},    {"Butcher & Exotic Fruit", 420},
        {"Bottled Drinks", 480}};
    float cash = 50000;
    // The first load counts what the save already owns.
    const double licencesBefore = Counter(KeyQuestTracking::Unique_BuyLicense);
    const double sectionsBefore = Counter(KeyQuestTracking::Unique_BuyGrowth);
    const double furnitureBefore = Counter(KeyQuestTracking::Unique_BuyFurniture);
    OpenManager();
    // A mismatch stops the test at once, because every later balance builds on this one. After the
    // first licence 50000 - 120 = 49880 is expected, after the second 49730.
    for (const auto& [name, cost] : licences) {
        TapOnCard(name, "BtnPurchase");
        cash -= cost;
        ASSERT_FLOAT_EQ(Data().Cash, cash) << name;
    }
    // Nine bought here plus `License_0` from the save.
    EXPECT_EQ(Owned().size(), 10u);
    // Reaches each licence's own key by adding its number to `I_BuyLicense_0`, so those
    // enumerators must stay consecutive and in licence order. These counters are checked as
    // absolute values, the `Unique_` one as a rise over its baseline.
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(Counter(KeyQuestTracking(int(KeyQuestTracking::I_BuyLicense_0) + i)), 1) << "licence " << i;
    EXPECT_EQ(Counter(KeyQuestTracking::Unique_BuyLicense), licencesBefore + 9);

    // Each section opens its wall, which closes the window; the next is bought on the window's next showing.
    for (const auto& [name, cost] : {std::pair<std::string, float>{"Side Room", 500}, {"Back Hall", 600}}) {
        CloseShop();
        OpenManager();
        Play("tap \"Store Sections\"\nwait 0.6");
        TapOnCard(name, "BtnPurchase");
        cash -= cost;
        ASSERT_FLOAT_EQ(Data().Cash, cash) << name;
        Play("wait 3");
    }
    // A missing list becomes an empty one, so it fails the comparison like any wrong content. The
    // order matters too: Side Room is key 1, Back Hall key 2.
    EXPECT_EQ(Data().GrowthKeysActive.value_or(std::vector<int>{}), (std::vector<int>{1, 2}));
    EXPECT_EQ(Counter(KeyQuestTracking::I_BuyGrowth_1), 1);
    EXPECT_EQ(Counter(KeyQuestTracking::I_BuyGrowth_2), 1);
    EXPECT_EQ(Counter(KeyQuestTracking::Unique_BuyGrowth), sectionsBefore + 2);

    // One of each piece of furniture, in one order.
    CloseShop();
    Play("tap \"Shop\"\nwait 0.6\ntap \"Store\"\nwait 0.6\ntap \"Furniture\"\nwait 0.6");
    const std::vector<std::pair<std::string, float>> furniture = {{"Produce Stand", 60},  {"Small Shelf", 90},
                                                                  {"Tall Shelf", 150},    {"Glass Fridge", 280},
                                                                  {"Chest Freezer", 340}, {"Bottle Stand", 200}};
    // Filling the cart only lowers the expected balance; the game's money is compared once the
    // order has been paid, at 46330 - 1120 = 45210.
    for (const auto& [name, cost] : furniture) {
        TapOnCard(name, "BtnAddToCart");
        cash -= cost;
    }
    Play("tap \"BtnBuy\"\nwait 0.6\ntap \"BtnBuy\"\nwait 0.6");
    EXPECT_FLOAT_EQ(Data().Cash, cash) << "the six pieces, once each";
    // The counter goes by pieces, not orders: one order of six raises it by six.
    EXPECT_EQ(Counter(KeyQuestTracking::Unique_BuyFurniture), furnitureBefore + 6);
    for (auto key : {KeyQuestTracking::I_Furniture_Vegetables_Rack, KeyQuestTracking::I_Furniture_Small_Shelf,
                     KeyQuestTracking::I_Furniture_Shelf, KeyQuestTracking::I_Furniture_Fridge,
                     KeyQuestTracking::I_Furniture_Freezer, KeyQuestTracking::I_Furniture_Glasses_Stand})
        EXPECT_EQ(Counter(key), 1) << Game::Quest::KeyQuestTrackingName(key);
}

}  // namespace
}  // namespace journeys
