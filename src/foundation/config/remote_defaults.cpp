// Loaders of the remote settings' default assets and the update check.
#include <charconv>

#include "foundation/config/asset_loader.h"
#include "foundation/config/remote_defaults.h"
#include "foundation/core/application.h"

namespace Game::Config {

// Each loader in this run asks for an asset named exactly like its type, so a renamed asset needs
// its string changed here too.
std::shared_ptr<EmployeeConfig> EmployeeConfig::Load() { return LoadShared<EmployeeConfig>("EmployeeConfig"); }
std::shared_ptr<GachaConfig> GachaConfig::Load() { return LoadShared<GachaConfig>("GachaConfig"); }
std::shared_ptr<InGameConfig> InGameConfig::Load() { return LoadShared<InGameConfig>("InGameConfig"); }
std::shared_ptr<RHiringConfig> RHiringConfig::Load() { return LoadShared<RHiringConfig>("RHiringConfig"); }
std::shared_ptr<RIndicatorConfig> RIndicatorConfig::Load() { return LoadShared<RIndicatorConfig>("RIndicatorConfig"); }
std::shared_ptr<RLicenseConfig> RLicenseConfig::Load() { return LoadShared<RLicenseConfig>("RLicenseConfig"); }
std::shared_ptr<RMarketConfig> RMarketConfig::Load() { return LoadShared<RMarketConfig>("RMarketConfig"); }
std::shared_ptr<RMechineConfig> RMechineConfig::Load() { return LoadShared<RMechineConfig>("RMechineConfig"); }
std::shared_ptr<UserConfig> UserConfig::Load() { return LoadShared<UserConfig>("UserConfig"); }
std::shared_ptr<RLayoutConfig> RLayoutConfig::Load() { return LoadShared<RLayoutConfig>("RLayoutConfig"); }
std::shared_ptr<RAdConfig> RAdConfig::Load() { return LoadShared<RAdConfig>("RAdConfig"); }

// The file is read while the slot is empty; later calls hand out the same object, so a change made
// through one pointer shows through the others. BundleCode fills Version when the file gave 0.
std::shared_ptr<VersionConfig> VersionConfig::Load() {
    struct Slot {
        std::shared_ptr<VersionConfig> asset;
    };
    auto& slot = Core::PerRun<Slot>();
    if (!slot.asset) {
        slot.asset = ReadNamedAsset<VersionConfig>("VersionConfig");
        // The asset leaves the build number out: it is this build's, whatever the file says.
        if (slot.asset->Version == 0) slot.asset->Version = BundleCode(AppVersionText());
    }
    return slot.asset;
}

std::string VersionConfig::AppVersionText() { return Core::ApplicationVersion(); }

// Works from the last part to the first: "2.0.15" gives 15*1 + 0*10 + 2*100 = 215. Empty text
// gives 0, and an empty part still takes its place, so "1.2." gives 0 + 20 + 100 = 120.
int VersionConfig::BundleCode(std::string_view versionText) {
    long long code = 0;
    long long weight = 1;
    std::string_view rest = versionText;
    while (true) {
        const std::size_t dot = rest.rfind('.');
        std::string_view part = dot == std::string_view::npos ? rest : rest.substr(dot + 1);
        int number = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // A part that is no number (or has more after its digits) reads 0 rather than failing the start.
        if (error != std::errc() || end != part.data() + part.size() || number < 0) number = 0;
        code += number * weight;
        // Stopping here keeps the result within int for the cast below.
        if (code > 2'000'000'000) return 2'000'000'000;
        if (dot == std::string_view::npos) break;
        rest = rest.substr(0, dot);
        // With weight held at 1e9, a part within int and a sum of at most 2e9, the next step
        // cannot overflow long long, however many parts the text has.
        if (weight < 1'000'000'000) weight *= 10;
    }
    return int(code);
}

// The minimum is tested first, so a build below both limits is forced: Version 120 against 123 and
// 130 gives ForceUpdate. A build equal to a limit passes it.
TypeUpdateVersion VersionConfig::GetTypeUpdate(int minVersion, int lastVersion) const {
    if (Version < minVersion) return TypeUpdateVersion::ForceUpdate;
    if (Version < lastVersion) return TypeUpdateVersion::ShouldUpdate;
    return TypeUpdateVersion::None;
}

}  // namespace Game::Config
