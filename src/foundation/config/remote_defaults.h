// The build's defaults of the remote settings groups, one small asset each ("EmployeeConfig", "GachaConfig",
// "InGameConfig", "RHiringConfig", "RIndicatorConfig", "RLicenseConfig", "RMarketConfig", "RMechineConfig",
// "UserConfig", "VersionConfig", "RLayoutConfig", "RAdConfig"). Most take their fields from the lists they share
// with their groups (remote_fields.h). Seconds unless a field says otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/catalogue_enums.h"
#include "foundation/config/remote_fields.h"

#define QV_TYPE_UPDATE_VERSIONS(X) X(None, 0) X(ShouldUpdate, 1) X(ForceUpdate, 2)
#define QV_BANNER_POSITION_TYPES(X) X(BottomCenter, 0) X(TopRight, 1)

namespace Game::Config {

struct EmployeeConfig : EmployeeFields {
    static std::shared_ptr<EmployeeConfig> Load();
};

struct GachaConfig : GachaFields {
    static std::shared_ptr<GachaConfig> Load();
};

struct InGameConfig : InGameFields {
    static std::shared_ptr<InGameConfig> Load();
};

struct RHiringConfig : HiringFields {
    static std::shared_ptr<RHiringConfig> Load();
};

struct RIndicatorConfig : IndicatorFields {
    static std::shared_ptr<RIndicatorConfig> Load();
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

struct RMarketConfig : MarketFields {
    static std::shared_ptr<RMarketConfig> Load();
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

struct RLayoutConfig : LayoutFields {
    static std::shared_ptr<RLayoutConfig> Load();
};

struct RAdConfig : AdFields {
    static std::shared_ptr<RAdConfig> Load();
};

}  // namespace Game::Config

QV_ENUM_NAMES(Game::Config::TypeUpdateVersion, QV_TYPE_UPDATE_VERSIONS)
QV_ENUM_NAMES(Game::Config::BannerPositionType, QV_BANNER_POSITION_TYPES)
