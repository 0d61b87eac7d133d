#include "characters/player/joysticks/variable_joystick.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace Game::Level::Player {

namespace {
void ShowBackground(const engine::Weak<engine::RectTransform>& background, bool show) {
    if (auto* bg = background.Get()) bg->GetNode().SetActive(show);
}
void PlaceBackground(const engine::Weak<engine::RectTransform>& background, engine::Vec2 at) {
    if (auto* bg = background.Get()) bg->SetAnchoredPosition(at);
}
}  // namespace

void VariableJoystick::Start() {
    Joystick2::Start();
    if (auto* bg = background.Get()) fixedPosition = bg->AnchoredPosition();
    SetMode(joystickType);
}

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    if (type == JoystickType::Fixed) {
        PlaceBackground(background, fixedPosition);
        ShowBackground(background, true);
    }
}

void VariableJoystick::OnPointerDown(engine::PointerEventData& event) {
    if (IsJoytickMode) return;
    PointIdCurrent = event.pointerId;
    IsJoytickMode = true;
    if (joystickType != JoystickType::Fixed) {
        PlaceBackground(background, ScreenPointToAnchoredPosition(event.position));
        ShowBackground(background, true);
    }
    Joystick2::OnPointerDown(event);
}

void VariableJoystick::OnPointerUp(engine::PointerEventData& event) {
    if (!IsJoytickMode || event.pointerId != PointIdCurrent) return;
    PointIdCurrent = -1;
    IsJoytickMode = false;
    PlaceBackground(background, fixedPosition);
    Joystick2::OnPointerUp(event);
}

void FloatingJoystick::Start() {
    Joystick2::Start();
    ShowBackground(background, false);
}

void FloatingJoystick::OnPointerDown(engine::PointerEventData& event) {
    PointIdCurrent = event.pointerId;
    PlaceBackground(background, ScreenPointToAnchoredPosition(event.position));
    ShowBackground(background, true);
    Joystick2::OnPointerDown(event);
}

void FloatingJoystick::OnPointerUp(engine::PointerEventData& event) {
    ShowBackground(background, false);
    Joystick2::OnPointerUp(event);
}

void DynamicJoystick::Start() {
    SetMoveThreshold(moveThreshold);
    Joystick2::Start();
    ShowBackground(background, false);
}

void DynamicJoystick::OnPointerDown(engine::PointerEventData& event) {
    PointIdCurrent = event.pointerId;
    PlaceBackground(background, ScreenPointToAnchoredPosition(event.position));
    ShowBackground(background, true);
    Joystick2::OnPointerDown(event);
}

void DynamicJoystick::OnPointerUp(engine::PointerEventData& event) {
    ShowBackground(background, false);
    Joystick2::OnPointerUp(event);
}

}  // namespace Game::Level::Player
