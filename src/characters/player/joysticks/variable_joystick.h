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

// Shown where the finger lands, hidden when it lifts.
class FloatingJoystick final : public engine::ComponentOf<FloatingJoystick, Joystick2> {
public:
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

protected:
    void Start() override;
};

class DynamicJoystick final : public engine::ComponentOf<DynamicJoystick, Joystick2> {
public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value) { moveThreshold = std::abs(value); }
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

protected:
    void Start() override;

private:
    float moveThreshold = 1;
};

}  // namespace Game::Level::Player
