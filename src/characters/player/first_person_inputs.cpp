/*
 * Polls the keyboard each frame and writes walk and sprint changes, and presses of space, into the
 * record that FirstPersonController reads.
 */
#include "characters/player/first_person_inputs.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Game::Level::Player {

void FirstPersonInputs::Update() {
    auto* input = GetWorld().GetSystem<engine::Input>();
    if (!input) return;
    auto held = [input](const char* a, const char* b) { return input->IsKeyHeld(a) || input->IsKeyHeld(b); };
    // Opposite keys held together cancel to zero.
    engine::Vec2 keys{float(held("d", "right")) - float(held("a", "left")),
                      float(held("w", "up")) - float(held("s", "down"))};
    if (keys != _keyboardMove) {
        _keyboardMove = keys;
        // W with D gives about (0.71, 0.71), not (1, 1); a zero vector cannot be normalised.
        MoveInput(glm::length(keys) > 0 ? glm::normalize(keys) : keys);
    }
    if (input->WasKeyPressed("space")) JumpInput(true);
    bool sprintKey = input->IsKeyHeld("left shift");
    if (sprintKey != _keyboardSprint) {
        _keyboardSprint = sprintKey;
        SprintInput(sprintKey);
    }
}

}  // namespace Game::Level::Player
