// The player's settings ranges ("SettingConfig") and the rating prompt ("RatingConfig").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/catalogue_enums.h"
#include "foundation/config/keyed_table.h"

#define QV_GRAPHIC_TYPES(X) X(Low, 0) X(Medium, 1) X(High, 2)
#define QV_RESOLUTION_TYPES(X) X(Low, 0) X(Medium, 1) X(High, 2) X(Percent_70, 3)

namespace Game::Config {

enum class GraphicTypes { QV_GRAPHIC_TYPES(QV_ENUM_VALUE) };
enum class ResolutionType { QV_RESOLUTION_TYPES(QV_ENUM_VALUE) };

struct SettingData {
    std::vector<Config::GraphicTypes> GraphicTypes;
    std::vector<ResolutionType> ResolutionTypes;
    std::uint8_t minCamera = 0;  // camera sensitivity range and default
    std::uint8_t maxCamera = 0;
    std::uint8_t DefaultCamera = 0;
    std::uint8_t minVolume = 0;  // volume range and default
    std::uint8_t maxVolume = 0;
    std::uint8_t DefaultVolume = 0;

    template <class V>
    void Fields(V&& v) {
        v("GraphicTypes", GraphicTypes);
        v("ResolutionTypes", ResolutionTypes);
        v("minCamera", minCamera);
        v("maxCamera", maxCamera);
        v("DefaultCamera", DefaultCamera);
        v("minVolume", minVolume);
        v("maxVolume", maxVolume);
        v("DefaultVolume", DefaultVolume);
    }
};

// The player's stored choice, kept as JSON under the stored-settings key "Setting_Of_Player".
struct SettingDataCache {
    std::uint8_t GraphicTypesCurrent = 0;
    std::uint8_t ResolutionTypeCurrent = 0;
    std::uint8_t CameraValueCurrent = 0;
    std::uint8_t VolumeValueCurrent = 0;
    int WidthScreenCurrent = 0;
    int HeightScreenCurrent = 0;
    int WidthScreenLocal = 0;
    int HeightScreenLocal = 0;

    template <class V>
    void Fields(V&& v) {
        v("GraphicTypesCurrent", GraphicTypesCurrent);
        v("ResolutionTypeCurrent", ResolutionTypeCurrent);
        v("CameraValueCurrent", CameraValueCurrent);
        v("VolumeValueCurrent", VolumeValueCurrent);
        v("WidthScreenCurrent", WidthScreenCurrent);
        v("HeightScreenCurrent", HeightScreenCurrent);
        v("WidthScreenLocal", WidthScreenLocal);
        v("HeightScreenLocal", HeightScreenLocal);
    }
};

class SettingConfig {
public:
    static std::shared_ptr<SettingConfig> Load();

    const Config::SettingData& GetSettingData() const { return settingData; }

    Config::SettingData settingData;

    template <class V>
    void Fields(V&& v) {
        v("SettingData", settingData);
    }
};

class RatingConfig {
public:
    static std::shared_ptr<RatingConfig> Load();

    const KeyedTable<std::string, std::string>& Data() const { return _data; }
    // 0-based day of the 7-day cycle on which the prompt first shows.
    int DayStartShow() const { return _dayStartShow - 1; }
    // 0-based day on which it shows again.
    int DayShowAgain() const { return _dayShowAgain - 1; }

    int StarToStore = 4;  // stars from which the prompt leads on to the store page
    std::string GooglePlay;
    std::string IOS;

    template <class V>
    void Fields(V&& v) {
        v("Data", _data);
        v("DayStartShow", _dayStartShow);
        v("DayShowAgain", _dayShowAgain);
        v("StarToStore", StarToStore);
        v("GooglePlay", GooglePlay);
        v("IOS", IOS);
    }

private:
    KeyedTable<std::string, std::string> _data;
    int _dayStartShow = 1;  // 1-based
    int _dayShowAgain = 3;  // 1-based
};

}  // namespace Game::Config

QV_ENUM_NAMES(Game::Config::GraphicTypes, QV_GRAPHIC_TYPES)
QV_ENUM_NAMES(Game::Config::ResolutionType, QV_RESOLUTION_TYPES)
