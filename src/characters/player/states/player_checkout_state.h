// The player serving at the checkout desk: walking and look are off, the joystick and the movement input layer
// hide, and a tap on a product lying on the desk or on the customer's cash or card (tags "Product" and
// "CashPayment") touches that item through a ray from the camera in use (the desk's). Entered from the desk when
// the player takes it; left through the checkout HUD's Leave button. A tutorial pointer shown meanwhile pauses
// the taps until the tutorial reports its step finished.
#pragma once

#include <string>
#include <vector>

#include "characters/player/states/player_state.h"
#include "engine/core/math.h"

namespace engine {
class Node;
}
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Level {
class LevelView;
}
namespace Game::Level::Modules {
class TutSystemModule;
}

namespace Game::Level::Player {

class PlayerOnCheckoutDeskState final : public PlayerState {
public:
    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    void OnPostTick();
    bool IsValidTag(const std::string& tag) const;
    void OnActiveTut2DGlobal(bool isActive, engine::Node* target, engine::Vec3 offset, engine::Vec3 handOffset);
    void OnFinishTut();
    bool CanTick() const { return canTick; }

private:
    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<LevelView> _levelView;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Modules::TutSystemModule> _tutSystemModule;
    std::vector<std::string> _tags{"Product", "CashPayment"};
    bool canTick = false;
};

}  // namespace Game::Level::Player
