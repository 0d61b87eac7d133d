// The remote settings groups: their merge rules, and what a hostile or broken document can do (nothing).
#include <gtest/gtest.h>

#include <string>

#include "foundation/config/remote_configs.h"

namespace Game::Config {
namespace {

// Defaults as the assets' constructors give them.
RemoteConfigs Defaults() {
    // The assets come from their constructors and not from disk, so the numbers expected below do
    // not move when shipped files are edited. The initializers are positional and must keep the
    // order of the struct's members.
    DefaultConfigAssets assets{
        std::make_shared<UserConfig>(),     std::make_shared<VersionConfig>(), std::make_shared<RewardFreeConfig>(),
        std::make_shared<OfferAdsConfig>(), std::make_shared<InGameConfig>(),  std::make_shared<EmployeeConfig>(),
        std::make_shared<RMechineConfig>(), std::make_shared<RHiringConfig>(), std::make_shared<RIndicatorConfig>(),
        std::make_shared<GachaConfig>(),    std::make_shared<RMarketConfig>(), std::make_shared<RLicenseConfig>(),
        std::make_shared<RLayoutConfig>(),  std::make_shared<RAdConfig>()};
    // The link and the single licence row are recognisable markers: later tests use them to tell a
    // default that survived a merge from one that was replaced.
    assets.Version->LinkPlayStore = "play-link";
    assets.License->RLicenseDatas = {{"License_1", 4}};
    RemoteConfigs configs;
    configs.InitDefault(assets);
    return configs;
}

RemoteConfigs Merged(const char* document) {
    RemoteConfigs configs = Defaults();
    auto fetched = RemoteConfigs::Parse(document);
    // A non-fatal check is used because the fatal ASSERT macros work just in functions that return
    // void.
    EXPECT_NE(fetched, nullptr) << document;
    configs.PushToConfigData(fetched.get());
    return configs;
}

TEST(RemoteConfigs, DefaultsComeFromTheAssets) {
    RemoteConfigs configs = Defaults();
    EXPECT_EQ(configs.UserAlias, "Default");
    EXPECT_TRUE(configs.IsConnectNetwork);
    EXPECT_EQ(configs.RemoteVersionConfig->MinVersion, -1);
    EXPECT_EQ(configs.RemoteVersionConfig->LastVersion, 0);
    EXPECT_EQ(configs.RemoteInGameConfig->DayInRealTime, 16);
    EXPECT_EQ(configs.RemoteGachaConfig->PriceBase, 80);
    EXPECT_EQ(configs.RemoteCheckoutMachineConfig->LevelRequired, 5);
    EXPECT_EQ(configs.RemoteLayoutConfig->GetBannerPosition(), BannerPositionType::TopRight);
    RemoteInGameConfig none;
    // Without an asset the group is zeroed, so a missing default reads as 0 and not as the usual
    // 16.
    none.InitDefault(nullptr);
    EXPECT_EQ(none.DayInRealTime, 0);
}

TEST(RemoteConfigs, GroupGuards) {
    // A negative LastVersion rejects the whole group: the valid MinVersion of 3 is dropped with it
    // and the default link stays.
    auto version = Merged(R"({"RemoteVersionConfig": {"MinVersion": 3, "LastVersion": -1}})").RemoteVersionConfig;
    EXPECT_EQ(version->MinVersion, -1);
    EXPECT_EQ(version->LinkPlayStore, "play-link");
    // A LastVersion of 0 is enough for the group to be accepted, and then it replaces the default
    // as a whole, the link included.
    version = Merged(R"({"RemoteVersionConfig": {"MinVersion": 3, "LastVersion": 0}})").RemoteVersionConfig;
    EXPECT_EQ(version->MinVersion, 3);
    EXPECT_EQ(version->LinkPlayStore, "") << "an absent link is taken as none";

    // One zero interval is enough to reject the group, so the cashier's 20 and 99 are dropped as
    // well and the defaults 10 and 30 stay.
    auto staff = Merged(R"({"RemoteEmployeeConfig": {"CashierAdsInterval": 20, "RestockerAdsInterval": 0,
        "CashierWorkingDuration": 99}})")
                     .RemoteEmployeeConfig;
    EXPECT_EQ(staff->CashierAdsInterval, 10);
    EXPECT_EQ(staff->CashierWorkingDuration, 30);

    // With a usable day length the group is taken, and a count of 0 alone falls back to its
    // default of 3.
    auto day = Merged(R"({"RemoteInGameConfig": {"DayInRealTime": 10, "CheckoutMachineProcessCount": 0}})");
    EXPECT_EQ(day.RemoteInGameConfig->DayInRealTime, 10);
    EXPECT_EQ(day.RemoteInGameConfig->CheckoutMachineProcessCount, 3);
    // The day length decides for the whole group: at 0 even the valid count of 9 is ignored and
    // both defaults stay.
    day = Merged(R"({"RemoteInGameConfig": {"DayInRealTime": 0, "CheckoutMachineProcessCount": 9}})");
    EXPECT_EQ(day.RemoteInGameConfig->DayInRealTime, 16);
    EXPECT_EQ(day.RemoteInGameConfig->CheckoutMachineProcessCount, 3);

    // This group has no such guard; members the document leaves out read as false or 0.
    auto market = Merged(R"({"RemoteMarketConfig": {"TurnOnMarketPrice": true}})").RemoteMarketConfig;
    EXPECT_TRUE(market->TurnOnMarketPrice);
    EXPECT_FALSE(market->TurnOnRateDecline);
    EXPECT_EQ(market->DayUnlock, 0);

    // A position name that is not known keeps the default, so GetBannerPosition does not have to
    // handle free text from the document.
    auto layout = Merged(R"({"RemoteLayoutConfig": {"BannerPosition": "Sideways"}})").RemoteLayoutConfig;
    EXPECT_EQ(layout->BannerPosition, "TopRight");
    layout = Merged(R"({"RemoteLayoutConfig": {"BannerPosition": "BottomCenter"}})").RemoteLayoutConfig;
    EXPECT_EQ(layout->GetBannerPosition(), BannerPositionType::BottomCenter);
}

// The groups share their field lists with the assets, whose defaults must not leak into a fetched group.
TEST(RemoteConfigs, MembersAFetchedGroupLeavesOutAreZero) {
    // The default PriceBase is 80, yet it reads 0 here: once a group is sent, its missing members
    // are zero and are not filled in from the defaults.
    auto gacha = Merged(R"({"RemoteGachaConfig": {"Option": 1}})").RemoteGachaConfig;
    EXPECT_EQ(gacha->Option, 1);
    EXPECT_EQ(gacha->PriceBase, 0);
    EXPECT_EQ(gacha->StoreLevel, 0);
    auto offer = Merged(R"({"RemoteOfferAdsConfig": {"OfferAdsIntervalDoneAds": 5}})").RemoteOfferAdsConfig;
    EXPECT_EQ(offer->OfferAdsIntervalDoneAds, 5);
    EXPECT_EQ(offer->OfferAdsDurationOffer, 0);
    EXPECT_EQ(RemoteLayoutConfig().BannerPosition, "");
}

TEST(RemoteConfigs, TopLevelValuesAndLicences) {
    // An empty alias does not replace the default. The network flag is sent as true because
    // leaving it out would switch it off, as the next document shows.
    RemoteConfigs configs = Merged(R"({"UserAlias": "", "IsConnectNetwork": true})");
    EXPECT_EQ(configs.UserAlias, "Default");
    EXPECT_TRUE(configs.IsConnectNetwork);
    configs = Merged(R"({"userALIAS": "cohort_b"})");
    EXPECT_EQ(configs.UserAlias, "cohort_b") << "names match in any letter case";
    EXPECT_FALSE(configs.IsConnectNetwork) << "absent means off";

    configs = Merged(R"({"RemoteLicenseConfig": {"IsLicenseConfig": true}})");
    EXPECT_TRUE(configs.RemoteLicenseConfig->IsLicenseConfig);
    // Unlike the plain numbers of other groups, a missing list keeps its default, here the one row
    // set up in Defaults.
    ASSERT_EQ(configs.RemoteLicenseConfig->RLicenseDatas.size(), 1u) << "no list sent: the default stays";
    // The bare 5 is not an object and is dropped, leaving one row, and level 700 is held at 255.
    // As the default list also has one row, the key check below is what proves the replacement.
    configs = Merged(R"({"RemoteLicenseConfig": {"IsLicenseConfig": true,
        "RLicenseDatas": [{"LiscenseKey": "License_3", "LevelRQ": 700}, 5]}})");
    ASSERT_EQ(configs.RemoteLicenseConfig->RLicenseDatas.size(), 1u);
    EXPECT_EQ(configs.RemoteLicenseConfig->RLicenseDatas[0].LiscenseKey, "License_3");
    EXPECT_EQ(configs.RemoteLicenseConfig->RLicenseDatas[0].LevelRQ, 255);

    RemoteConfigs kept = Defaults();
    auto fetched = RemoteConfigs::Parse(R"({"UserAlias": "x", "RemoteGachaConfig": {"PriceBase": 1}})");
    // With this flag the fetched values are not taken: neither the alias "x" nor the price of 1
    // gets through.
    kept.PushToConfigData(fetched.get(), /*removeConfigDefault=*/true);
    EXPECT_EQ(kept.UserAlias, "Default");
    EXPECT_EQ(kept.RemoteGachaConfig->PriceBase, 80);
}

TEST(RemoteConfigs, BrokenDocumentsAreNone) {
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // These 3000 nested objects are balanced and valid JSON with an object on top, so depth is the
    // sole reason to refuse them. The array version above could also be refused for not being an
    // object.
    const std::string deepObject = [] {
        std::string text;
        for (int i = 0; i < 3000; ++i) text += "{\"a\":";
        return text + "1" + std::string(3000, '}');
    }();
    // Besides empty and cut-off texts, the list holds valid JSON whose top level is no object. In
    // the last entry the escaped quote does not end the text, so the brackets belong to it, and
    // the document fails because its object is not closed.
    for (const std::string& text : {std::string(), std::string("  \n"), std::string(R"({"UserAlias": "x")"),
                                    std::string("[1, 2]"), std::string("\"text\""), std::string("nul"), deep,
                                    deepObject, std::string(R"({"a": "\"[[[[[[[[[[[[[[[[[[[[" )")}) {
        std::string error;
        // The message is cut to 40 characters because the nested documents run to thousands.
        EXPECT_EQ(RemoteConfigs::Parse(text, &error), nullptr) << text.substr(0, 40);
        EXPECT_FALSE(error.empty());
    }
    // Brackets inside a text are not nesting.
    EXPECT_NE(RemoteConfigs::Parse(R"({"UserAlias": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"{{{{{{{{{{{{{{{{{{{{{{{{"})"),
              nullptr);
}

TEST(RemoteConfigs, AbsurdValuesAreHeldInBounds) {
    // Each value is out of range, of the wrong type or of the wrong shape, except
    // RestockerAdsInterval and RewardFreeInterval. The restocker's 5 matters: a zero there would
    // reject the whole employee group before its bounds could be seen.
    RemoteConfigs configs = Merged(R"({
        "RemoteInGameConfig": {"DayInRealTime": 1e300, "CheckoutMachineProcessCount": 99999999999999},
        "RemoteEmployeeConfig": {"CashierAdsInterval": 1e20, "RestockerAdsInterval": 5, "CashierWalkSpeed": -4,
                                 "RestockerWorkingDuration": 1e9},
        "RemoteGachaConfig": {"PriceBase": -5, "RateUniqueList": 1000, "GachaRewardFree": 3.7, "StoreLevel": "3"},
        "RemoteRewardFreeConfig": {"RewardFreeInterval": 10, "ProductCount": 0},
        "RemoteMarketConfig": {"RateMarketPriceChange": -10, "DayUnlock": 18446744073709551615},
        "RemoteHiringConfig": {"StoreLevelRequiredsCashier": -3},
        "RemoteCheckoutMachineConfig": [1, 2],
        "UserAlias": 42
    })");
    // Limits must apply before the conversion to an integer, as converting 1e300 directly is
    // undefined in C++. The result is the upper bound, 1440.
    EXPECT_EQ(configs.RemoteInGameConfig->DayInRealTime, 24 * 60);
    EXPECT_EQ(configs.RemoteInGameConfig->CheckoutMachineProcessCount, 1000);
    EXPECT_EQ(configs.RemoteEmployeeConfig->CashierAdsInterval, 24 * 60 * 60);
    EXPECT_EQ(configs.RemoteEmployeeConfig->CashierWalkSpeed, 0);
    EXPECT_EQ(configs.RemoteEmployeeConfig->RestockerWorkingDuration, 24 * 60 * 60);
    EXPECT_EQ(configs.RemoteGachaConfig->PriceBase, 0);
    EXPECT_EQ(configs.RemoteGachaConfig->RateUniqueList, 100);
    // Fractions are cut off and not rounded, so 3.7 becomes 3.
    EXPECT_EQ(configs.RemoteGachaConfig->GachaRewardFree, 3);
    EXPECT_EQ(configs.RemoteGachaConfig->StoreLevel, 0) << "a text where a number belongs counts as absent";
    // The lower bound here is 1, so a count of 0 is raised, while the negative values elsewhere
    // are raised to 0.
    EXPECT_EQ(configs.RemoteRewardFreeConfig->ProductCount, 1);
    EXPECT_EQ(configs.RemoteMarketConfig->RateMarketPriceChange, 0);
    // The input is the largest unsigned 64-bit number; read as signed it would turn into -1 and
    // end up at 0, so reaching the upper bound shows that it did not wrap.
    EXPECT_EQ(configs.RemoteMarketConfig->DayUnlock, 1'000'000);
    EXPECT_EQ(configs.RemoteHiringConfig->StoreLevelRequiredsCashier, 0);
    EXPECT_EQ(configs.RemoteCheckoutMachineConfig->LevelRequired, 5) << "a group of the wrong shape is absent";
    // The alias was sent as a number, which counts as absent, so the default stays.
    EXPECT_EQ(configs.UserAlias, "Default");
}

TEST(RemoteConfigs, WritesItselfAsJson) {
    RemoteConfigs configs = Defaults();
    auto again = RemoteConfigs::Parse(configs.ToJson());
    ASSERT_NE(again, nullptr);
    // Comparing the two texts covers every member that is written: one that the reader missed
    // would come back as zero or empty and show up as a difference wherever its default is
    // something else.
    EXPECT_EQ(again->ToJson(), configs.ToJson());
    // Pins the form of the output: no spaces, groups nested under their own names, and zero values
    // written out instead of skipped.
    EXPECT_NE(configs.ToJson().find("\"RemoteGachaConfig\":{\"Option\":0"), std::string::npos);
}

}  // namespace
}  // namespace Game::Config
