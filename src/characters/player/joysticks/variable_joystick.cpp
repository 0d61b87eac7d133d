/*
 * Places, shows and hides the joystick's ring around a press and leaves the rest to Joystick2. On
 * a press the ring moves first and the base handler runs last, so the base works from the new
 * position. VariableJoystick also remembers which finger owns it until that finger lifts.
 */
#include "characters/player/joysticks/variable_joystick.h"

#include "engine/ui/rect_transform.h"

namespace Game::Level::Player {

void VariableJoystick::Start() {
    Joystick2::Start();
    // Read before SetMode, which in Fixed mode puts the ring at fixedPosition and would otherwise
    // move it to the default zero.
    if (auto* bg = background.Get()) fixedPosition = bg->AnchoredPosition();
    SetMode(joystickType);
}

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    if (type == JoystickType::Fixed) {
        PlaceBackground(fixedPosition);
        ShowBackground(true);
    }
}

void VariableJoystick::OnPointerDown(engine::PointerEventData& event) {
    if (IsJoytickMode) return;
    PointIdCurrent = event.pointerId;
    IsJoytickMode = true;
    if (joystickType != JoystickType::Fixed) {
        PlaceBackground(ScreenPointToAnchoredPosition(event.position));
        ShowBackground(true);
    }
    Joystick2::OnPointerDown(event);
}

void VariableJoystick::OnPointerUp(engine::PointerEventData& event) {
    // With finger 3 as the owner, a lift of finger 5 stops here.
    if (!IsJoytickMode || event.pointerId != PointIdCurrent) return;
    PointIdCurrent = -1;
    IsJoytickMode = false;
    PlaceBackground(fixedPosition);
    Joystick2::OnPointerUp(event);
}

void PopUpJoystick::Start() {
    Joystick2::Start();
    ShowBackground(false);
}

void PopUpJoystick::OnPointerDown(engine::PointerEventData& event) {
    PointIdCurrent = event.pointerId;
    PlaceBackground(ScreenPointToAnchoredPosition(event.position));
    ShowBackground(true);
    Joystick2::OnPointerDown(event);
}

void PopUpJoystick::OnPointerUp(engine::PointerEventData& event) {
    ShowBackground(false);
    Joystick2::OnPointerUp(event);
}

}  // namespace Game::Level::Player
