/*
 * Passes each vector the movement joystick raises on to the first-person body as walking input,
 * through one subscription made in Awake.
 */
#include "characters/player/joysticks/joystick_controller.h"

#include "characters/player/first_person_controller.h"
#include "characters/player/joysticks/variable_joystick.h"

namespace Game::Level::Player {

void JoystickController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(firstPersonController);
    map.Remap(variableJoystick);
}

void JoystickController::Awake() {
    FirstPersonController* body = firstPersonController.Get();
    VariableJoystick* stick = variableJoystick.Get();
    // If either end is missing nothing is connected, and Awake does not try again later.
    if (!body || !stick) return;
    engine::Weak<FirstPersonController> weak = firstPersonController;
    // Skipped once the body is gone.
    stick->EventSetInput.Connect(body->LifeToken(), [weak](engine::Vec2 v) {
        if (auto* b = weak.Get()) b->SetInput(v);
    });
}

}  // namespace Game::Level::Player
