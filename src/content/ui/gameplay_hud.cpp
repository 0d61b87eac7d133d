/*
 * Builds the walking joystick on a canvas of its own: the theme supplies the touch area with its
 * ring and handle, VariableJoystick is given those two parts, and JoystickController ties the
 * stick to the caller's player body.
 */
#include "content/ui/gameplay_hud.h"

#include "characters/player/first_person_controller.h"
#include "characters/player/joysticks/joystick_controller.h"
#include "characters/player/joysticks/variable_joystick.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace content::ui {

using namespace Game::Level::Player;

engine::Node& BuildGameplayHud(const Theme& theme, engine::Node& root, FirstPersonController& body) {
    engine::Node& canvas = theme.ScreenCanvas(root, "GameplayHud", 0);
    // The thumb's area reaches well beyond the ring, so a loose thumb still walks.
    engine::Node& area = theme.JoystickArea(canvas, "UiVirtualJoystick", 560, 250);
    Theme::Place(area, {0, 0}, {0, 0}, {40, 30});
    // Both lookups go by child name and are dereferenced at once, so JoystickArea must keep
    // creating "Background" with "Handle" inside it.
    auto* ring = area.Find("Background")->GetComponent<engine::RectTransform>();
    ring->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Counted from the area's centre, where the anchors were just set: 10 left and 40 down.
    ring->SetAnchoredPosition({-10, -40});
    auto& stick = area.AddComponent<VariableJoystick>();
    stick.background = ring;
    stick.handle = area.Find("Background/Handle")->GetComponent<engine::RectTransform>();
    stick.joystickType = JoystickType::Fixed;
    auto& link = canvas.AddComponent<JoystickController>();
    link.firstPersonController = &body;
    link.variableJoystick = &stick;
    return canvas;
}

}  // namespace content::ui
