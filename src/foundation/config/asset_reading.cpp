// Finding the asset files and reading them into their classes.
#include <algorithm>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>

#include "foundation/config/all_configs.h"
#include "foundation/config/config_json.h"
#include "foundation/config/embedded_assets.h"

namespace Game::Config {

namespace {

// Set only by tests and tools, before any game runs; read on the main thread.
struct FolderOverride {
    std::mutex mutex;
    std::filesystem::path folder;
};
// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation.
FolderOverride& Override() {
    static FolderOverride value;
    return value;
}

}  // namespace

namespace Assets {

// Returns the whole text of one asset, or nothing when the chosen source lacks it.
std::optional<std::string> Text(std::string_view name) {
    std::filesystem::path folder;
    {
        // Only the path is copied under the lock; the file is read after it is released.
        std::lock_guard lock(Override().mutex);
        folder = Override().folder;
    }
    if (!folder.empty()) {
        std::ifstream in(folder / (std::string(name) + ".json"), std::ios::binary);
        // A set folder replaces the built-in copies completely: a file missing there is reported
        // as missing, not looked up among the embedded ones.
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    for (std::size_t i = 0; i < detail::kEmbeddedAssetCount; ++i) {
        const auto& asset = detail::kEmbeddedAssets[i];
        // Built from pointer and size, so the embedded bytes need no terminator.
        if (name == asset.name) return std::string(reinterpret_cast<const char*>(asset.text), asset.size);
    }
    return std::nullopt;
}

// Affects later reads only: an asset that LoadShared already holds for the running game stays as
// it was read.
void UseFolder(std::filesystem::path folder) {
    std::lock_guard lock(Override().mutex);
    Override().folder = std::move(folder);
}

std::vector<std::string> BuiltInNames() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < detail::kEmbeddedAssetCount; ++i) names.emplace_back(detail::kEmbeddedAssets[i].name);
    // Sorted here, so the embedded table may be in any order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Assets

// The parser keeps the last of two equal keys in silence; an authored table must not lose a row that way.
struct DuplicateKeyCheck {
    // One frame for each object or array still open. The key is the latest one read in that
    // object, so the open frames together spell the path to the current spot.
    struct Frame {
        bool object = false;
        std::set<std::string> keys;
        std::string key;
    };
    std::vector<Frame> frames;
    std::string duplicate;  // path of the first key given twice

    // Called by the parser for each event. Keys are compared only within their own object, so
    // sibling rows may share field names.
    bool operator()(int, engine::Json::parse_event_t event, engine::Json& parsed) {
        using Event = engine::Json::parse_event_t;
        if (event == Event::object_start || event == Event::array_start) {
            frames.push_back({event == Event::object_start, {}, {}});
        } else if (event == Event::object_end || event == Event::array_end) {
            if (!frames.empty()) frames.pop_back();
        } else if (event == Event::key && !frames.empty()) {
            Frame& frame = frames.back();
            frame.key = parsed.get<std::string>();
            // Only the first duplicate is kept. With B given twice inside A the path is "A.B";
            // array frames add nothing, so K given twice in an element of the list L reads "L.K".
            if (!frame.keys.insert(frame.key).second && duplicate.empty()) {
                for (auto& f : frames)
                    if (f.object) duplicate += (duplicate.empty() ? "" : ".") + f.key;
            }
        }
        // Returning false would make the parser drop the value.
        return true;
    }
};

// Parses, rejects duplicates, then fills the asset. Parser errors are turned into ConfigError, so
// callers handle one kind of exception for broken text.
template <class T>
void ReadAsset(T& asset, std::string_view text, const std::string& file) {
    engine::Json document;
    DuplicateKeyCheck duplicates;
    try {
        // Passed by reference because the parser takes its callback by value: a copy would collect
        // the duplicate and leave this object empty.
        document = engine::Json::parse(text.begin(), text.end(), std::ref(duplicates));
    } catch (const engine::Json::exception& error) {
        throw ConfigError(file, "", std::string("not valid JSON: ") + error.what());
    }
    // Must be checked on its own, since the finished document no longer shows that a key came
    // twice.
    if (!duplicates.duplicate.empty()) throw ConfigError(file, duplicates.duplicate, "key given twice");
    JsonForm::AssetReader reader(file);
    reader.ReadRecord(document, asset, "");
}

// `T` names a type in a template argument list, where parentheses cannot go.
#define QV_READ_ASSET(T) \
    template void ReadAsset<T>(T&, std::string_view, const std::string&);  // NOLINT(bugprone-macro-parentheses)
// The template's body is visible only in this source file, so each asset class needs its line
// here; without one, code that reads the class fails to link.
QV_READ_ASSET(GameConfig)
QV_READ_ASSET(ProductConfig)
QV_READ_ASSET(ProductBoxConfig)
QV_READ_ASSET(FurnitureConfig)
QV_READ_ASSET(LicenseConfig)
QV_READ_ASSET(GrowthConfig)
QV_READ_ASSET(DecorationItemConfig)
QV_READ_ASSET(DecorTexMoskConfig)
QV_READ_ASSET(AdsConfig)
QV_READ_ASSET(BankConfig)
QV_READ_ASSET(OfferAdsConfig)
QV_READ_ASSET(RewardFreeConfig)
QV_READ_ASSET(CashReceivedConfig)
QV_READ_ASSET(DailyReportConfig)
QV_READ_ASSET(DeliverConfig)
QV_READ_ASSET(EnegyConfig)
QV_READ_ASSET(ExperienceConfig)
QV_READ_ASSET(HiringConfig)
QV_READ_ASSET(GachaDecorationConfig)
QV_READ_ASSET(SettingConfig)
QV_READ_ASSET(RatingConfig)
QV_READ_ASSET(TutSystemConfig)
QV_READ_ASSET(TutorialConfig)
QV_READ_ASSET(EmployeeConfig)
QV_READ_ASSET(GachaConfig)
QV_READ_ASSET(InGameConfig)
QV_READ_ASSET(RHiringConfig)
QV_READ_ASSET(RIndicatorConfig)
QV_READ_ASSET(RLicenseConfig)
QV_READ_ASSET(RMarketConfig)
QV_READ_ASSET(RMechineConfig)
QV_READ_ASSET(UserConfig)
QV_READ_ASSET(VersionConfig)
QV_READ_ASSET(RLayoutConfig)
QV_READ_ASSET(RAdConfig)
#undef QV_READ_ASSET

}  // namespace Game::Config
