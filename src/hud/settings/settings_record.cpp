/*
 * Turns the settings record into JSON text and back, and forces a record into what the asset
 * offers. ReadSettingData starts from the defaults and lays the numbers found in the text over
 * them, so a missing member needs no case of its own; sizes are repaired next and the clamp runs
 * last. Reading and writing both walk the record's Fields, which keeps their keys the same.
 */
#include "hud/settings/settings_record.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/storage/json.h"

namespace Game::UI::Hud {

namespace {

// `value` taken into [low, high]; a bad asset whose minimum passes its maximum keeps the minimum.
int Within(double value, int low, int high) {
    high = std::max(low, high);
    // Negated because a comparison with NaN is false: `value <= low` would let NaN through to the
    // int cast, which is undefined for it.
    if (!(value > low)) return low;  // NaN too
    if (value >= high) return high;
    return int(value);
}

// The last index of a list as a code: 3 entries give 2, 300 give 255, and an empty list gives 0
// instead of wrapping round.
std::uint8_t LastOffered(std::size_t offered) {
    return std::uint8_t(offered > 0 ? std::min<std::size_t>(offered - 1, 255) : 0);
}

}  // namespace

Config::SettingDataCache DefaultSettingData(const Config::SettingData& config, engine::IVec2 screen) {
    Config::SettingDataCache record;
    record.GraphicTypesCurrent = 1;
    record.ResolutionTypeCurrent = 1;
    record.CameraValueCurrent = config.DefaultCamera;
    record.VolumeValueCurrent = config.DefaultVolume;
    record.WidthScreenCurrent = record.WidthScreenLocal = screen.x;
    record.HeightScreenCurrent = record.HeightScreenLocal = screen.y;
    // An asset with a single quality level pulls the 1 set above down to 0.
    ClampSettingData(record, config);
    return record;
}

void ClampSettingData(Config::SettingDataCache& record, const Config::SettingData& config) {
    record.GraphicTypesCurrent = std::min(record.GraphicTypesCurrent, LastOffered(config.GraphicTypes.size()));
    record.ResolutionTypeCurrent = std::min(record.ResolutionTypeCurrent, LastOffered(config.ResolutionTypes.size()));
    record.CameraValueCurrent = std::uint8_t(Within(record.CameraValueCurrent, config.minCamera, config.maxCamera));
    record.VolumeValueCurrent = std::uint8_t(Within(record.VolumeValueCurrent, config.minVolume, config.maxVolume));
}

std::optional<Config::SettingDataCache> ReadSettingData(std::string_view text, const Config::SettingData& config,
                                                        engine::IVec2 screen) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested next.
    const engine::Json json = engine::Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    Config::SettingDataCache record = DefaultSettingData(config, screen);
    const Config::SettingDataCache defaults = record;
    record.Fields([&](const char* key, auto& field) {
        auto it = json.find(key);
        if (it == json.end() || !it->is_number()) return;
        using T = std::remove_reference_t<decltype(field)>;
        const double value = std::trunc(it->template get<double>());
        // Brought into the field type's range before the cast, which is undefined outside it: for
        // an 8-bit field 300 becomes 255, -4 becomes 0 and 2.9 becomes 2.
        field = T(Within(value, int(std::numeric_limits<T>::min()), int(std::numeric_limits<T>::max())));
    });
    // A size that no display has: the one of this display.
    if (record.WidthScreenLocal <= 0 || record.HeightScreenLocal <= 0) {
        record.WidthScreenLocal = defaults.WidthScreenLocal;
        record.HeightScreenLocal = defaults.HeightScreenLocal;
    }
    if (record.WidthScreenCurrent <= 0 || record.HeightScreenCurrent <= 0) {
        record.WidthScreenCurrent = defaults.WidthScreenCurrent;
        record.HeightScreenCurrent = defaults.HeightScreenCurrent;
    }
    ClampSettingData(record, config);
    return record;
}

std::string WriteSettingData(const Config::SettingDataCache& record) {
    engine::Json json = engine::Json::object();
    // Fields hands out writable references, so it walks a copy of the const record.
    Config::SettingDataCache copy = record;
    copy.Fields([&](const char* key, auto& field) { json[key] = int(field); });
    return json.dump();
}

}  // namespace Game::UI::Hud
