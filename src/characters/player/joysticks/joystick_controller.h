// Connects the movement joystick's output to the first-person body's walking input.
#pragma once

#include "engine/scene/component.h"

namespace Game::Level::Player {

class FirstPersonController;
class VariableJoystick;

class JoystickController final : public engine::ComponentOf<JoystickController> {
public:
    engine::Weak<FirstPersonController> firstPersonController;
    engine::Weak<VariableJoystick> variableJoystick;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Game::Level::Player
