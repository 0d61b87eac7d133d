// The player with empty hands: a ray from the screen centre picks and highlights the item under the crosshair, a
// short tap on an item touches it (the item's controller decides what that means), and a one-second hold on a
// shelf, rack or decoration within reach starts moving it. Touches come from the screen (not over the HUD) and from
// the gameplay HUD's action button, which aims with the crosshair.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "characters/player/states/player_state.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "world/level/layers.h"

namespace engine {
class Camera;
class Node;
struct Touch;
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
}
namespace Game::Level::Entity {
class ItemView;
}
namespace Game::UI::Hud {
class GamePlayHudMediator;
class HudManager;
}  // namespace Game::UI::Hud

namespace Game::Level::Player {

class PlayerFindItemState : public PlayerState {
public:
    static constexpr float kTapRayLength = 100;
    static constexpr float kTapLimit = 0.2f;       // s: a slower release touches nothing
    static constexpr float kProgressDelay = 0.1f;  // s before the hold ring shows
    static constexpr float kDragCancel = 10;       // pixels of slide that cancel a hold or a tap

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    // Every physics step: the look.
    virtual void FixedTick();
    // Once a frame after the frame updates: the screen touches.
    void PostTick();
    // The gameplay HUD's action button.
    void OnClickDown(bool isUsingMouse);
    void OnClickUp();
    void OnClickNomal();

    void CheckItemPickable();
    bool IsIgnoreTag(const engine::Node& object) const;

    Entity::ItemView* ItemLookingAt() const { return _itemLookingAt.Get(); }
    bool IsHasProductBox() const { return isHasProductBox; }

protected:
    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<LevelView> _levelView;
    Injection::Inject<UI::Hud::HudManager> _hudManager;
    Injection::Inject<Config::GameConfig> _gameConfig;

private:
    // The touch-down ray through `screen` (the crosshair or a finger); `touch` is where the finger is.
    void ClickDownAt(engine::Vec2 screen, engine::Vec2 touch);
    // `releasedAt`: where a screen touch was lifted; one that slid beyond kDragCancel touches nothing.
    void ClickUp(bool needsHighlight, std::optional<engine::Vec2> releasedAt = std::nullopt);
    void HoldStep(engine::Vec2 touch);
    void SetProgress(float progress);
    // Game time in seconds, kept in double so that a tap keeps its exact length after hours of play.
    double Now() const;
    // Follows the finger that counts as the touch: the first to land, unless it landed on the HUD and a later one
    // lands on the store.
    const engine::Touch* TrackTouch();
    engine::Vec2 TouchPosition() const;

    engine::Weak<engine::Node> _entityLookingAt;
    engine::Weak<Entity::ItemView> _itemLookingAt;
    engine::Weak<engine::Camera> _camera;
    unsigned layerMask = Layers::kFindItemMask;
    std::vector<std::string> _ignoreTags{"CashPayment", "Product"};
    engine::Weak<Entity::ItemView> _clickedItemView;
    double _clickTime = 0;
    float _holdingTime = 1;
    bool _isClickOnReplaceableItem = false;
    bool _isDisableClick = false;
    engine::Vec2 _mousePosition{0};
    engine::Vec2 _touchDownAt{0};  // where the current touch came down
    bool isHasProductBox = false;
    std::optional<std::int32_t> _finger;
    bool _fingerOnHud = false;
};

// Idle: the find-item state with the joystick shown and walking and look on.
class PlayerIdleState final : public PlayerFindItemState {
public:
    void Initialize() override;
};

}  // namespace Game::Level::Player
