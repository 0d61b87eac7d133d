// The licences ("LicenseConfig"): each unlocks products. Cost in dollars.
#pragma once

#include <memory>
#include <string>

#include "foundation/config/catalogue_enums.h"
#include "foundation/config/keyed_table.h"

namespace Game::Config {

struct LicenseData {
    std::string Name;
    float Cost = 0;
    int RequiredStoreLevel = 0;
    bool IsInit = true;
    std::string AvatarLicense;

    template <class V>
    void Fields(V&& v) {
        v("Name", Name);
        v("Cost", Cost);
        v("RequiredStoreLevel", RequiredStoreLevel);
        v("IsInit", IsInit);
        v("AvatarLicense", AvatarLicense);
    }
};

using LicenseDataDict = KeyedTable<LicenseKey, LicenseData>;

struct RemoteLicenseConfig;

class LicenseConfig {
public:
    // The running game's licences with the remote level override applied when the remote licence settings are
    // on (the override changes the shared rows, as every reader of the asset sees them). Every call re-applies.
    static std::shared_ptr<LicenseConfig> Load();

    // Sets the required store levels from the override; an entry whose key names no licence is logged
    // ("Setting AB License Config Error! " and the key) and skipped.
    void ApplyRemoteLevels(const RemoteLicenseConfig& remote);

    const LicenseData* GetLicenseData(LicenseKey key) const { return licenseDataDict.Find(key); }
    const LicenseDataDict& GetLicenseDataDict() const { return licenseDataDict; }

    LicenseDataDict licenseDataDict;

    template <class V>
    void Fields(V&& v) {
        v("LicenseDataDict", licenseDataDict);
    }
};

}  // namespace Game::Config
