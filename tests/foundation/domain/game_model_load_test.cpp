// Loading the game model: the new game, repairs and migrations of old saves, and the save file's faults.
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "foundation/core/application.h"
#include "foundation/domain/game_model_fixture.h"
#include "foundation/domain/save_file.h"
#include "foundation/domain/save_texts.h"

namespace {

using namespace Game::Domain;
using Game::Quest::KeyQuestTracking;
using Game::Quest::QuestStageData;
using Texts = std::vector<std::string>;

TEST_F(GameModelTest, WithoutASaveANewGameStartsFromTheConfigurationAndIsWritten) {
    auto model = Load();
    const GameData& data = model->GameData();
    EXPECT_EQ(data.Cash, 250.f);
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(data.Ticket, 3);
    EXPECT_EQ(*data.LicenseKeysActive, Texts{"License_0"});
    EXPECT_EQ(*data.GrowthKeysActive, std::vector<int>{0});
    EXPECT_EQ(*data.DecorationsTextureActive, Texts{"Floor_DD1"});
    EXPECT_EQ(*data.DecorationsActived, Texts{"Floor_DD1"});
    EXPECT_TRUE(data.DecorationsItemCount->empty());
    EXPECT_EQ(*data.HiringKeysActive, Texts{"Hire_0"});
    EXPECT_TRUE(data.DailyModel);
    EXPECT_EQ(data.InstantDelivery, 8);
    EXPECT_EQ(data.InstantDeliveryShow, 3);
    // The three styles are joined so that one comparison covers them all.
    EXPECT_EQ(data.StyleSan + data.StyleTuong + data.StyleTran, "Floor_DD1Wall_DD1Ceiling_DD1");
    EXPECT_EQ(data.VersionPreviousGameStr, Game::Core::ApplicationVersion());
    EXPECT_FALSE(data.ShelfModels);  // made by their first user
    EXPECT_EQ(model->GetValueKeyQuest(KeyQuestTracking::LevelStore, QuestStageData::Discovery), 1.0);
    // Nothing has called SaveGameData: loading alone has put the new game on disk.
    EXPECT_EQ(SaveText(), WriteGameData(data));
    EXPECT_EQ(settings->GetInt("Check_Quest"), 1);
    EXPECT_TRUE(settings->HasKey("Day_Id"));
}

TEST_F(GameModelTest, LoadingAndSavingAgainChangesNoByte) {
    // Both settings are stored beforehand, so the load takes neither its one-time count of what
    // the store owns nor the day id, and only reading and writing can change the text.
    settings->SetInt("Check_Quest", 1);
    settings->SetInt("Day_Id", 2);
    WriteSave(SaveTexts::kStoreInPlay);
    auto model = Load();
    EXPECT_EQ(SaveText(), SaveTexts::kStoreInPlay);
    EXPECT_TRUE(model->SaveGameData());
    EXPECT_EQ(SaveText(), SaveTexts::kStoreInPlay);
    Load();
    EXPECT_EQ(SaveText(), SaveTexts::kStoreInPlay);
}

TEST_F(GameModelTest, OldSavesAreRepairedAndMigrated) {
    struct Case {
        const char* save;
        std::function<void(const GameData&)> check;
    };
    // Enegy * 100 + Ticket checks two fields with one number: 50 and 3 become 0 and 5. A negative
    // Enegy is left as it is, -5 * 100 + 1 = -499, and a ticket sum too large for an int stops at
    // its limit. InstantDeliveryShow is brought into the range 0 to 3.
    const Case cases[] = {
        {R"({"Enegy": 50, "Ticket": 3})", [](auto& d) { EXPECT_EQ(d.Enegy * 100 + d.Ticket, 5); }},
        {R"({"Enegy": 70})", [](auto& d) { EXPECT_EQ(d.Enegy * 100 + d.Ticket, 4); }},
        {R"({"Enegy": 10, "Ticket": 1})", [](auto& d) { EXPECT_EQ(d.Enegy * 100 + d.Ticket, 1); }},
        {R"({"Enegy": -5, "Ticket": 1})", [](auto& d) { EXPECT_EQ(d.Enegy * 100 + d.Ticket, -499); }},
        {R"({"Enegy": 2147483647, "Ticket": 2147483000})", [](auto& d) { EXPECT_EQ(d.Ticket, 2147483647); }},
        {R"({"InstantDeliveryShow": 7})", [](auto& d) { EXPECT_EQ(d.InstantDeliveryShow, 3); }},
        {R"({"InstantDeliveryShow": -2})", [](auto& d) { EXPECT_EQ(d.InstantDeliveryShow, 0); }},
        {R"({"TuTFinishs": ["01_ClickLaptop", "02_AddToCard"]})", [](auto& d) { EXPECT_EQ(*d.TuTFinishs, Texts{}); }},
        {R"({"TuTFinishs": ["01_ClickLaptop", "02_AddToCard", "03_ClickBuy"]})",
         [](auto& d) { EXPECT_EQ(d.TuTFinishs->size(), 3u); }},
        // The price card does not survive a restart: its step goes back to the price tag's.
        {R"({"TuTFinishs": ["01_ClickLaptop", "02_AddToCard", "03_ClickBuy", "07_ClickTablePrice"]})",
         [](auto& d) {
             // 07_ClickTablePrice is dropped because 08_SetPrice is not there yet. The next case
             // has both, and all three of its steps stay.
             EXPECT_EQ(*d.TuTFinishs, (Texts{"01_ClickLaptop", "02_AddToCard", "03_ClickBuy"}));
         }},
        {R"({"TuTFinishs": ["03_ClickBuy", "07_ClickTablePrice", "08_SetPrice"]})",
         [](auto& d) { EXPECT_EQ(d.TuTFinishs->size(), 3u); }},
        {R"({"TutExtra": ["23_ConfirmUseDecor"]})",
         [](auto& d) {
             // With the last step done, the ones before it count as done too: those missing from
             // the save are added behind it, from 17 to 22.
             EXPECT_EQ(*d.TutExtra, (Texts{"23_ConfirmUseDecor", "17_RewardGacha", "18_GotoDecor", "19_ClickStoreDecor",
                                           "20_ClickTabManager", "21_ClickTabDecor", "22_ClickUseDecor"}));
         }},
        {R"({"TutExtra": ["15_ClickStore", "16_ClickGacha"]})", [](auto& d) { EXPECT_EQ(*d.TutExtra, Texts{}); }},
        {R"({"TutExtra": ["17_RewardGacha", "19_ClickStoreDecor", "22_ClickUseDecor"]})",
         [](auto& d) {
             // Without step 23 the later steps are taken back: 19 and 22 go, and 18 is added after
             // 17.
             EXPECT_EQ(*d.TutExtra, (Texts{"17_RewardGacha", "18_GotoDecor"}));
         }},
        {R"({"Level": 5})",
         [](auto& d) {
             EXPECT_TRUE(d.DailyModel && d.DailyModel->ProductCheckoutModel);
             EXPECT_TRUE(d.QuestFinishClaim && d.QuestDailyFinishClaim && d.KeyTypeProductCaches);
             EXPECT_EQ(*d.DecorationsTextureActive, Texts{"Floor_DD1"});
             // The level counter follows the level found in the save.
             EXPECT_EQ(*d.LstKeyQuestTracking->Find("LevelStore"), 5.0);
             EXPECT_FALSE(d.LicenseKeysActive);  // not a new game: what the save lacks stays lacking
         }},
        {R"({"TuTFinishs": ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"],
             "LstKeyQuestTracking": {"LevelStore": 0.0}})",
         [](auto& d) { EXPECT_EQ(*d.LstKeyQuestTracking->Find("Unique_CompleteTutorial"), 1.0); }},
    };
    // This marks the one-time count as done, so the cases show the repairs alone.
    settings->SetInt("Check_Quest", 1);
    for (const Case& c : cases) {
        WriteSave(c.save);
        auto model = Load();
        SCOPED_TRACE(c.save);
        c.check(model->GameData());
        // Loading has already written the repaired model back, without a call to SaveGameData.
        EXPECT_EQ(SaveText(), WriteGameData(model->GameData()));
    }
}

TEST_F(GameModelTest, TheFirstLoadCountsWhatAnOldStoreOwnsOnce) {
    // Furniture is counted both where it stands and in its box. The second box holds a product and
    // has no furniture type, so it must not be counted.
    WriteSave(R"({
        "ShelfModels": [{"FurnitureType": 3}, {"FurnitureType": 4}],
        "ProductBoxModels": [{"FurnitureType": 4, "Type": 1}, {"ProductType": 1, "Type": 1}],
        "LicenseKeysActive": ["License_0", "License_3"],
        "GrowthKeysActive": [1, 2]
    })");
    // Loads afresh on each call and reads the counters from the new model; -1 stands for a counter
    // that does not exist, so it cannot pass for a count of 0.
    auto counters = [this] {
        auto model = Load();
        std::vector<double> out;
        for (auto key :
             {KeyQuestTracking::I_Furniture_Shelf, KeyQuestTracking::I_Furniture_Fridge,
              KeyQuestTracking::Unique_BuyFurniture, KeyQuestTracking::I_BuyLicense_0, KeyQuestTracking::I_BuyLicense_3,
              KeyQuestTracking::Unique_BuyLicense, KeyQuestTracking::I_BuyGrowth_1, KeyQuestTracking::I_BuyGrowth_2,
              KeyQuestTracking::Unique_BuyGrowth})
            out.push_back(model->GetValueKeyQuest(key, QuestStageData::Achievement).value_or(-1));
        return out;
    };
    // One shelf, then two fridges (one standing, one boxed), which makes three pieces of
    // furniture; one for each of the two licences and two together; the same for the two growth
    // keys.
    const std::vector<double> expected{1, 2, 3, 1, 1, 2, 1, 1, 2};
    EXPECT_EQ(counters(), expected);
    // Counting again on the second load would double every number.
    EXPECT_EQ(counters(), expected);
    // A new Settings object reads the file itself, so a value held only in memory would not be
    // found.
    EXPECT_EQ(engine::Settings(settings->File()).GetInt("Check_Quest"), 1);  // kept on disk at once
}

TEST_F(GameModelTest, TheDayIdIsTakenFromTheStoredDayOnce) {
    settings->SetInt("Day", 4);
    Load();
    EXPECT_EQ(engine::Settings(settings->File()).GetInt("Day_Id"), 4);
    // The day moves on, but the stored id is already there and stays at 4.
    settings->SetInt("Day", 6);
    Load();
    EXPECT_EQ(settings->GetInt("Day_Id"), 4);
}

TEST_F(GameModelTest, AnUnreadableSaveIsKeptAsideBeforeANewGameStarts) {
    // One text breaks off in the middle of a key and the other is empty. An empty file counts as
    // damaged, not as missing, so it is kept aside too.
    const std::string damaged[] = {"{\"Cash\": 12.5, \"Lev", ""};
    // The comma loads each text before the next is written, so the second finds the first name
    // taken and gets ".damaged.1".
    for (const std::string& text : damaged) WriteSave(text), Load();
    EXPECT_EQ(engine::ReadFile(SavePath().string() + ".damaged"), damaged[0]);
    EXPECT_EQ(engine::ReadFile(SavePath().string() + ".damaged.1"), damaged[1]);
    EXPECT_TRUE(Logged("damaged"));
    EXPECT_TRUE(Logged(".damaged.1"));
    EXPECT_TRUE(ReadGameData(SaveText()).data);

    std::filesystem::resize_file(SavePath(), 1u << 30);  // far larger than any save: not even read
    EXPECT_EQ(Load()->GameData().InstantDeliveryShow, 3);
    // The file set aside still has its full size of 1 GiB.
    EXPECT_EQ(std::filesystem::file_size(SavePath().string() + ".damaged.2"), 1u << 30);

    std::filesystem::remove(SavePath());
    ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0);  // reading it would wait for ever
    EXPECT_EQ(Load()->GameData().InstantDeliveryShow, 3);
    // It is still a pipe under its new name, so it was moved without being opened for its
    // contents.
    EXPECT_TRUE(std::filesystem::is_fifo(SavePath().string() + ".damaged.3"));
}

TEST_F(GameModelTest, AMendedSaveKeepsTheOriginalAside) {
    // This save can be read, but a count below zero is not allowed and is raised to 0. That
    // changes the player's data, so the text as it was is kept in a second file.
    const std::string original = R"({"ShelfModels": [{"ShelfRacksModel": [{"ProductType": 1, "ProductCount": -9}]}]})";
    WriteSave(original);
    auto model = Load();
    EXPECT_EQ(model->GameData().ShelfModels->front()->ShelfRacksModel->front()->ProductCount, 0);
    EXPECT_EQ(engine::ReadFile(SavePath().string() + ".damaged"), original);
    EXPECT_TRUE(Logged("put right 1"));
}

TEST_F(GameModelTest, ASaveThatCannotBeKeptAsideIsNeverOverwritten) {
    // The first name carries no number, and the others run from .1 to .999.
    for (int i = 0; i < 1000; ++i)  // every name it could be moved to is taken
        std::ofstream(SavePath().string() + ".damaged" + (i ? "." + std::to_string(i) : ""));
    WriteSave("not a save");
    auto model = Load();
    EXPECT_EQ(model->GameData().InstantDeliveryShow, 3);  // a new game all the same
    EXPECT_EQ(SaveText(), "not a save");
    // The refusal lasts beyond loading: as long as the old file cannot be moved away, each save
    // fails and leaves it alone.
    EXPECT_FALSE(model->SaveGameData());
    EXPECT_EQ(SaveText(), "not a save");
    EXPECT_TRUE(Logged("will not be overwritten"));

    std::filesystem::remove(SavePath().string() + ".damaged.7");  // room again: kept aside, then saved
    // The move is tried again on each save, so one freed name is enough: the old text goes there
    // first, and only then is the model written.
    EXPECT_TRUE(model->SaveGameData());
    EXPECT_EQ(engine::ReadFile(SavePath().string() + ".damaged.7"), "not a save");
    EXPECT_EQ(SaveText(), WriteGameData(model->GameData()));
}

TEST_F(GameModelTest, AFailedWriteKeepsWhatWasThereAndReportsFailure) {
    auto model = Load();
    std::filesystem::remove(SavePath());
    std::filesystem::create_directory(SavePath());  // something the save cannot replace
    // The file inside keeps the folder from being empty, so it cannot simply be replaced by a
    // save.
    std::ofstream(SavePath() / "keep") << "kept";
    model->AddCash(1);
    int told = 0;
    model->SaveFailed.Connect([&told] { ++told; });
    EXPECT_TRUE(model->SaveGameData());  // taken; the disk says no on the writer's thread
    // SaveGameData only says that the save was accepted. Whether it reached the disk is known
    // here, and by then the signal has been given once.
    EXPECT_FALSE(model->FlushSaves());
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(Logged("not saved"));
    EXPECT_EQ(engine::ReadFile(SavePath() / "keep"), "kept");
    std::filesystem::remove_all(SavePath());
    // The failure does not stick: once the folder is gone, the same model saves again, with the
    // cash added before it, 250 + 1 = 251.
    EXPECT_TRUE(model->SaveGameData());
    EXPECT_EQ(ReadGameData(SaveText()).data->Cash, 251.f);
}

}  // namespace
