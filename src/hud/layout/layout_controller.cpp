/*
 * Reads the banner position from the remote configuration and turns it into screen-fraction
 * anchors for up to three panels. Both the remote path and the joystick setter end in the one
 * overload that sets the anchors, and a panel that is unset or gone is skipped.
 */
#include "hud/layout/layout_controller.h"

#include "foundation/config/remote_config_service.h"
#include "foundation/core/utilities/enum_utils.h"

namespace Game::UI::Hud {

std::optional<BannerPositionType> LayoutController::RemoteBannerPosition() {
    auto* remote = Config::RemoteConfigService::InstanceOrNone();
    auto layout = remote ? remote->RemoteLayoutConfig() : nullptr;
    if (!layout) return std::nullopt;
    return Core::EnumUtils::TryParse<BannerPositionType>(layout->BannerPosition);
}

void LayoutController::SetupLayout() { SetupLayout(RemoteBannerPosition()); }

void LayoutController::SetupLayout(std::optional<BannerPositionType> position) {
    if (!position) return;  // an unknown setting keeps the scene's layout
    // Only one edge moves: BottomCenter gives the band 0.2 to 1, the other position 0 to 0.9.
    float bottom = 0, top = 1;
    if (*position == BannerPositionType::BottomCenter) {
        bottom = _bottom;
    } else {
        top = _top;
    }
    if (auto* popup = _rectPopupPanel.Get()) popup->SetAnchors({0, bottom}, {1, 1});
    if (auto* change = __rectChangePanel.Get()) change->SetAnchors({0, bottom}, {1, top});
    if (auto* joystick = _rectJoystickPanel.Get()) joystick->SetAnchors({0, bottom}, {1, top});
}

void LayoutController::SetRectJoystick(engine::RectTransform& rect) {
    // A joystick area already set wins over the one passed in, but the layout runs either way.
    if (!_rectJoystickPanel) _rectJoystickPanel = &rect;
    SetupLayout();
}

void LayoutController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_rectPopupPanel);
    map.Remap(__rectChangePanel);
    map.Remap(_rectJoystickPanel);
}

}  // namespace Game::UI::Hud
