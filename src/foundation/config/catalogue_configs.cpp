// The store catalogue's loaders and look-ups.
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "foundation/config/all_configs.h"
#include "foundation/config/remote_config_service.h"

namespace Game::Config {

namespace {

// Rows authored without a key code take their key's name.
template <class Table>
void FillKeyCodes(Table& table) {
    // Codes written in the asset are kept; only empty ones are filled, so that look-ups can
    // compare KeyCode alone.
    for (auto& [key, row] : table)
        if (row.KeyCode.empty()) row.KeyCode = Core::EnumUtils::GetName(key);
}

// Searches in table order and returns the first match, or null. The result points into the table
// and is good only while the table is alive and unchanged.
template <class Table>
auto FindByKeyCode(const Table& table, std::string_view keyCode) -> const typename Table::Entry* {
    for (auto& entry : table)
        if (entry.Value.KeyCode == keyCode) return &entry;
    return nullptr;
}

float RandomRange(float min, float max) {
    engine::Engine* engine = engine::Engine::Current();
    // With no engine running there is no random source, so the lower bound is returned and the
    // result is fixed.
    if (!engine) return min;
    return engine->GetRandom().Range(min, max);
}

}  // namespace

// ---- GameConfig

std::shared_ptr<GameConfig> GameConfig::Load() { return LoadShared<GameConfig>("GameConfig"); }

// x is the lower bound and y the upper one.
float GameConfig::RandomBrowsingTime() const { return RandomRange(CustomerBrowsingTime.x, CustomerBrowsingTime.y); }

// ---- products

std::shared_ptr<ProductConfig> ProductConfig::Load() { return LoadShared<ProductConfig>("ProductConfig"); }
std::shared_ptr<ProductBoxConfig> ProductBoxConfig::Load() { return LoadShared<ProductBoxConfig>("ProductBoxConfig"); }

// ReadNamedAsset runs this once the fields are read and before the asset is shared, so users of
// the loaded asset see the codes filled in.
void ProductConfig::AfterLoad() { FillKeyCodes(productDataDict); }

const ProductData* ProductConfig::GetProductData(ProductType productType) const {
    return productDataDict.Find(productType);
}

ProductType ProductConfig::GetProductType(std::string_view codeName) const {
    const ProductData* ignored = nullptr;
    return GetProductType(codeName, ignored);
}

// Sets resultData on both outcomes: to the matching row, or to null on a miss. Since None is also
// the miss value, a null resultData is the sure sign that nothing matched.
ProductType ProductConfig::GetProductType(std::string_view codeName, const ProductData*& resultData) const {
    for (auto& [type, row] : productDataDict) {
        // A row built in code may still lack its key code.
        const std::string keyCode = row.KeyCode.empty() ? Core::EnumUtils::GetName(type) : row.KeyCode;
        if (keyCode == codeName) {
            resultData = &row;
            return type;
        }
    }
    resultData = nullptr;
    return ProductType::None;
}

// Compares KeyCode only, without the fallback to the enumerator's name that GetProductType has.
// The returned pointer refers to the name inside the asset, so it must not outlive it.
const std::string* ProductConfig::GetNameProductBox(std::string_view key) const {
    auto* entry = FindByKeyCode(productDataDict, key);
    return entry ? &entry->Value.Name : nullptr;
}

// Builds rich text in which the tag and the name each carry their own colour, parted by a space.
std::string ProductData::GetInfoLicense() const {
    return "<color=#1283EB>" + Tag + "</color> <color=#203083>" + Name + "</color>";
}

std::string ProductData::GetStorageTypeName() const {
    switch (StorageType) {
        case Config::StorageType::Vegetables_Rack:
            return "Vegetables Rack";
        case Config::StorageType::Shelf:
            return "Shelf";
        case Config::StorageType::Fridge:
            return "Fridge";
        case Config::StorageType::Freezer:
            return "Freezer";
        case Config::StorageType::Glasses_Stand:
            return "Glasses Stand";
    }
    // Reached only by a value without a case above; it then shows the enumerator's name as written
    // in the code, underscores included.
    return Core::EnumUtils::GetName(StorageType);
}

// ---- furniture

std::shared_ptr<FurnitureConfig> FurnitureConfig::Load() { return LoadShared<FurnitureConfig>("FurnitureConfig"); }

void FurnitureConfig::AfterLoad() { FillKeyCodes(furnitureDict); }

const FurnitureData* FurnitureConfig::GetFurnitureData(FurnitureType type) const { return furnitureDict.Find(type); }

// An unknown name gives None, so callers need no null check.
FurnitureType FurnitureConfig::GetFurnitureType(std::string_view name) const {
    auto* entry = FindByKeyCode(furnitureDict, name);
    return entry ? entry->Key : FurnitureType::None;
}

const std::string* FurnitureConfig::GetNameFurniture(std::string_view key) const {
    auto* entry = FindByKeyCode(furnitureDict, key);
    return entry ? &entry->Value.Name : nullptr;
}

// ---- licences

std::shared_ptr<LicenseConfig> LicenseConfig::Load() {
    // The remote levels are written into the shared instance, so holders of an earlier pointer see
    // them too. Each Load applies them again, which also covers a remote configuration that was
    // not there at the first call. Without a service, or with IsLicenseConfig off, the asset is
    // returned as it stands.
    auto asset = LoadShared<LicenseConfig>("LicenseConfig");
    RemoteConfigService* service = RemoteConfigService::InstanceOrNone();
    auto remote = service ? service->RemoteLicenseConfig() : nullptr;
    if (remote && remote->IsLicenseConfig) asset->ApplyRemoteLevels(*remote);
    return asset;
}

// Changes only the required store level. Rows the remote list does not mention keep theirs, and if
// a key is listed twice the later entry wins.
void LicenseConfig::ApplyRemoteLevels(const RemoteLicenseConfig& remote) {
    for (auto& entry : remote.RLicenseDatas) {
        LicenseKey key{};
        // The table is searched only when the text parses, so a failed parse cannot pick a row
        // through the key's initial value.
        LicenseData* row = Core::EnumUtils::TryParse(entry.LiscenseKey, key) ? licenseDataDict.Find(key) : nullptr;
        if (!row) {
            engine::CurrentLog().Error("Setting AB License Config Error! {}", entry.LiscenseKey);
            // One bad entry is logged and passed over; the others still take effect.
            continue;
        }
        row->RequiredStoreLevel = entry.LevelRQ;
    }
}

// ---- store expansions

std::shared_ptr<GrowthConfig> GrowthConfig::Load() { return LoadShared<GrowthConfig>("GrowthConfig"); }

// Matches the Key field, not the position in the list, and returns the first match or null.
const GrowthData* GrowthConfig::GetGrowthDataWithKey(int key) const {
    for (auto& growth : growthDatas)
        if (growth.Key == key) return &growth;
    return nullptr;
}

std::string GrowthData::GetDiscription() const {
    // ExpandsX 10 and ExpandsY 5 read "Expands your store by 10x5ft".
    return fmt::format("Expands your store by {}x{}ft", ExpandsX, ExpandsY);
}

}  // namespace Game::Config
