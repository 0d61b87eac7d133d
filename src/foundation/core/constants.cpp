/*
 * Decides whether a device counts as a developer's: debug builds accept every device, release
 * builds need an exact identifier match.
 */
#include "foundation/core/constants.h"

namespace Game::Core {

bool GameConstants::IsDeveloperDevice(std::string_view deviceUniqueIdentifier) {
#ifndef NDEBUG
    (void)deviceUniqueIdentifier;
    return true;
#else
    if (deviceUniqueIdentifier.empty()) return false;
    for (std::string_view device : _developerDevicesID)
        if (device == deviceUniqueIdentifier) return true;
    return false;
#endif
}

}  // namespace Game::Core
