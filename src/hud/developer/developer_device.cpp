/*
 * Runs the game's developer-device check on this device's identifier, or on an empty text when no
 * device service is found.
 */
#include "hud/developer/developer_device.h"

#include <string>

#include "engine/online/device.h"
#include "foundation/core/constants.h"
#include "services/analytics/service_access.h"

namespace Game::UI::Hud {

bool IsDeveloperDevice() {
    const auto* device = Services::FindService<engine::online::DeviceInfo>();
    return Core::GameConstants::IsDeveloperDevice(device ? device->uniqueIdentifier : std::string());
}

}  // namespace Game::UI::Hud
