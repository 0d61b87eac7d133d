// The build's defaults of the remote settings groups, one small asset each ("EmployeeConfig", "GachaConfig",
// "InGameConfig", "RHiringConfig", "RIndicatorConfig", "RLicenseConfig", "RMarketConfig", "RMechineConfig",
// "UserConfig", "VersionConfig", "RLayoutConfig", "RAdConfig"). Field meanings are those of the groups
// (remote_configs.h). Seconds unless a field says otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/catalogue_enums.h"

#define QV_TYPE_UPDATE_VERSIONS(X) X(None, 0) X(ShouldUpdate, 1) X(ForceUpdate, 2)
#define QV_BANNER_POSITION_TYPES(X) X(BottomCenter, 0) X(TopRight, 1)

namespace Game::Config {

struct EmployeeConfig {
    static std::shared_ptr<EmployeeConfig> Load();
    float CashierAdsInterval = 10;
    float CashierAdsShowTime = 15;
    float CashierWorkingDuration = 30;
    float CashierWalkSpeed = 1.25f;
    float CashierPaymentDuration = 5;
    float RestockerAdsInterval = 10;
    float RestockerAdsShowTime = 15;
    float RestockerWorkingDuration = 30;
    float RestockerWalkSpeed = 1.25f;

    template <class V>
    void Fields(V&& v) {
        v("CashierAdsInterval", CashierAdsInterval);
        v("CashierAdsShowTime", CashierAdsShowTime);
        v("CashierWorkingDuration", CashierWorkingDuration);
        v("CashierWalkSpeed", CashierWalkSpeed);
        v("CashierPaymentDuration", CashierPaymentDuration);
        v("RestockerAdsInterval", RestockerAdsInterval);
        v("RestockerAdsShowTime", RestockerAdsShowTime);
        v("RestockerWorkingDuration", RestockerWorkingDuration);
        v("RestockerWalkSpeed", RestockerWalkSpeed);
    }
};

struct GachaConfig {
    static std::shared_ptr<GachaConfig> Load();
    int Option = 0;
    int GachaRewardFree = 2;
    int GachaRewardInterval = 0;
    int PriceBase = 80;
    int RateUniqueList = 80;
    int StoreLevel = 1;

    template <class V>
    void Fields(V&& v) {
        v("Option", Option);
        v("GachaRewardFree", GachaRewardFree);
        v("GachaRewardInterval", GachaRewardInterval);
        v("PriceBase", PriceBase);
        v("RateUniqueList", RateUniqueList);
        v("StoreLevel", StoreLevel);
    }
};

struct InGameConfig {
    static std::shared_ptr<InGameConfig> Load();
    float DayInRealTime = 16;  // minutes
    int CheckoutMachineProcessCount = 3;

    template <class V>
    void Fields(V&& v) {
        v("DayInRealTime", DayInRealTime);
        v("CheckoutMachineProcessCount", CheckoutMachineProcessCount);
    }
};

struct RHiringConfig {
    static std::shared_ptr<RHiringConfig> Load();
    int StoreLevelRequiredsCashier = 10;
    int StoreLevelRequiredsRestocker = 12;

    template <class V>
    void Fields(V&& v) {
        v("StoreLevelRequiredsCashier", StoreLevelRequiredsCashier);
        v("StoreLevelRequiredsRestocker", StoreLevelRequiredsRestocker);
    }
};

struct RIndicatorConfig {
    static std::shared_ptr<RIndicatorConfig> Load();
    bool TurnOn = false;

    template <class V>
    void Fields(V&& v) {
        v("TurnOn", TurnOn);
    }
};

struct RLicenseData {
    std::string LiscenseKey;   // a LicenseKey name
    std::uint8_t LevelRQ = 0;  // the store level the licence requires

    template <class V>
    void Fields(V&& v) {
        v("LiscenseKey", LiscenseKey);
        v("LevelRQ", LevelRQ);
    }
};

struct RLicenseConfig {
    static std::shared_ptr<RLicenseConfig> Load();
    bool IsLicenseConfig = false;
    std::vector<RLicenseData> RLicenseDatas;

    // A new list with the same entries in order.
    std::vector<RLicenseData> CloneDataRLicenseData() const { return RLicenseDatas; }

    template <class V>
    void Fields(V&& v) {
        v("IsLicenseConfig", IsLicenseConfig);
        v("RLicenseDatas", RLicenseDatas);
    }
};

struct RMarketConfig {
    static std::shared_ptr<RMarketConfig> Load();
    bool TurnOnMarketPrice = false;
    bool TurnOnRateDecline = false;
    float RateMarketPriceChange = 0;  // percent
    int DayUnlock = 0;                // 1-based day

    template <class V>
    void Fields(V&& v) {
        v("TurnOnMarketPrice", TurnOnMarketPrice);
        v("TurnOnRateDecline", TurnOnRateDecline);
        v("RateMarketPriceChange", RateMarketPriceChange);
        v("DayUnlock", DayUnlock);
    }
};

struct RMechineConfig {
    static std::shared_ptr<RMechineConfig> Load();
    int StoreLevelRequireds = 5;

    template <class V>
    void Fields(V&& v) {
        v("StoreLevelRequireds", StoreLevelRequireds);
    }
};

struct UserConfig {
    static std::shared_ptr<UserConfig> Load();
    std::string UserAlias = "Default";
    bool IsConnectNetwork = true;

    template <class V>
    void Fields(V&& v) {
        v("UserAlias", UserAlias);
        v("IsConnectNetwork", IsConnectNetwork);
    }
};

enum class TypeUpdateVersion { QV_TYPE_UPDATE_VERSIONS(QV_ENUM_VALUE) };

struct VersionConfig {
    // Version is this build's bundle code (from the app's version text).
    static std::shared_ptr<VersionConfig> Load();

    // The bundle code of a dotted version text: each part times 1, 10, 100, ... counted from the right, summed
    // ("1.2.3" gives 123, "1.10.0" gives 200). A part that is not a number reads 0.
    static int BundleCode(std::string_view versionText);
    // The app version text of this build.
    static std::string AppVersionText();

    // ForceUpdate when Version < minVersion, else ShouldUpdate when Version < lastVersion, else None.
    TypeUpdateVersion GetTypeUpdate(int minVersion, int lastVersion) const;

    int Version = 0;
    std::string LinkPlayStore;
    std::string LinkAppsStore;

    template <class V>
    void Fields(V&& v) {
        v("Version", Version);
        v("LinkPlayStore", LinkPlayStore);
        v("LinkAppsStore", LinkAppsStore);
    }
};

enum class BannerPositionType { QV_BANNER_POSITION_TYPES(QV_ENUM_VALUE) };

struct RLayoutConfig {
    static std::shared_ptr<RLayoutConfig> Load();
    std::string BannerPosition = "TopRight";  // a BannerPositionType name

    template <class V>
    void Fields(V&& v) {
        v("BannerPosition", BannerPosition);
    }
};

// Settings handed to the ad services; nothing in them changes rewarded ads, consent or the ad start-up.
struct RAdConfig {
    static std::shared_ptr<RAdConfig> Load();
    bool IsShowBanner = false;
    float InterstitialInterval = 0;  // seconds between two interstitials; 0: none

    template <class V>
    void Fields(V&& v) {
        v("IsShowBanner", IsShowBanner);
        v("InterstitialInterval", InterstitialInterval);
    }
};

}  // namespace Game::Config

QV_ENUM_NAMES(Game::Config::TypeUpdateVersion, QV_TYPE_UPDATE_VERSIONS)
QV_ENUM_NAMES(Game::Config::BannerPositionType, QV_BANNER_POSITION_TYPES)
