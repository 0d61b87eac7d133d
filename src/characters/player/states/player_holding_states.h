// The player with something in hand. Carrying a box: the rack or trash can under the crosshair is highlighted, so
// the box-holding HUD and the box know where products go. Moving a piece of furniture or a decoration: the piece
// rides with the body while the furniture-holding HUD offers place, cancel, rotate and (decorations) storage; it
// is either a piece that stood in the store or one just taken out of the carried box.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/player/states/player_state.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "world/level/layers.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine
namespace Game::Config {
class GameConfig;
}
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Level {
class LevelView;
namespace Modules {
class GOPoolModule;
}
}  // namespace Game::Level
namespace Game::Level::Entity {
class ItemView;
class ProductBoxController;
class ReplaceableEntityController;
}  // namespace Game::Level::Entity
namespace Game::UI::Hud {
class HoldingProductBoxMediator;
class HoldingShelfMediator;
class HudManager;
}  // namespace Game::UI::Hud

namespace Game::Level::Player {

class PlayerHoldingProductBoxState final : public PlayerState {
public:
    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    // Every physics step: the rack or trash-can look.
    void FixedTick();
    bool IsValidTag(const std::string& tag) const;
    Entity::ItemView* ItemLookingAt() const { return _itemLookingAt.Get(); }

private:
    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<LevelView> _levelView;
    Injection::Inject<Config::GameConfig> _gameConfig;

    engine::Weak<engine::Node> _entityLookingAt;
    engine::Weak<Entity::ItemView> _itemLookingAt;
    engine::Weak<engine::Camera> _camera;
    unsigned layerMask = Layers::kHoldingBoxMask;
    std::vector<std::string> _tags{"Rack", "TrashCan"};
};

class PlayerHoldingReplaceableItemState final : public PlayerState {
public:
    // Moving a piece that stands in the store.
    explicit PlayerHoldingReplaceableItemState(std::shared_ptr<Entity::ReplaceableEntityController> item);
    // Placing a piece just taken out of the box the player carries.
    PlayerHoldingReplaceableItemState(std::shared_ptr<Entity::ReplaceableEntityController> item,
                                      std::shared_ptr<UI::Hud::HoldingProductBoxMediator> boxHud);

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    // The furniture-holding HUD's buttons.
    void OnPLACE_SHELF();
    void OnCancelMoveShelf();
    void OnROTATE_SHELF_LEFT();
    void OnROTATE_SHELF_RIGHT();
    void OnPutToStorage();
    void ResetOldPos(engine::Vec3 position, engine::Quat rotation);

    const std::shared_ptr<Entity::ReplaceableEntityController>& Item() const { return _replaceableEntity; }

private:
    bool CameFromBox() const { return _holdingProductBoxMediator != nullptr; }
    // The emptied box leaves the player's hands and goes back to its pool; its record is already gone.
    void ReleaseBox(const std::shared_ptr<Entity::ProductBoxController>& box);

    Injection::Inject<UI::Hud::HudManager> _hudManager;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Modules::GOPoolModule> _goPoolModule;

    std::shared_ptr<Entity::ReplaceableEntityController> _replaceableEntity;
    engine::Weak<engine::Node> _shelfParent;
    std::shared_ptr<UI::Hud::HoldingShelfMediator> _holdingShelfMediator;
    std::shared_ptr<UI::Hud::HoldingProductBoxMediator> _holdingProductBoxMediator;
};

}  // namespace Game::Level::Player
