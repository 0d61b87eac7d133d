// The quest catalogue: reward values and texts, the first discovery quest's box, broken rewards refused when the
// catalogue loads, and the authored catalogue itself (enough quests, every one reachable, every box real).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "foundation/config/all_configs.h"
#include "foundation/domain/game_model.h"
#include "progression/quest/quest_config.h"

namespace Game::Quest {
namespace {

using Domain::TypeItemBuy;
using T = TypeRewardQuest;

// Runs GetValueReward over a table of kinds and texts, then over texts that must throw. Three
// outcomes are kept apart: a value, no value at all, and std::invalid_argument for text that
// cannot be read.
TEST(QuestRewards, EachKindReadsItsValue) {
    struct Case {
        T type;
        const char* value;
        // An empty optional means GetValueReward must give nothing for this case, which is not the
        // same as giving zero.
        std::optional<RewardValue> expected;
    };
    // Builds the store line expected for a box reward. The text is split at its first underscore:
    // "Furniture_Small_Shelf" gives the kind Furniture and the key "Small_Shelf". The amount is
    // one box line.
    auto box = [](TypeItemBuy kind, const char* key) {
        Domain::ItemBuyInStore line;
        line.TypeItemBuy = kind;
        line.KeyCodeItem = line.NameProduct = key;
        line.AmountItem = 1;
        return RewardValue(line);
    };
    // The type of the literal matters, because RewardValue is a variant: money is a float, energy
    // and experience are ints. An empty text reads as the zero of its kind, 0.f for Money and 0
    // for Exp.
    const Case cases[] = {
        {T::Money, "12.5", RewardValue(12.5f)},
        {T::Money, "", RewardValue(0.f)},
        {T::Energy, "3", RewardValue(3)},
        {T::Exp, "", RewardValue(0)},
        {T::ProductBox, "Furniture_Small_Shelf", box(TypeItemBuy::Furniture, "Small_Shelf")},
        {T::ProductBox, "Product_Green_Apple", box(TypeItemBuy::Product, "Green_Apple")},  // underscores kept
        {T::ProductBox, "Decoration_Wall_Banner", box(TypeItemBuy::Decoration, "Wall_Banner")},
        {T::ProductBox, "Shelf", std::nullopt},  // no "_": nothing
        {T::None, "99", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto value = RewardQuest{c.type, c.value}.GetValueReward();
        // An assertion rather than an expectation, because the code below dereferences c.expected
        // and must not do so when it is empty.
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.value;
        if (!value) continue;
        // The alternative held by the result picks the branch. std::get on the expected value then
        // throws if it holds another alternative, so a float returned where an int is wanted fails
        // the test as well.
        if (auto* line = std::get_if<Domain::ItemBuyInStore>(&*value)) {
            const auto& want = std::get<Domain::ItemBuyInStore>(*c.expected);
            EXPECT_EQ(line->TypeItemBuy, want.TypeItemBuy) << c.value;
            EXPECT_EQ(line->KeyCodeItem, want.KeyCodeItem) << c.value;
            EXPECT_EQ(line->AmountItem, 1);
        } else if (auto* money = std::get_if<float>(&*value)) {
            EXPECT_EQ(*money, std::get<float>(*c.expected)) << c.value;
        } else {
            // What is left is an int, the form used for both Energy and Exp.
            EXPECT_EQ(std::get<int>(*value), std::get<int>(*c.expected)) << c.value;
        }
    }
    // A decimal comma, "nan", a fraction for a whole-number kind, a word, and a box of an unknown
    // kind. Compare "Crate_Apple" with "Shelf" above: a wrong kind before the underscore throws,
    // while a text with no underscore gives nothing.
    for (const Case& bad : {Case{T::Money, "12,5", {}}, Case{T::Money, "nan", {}}, Case{T::Energy, "1.5", {}},
                            Case{T::Exp, "ten", {}}, Case{T::ProductBox, "Crate_Apple", {}}})
        EXPECT_THROW((RewardQuest{bad.type, bad.value}.GetValueReward()), std::invalid_argument) << bad.value;
}

TEST(QuestRewards, TextsShowTheAmountsInTheirColoursAndABoxByName) {
    auto products = Config::ReadNamedAsset<Config::ProductConfig>("ProductConfig");
    auto furniture = Config::ReadNamedAsset<Config::FurnitureConfig>("FurnitureConfig");
    // The lookup holds raw pointers, in the order model, products, furniture, decorations. The two
    // configs above own the data and must outlive it. The model and decorations stay null because
    // no text asked for here needs them.
    const RewardLookup lookup{nullptr, products.get(), furniture.get(), nullptr};
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma inside them would split the macro's arguments.
    EXPECT_EQ((RewardQuest{T::Money, "12.5"}.GetInfoShow(lookup)), "<color=#C5F67F>$12.5</color>");
    EXPECT_EQ((RewardQuest{T::Energy, "2"}.GetInfoShow(lookup)), "<color=#E5D7B7>2</color>");
    EXPECT_EQ((RewardQuest{T::Exp, "15"}.GetInfoShow(lookup)), "15");
    EXPECT_EQ((RewardQuest{T::ProductBox, "Furniture_Small_Shelf"}.GetInfoShow(lookup)), "Small Shelf");
    // The plural shows that the text comes from the product's catalogue entry and is not just the
    // key with its underscore replaced.
    EXPECT_EQ((RewardQuest{T::ProductBox, "Product_Green_Apple"}.GetInfoShow(lookup)), "Green Apples");
    EXPECT_EQ((RewardQuest{T::ProductBox, "Shelf"}.GetInfoShow(lookup)), "") << "logged as a failure";
    // A reward of no kind has no text at all, unlike the malformed box above, which has an empty
    // one.
    EXPECT_EQ((RewardQuest{T::None, ""}.GetInfoShow(lookup)), std::nullopt);

    QuestData quest;
    quest.RewardQuests = {{T::Money, "30"}, {T::Exp, "10"}};
    // A sprite tag named after the kind precedes each amount and a space follows it, the last one
    // included, so the trailing space belongs to the expected text.
    EXPECT_EQ(quest.GetRewardsStr(lookup), "<sprite name=Money> <color=#C5F67F>$30</color> <sprite name=Exp> 10 ");
}

TEST(QuestData, DescriptionsAndKeys) {
    QuestData quest;
    quest.KeyQuest = "Daily";
    quest.IdQuest = 3;
    // The save key is built from the table name and the number, and claims are recorded under it,
    // so changing its form would orphan claims in existing saves.
    EXPECT_EQ(quest.KeySave(), "Quest_Daily_3");
    EXPECT_EQ(quest.GetDiscriptionQuest(), std::nullopt) << "no requirement";
    RequirementQuest serve;
    serve.Key = KeyQuestTracking::Daily_CheckOut;
    serve.Value = 5;
    serve.DisplayQuest = "Serve {0} customers";
    quest.RequirementQuests = {serve};
    EXPECT_EQ(quest.GetDiscriptionQuest(), "Serve {0} customers") << "shown as authored";
    quest.RequirementQuests.push_back(serve);
    EXPECT_EQ(quest.GetDiscriptionQuest(), std::nullopt) << "two requirements have no single description";
    // The plural form fills the placeholder with the requirement's Value, so {0} becomes 5, and it
    // accepts several requirements. The singular form does neither.
    EXPECT_EQ(quest.GetDiscriptionsQuest(), (std::vector<std::string>{"Serve 5 customers", "Serve 5 customers"}));
}

// The first discovery quest's box is left out once the store has a second shelf.
class FirstDiscoveryBox : public ::testing::Test {
protected:
    // The test's own name is part of the path, so two tests of this fixture do not share a data
    // folder.
    std::filesystem::path folderPath =
        std::filesystem::temp_directory_path() /
        ("quorvel-quest-config-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Declared before the storage objects, so it is destroyed after them. The world inside it is
    // given raw pointers to them, which the destructor takes back first.
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(1709647629000), 1};
    std::unique_ptr<engine::DataFolder> folder;
    std::unique_ptr<engine::Settings> settings;
    std::shared_ptr<Domain::GameModel> model;

    // Clears what an aborted run may have left, then builds in order of need: the settings file's
    // path comes from the folder, and the model is loaded last, with both systems already
    // registered.
    FirstDiscoveryBox() {
        std::filesystem::remove_all(folderPath);
        folder = std::make_unique<engine::DataFolder>(folderPath);
        settings = std::make_unique<engine::Settings>(folder->File("settings.json"));
        engine.GetWorld().SetSystem<engine::DataFolder>(folder.get());
        engine.GetWorld().SetSystem<engine::Settings>(settings.get());
        model = Domain::GameModel::Load(Config::GameConfig());
    }
    // The systems are unregistered while the objects still exist, so the world never holds a
    // dangling pointer. The folder object is released before its directory is deleted.
    ~FirstDiscoveryBox() override {
        engine.GetWorld().SetSystem<engine::Settings>(nullptr);
        engine.GetWorld().SetSystem<engine::DataFolder>(nullptr);
        folder.reset();
        std::filesystem::remove_all(folderPath);
    }
    // Sets the number of shelves rather than adding to it: emplace starts a new empty list, so
    // Shelves(2) after Shelves(1) leaves two and not three.
    void Shelves(int n) {
        auto& shelves = model->GameData().ShelfModels;
        shelves.emplace();
        for (int i = 0; i < n; ++i) shelves->push_back(std::make_shared<Domain::ShelfModel>());
    }
};

TEST_F(FirstDiscoveryBox, IsLeftOutWithTwoShelvesAndShownWithOne) {
    QuestData quest;
    quest.KeyQuest = "Discovery";
    quest.IdQuest = 0;
    quest.RewardQuests = {{T::ProductBox, "Furniture_Small_Shelf"}, {T::Money, "5"}};
    // The model alone is given. It decides whether the box is left out, and without the catalogues
    // the test looks for the box's sprite tag instead of its name.
    const RewardLookup lookup{model.get(), nullptr, nullptr, nullptr};
    Shelves(1);
    EXPECT_FALSE(quest.IsRewarded(model.get()));
    EXPECT_NE(quest.GetRewardsStr(lookup).find("ProductBox"), std::string::npos);
    Shelves(2);
    EXPECT_TRUE(quest.IsRewarded(model.get()));
    // Just the box is dropped. The money beside it in the same quest is still shown.
    EXPECT_EQ(quest.GetRewardsStr(lookup), "<sprite name=Money> <color=#C5F67F>$5</color> ");
    quest.IdQuest = 1;  // any other quest keeps its box
    EXPECT_FALSE(quest.IsRewarded(model.get()));
    // A null model is accepted and counts as not rewarded.
    EXPECT_FALSE(quest.IsRewarded(nullptr));
}

TEST(QuestCatalogue, AMalformedRewardIsRefusedWhenItLoadsNamingTheQuest) {
    std::vector<std::string> errors;
    // Collects the error lines while the catalogue is read. The callback writes to a local vector,
    // so it is unsubscribed as soon as reading is done.
    const int id = engine::CurrentLog().Subscribe([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    auto config = QuestConfig::Read(R"({
      "QuestDailyDataDict": {
        "0": {"RequirementQuests": [{"Key": "Daily_CheckOut", "Value": 1, "DisplayQuest": "Serve 1"}],
              "RewardQuests": [{"TypeRewardQuest": "Money", "Value": "5"}]},
        "1": {"RewardQuests": [{"TypeRewardQuest": "Money", "Value": "five"}]}
      },
      "QuestDiscoveryDataDict": {
        "4": {"RewardQuests": [{"TypeRewardQuest": "ProductBox", "Value": "Crate_Apple"}]}
      },
      "QuestAchievementDataDict": {
        "2": {"IsInitQuest": false, "RewardQuests": [{"TypeRewardQuest": "Exp", "Value": "7"}]}
      }
    })");
    engine::CurrentLog().Unsubscribe(id);
    const QuestData& good = *config->QuestDailyDataDict().Find(0);
    // The JSON gives this quest neither IsInitQuest nor a name. A quest whose rewards can be read
    // comes out usable, and its save key is made from the table it stands in and its number there.
    EXPECT_TRUE(good.IsInitQuest);
    EXPECT_EQ(good.KeySave(), "Quest_Daily_0");
    // One bad reward does not stop the load. Its quest stays in the table but is marked unusable,
    // and the other quests are unaffected.
    EXPECT_FALSE(config->QuestDailyDataDict().Find(1)->IsInitQuest);
    EXPECT_FALSE(config->QuestDiscoveryDataDict().Find(4)->IsInitQuest);
    EXPECT_EQ(config->QuestDiscoveryDataDict().Find(4)->KeySave(), "Quest_Discovery_4");
    EXPECT_EQ(config->QuestAchievementDataDict().Find(2)->KeySave(), "Quest_Achievement_2");
    // One error for each of the two broken quests, the daily table before the discovery table. The
    // size is asserted because both entries are indexed next.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Quest_Daily_1"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Quest_Discovery_4"), std::string::npos) << errors[1];

    // The file itself must read: a broken one stops the start with its field named.
    for (const char* broken : {R"({"QuestDailyDataDict": {"x": {}}})",
                               R"({"QuestDailyDataDict": {"0": {"RewardQuests": [{"TypeRewardQuest": "Gold"}]}}})",
                               R"({"QuestDailyDataDict": {"0": {"LockQuests": [{"Key": "Nope", "Value": 1}]}}})",
                               R"({"QuestDailyDataDict": {"0": {"Typo": 1}}})", R"({"Quests": {}})"})
        EXPECT_THROW(QuestConfig::Read(broken), Config::ConfigError) << broken;
}

// ---- the authored catalogue

TEST(QuestCatalogue, TheAuthoredOneIsFullSoundAndReachable) {
    // The path starts from this source file, three folders below the root that holds assets, so
    // the test does not depend on the working directory. Moving this file to another depth breaks
    // it.
    Config::Assets::UseFolder(std::filesystem::path(__FILE__).parent_path() / "../../../assets/config");
    std::shared_ptr<QuestConfig> config;
    ASSERT_NO_THROW(config = QuestConfig::Read(*Config::Assets::Text("QuestConfig")));
    auto products = Config::ReadNamedAsset<Config::ProductConfig>("ProductConfig");
    auto furniture = Config::ReadNamedAsset<Config::FurnitureConfig>("FurnitureConfig");
    auto decorations = Config::ReadNamedAsset<Config::DecorationItemConfig>("DecorationItemConfig");
    // The asset folder is shared by the whole process, so it is set back once the last config has
    // been read.
    Config::Assets::UseFolder({});
    const RewardLookup lookup{nullptr, products.get(), furniture.get(), decorations.get()};

    // Lower bounds, so quests can be added to the catalogue without touching this test.
    EXPECT_GE(config->QuestDailyDataDict().size(), 6u);
    EXPECT_GE(config->QuestDiscoveryDataDict().size(), 12u);
    EXPECT_GE(config->QuestAchievementDataDict().size(), 20u);
    std::set<T> kinds;
    for (auto stage : {QuestStageData::Daily, QuestStageData::Discovery, QuestStageData::Achievement})
        for (const auto& [id, quest] : config->Table(stage)) {
            const std::string key = quest.KeySave();
            EXPECT_TRUE(quest.IsInitQuest) << key;
            // Asserted because the checks below index the first requirement. A failure here ends
            // the whole test, not just this quest's turn.
            ASSERT_EQ(quest.RequirementQuests.size(), 1u) << key << ": the panel shows one requirement";
            EXPECT_FALSE(quest.RequirementQuests[0].DisplayQuest.empty()) << key;
            // The single description is shown as authored, with no value filled in, so a
            // placeholder left in the text would reach the player.
            EXPECT_EQ(quest.RequirementQuests[0].DisplayQuest.find("{0}"), std::string::npos) << key;
            // The largest value accepted is 999.
            EXPECT_LT(quest.RequirementQuests[0].Value, 1000) << key << ": its progress fits the bar";
            EXPECT_FALSE(quest.RewardQuests.empty()) << key;
            // A daily quest reads the daily table, where only daily keys (and the store level) count.
            auto fits = [&](KeyQuestTracking k) {
                // Relies on the naming rule that daily keys start with "Daily_", so a new daily
                // key must follow it.
                const bool daily = KeyQuestTrackingName(k).starts_with("Daily_");
                // Both sides must agree. Daily_CheckOut fits a daily quest (true == true) and
                // Unique_CheckOut does not (false == true). LevelStore fits any stage because it
                // has a single counter.
                return k == KeyQuestTracking::LevelStore || daily == (stage == QuestStageData::Daily);
            };
            EXPECT_TRUE(fits(quest.RequirementQuests[0].Key)) << key;
            for (const auto& lock : quest.LockQuests) EXPECT_TRUE(fits(lock.Key)) << key;
            for (const auto& reward : quest.RewardQuests) {
                kinds.insert(reward.TypeRewardQuest);
                // A missing text and an empty one both fail, so a box must be found by name in the
                // catalogues given to the lookup.
                EXPECT_FALSE(reward.GetInfoShow(lookup).value_or("").empty()) << key << ": " << reward.Value;
            }
        }
    // An exact match: the four kinds each appear somewhere in the catalogue, and no reward is left
    // as None.
    EXPECT_EQ(kinds, (std::set<T>{T::Money, T::Energy, T::Exp, T::ProductBox}));
    // The panel's first discovery quest is the one whose box the store may already have.
    const QuestData& first = *config->QuestDiscoveryDataDict().Find(0);
    EXPECT_EQ(first.RequirementQuests[0].Key, KeyQuestTracking::Unique_CompleteTutorial);
    EXPECT_EQ(first.RewardQuests[0].TypeRewardQuest, T::ProductBox);
}

}  // namespace
}  // namespace Game::Quest
