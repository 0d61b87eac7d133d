// The device's identifier as the services know it: 40 hexadecimal digits, the same on every run of one machine.
// It is derived from the machine's id mixed with the game's name, so the raw machine id never leaves the
// provider. A world system; tests set their own.
#pragma once

#include <string>

namespace engine::online {

struct DeviceInfo {
    std::string uniqueIdentifier;
};

// From /etc/machine-id (or D-Bus's copy); a fixed identifier when neither can be read.
std::string LocalDeviceIdentifier();
// 40 hex digits mixed from `seed`.
std::string MixDeviceIdentifier(const std::string& seed);

}  // namespace engine::online
