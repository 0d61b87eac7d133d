/*
 * Fixes the save format from both sides: what a record looks like when written, and what a text
 * becomes when read. Reference texts are compared byte for byte, so key order, number forms and
 * the difference between null and empty all count. Reading has three outcomes: accepted as it is,
 * accepted with impossible values mended and counted, or refused with an error and no data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/domain/save_file.h"
#include "foundation/domain/save_texts.h"

namespace {

using namespace Game::Domain;
using Game::Config::FurnitureType;
using Game::Level::Entity::ProductType;

// For tests that expect the text to be accepted. A refusal is recorded as a failure and a new
// record returned, so the test can go on without touching an empty result. Tests that look at
// mended or error call ReadGameData themselves.
GameData Read(const std::string& text) {
    SaveReadResult read = ReadGameData(text);
    EXPECT_TRUE(read.data) << read.error;
    return read.data ? std::move(*read.data) : GameData();
}

// A key added, moved or given another initial value changes the written text, so kNewRecord has to
// change with it.
TEST(SaveFileTest, ANewRecordWritesEveryKeyInOrderWithItsInitialValue) {
    EXPECT_EQ(WriteGameData(GameData()), SaveTexts::kNewRecord);
}

TEST(SaveFileTest, AStoreInPlayReadsItsValuesAndWritesBackTheSameBytes) {
    SaveReadResult read = ReadGameData(SaveTexts::kStoreInPlay);
    ASSERT_TRUE(read.data) << read.error;
    EXPECT_EQ(read.mended, 0);
    const GameData& data = *read.data;
    EXPECT_FLOAT_EQ(data.Cash, 1234.5f);
    EXPECT_EQ(data.DateWatchAd, "03/05/2024 14:07:09");
    EXPECT_FALSE(data.DateDeliverTarget->size());  // empty and null stay apart
    EXPECT_FALSE(data.TutDecorKeyCode);
    ASSERT_EQ(data.ShelfModels->size(), 1u);
    const ShelfModel& shelf = *data.ShelfModels->front();
    EXPECT_EQ(shelf.FurnitureType, FurnitureType::Shelf);
    EXPECT_EQ(shelf.ShelfRacksModel->at(0)->ProductType, ProductType::Apple);
    EXPECT_EQ(shelf.ShelfRacksModel->at(0)->ProductCount, 6);
    EXPECT_EQ(data.ProductBoxModels->front()->FurnitureType, FurnitureType::Fridge);
    EXPECT_TRUE(data.ProductPrices->front()->IsChanged());
    EXPECT_EQ(data.DailyModel->ProductCheckoutModel->front()->CurrentPriceModel.Price, 2.75f);
    EXPECT_EQ(data.ItemBuyInStoresPackage->front()->NameProduct, "Fridge \"XL\"\n");
    // This counter is a double and compares exactly with 0.1; the price of 0.1 in the same text is
    // a float, which has to be written just as short.
    EXPECT_EQ(*data.LstKeyQuestTracking->Find("Unique_EarnMoney"), 0.1);
    EXPECT_TRUE(data.LstKeyQuestTrackingDaily && data.LstKeyQuestTrackingDaily->Size() == 0);
    EXPECT_EQ(data.ProductNewActive->front(), "Café");

    // Catches what the checks above do not look at: a field read wrongly, dropped or written in
    // another form changes the bytes.
    EXPECT_EQ(WriteGameData(data), SaveTexts::kStoreInPlay);
}

TEST(SaveFileTest, ASavedPriceReadsBackWithItsValue) {
    GameData data = Read(SaveTexts::kStoreInPlay);
    const Money& price = data.ItemBuyInStoresPackage->front()->Price;
    // The text stores Cent 50 before Dollar 3, so swapped parts would not give 3.50.
    EXPECT_EQ(price.GetInfoMoneyShow(), "3.50");
    // Parts that were never carried come back normalised; beyond the range they saturate.
    EXPECT_EQ(Money::FromParts(1, 250).GetInfoMoneyShow(), "3.50");
    // 3 dollars less 50 cents is 2.50: mixed signs are evened out.
    EXPECT_EQ(Money::FromParts(3, -50).GetInfoMoneyShow(), "2.50");
    // Carrying the cents would push the dollars past the int limit, so they stay at it.
    EXPECT_EQ(Money::FromParts(2147483647, 2147483647).Dollar(), 2147483647);
}

TEST(SaveFileTest, FloatsTakeTheirShortestExactFormAndNeverAnInvalidOne) {
    GameData data;
    data.Cash = 0.1f;
    // The comma in the searched text matters: it proves that no digits follow, as they would if
    // 0.1f were widened to a double and printed in full.
    EXPECT_NE(WriteGameData(data).find("\"Cash\": 0.1,"), std::string::npos);
    data.Cash = 100;
    EXPECT_NE(WriteGameData(data).find("\"Cash\": 100.0,"), std::string::npos);
    data.Cash = 1.f / 3.f;
    EXPECT_NE(WriteGameData(data).find("\"Cash\": 0.33333334,"), std::string::npos);
    // JSON has no form for infinity or NaN. Infinity is written as the largest float and NaN as 0,
    // because writing either as it is would make the whole save unreadable.
    data.Cash = std::numeric_limits<float>::infinity();  // a runaway sum still writes a file that reads back
    EXPECT_FLOAT_EQ(Read(WriteGameData(data)).Cash, std::numeric_limits<float>::max());
    data.Cash = std::nanf("");
    EXPECT_EQ(Read(WriteGameData(data)).Cash, 0.f);
}

TEST(SaveFileTest, MissingKeysKeepInitialValuesAndUnknownKeysGo) {
    // Level is taken and InstantDelivery keeps its initial 8. The unknown keys are skipped with
    // everything nested in them, and the next write leaves them out.
    GameData data = Read(R"({"Level": 4, "EnergyShopOld": [1, 2], "Removed": {"a": null}})");
    EXPECT_EQ(data.Level, 4);
    EXPECT_EQ(data.InstantDelivery, 8);
    EXPECT_FALSE(data.DailyModel);
    std::string written = WriteGameData(data);
    EXPECT_EQ(written.find("EnergyShopOld"), std::string::npos);
    EXPECT_EQ(written.find("Removed"), std::string::npos);
}

TEST(SaveFileTest, TextNotUtf8IsWrittenSoThatTheFileStillReads) {
    GameData data;
    data.StyleSan = "Floor\xff\xfe_DD1\x01";
    GameData back = Read(WriteGameData(data));
    // Each invalid byte becomes its own replacement character, EF BF BD. The control character
    // \x01 is valid UTF-8 and comes back unchanged.
    EXPECT_EQ(back.StyleSan, "Floor\xEF\xBF\xBD\xEF\xBF\xBD_DD1\x01");
}

TEST(SaveFileTest, GetProductPriceIsMinusOneWithoutAnEntry) {
    GameData data;
    // A missing list and a list without the product give the same -1, so callers must check for it
    // before using the price.
    EXPECT_EQ(data.GetProductPrice(ProductType::Apple), -1);
    data.ProductPrices.emplace();
    data.ProductPrices->push_back(std::make_shared<ProductPriceModel>(ProductType::Apple, 2.5f));
    EXPECT_EQ(data.GetProductPrice(ProductType::Apple), 2.5f);
    EXPECT_EQ(data.GetProductPrice(ProductType::Kiwi), -1);
}

// The brackets balance and sit under an unknown key, so only the depth can cause the refusal, and
// skipped values must obey the depth limit too.
std::string Nested(int depth) { return "{\"Old\": " + std::string(depth, '[') + std::string(depth, ']') + "}"; }

// Builds valid JSON with the smallest shelf records, so that only their number can decide the
// result.
std::string ManyShelves(int count) {
    std::string text = R"({"ShelfModels": [)";
    for (int i = 0; i < count; ++i) text += std::string(i ? "," : "") + R"({"FurnitureType": 1})";
    return text + "]}";
}

// Files no game writes: each is refused whole, so that the caller keeps it and starts anew.
TEST(SaveFileTest, HostileFilesAreRefusedWithoutHarm) {
    // Numbers are refused rather than bent to fit: 4294967296 is 2 to the power 32 and would turn
    // into level 0 if cut to 32 bits.
    const std::string cases[] = {
        "",
        "   ",
        "null",
        "[]",
        "\"a save\"",
        R"({"Cash": 10.0, "Level": 3,)",  // cut short
        R"({"Cash": "ten"})",             // wrong type
        R"({"Level": 2.5})",              // not whole
        R"({"Level": 1e300})",            // absurd
        R"({"Level": 4294967296})",       // beyond 32 bits
        R"({"Cash": 1e300})",             // beyond a float
        R"({"Cash": NaN})",               // not JSON
        R"({"ShelfModels": [null]})",     // a hole in a list
        R"({"ShelfModels": {"FurnitureType": 1}})",
        R"({"DailyModel": 5})",
        R"({"LstKeyQuestTracking": {"LevelStore": "x"}})",
        R"({"ProductBoxModels": [{"Type": 2}]})",  // not a box
        R"({"StyleSan": "\ud800"})",               // half a character
        Nested(100000),
        ManyShelves(int(kMaxPlacedRecords) + 1),
        "{\"Old\": \"" + std::string(kMaxSaveBytes, 'x') + "\"}",
    };
    for (const std::string& text : cases) {
        SaveReadResult read = ReadGameData(text);
        // Some of these texts are huge, so a failure message shows only the first 60 characters.
        EXPECT_FALSE(read.data) << text.substr(0, 60);
        EXPECT_FALSE(read.error.empty()) << text.substr(0, 60);
    }
    // The limit itself is still accepted; one shelf more, as in the list above, is refused.
    EXPECT_TRUE(ReadGameData(ManyShelves(int(kMaxPlacedRecords))).data);
}

TEST(SaveFileTest, ImpossibleCountsAndKindsArePutRightAndReported) {
    SaveReadResult read = ReadGameData(R"({
        "ShelfModels": [{"ShelfRacksModel": [{"ProductType": 1, "ProductCount": -4}]}],
        "ProductBoxModels": [{"ProductMax": 2000000000, "ProductRemain": -1, "Type": 1}],
        "ItemBuyInStoresPackage": [{"AmountItem": -3}],
        "DecorationsItemCount": [{"Key": "Wall_Sign", "CountCurrent": -1, "CountOwned": 1}],
        "DecorationItemModels": [{"DecorationItemType": 5}, {"DecorationItemType": 77}],
        "marketPriceModels": [{"ProductType": 53}]
    })");
    ASSERT_TRUE(read.data) << read.error;
    // Five counts are corrected: ProductCount, ProductMax, ProductRemain, AmountItem and
    // CountCurrent. Two records of unknown kinds, 77 and 53, are dropped, which makes seven.
    EXPECT_EQ(read.mended, 7);
    EXPECT_EQ(read.data->DecorationItemModels->size(), 1u);  // no such decoration: dropped
    // Dropping the last entry leaves an empty list, not a null one.
    EXPECT_TRUE(read.data->marketPriceModels->empty());
    EXPECT_EQ(read.data->ShelfModels->front()->ShelfRacksModel->front()->ProductCount, 0);
    EXPECT_EQ(read.data->ProductBoxModels->front()->ProductMax, kMaxPieces);
    EXPECT_EQ(read.data->ProductBoxModels->front()->ProductRemain, 0);
    EXPECT_EQ(read.data->ItemBuyInStoresPackage->front()->AmountItem, 0);
    EXPECT_EQ(read.data->DecorationsItemCount->front()->CountCurrent, 0);
    EXPECT_EQ(ReadGameData(SaveTexts::kStoreInPlay).mended, 0);
}

}  // namespace
