// Inline sprite tags for rich text and the developer-device check.
#pragma once

#include <array>
#include <string_view>

namespace Game::Core {

class GameConstants {
public:
    static constexpr std::string_view CashIconString = "<sprite=\"CashIcon\" index=0>";
    static constexpr std::string_view AdsIconString = "<sprite=\"AdsIcon\" index=0>";
    static constexpr std::string_view NoInternetIconString = "<sprite=\"NoInternetIcon\" index=0>";
    static constexpr std::string_view AssetStoreIconString = "<sprite=\"AssetStoreIcon\" index=0>";

    // True on a debug build; otherwise when `deviceUniqueIdentifier` is one of the developer devices. The
    // gameplay HUD shows its developer button only then.
    static bool IsDeveloperDevice(std::string_view deviceUniqueIdentifier);

private:
    // Devices that get the developer tools in a release build: a setting, one entry per device, empty unused.
    static constexpr std::string_view _device01 = "5f0c9a3e7b21d48e6a90c3f17d2b8e45a1c06f93";
    static constexpr std::string_view _device02 = "";
    static constexpr std::string_view _device03 = "";
    static constexpr std::string_view _device04 = "";
    static constexpr std::string_view _device05 = "";
    static constexpr std::array _developerDevicesID{_device01, _device02, _device03, _device04, _device05};
};

}  // namespace Game::Core
