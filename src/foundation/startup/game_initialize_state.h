// The first game state: loads the twenty configuration assets, registers them in the root container, injects
// everything again with them and hands over to the level-load state from inside its own Initialize.
#pragma once

#include "foundation/core/injection.h"
#include "foundation/startup/game_state.h"

namespace Game::States {

class GameInitializeState final : public GameState {
public:
    void InjectFields(Injection::Injector& inject) override { inject(_gameStateManager, _context); }
    void Initialize() override;
    void Dispose() override {}

private:
    Injection::Inject<GameStateManager> _gameStateManager;
    Injection::Inject<Injection::Context> _context;
};

}  // namespace Game::States
