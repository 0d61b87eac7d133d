/*
 * Builds the player around a child injection container and passes its state changes to a state
 * manager. Create constructs the object and then calls Wire, which fills the container before a
 * state can be injected from it. The view is held weakly, so the methods that use it test it
 * first.
 */
#include "characters/player/player_controller.h"

#include <typeinfo>

#include "characters/player/player_view.h"
#include "engine/scene/node.h"
#include "foundation/config/game_config.h"

namespace Game::Level::Player {

namespace {

// "Game::Level::Player::PlayerIdleState" reads "PlayerIdleState".
std::string ClassName(const PlayerState& state) {
    std::string name = Injection::TypeName(typeid(state));
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

std::shared_ptr<PlayerController> PlayerController::Create(PlayerView& view, const Injection::Context& context) {
    auto player = std::make_shared<PlayerController>(Key{}, view, context);
    player->Wire();
    return player;
}

PlayerController::PlayerController(Key, PlayerView& view, const Injection::Context& context)
    : _view(&view),
      _subContext(Injection::Context::CreateChild(context)),
      _subInjector(std::make_shared<Injection::Injector>(_subContext)),
      _stateManager(std::make_shared<Core::StateManager<PlayerState>>()) {
    // Copied once: a later change of the config does not reach the Model of a player that already
    // exists.
    const auto& config = context.Get<Config::GameConfig>();
    Model.WalkSpeed = config.PlayerWalkSpeed;
    Model.RotateSpeed = config.PlayerRotationSpeed;
}

PlayerController::~PlayerController() = default;

void PlayerController::Wire() {
    // Referred to, not owned: the container belongs to the player, so owning the player would be a cycle.
    _subContext->Install(*this);
    _subContext->Install(_subInjector);
    // Comes after both installs, so that the player and the child injector are already in the
    // container when the manager is injected.
    _subInjector->Inject(*_stateManager);
}

void PlayerController::SwitchToState(std::shared_ptr<PlayerState> state) {
    // A null state is ignored: the current state goes on and the name on the view stays.
    if (!state) return;
    _stateManager->SwitchToState(std::move(state));
    // A state may switch again from its own Initialize: name whatever is current now.
    if (PlayerView* view = _view.Get()) {
        PlayerState* current = _stateManager->Current();
        view->SetCurrentState(current ? ClassName(*current) : std::string());
    }
}

engine::Node* PlayerController::Transform() const {
    PlayerView* view = _view.Get();
    return view ? &view->GetNode() : nullptr;
}

engine::Vec3 PlayerController::GetInventoryPosition(int index) const {
    PlayerView* view = _view.Get();
    if (!view) return engine::Vec3(0);
    // Slots stack upwards from the carry point: index 0 is the point itself, index 2 lies 2 * 0.45
    // = 0.9 above it.
    return view->InventoryPosition() + engine::Vec3(0, PlayerView::kInventoryHeight * float(index), 0);
}

void PlayerController::Dispose() {
    // The state ends before the node is destroyed, so its cleanup can still reach the view.
    _stateManager->Dispose();
    if (PlayerView* view = _view.Get()) view->GetNode().Destroy();
}

}  // namespace Game::Level::Player
