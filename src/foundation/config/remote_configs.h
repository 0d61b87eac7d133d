// The remote settings document: two top-level values and one record per settings group. The same records serve
// as the parsed document and as the merged result, so the JSON member names are the field names; most groups
// share their field list with their defaults asset (remote_fields.h). A group starts at zero values, InitDefault copies
// its defaults asset (none: stays at zero), and PushToConfigData merges the same group of a fetched document under the
// group's guard (none: nothing). Values that no sane tuning would use are clamped when merged, so a bad document can
// never stall or flood the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/ads_config.h"
#include "foundation/config/remote_defaults.h"

namespace Game::Config {

// Version group: merged only when the fetched LastVersion is 0 or more (then all four fields).
struct RemoteVersionConfig {
    int MinVersion = 0;   // builds below it must update
    int LastVersion = 0;  // builds below it are asked to update
    std::string LinkPlayStore;
    std::string LinkAppsStore;

    // MinVersion -1 and LastVersion 0 whatever the asset; the links from it.
    void InitDefault(const VersionConfig* asset);
    void PushToConfigData(const RemoteVersionConfig* remote);
    template <class V>
    void Fields(V&& v) {
        v("MinVersion", MinVersion);
        v("LastVersion", LastVersion);
        v("LinkPlayStore", LinkPlayStore);
        v("LinkAppsStore", LinkAppsStore);
    }
};

// Free reward box: merged when the fetched RewardFreeInterval is above 0.
struct RemoteRewardFreeConfig : RemoteGroupOf<RewardFreeFields> {
    void InitDefault(const RewardFreeConfig* asset);
    void PushToConfigData(const RemoteRewardFreeConfig* remote);
};

// Income-boost offer: merged when the fetched OfferAdsIntervalDoneAds is above 0.
struct RemoteOfferAdsConfig : RemoteGroupOf<OfferAdsFields> {
    void InitDefault(const OfferAdsConfig* asset);
    void PushToConfigData(const RemoteOfferAdsConfig* remote);
};

// Day length: DayInRealTime taken when above 0, and then the machine's count when above 0 too.
struct RemoteInGameConfig : RemoteGroupOf<InGameFields> {
    void InitDefault(const InGameConfig* asset);
    void PushToConfigData(const RemoteInGameConfig* remote);
};

// Staff: merged when both fetched ads intervals are above 0 (then all nine).
struct RemoteEmployeeConfig : RemoteGroupOf<EmployeeFields> {
    void InitDefault(const EmployeeConfig* asset);
    void PushToConfigData(const RemoteEmployeeConfig* remote);
};

// Self-checkout machine: merged whenever present.
struct RemoteCheckoutMachineConfig {
    int LevelRequired = 0;

    void InitDefault(const RMechineConfig* asset);
    void PushToConfigData(const RemoteCheckoutMachineConfig* remote);
    template <class V>
    void Fields(V&& v) {
        v("LevelRequired", LevelRequired);
    }
};

// Hiring levels: merged whenever present.
struct RemoteHiringConfig : RemoteGroupOf<HiringFields> {
    void InitDefault(const RHiringConfig* asset);
    void PushToConfigData(const RemoteHiringConfig* remote);
};

// The bank tab's badge: merged whenever present.
struct RemoteIndicatorBankConfig : RemoteGroupOf<IndicatorFields> {
    void InitDefault(const RIndicatorConfig* asset);
    void PushToConfigData(const RemoteIndicatorBankConfig* remote);
};

// Mystery box: merged whenever present (all six).
struct RemoteGachaConfig : RemoteGroupOf<GachaFields> {
    void InitDefault(const GachaConfig* asset);
    void PushToConfigData(const RemoteGachaConfig* remote);
};

// Market prices: merged whenever present (all four).
struct RemoteMarketConfig : RemoteGroupOf<MarketFields> {
    void InitDefault(const RMarketConfig* asset);
    void PushToConfigData(const RemoteMarketConfig* remote);
};

// Licence levels: merged whenever present; the list is replaced whole (a fetched group without a list keeps
// the default list).
struct RemoteLicenseConfig {
    bool IsLicenseConfig = false;
    std::vector<RLicenseData> RLicenseDatas;
    bool HasLicenseDatas = false;  // whether a fetched group held the list

    void InitDefault(const RLicenseConfig* asset);
    void PushToConfigData(const RemoteLicenseConfig* remote);
    template <class V>
    void Fields(V&& v) {
        v("IsLicenseConfig", IsLicenseConfig);
        v("RLicenseDatas", RLicenseDatas, &HasLicenseDatas);
    }
};

// Screen layout: merged when present and BannerPosition names a BannerPositionType.
struct RemoteLayoutConfig : RemoteGroupOf<LayoutFields> {
    // The position; TopRight for a text that names none.
    BannerPositionType GetBannerPosition() const;
    void InitDefault(const RLayoutConfig* asset);
    void PushToConfigData(const RemoteLayoutConfig* remote);
};

// Ad settings: merged whenever present.
struct RemoteAdConfig : RemoteGroupOf<AdFields> {
    void InitDefault(const RAdConfig* asset);
    void PushToConfigData(const RemoteAdConfig* remote);
};

// The defaults assets, one per group (GetDataConfigDefault).
struct DefaultConfigAssets {
    std::shared_ptr<UserConfig> User;
    std::shared_ptr<VersionConfig> Version;
    std::shared_ptr<RewardFreeConfig> RewardFree;
    std::shared_ptr<OfferAdsConfig> OfferAds;
    std::shared_ptr<InGameConfig> InGame;
    std::shared_ptr<EmployeeConfig> Employee;
    std::shared_ptr<RMechineConfig> Mechine;
    std::shared_ptr<RHiringConfig> Hiring;
    std::shared_ptr<RIndicatorConfig> Indicator;
    std::shared_ptr<GachaConfig> Gacha;
    std::shared_ptr<RMarketConfig> Market;
    std::shared_ptr<RLicenseConfig> License;
    std::shared_ptr<RLayoutConfig> Layout;
    std::shared_ptr<RAdConfig> Ad;

    // The running game's assets.
    static DefaultConfigAssets LoadAll();
};

class RemoteConfigs {
public:
    std::string UserAlias;
    bool IsConnectNetwork = false;
    std::shared_ptr<Config::RemoteVersionConfig> RemoteVersionConfig;
    std::shared_ptr<Config::RemoteRewardFreeConfig> RemoteRewardFreeConfig;
    std::shared_ptr<Config::RemoteOfferAdsConfig> RemoteOfferAdsConfig;
    std::shared_ptr<Config::RemoteInGameConfig> RemoteInGameConfig;
    std::shared_ptr<Config::RemoteEmployeeConfig> RemoteEmployeeConfig;
    std::shared_ptr<Config::RemoteCheckoutMachineConfig> RemoteCheckoutMachineConfig;
    std::shared_ptr<Config::RemoteHiringConfig> RemoteHiringConfig;
    std::shared_ptr<Config::RemoteIndicatorBankConfig> RemoteIndicatorBankConfig;
    std::shared_ptr<Config::RemoteGachaConfig> RemoteGachaConfig;
    std::shared_ptr<Config::RemoteMarketConfig> RemoteMarketConfig;
    std::shared_ptr<Config::RemoteLicenseConfig> RemoteLicenseConfig;
    std::shared_ptr<Config::RemoteLayoutConfig> RemoteLayoutConfig;
    std::shared_ptr<Config::RemoteAdConfig> RemoteAdConfig;

    // The user values, then one new group each from its asset.
    void InitDefault(const DefaultConfigAssets& assets);
    // Merges a fetched document: nothing for none or when `removeConfigDefault`; UserAlias when not empty;
    // IsConnectNetwork always; then every group by its own rule.
    void PushToConfigData(const RemoteConfigs* remote, bool removeConfigDefault = false);

    // Reads a fetched document. Member names match in any letter case, unknown members are ignored, an absent
    // member keeps its zero value (an absent group stays none) and a member of the wrong type counts as
    // absent. None, with `error` saying why, for empty text, text that is not one JSON object, or nesting
    // deeper than kMaxDepth.
    static std::shared_ptr<RemoteConfigs> Parse(std::string_view text, std::string* error = nullptr);
    // The document as JSON on one line, absent groups as null.
    std::string ToJson() const;

    static constexpr int kMaxDepth = 16;
    static constexpr std::size_t kMaxTextBytes = 1 << 20;

    template <class V>
    void Fields(V&& v) {
        v("UserAlias", UserAlias);
        v("IsConnectNetwork", IsConnectNetwork);
        v("RemoteVersionConfig", RemoteVersionConfig);
        v("RemoteRewardFreeConfig", RemoteRewardFreeConfig);
        v("RemoteOfferAdsConfig", RemoteOfferAdsConfig);
        v("RemoteInGameConfig", RemoteInGameConfig);
        v("RemoteEmployeeConfig", RemoteEmployeeConfig);
        v("RemoteCheckoutMachineConfig", RemoteCheckoutMachineConfig);
        v("RemoteHiringConfig", RemoteHiringConfig);
        v("RemoteIndicatorBankConfig", RemoteIndicatorBankConfig);
        v("RemoteGachaConfig", RemoteGachaConfig);
        v("RemoteMarketConfig", RemoteMarketConfig);
        v("RemoteLicenseConfig", RemoteLicenseConfig);
        v("RemoteLayoutConfig", RemoteLayoutConfig);
        v("RemoteAdConfig", RemoteAdConfig);
    }
};

}  // namespace Game::Config
