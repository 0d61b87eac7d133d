// The three game states run in a fixed chain: initialize (configuration), load level (splash and scene), play.
#pragma once

#include "foundation/core/state.h"

namespace Game::States {

class GameState : public Core::State {};

class GameStateManager final : public Core::StateManager<GameState> {};

// Registered at start-up; nothing reads it.
class Storage final {};

}  // namespace Game::States
