// Fits the popup layer, the change panel and the joystick area into the band of the screen that the banner
// position leaves free: BottomCenter keeps the bottom 20 % free for all three; TopRight gives the popup layer
// the full height and keeps the top 10 % free of the change panel and the joystick. Laid out once per completed
// remote fetch (the loading screen calls SetupLayout). A scene singleton; the HUD content sets the rectangles.
#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"
#include "foundation/config/remote_defaults.h"
#include "foundation/core/singleton.h"

namespace Game::UI::Hud {

using Config::BannerPositionType;

class LayoutController final : public engine::ComponentOf<LayoutController, Core::Singleton<LayoutController>> {
public:
    engine::Weak<engine::RectTransform> _rectPopupPanel;
    engine::Weak<engine::RectTransform>
        __rectChangePanel;  // NOLINT(bugprone-reserved-identifier): the field name the views share
    // May stay unset.
    engine::Weak<engine::RectTransform> _rectJoystickPanel;

    // Fractions of the screen height.
    float _bottom = 0.2f;
    float _top = 0.9f;

    // Lays out for the remote configuration's banner position; a text that names neither position (or no
    // configuration yet) keeps the layout as it is.
    void SetupLayout();
    void SetupLayout(std::optional<BannerPositionType> position);
    // Sets the joystick area when none is set, then lays out.
    void SetRectJoystick(engine::RectTransform& rect);

    // The banner position the remote configuration names now; none before it has one or for a text that names
    // neither position.
    static std::optional<BannerPositionType> RemoteBannerPosition();

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Game::UI::Hud
