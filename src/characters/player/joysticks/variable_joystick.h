// The movement joystick of the gameplay screen, and its two siblings that show only while pressed. One finger at
// a time drives a joystick: while it does, other fingers' presses and lifts change nothing.
#pragma once

#include "characters/player/joysticks/joystick2.h"

namespace Game::Level::Player {

enum class JoystickType { Fixed = 0, Floating = 1, Dynamic = 2 };

class VariableJoystick final : public engine::ComponentOf<VariableJoystick, Joystick2> {
public:
    JoystickType joystickType = JoystickType::Fixed;
    engine::Vec2 fixedPosition{0};  // the background's resting place

    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value) { moveThreshold = std::abs(value); }
    void SetMode(JoystickType type);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

protected:
    void Start() override;

private:
    float moveThreshold = 1;
};

// The two joysticks that show only while pressed: the ring appears where the finger lands and hides when it
// lifts. They differ in name only (and the dynamic one's unread move threshold).
class PopUpJoystick : public Joystick2 {
public:
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

protected:
    void Start() override;
};

class FloatingJoystick final : public engine::ComponentOf<FloatingJoystick, PopUpJoystick> {};

class DynamicJoystick final : public engine::ComponentOf<DynamicJoystick, PopUpJoystick> {
public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

protected:
    void Start() override {
        SetMoveThreshold(moveThreshold);
        PopUpJoystick::Start();
    }

private:
    float moveThreshold = 1;
};

}  // namespace Game::Level::Player
