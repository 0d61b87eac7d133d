// Forwards on-screen widgets (a look pad, jump and sprint buttons) to the player's input record.
#pragma once

#include "characters/player/first_person_inputs.h"
#include "engine/scene/component.h"

namespace Game::Level::Player {

class UICanvasControllerInput final : public engine::ComponentOf<UICanvasControllerInput> {
public:
    engine::Weak<FirstPersonInputs> inputs;

    void VirtualMoveInput(engine::Vec2 direction) {
        if (auto* i = inputs.Get()) i->MoveInput(direction);
    }
    void VirtualLookInput(engine::Vec2 direction) {
        if (auto* i = inputs.Get()) i->LookInput(direction);
    }
    void VirtualJumpInput(bool state) {
        if (auto* i = inputs.Get()) i->JumpInput(state);
    }
    void VirtualSprintInput(bool state) {
        if (auto* i = inputs.Get()) i->SprintInput(state);
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(inputs); }
};

}  // namespace Game::Level::Player
