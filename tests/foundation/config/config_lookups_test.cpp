// The assets' look-ups and rules, on small hand-made tables.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "foundation/config/all_configs.h"

namespace Game::Config {
namespace {

using Level::Entity::ProductType;

// A product is found either by its enum value, which matches the dictionary key, or by its KeyCode
// text; rows that leave KeyCode out answer to their dictionary key instead.
TEST(ConfigLookups, ProductsByKeyCode) {
    ProductConfig config;
    ReadAsset(config, R"({"ProductDataDict": {"Apple": {"Name": "Red Apples", "StorageType": "Fridge"},
        "Green_Apple": {"Name": "Green Apples", "KeyCode": "apple_green"}, "Kiwi": {"Name": "Kiwis"}}})",
              "ProductConfig.json");
    config.AfterLoad();
    // Apple authors no KeyCode, so its dictionary key fills in, while the authored "apple_green"
    // is kept. Banana has no row, which gives null and not an empty row.
    EXPECT_EQ(config.GetProductData(ProductType::Apple)->KeyCode, "Apple");
    EXPECT_EQ(config.GetProductData(ProductType::Green_Apple)->KeyCode, "apple_green");
    EXPECT_EQ(config.GetProductData(ProductType::Banana), nullptr);
    // KeyCode comparison is case sensitive: "Apple" matches and "apple" gives None, just like the
    // unknown "Durian". "apple_green" shows that the search goes by KeyCode, since the enum name
    // is Green_Apple.
    EXPECT_EQ(config.GetProductType("Apple"), ProductType::Apple);
    EXPECT_EQ(config.GetProductType("apple"), ProductType::None);
    EXPECT_EQ(config.GetProductType("Durian"), ProductType::None);
    EXPECT_EQ(config.GetProductType("apple_green"), ProductType::Green_Apple);
    // The name comes back as a pointer so that a missing product can be told from an empty name;
    // the dereference relies on the Kiwi row above.
    EXPECT_EQ(*config.GetNameProductBox("Kiwi"), "Kiwis");
    EXPECT_EQ(config.GetNameProductBox("Pear"), nullptr);
    const ProductData* apple = config.GetProductData(ProductType::Apple);
    EXPECT_EQ(apple->GetStorageTypeName(), "Fridge");
    EXPECT_EQ(config.RateMarketPriceChange, 50);  // the constructor default stays when not authored
    // GetInfoLicense needs just the row's own Tag and Name, so this row is built without a config
    // or a load.
    ProductData tagged;
    tagged.Tag = "Orchard";
    tagged.Name = "Red Apples";
    EXPECT_EQ(tagged.GetInfoLicense(), "<color=#1283EB>Orchard</color> <color=#203083>Red Apples</color>");
}

TEST(ConfigLookups, DecorationTexts) {
    struct Case {
        const char* keyCode;
        const char* typeDecor;
    };
    // The type is the first non-empty piece between underscores: "_Wall_Sign" skips its empty
    // first piece and gives "Wall", "Ceiling" has no underscore and is returned whole, and "__"
    // has no piece at all and gives an empty text.
    for (auto [keyCode, typeDecor] : {Case{"Floor_DD3", "Floor"}, Case{"_Wall_Sign", "Wall"}, Case{"", ""},
                                      Case{"Ceiling", "Ceiling"}, Case{"__", ""}}) {
        DecorationItemData row;
        row.KeyCode = keyCode;
        EXPECT_EQ(row.GetTypeDecor(), typeDecor) << keyCode;
    }
    DecorationItemData row;
    EXPECT_EQ(row.GetInfoStats(), "");
    // Every {value} in a template is replaced, not just the first, and a whole number prints
    // without decimals (5, but 1.5). Rows are joined by a line break with none after the last.
    row.Stats = {{StatType::Increase_Income, 5, "+{value}% income, {value} in all"},
                 {StatType::Increase_CustomerBrowsing, 1.5f, "+{value} shoppers"}};
    EXPECT_EQ(row.GetInfoStats(), "+5% income, 5 in all\n+1.5 shoppers");
}

TEST(ConfigLookups, DecorationsAndStyles) {
    DecorationItemConfig config;
    ReadAsset(config, R"({"DecorationItemDict": {"Wall_Sign": {"Stats": [{"StatType": "Increase_Income", "Value": 2}]},
        "Floor_DD1": {"StyleTex": "StyleFloor_01", "DecorationType": "TextureDecor"}}})",
              "DecorationItemConfig.json");
    config.AfterLoad();
    EXPECT_EQ(config.GetDecorationItemType("Floor_DD1"), DecorationItemType::Floor_DD1);
    // The reverse look-up goes from a row's StyleTex back to the enum named by its key:
    // "StyleFloor_01" leads to Floor_DD1, and a texture that no row carries gives None.
    EXPECT_EQ(config.GetDecorationItemTypeByStyleTex("StyleFloor_01"), DecorationItemType::Floor_DD1);
    EXPECT_EQ(config.GetDecorationItemTypeByStyleTex("StyleFloor_09"), DecorationItemType::None);
    // The fatal check stops the test before the next line would dereference null. An item without
    // a row, such as Wall_Banner, gives null, not an empty list.
    ASSERT_NE(config.GetStats(DecorationItemType::Wall_Sign), nullptr);
    EXPECT_EQ(config.GetStats(DecorationItemType::Wall_Sign)->size(), 1u);
    EXPECT_EQ(config.GetStats(DecorationItemType::Wall_Banner), nullptr);

    DecorTexMoskConfig styles;
    ReadAsset(styles, R"({"DecorTexDict": {"StyleWall_03": {"MaterialDefault": "wall/brick",
        "DecorMatIds": [{"CodeName": "Tuong_Expand_1", "Material": "wall/accent"}]}}})",
              "DecorTexConfig.json");
    styles.AfterLoad();
    const StyleDecorTexData* style = styles.GetStyleDecorTexData("StyleWall_03");
    ASSERT_NE(style, nullptr);
    // The JSON row holds no key of its own, so KeyStyle has to come from its dictionary key.
    EXPECT_EQ(style->KeyStyle(), "StyleWall_03");
    // A part listed in DecorMatIds gets its own material; a part not listed, like Tuong_2, falls
    // back to MaterialDefault.
    EXPECT_EQ(style->MaterialFor(IdDecor::Tuong_Expand_1), "wall/accent");
    EXPECT_EQ(style->MaterialFor(IdDecor::Tuong_2), "wall/brick");
    EXPECT_EQ(styles.GetStyleDecorTexData("StyleWall_04"), nullptr);
}

TEST(ConfigLookups, CashHandedOver) {
    using Type = ReceivedConfig::CountRatioType;
    struct Case {
        int exactly, even, roundUp, draw;
        Type expected;
    };
    // Draws run up to 255 and each ratio takes its share in the order Exactly, Even, RoundUp. With
    // 1:1:1 a share is 85, so draws up to and including 85 are Exactly, 86 to 170 Even, and 255
    // RoundUp. With 1:1:0 the shares are 127 each and end at 254, so draw 255 falls past them and
    // comes back as Exactly. All-zero ratios also give Exactly.
    const Case cases[] = {
        {1, 1, 1, 85, Type::Exactly},  {1, 1, 1, 86, Type::Even},     {1, 1, 1, 170, Type::Even},
        {1, 1, 1, 255, Type::RoundUp}, {1, 1, 0, 255, Type::Exactly}, {0, 0, 0, 200, Type::Exactly},
    };
    for (auto& c : cases) {
        CashReceivedConfig config;
        config.ReceivedConfig.CountRatioExactly = c.exactly;
        config.ReceivedConfig.CountRatioEven = c.even;
        config.ReceivedConfig.CountRatioRoundUp = c.roundUp;
        EXPECT_EQ(config.GetRandomReceived(c.draw), c.expected) << c.exactly << c.even << c.roundUp << " " << c.draw;
    }
    CashReceivedConfig config;
    config.ReceivedConfig.CountRatioExactly = 1;
    config.ReceivedConfig.CountRatioEven = 1;
    // One part of two is 127.5 of 255, cut down to 127. This lost half is why two equal shares
    // stop at 254.
    EXPECT_EQ(config.ReceivedConfig.GetPercentInt(Type::Even), 127);
    // A value that belongs to no listed type yields 1, not a share computed from the ratios.
    EXPECT_EQ(config.ReceivedConfig.GetPercentInt(static_cast<Type>(7)), 1);
}

TEST(ConfigLookups, EnergyExperienceAndDefaults) {
    EnegyConfig energy;
    // The two lists run in parallel: the highest threshold the price ratio has reached picks the
    // cost at the same index. 1.3 passes 1.2 but not 1.5, so it costs 2; exactly 1.2 counts as
    // reached; 0.9 is below the first threshold and costs 0.
    energy.RatioMorePriceMarkets = {1.0f, 1.2f, 1.5f};
    energy.EnegyNeedChangePrices = {0, 2, 5};
    EXPECT_EQ(energy.GetEnegyNeedChangePriceProduct(0.9f), 0);
    EXPECT_EQ(energy.GetEnegyNeedChangePriceProduct(1.3f), 2);
    EXPECT_EQ(energy.GetEnegyNeedChangePriceProduct(1.2f), 2);
    EXPECT_EQ(energy.GetEnegyNeedChangePriceProduct(2.0f), 5);
    energy.EnegyNeedChangePrices = {0};  // shorter than the thresholds: never reads past the end
    EXPECT_EQ(energy.GetEnegyNeedChangePriceProduct(2.0f), 0);

    ExperienceConfig experience;
    // The level is the index into this list, and a level past the end takes the last row, so level
    // 5 gives 90. The maximum is reached when the level equals the row count: 3 is the maximum
    // here, although the last index is 2. An empty list gives 0.
    experience.ExperienceDatas = {{0}, {40}, {90}};
    EXPECT_EQ(experience.GetExperienceLevel(0), 0);
    EXPECT_EQ(experience.GetExperienceLevel(1), 40);
    EXPECT_EQ(experience.GetExperienceLevel(5), 90);
    EXPECT_TRUE(experience.IsMaxLevel(3));
    EXPECT_FALSE(experience.IsMaxLevel(2));
    EXPECT_EQ(ExperienceConfig().GetExperienceLevel(4), 0);

    DailyReportConfig report;
    // These configs are read straight after construction, so the expected numbers are the
    // constructors' defaults. TaxValue is a fraction and TaxDisplay the same rate in whole
    // percent, 0.15 and 15.
    EXPECT_EQ(report.DayTax(), 2);
    EXPECT_FLOAT_EQ(report.TaxValue(), 0.15f);
    EXPECT_EQ(report.TaxDisplay(), 15);
    RatingConfig rating;
    EXPECT_EQ(rating.DayStartShow(), 0);
    EXPECT_EQ(rating.DayShowAgain(), 2);

    DeliverConfig deliver;
    // With no rows the range is (0, 0); once there are rows, an index past the end takes the last
    // one, so 7 gives the second row.
    EXPECT_EQ(deliver.GetDeliverRange(3), engine::IVec2(0, 0));
    deliver.DeliverTime = {{5, 10}, {20, 30}};
    EXPECT_EQ(deliver.GetDeliverRange(7), engine::IVec2(20, 30));
}

TEST(ConfigLookups, VersionsAndTutorialKeys) {
    VersionConfig version;
    version.Version = 5;
    // The arguments are the minimum and the latest version. Being below the minimum (5 < 6) wins
    // over merely being behind the latest (5 < 9), and equality with the latest asks for nothing.
    EXPECT_EQ(version.GetTypeUpdate(6, 9), TypeUpdateVersion::ForceUpdate);
    EXPECT_EQ(version.GetTypeUpdate(2, 9), TypeUpdateVersion::ShouldUpdate);
    EXPECT_EQ(version.GetTypeUpdate(2, 5), TypeUpdateVersion::None);
    EXPECT_EQ(version.GetTypeUpdate(-1, 0), TypeUpdateVersion::None);
    struct Case {
        const char* text;
        int code;
    };
    // Each piece is added after multiplying the running total by ten: "1.10.3" goes 1, 20, 203. A
    // piece that is no number, or too large for one, counts as 0, so "1.x.3" gives 103 and
    // "99999999999.1" gives 1. Missing pieces are not padded: "2.0-beta" has two and gives 20.
    for (auto [text, code] : {Case{"1.2.3", 123}, Case{"1.10.0", 200}, Case{"1.10.3", 203}, Case{"1.x.3", 103},
                              Case{"", 0}, Case{"2.0-beta", 20}, Case{"99999999999.1", 1}})
        EXPECT_EQ(VersionConfig::BundleCode(text), code) << text;

    TutSystemConfig tutorial;
    EXPECT_EQ(tutorial.GetLastKey(), "");
    ReadAsset(tutorial, R"({"TuTDataDict": {"01_ClickLaptop": {"Content": "a"}, "02_AddToCard": {"Content": "b"}}})",
              "TutSystemConfig.json");
    tutorial.AfterLoad();
    EXPECT_EQ(tutorial.GetLastKey(), "02_AddToCard");
    EXPECT_EQ(tutorial.tuTDataDict.Find("01_ClickLaptop")->Key, "01_ClickLaptop");

    GachaDecorationConfig gacha;
    ReadAsset(gacha, R"({"GachaDecorationFirstOpen": {"decorationItemType": "Floor_DD1",
        "gachaDecorationData": {"KeyCode": "Wrong", "Weight": 1}},
        "GachaDecorationUniqueList": {"Wall_DD2": {"Weight": 3}}})",
              "GachaDecorationConfig.json");
    gacha.AfterLoad();
    // Here the item type wins over the authored KeyCode, so "Wrong" is replaced, unlike in the
    // product table, where an authored code is kept.
    EXPECT_EQ(gacha.gachaDecorationFirstOpen.gachaDecorationData.KeyCode, "Floor_DD1");
    EXPECT_EQ(gacha.GetGachaDecorationUniqueData(DecorationItemType::Wall_DD2)->KeyCode, "Wall_DD2");
    // The first-open entry is not part of the unique list and does not add to its count.
    EXPECT_EQ(gacha.GetCountGachaDecorationUniqueData(), 1);
}

TEST(ConfigLookups, RemoteLicenceLevels) {
    LicenseConfig licences;
    ReadAsset(licences, R"({"LicenseDataDict": {"License_0": {"RequiredStoreLevel": 1},
        "License_3": {"RequiredStoreLevel": 5}}})",
              "LicenseConfig.json");
    RemoteLicenseConfig remote;
    remote.IsLicenseConfig = true;
    // The key without a matching row comes first on purpose of order: the two entries after it
    // must still be applied, and the unknown one must leave exactly one error.
    remote.RLicenseDatas = {{"License_12", 3}, {"License_3", 7}, {"License_0", 2}};
    std::vector<std::string> errors;
    engine::Log log;
    log.SetEcho(false);
    log.Subscribe([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    // The current log is a global pointer to a local object, so it is cleared right after the
    // call, before the log goes out of scope.
    engine::SetCurrentLog(&log);
    licences.ApplyRemoteLevels(remote);
    engine::SetCurrentLog(nullptr);
    EXPECT_EQ(licences.GetLicenseData(LicenseKey::License_3)->RequiredStoreLevel, 7);
    EXPECT_EQ(licences.GetLicenseData(LicenseKey::License_0)->RequiredStoreLevel, 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Setting AB License Config Error! License_12");
}

}  // namespace
}  // namespace Game::Config
