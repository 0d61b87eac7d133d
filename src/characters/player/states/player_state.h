// The base of the player's states: each gets the player from the player's container.
#pragma once

#include "foundation/core/injection.h"
#include "foundation/core/state.h"

namespace Game::Level::Player {

class PlayerController;

class PlayerState : public Core::State {
public:
    void InjectFields(Injection::Injector& inject) override { inject(_player); }

protected:
    Injection::Inject<PlayerController> _player;
};

}  // namespace Game::Level::Player
