// The player's stored settings record as text, and the repair that makes any stored text safe to apply: the
// defaults stand in for what cannot be read, and the nearest allowed value for what lies outside the ranges of
// "SettingConfig".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "foundation/config/player_config.h"

namespace Game::UI::Hud {

// A first run's record: quality and resolution Medium, the asset's default camera and volume, and every size the
// display's `screen` size.
Config::SettingDataCache DefaultSettingData(const Config::SettingData& config, engine::IVec2 screen);

// The record in `text`, repaired: members that are missing or not numbers take the defaults, codes past the offered
// lists take the last offered one, camera and volume outside min..max the nearest bound, sizes that are not
// positive the display's. None when the text is not a JSON object.
std::optional<Config::SettingDataCache> ReadSettingData(std::string_view text, const Config::SettingData& config,
                                                        engine::IVec2 screen);

// Keeps codes, camera and volume inside what the asset offers.
void ClampSettingData(Config::SettingDataCache& record, const Config::SettingData& config);

// The record as its JSON object, members in order.
std::string WriteSettingData(const Config::SettingDataCache& record);

}  // namespace Game::UI::Hud
