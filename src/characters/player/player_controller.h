// The first-person player: its scene view and its state machine. The gameplay state makes the one player when
// play starts, keeps it in the hub (GameManager::Player) and switches it to idle; the entities, the desk and the
// holding HUDs switch it between its states. Every state is injected from the player's child container, which
// maps the player itself.
#pragma once

#include <memory>
#include <string>

#include "characters/player/states/player_state.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/core/injection.h"
#include "foundation/core/state.h"

namespace engine {
class Node;
}

namespace Game::Level::Player {

class PlayerView;

// Speeds copied from the game settings; walking itself is the first-person controller's.
struct UnitModel {
    float WalkSpeed = 4;
    float RotateSpeed = 10;
};

class PlayerController final : public std::enable_shared_from_this<PlayerController> {
    struct Key {};

public:
    static std::shared_ptr<PlayerController> Create(PlayerView& view, const Injection::Context& context);
    PlayerController(Key, PlayerView& view, const Injection::Context& context);
    ~PlayerController();

    UnitModel Model;

    // Injects `state` from the player's container, ends the current state and enters it.
    void SwitchToState(std::shared_ptr<PlayerState> state);
    template <class S, class... A>
    void SwitchToState(A&&... args) {
        SwitchToState(std::make_shared<S>(std::forward<A>(args)...));
    }
    PlayerState* CurrentState() const { return _stateManager->Current(); }
    template <class S>
    bool IsInState() const {
        return dynamic_cast<S*>(CurrentState()) != nullptr;
    }

    // None once the view is gone.
    PlayerView* View() const { return _view.Get(); }
    engine::Node* Transform() const;
    engine::Vec3 GetInventoryPosition(int index) const;

    // Ends the current state and destroys the player's object.
    void Dispose();

private:
    void Wire();

    engine::Weak<PlayerView> _view;
    std::shared_ptr<Injection::Context> _subContext;
    std::shared_ptr<Injection::Injector> _subInjector;
    std::shared_ptr<Core::StateManager<PlayerState>> _stateManager;
};

}  // namespace Game::Level::Player
