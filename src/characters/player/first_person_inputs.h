// The player's input record: walking, look, jump and sprint, written by the on-screen joystick and, on a desktop,
// by the keyboard (WASD or arrows walk, space jumps, left shift sprints).
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Game::Level::Player {

class FirstPersonInputs final : public engine::ComponentOf<FirstPersonInputs> {
public:
    FirstPersonInputs() { WantCallbacks(engine::kUpdate); }

    engine::Vec2 move{0};
    engine::Vec2 look{0};
    bool jump = false;
    bool sprint = false;
    bool analogMovement = false;
    bool cursorLocked = true;
    bool cursorInputForLook = true;
    bool isRightMouseHold = false;

    void MoveInput(engine::Vec2 direction) { move = direction; }
    void LookInput(engine::Vec2 direction) { look = direction; }
    void JumpInput(bool state) { jump = state; }
    void SprintInput(bool state) { sprint = state; }

protected:
    void Update() override;

private:
    // The keyboard acts like the engine's input actions: it writes only when its own state changes, so the
    // joystick's value stands while no key moves.
    engine::Vec2 _keyboardMove{0};
    bool _keyboardSprint = false;
};

}  // namespace Game::Level::Player
