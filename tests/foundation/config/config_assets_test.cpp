// The shipped configuration in one pass: every asset loads, the numbers keep their ties and every reference
// between assets points at something that exists. Then the look-ups and a broken asset's error.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "foundation/config/all_configs.h"

namespace Game::Config {
namespace {

using Core::EnumUtils;
using Level::Entity::ProductType;

// Starts from this source file's path as the compiler was given it and climbs three folders. If
// that path is relative, so is this one, and the tests then depend on the working directory.
const std::filesystem::path kFolder = std::filesystem::path(__FILE__).parent_path() / "../../../assets/config";

// Binary mode keeps line endings as they are on disk, which matters because the result is compared
// byte for byte. A file that cannot be opened gives empty text, not an error.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The caller picks the type and the asset separately, and the names need not agree:
// DecorTexMoskConfig is read from DecorTexConfig.
template <class T>
std::shared_ptr<T> Read(std::string_view name) {
    return ReadNamedAsset<T>(name);
}

TEST(ConfigAssets, BuiltInCopiesMatchTheFolder) {
    // A set puts the names in order, so it does not matter in which order the folder or the
    // built-in list gives them.
    std::set<std::string> files;
    for (auto& entry : std::filesystem::directory_iterator(kFolder))
        if (entry.path().extension() == ".json") files.insert(entry.path().stem().string());
    auto builtIn = Assets::BuiltInNames();
    // Equality works both ways: it fails for a file that was not built in and for a built-in copy
    // whose file is gone.
    EXPECT_EQ(std::set<std::string>(builtIn.begin(), builtIn.end()), files);
    // One differing byte is enough to fail, so after editing a JSON file its built-in copy has to
    // be brought up to date too.
    for (auto& name : files) EXPECT_EQ(Assets::Text(name), FileText(kFolder / (name + ".json"))) << name;
}

// Every asset of the game reads without error (a broken one would stop the start).
TEST(ConfigAssets, EveryAssetReads) {
    Assets::UseFolder(kFolder);
    // The comma operator runs the reads from left to right. The first one to throw ends the whole
    // list, so a run reports one broken asset at a time.
    auto readAll = [] {
        Read<GameConfig>("GameConfig"), Read<ProductConfig>("ProductConfig"),
            Read<ProductBoxConfig>("ProductBoxConfig");
        Read<FurnitureConfig>("FurnitureConfig"), Read<LicenseConfig>("LicenseConfig"),
            Read<GrowthConfig>("GrowthConfig");
        Read<DecorationItemConfig>("DecorationItemConfig"), Read<DecorTexMoskConfig>("DecorTexConfig");
        Read<AdsConfig>("AdsConfig"), Read<BankConfig>("BankConfig"), Read<OfferAdsConfig>("OfferAdsConfig");
        Read<RewardFreeConfig>("RewardFreeConfig"), Read<CashReceivedConfig>("CashReceivedConfig");
        Read<DailyReportConfig>("DailyReportConfig"), Read<DeliverConfig>("DeliverConfig");
        Read<EnegyConfig>("EnegyConfig"), Read<ExperienceConfig>("ExperienceConfig"),
            Read<HiringConfig>("HiringConfig");
        Read<GachaDecorationConfig>("GachaDecorationConfig"), Read<SettingConfig>("SettingConfig");
        Read<RatingConfig>("RatingConfig"), Read<TutSystemConfig>("TutSystemConfig");
        Read<TutorialConfig>("TutorialConfig"), Read<EmployeeConfig>("EmployeeConfig"),
            Read<GachaConfig>("GachaConfig");
        Read<InGameConfig>("InGameConfig"), Read<RHiringConfig>("RHiringConfig");
        Read<RIndicatorConfig>("RIndicatorConfig"), Read<RLicenseConfig>("RLicenseConfig");
        Read<RMarketConfig>("RMarketConfig"), Read<RMechineConfig>("RMechineConfig"), Read<UserConfig>("UserConfig");
        Read<VersionConfig>("VersionConfig"), Read<RLayoutConfig>("RLayoutConfig"), Read<RAdConfig>("RAdConfig");
    };
    try {
        readAll();
    } catch (const ConfigError& error) {
        ADD_FAILURE() << error.what();
    }
    // Comes after the catch so that a ConfigError does not skip it and leave this test's folder
    // set for the tests that follow.
    Assets::UseFolder({});
}

TEST(ConfigAssets, ProductsKeepTheirTies) {
    auto products = Read<ProductConfig>("ProductConfig");
    auto furniture = Read<FurnitureConfig>("FurnitureConfig");
    auto licences = Read<LicenseConfig>("LicenseConfig");
    // A fixed count, so adding or removing a product in the data means changing it here.
    ASSERT_EQ(products->productDataDict.size(), 52u);
    std::set<std::string> names;
    for (auto type : EnumUtils::GetValues<ProductType>()) {
        // None is the one value allowed to have no row; any other enumerator without one stops the
        // test.
        if (type == ProductType::None) continue;
        const ProductData* row = products->GetProductData(type);
        ASSERT_NE(row, nullptr) << EnumUtils::GetName(type);
        // Has to follow the assert, since it reads the row. Failures further down then show which
        // product they belong to.
        SCOPED_TRACE(row->KeyCode);
        EXPECT_EQ(row->KeyCode, EnumUtils::GetName(type));
        // insert gives false when the name is already there, so the later of two equal names is
        // the one reported. CatalogueCountsAndReferences looks a product up by Name and depends on
        // this.
        EXPECT_TRUE(names.insert(row->Name).second) << "names tell products apart";
        EXPECT_GT(row->CountItem, 0);
        EXPECT_GT(row->Cost, 0);
        // Cost may equal MinPrice, but from there each price must be strictly above the one
        // before: minimum, default, market, maximum.
        EXPECT_LE(row->Cost, row->MinPrice);
        EXPECT_LT(row->MinPrice, row->DefaultPrice);
        EXPECT_LT(row->DefaultPrice, row->MarketPrice);
        EXPECT_LT(row->MarketPrice, row->MaxPrice);
        // The midpoint of two prices in whole cents can end in half a cent: 1.00 and 1.25 give
        // 1.125, and a stored 1.13 is 0.005 away. The last 0.0001 leaves room for floating-point
        // error.
        EXPECT_NEAR(row->MarketPrice, (row->MinPrice + row->MaxPrice) / 2, 0.0051);
        EXPECT_NE(row->LicenseKey, LicenseKey::None);
        EXPECT_NE(licences->GetLicenseData(row->LicenseKey), nullptr);
        bool buyable = false;
        // One shelf kind with the same storage type is enough; once found, the flag stays true for
        // the rest of the loop.
        for (auto& [kind, shelf] : furniture->furnitureDict) buyable = buyable || shelf.StorageType == row->StorageType;
        EXPECT_TRUE(buyable) << "no shelf holds " << row->GetStorageTypeName();
        // Three checks in one, so a failure tells that at least one of these is empty but not
        // which.
        EXPECT_FALSE(row->Icon.empty() || row->Template.empty() || row->ProductBoxTemplate.empty());
    }
}

TEST(ConfigAssets, CatalogueCountsAndReferences) {
    auto game = Read<GameConfig>("GameConfig");
    auto furniture = Read<FurnitureConfig>("FurnitureConfig");
    auto licences = Read<LicenseConfig>("LicenseConfig");
    auto growth = Read<GrowthConfig>("GrowthConfig");
    auto decorations = Read<DecorationItemConfig>("DecorationItemConfig");
    auto styles = Read<DecorTexMoskConfig>("DecorTexConfig");
    auto products = Read<ProductConfig>("ProductConfig");
    auto tutorial = Read<TutSystemConfig>("TutSystemConfig");
    auto gacha = Read<GachaDecorationConfig>("GachaDecorationConfig");

    EXPECT_EQ(furniture->furnitureDict.size(), 6u);
    EXPECT_EQ(licences->licenseDataDict.size(), 10u);
    EXPECT_EQ(growth->growthDatas.size(), 2u);
    EXPECT_EQ(styles->decorTexDict.size(), 45u);

    int placeable = 0, surfaces = 0;
    std::set<std::string> styleKeysUsed;
    for (auto& [type, row] : decorations->decorationItemDict) {
        SCOPED_TRACE(row.KeyCode);
        EXPECT_EQ(row.KeyCode, EnumUtils::GetName(type));
        if (row.DecorationType == DecorationType::ItemDecor) {
            ++placeable;
            EXPECT_FALSE(row.Template.empty());
        } else {
            // A row of any third decoration type ends the test here, so a new type needs its own
            // branch.
            ASSERT_EQ(row.DecorationType, DecorationType::TextureDecor);
            ++surfaces;
            EXPECT_NE(styles->GetStyleDecorTexData(row.StyleTex), nullptr);
            EXPECT_TRUE(styleKeysUsed.insert(row.StyleTex).second) << "one decoration per style";
            const std::string surface = row.GetTypeDecor();
            // Floor goes with Type_San, Wall with Type_Tuong, and whatever is left with Type_Tran.
            // Another kind of surface would need its own case here.
            const TypeBackUp expected = surface == "Floor"  ? TypeBackUp::Type_San
                                        : surface == "Wall" ? TypeBackUp::Type_Tuong
                                                            : TypeBackUp::Type_Tran;
            EXPECT_EQ(row.TypeStyle, expected);
        }
        for (auto& stat : row.Stats) {
            EXPECT_NE(stat.StatType, StatType::None);
            EXPECT_GT(stat.Value, 0);
            // The description must contain the placeholder, or there would be no spot in the text
            // for the stat's amount.
            EXPECT_NE(stat.Description.find("{value}"), std::string::npos);
        }
    }
    EXPECT_EQ(placeable, 17);
    // Together with the 45 styles counted above and the ban on sharing one, this means no style is
    // left without a decoration.
    EXPECT_EQ(surfaces, 45);
    for (auto& [key, style] : styles->decorTexDict) {
        // The key a row reports must be the one it is stored under, or a look-up by key would
        // return a row that calls itself something else.
        EXPECT_EQ(style.KeyStyle(), key);
        EXPECT_FALSE(style.MaterialDefault().empty());
    }

    // A new game: its shelves, licences, styles and expansions all exist, and its styles are owned.
    for (auto key : game->DefaultLicenseKeysActive) EXPECT_NE(licences->GetLicenseData(key), nullptr);
    for (int key : game->DefaultGrowthKeysActive) EXPECT_NE(growth->GetGrowthDataWithKey(key), nullptr);
    // Stops the test on an empty list because front() is called on it further down.
    ASSERT_FALSE(game->DefaultShelfDatas.empty());
    for (auto& shelf : game->DefaultShelfDatas) EXPECT_NE(furniture->GetFurnitureData(shelf.FurnitureType), nullptr);
    // Collects style keys and not decoration types, because the three default styles checked below
    // are given as keys.
    std::set<std::string> owned;
    for (auto type : game->DefaultDecorationsTextureActive) {
        const DecorationItemData* row = decorations->GetDecorationItemData(type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->DecorationType, DecorationType::TextureDecor);
        owned.insert(row->StyleTex);
    }
    for (auto* style : {&game->StyleSanDefault, &game->StyleTuongDefault, &game->StyleTranDefault})
        EXPECT_TRUE(owned.count(*style)) << *style;

    // The tutorial's product sells under a licence owned from the start, from the shelf kind it names, and
    // a new store has that shelf.
    const ProductData* target = nullptr;
    // The tutorial refers to its product by Name while the dictionary is keyed by type, so the
    // rows have to be searched. The pointer goes into the dictionary itself and stays valid while
    // products is held.
    for (auto& [type, row] : products->productDataDict)
        if (row.Name == tutorial->CodeNameProductTarget) target = &row;
    ASSERT_NE(target, nullptr);
    EXPECT_NE(
        std::find(game->DefaultLicenseKeysActive.begin(), game->DefaultLicenseKeysActive.end(), target->LicenseKey),
        game->DefaultLicenseKeysActive.end());
    EXPECT_EQ(furniture->GetFurnitureData(tutorial->FurnitureTypeTarget)->StorageType, target->StorageType);
    // Compares only the first default shelf, so reordering the defaults can make this fail even if
    // the shelf is still among them.
    EXPECT_EQ(game->DefaultShelfDatas.front().FurnitureType, tutorial->FurnitureTypeTarget);
    // A lower bound and not an exact count: 14 entries or more pass.
    EXPECT_GT(tutorial->tuTDataDict.size(), 13u);

    // The mystery box gives only decorations that exist; the first box gives a surface style.
    auto firstOpen = decorations->GetDecorationItemData(gacha->gachaDecorationFirstOpen.decorationItemType);
    ASSERT_NE(firstOpen, nullptr);
    EXPECT_EQ(firstOpen->DecorationType, DecorationType::TextureDecor);
    // Both pools are walked by one loop through pointers, which avoids copying them and holds them
    // to the same rules.
    for (auto* pool : {&gacha->gachaDecorationUniqueList, &gacha->gachaDecorationQuantityList})
        for (auto& [type, entry] : *pool) {
            EXPECT_NE(decorations->GetDecorationItemData(type), nullptr) << entry.KeyCode;
            EXPECT_GT(entry.Weight, 0);
            EXPECT_EQ(entry.KeyCode, EnumUtils::GetName(type));
        }
}

TEST(ConfigAssets, EconomyAndProgression) {
    auto experience = Read<ExperienceConfig>("ExperienceConfig");
    auto licences = Read<LicenseConfig>("LicenseConfig");
    auto growth = Read<GrowthConfig>("GrowthConfig");
    auto deliver = Read<DeliverConfig>("DeliverConfig");
    auto energy = Read<EnegyConfig>("EnegyConfig");
    auto cash = Read<CashReceivedConfig>("CashReceivedConfig");
    auto hiring = Read<HiringConfig>("HiringConfig");
    auto rHiring = Read<RHiringConfig>("RHiringConfig");
    auto machine = Read<RMechineConfig>("RMechineConfig");
    auto gacha = Read<GachaConfig>("GachaConfig");
    auto market = Read<RMarketConfig>("RMarketConfig");
    auto user = Read<UserConfig>("UserConfig");
    auto layout = Read<RLayoutConfig>("RLayoutConfig");

    // Every level a licence, an expansion or a feature asks for can be reached.
    const int maxLevel = int(experience->ExperienceDatas.size());
    for (auto& [key, licence] : licences->licenseDataDict) EXPECT_LT(licence.RequiredStoreLevel, maxLevel);
    for (auto& section : growth->growthDatas) EXPECT_LT(section.RequiredStoreLevel, maxLevel);
    for (int level : {rHiring->StoreLevelRequiredsCashier, rHiring->StoreLevelRequiredsRestocker,
                      machine->StoreLevelRequireds, gacha->StoreLevel})
        EXPECT_LT(level, maxLevel);
    // Starts at 2, so the first pair compared is entries 1 and 2, and entry 0 is not held to the
    // rising order. Equal neighbours fail.
    for (std::size_t n = 2; n < experience->ExperienceDatas.size(); ++n)
        EXPECT_GT(experience->ExperienceDatas[n].NextExperience, experience->ExperienceDatas[n - 1].NextExperience);

    // Strictly less, so a range whose two ends are equal fails as well.
    for (auto range : deliver->DeliverTime) EXPECT_LT(range.x, range.y);
    // The lists must be equally long, so that an index into one is also valid in the other.
    ASSERT_EQ(energy->RatioMorePriceMarkets.size(), energy->EnegyNeedChangePrices.size());
    // Equal neighbours are accepted here: 1, 1, 2 counts as sorted, unlike the experience steps
    // above.
    EXPECT_TRUE(std::is_sorted(energy->RatioMorePriceMarkets.begin(), energy->RatioMorePriceMarkets.end()));
    for (int even : cash->ReceivedConfig.lstDataEven) EXPECT_LE(even, 100) << "the drawer holds $100 of change";
    EXPECT_NE(hiring->GetHiringData(HiringType::Cashier), nullptr);
    EXPECT_NE(hiring->GetHiringData(HiringType::Restocker), nullptr);

    EXPECT_TRUE(market->TurnOnMarketPrice && market->TurnOnRateDecline);
    // These are exact shipped values, so changing one in its asset means changing it here too.
    EXPECT_EQ(market->DayUnlock, 2);
    EXPECT_FALSE(user->IsConnectNetwork);
    EXPECT_EQ(layout->BannerPosition, "TopRight");
}

struct BrokenCase {
    const char* text;
    const char* field;  // empty: the whole file
};

TEST(ConfigAssets, ABrokenAssetNamesFileAndField) {
    // Paths are dotted from the top of the file down: dictionary, entry, member. An error about an
    // entry's key, such as a repeated Apple, stops at the entry. The 1e40 row is valid JSON but
    // lies beyond the largest float, about 3.4e38.
    const BrokenCase cases[] = {
        {R"({"ProductDataDict": {"Apple": {"CountItem": "twelve"}}})", "ProductDataDict.Apple.CountItem"},
        {R"({"ProductDataDict": {"Apple": {"LicenseKey": "License_12"}}})", "ProductDataDict.Apple.LicenseKey"},
        {R"({"ProductDataDict": {"Pear": {}}})", "ProductDataDict.Pear"},
        {R"({"ProductDataDict": {"Apple": {"Prise": 1}}})", "ProductDataDict.Apple.Prise"},
        {R"({"ProductDataDict": {"Apple": {"Cost": 1e40}}})", "ProductDataDict.Apple.Cost"},
        {R"({"ProductDataDict": {"Apple": {}, "Apple": {}}})", "ProductDataDict.Apple"},
        {R"({"ProductDataDict": [1, 2]})", "ProductDataDict"},
        {R"({"ProductDataDict": {"Apple": {"Name": "Red)", ""},
        {"[]", ""},
    };
    for (auto& broken : cases) {
        SCOPED_TRACE(broken.text);
        // A new object for each case, so nothing half read from the one before carries over.
        ProductConfig asset;
        try {
            ReadAsset(asset, broken.text, "ProductConfig.json");
            ADD_FAILURE() << "read without error";
        } catch (const ConfigError& error) {
            // The text comes from memory, so the file name in the error is simply the one passed
            // to ReadAsset.
            EXPECT_EQ(error.File(), "ProductConfig.json");
            EXPECT_EQ(error.Field(), broken.field);
            EXPECT_NE(std::string(error.what()).find("ProductConfig.json"), std::string::npos);
        }
    }
    try {
        ReadNamedAsset<GameConfig>("NoSuchAsset");
        ADD_FAILURE();
    } catch (const ConfigError& error) {
        // The name was asked for without an extension, and the error must report it with .json
        // added.
        EXPECT_EQ(error.File(), "NoSuchAsset.json");
    }
}

TEST(ConfigAssets, LoadSharesOneInstancePerRun) {
    std::shared_ptr<ProductConfig> first;
    {
        // Lives in its own block so that this engine is gone before the second one is made; the
        // instance is shared within one engine's run.
        engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
        first = ProductConfig::Load();
        EXPECT_EQ(ProductConfig::Load(), first);
    }
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    // first still holds the old object, so its memory cannot be reused for the new one. Without
    // that, two different instances could by chance have the same address and compare equal.
    EXPECT_NE(ProductConfig::Load(), first);
}

}  // namespace
}  // namespace Game::Config
