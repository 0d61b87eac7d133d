// The scene side of a movable entity (a piece of furniture or a decoration). While a move runs (StartReplace to
// StopReplace) it follows the centre of the screen on its own kind of surface, snaps its turn to quarter turns on
// the floor and the ceiling, keeps track through its placement trigger of the surfaces and obstacles it overlaps,
// and shows whether it may be placed where it is: a green or red fill and, while blocked, the hint line "Place on
// Floor Only" (wall, ceiling alike). The spot is judged again whenever the piece moves or its contacts change, so
// what it shows is never the verdict of the spot it just left, and a forgiven verdict (see StartReplace) is judged
// again once the next physics step has brought its contacts in. Its own colliders (body, racks, price tags, the
// products on them) never count. Injected from its entity's child container.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "foundation/core/injection.h"
#include "world/entity/entity_view.h"

namespace engine {
class Camera;
class Collider;
class Material;
class MeshRenderer;
class Outline;
}  // namespace engine
namespace Game::Config {
class GameConfig;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Level {
class LevelView;
}

namespace Game::Level::Entity {

// What surface an entity goes on.
enum class PlaceableType { Floor = 0, Wall = 1, Ceiling = 2 };

class ReplaceableEntityView : public EntityView, public Injection::Injectable {
public:
    static constexpr std::string_view _message_Floor = "Place on Floor Only";
    static constexpr std::string_view _message_Wall = "Place on Wall Only";
    static constexpr std::string_view _message_Ceiling = "Place on Ceiling Only";
    // Fill of the moving look: free to place, blocked.
    static constexpr engine::Color kValidColor{0, 1, 0.1254902f, 0.23529412f};
    static constexpr engine::Color kInvalidColor{1, 0, 0, 0.23529412f};

    // A renderer's own material and the see-through one it wears while it moves.
    struct MatData {
        std::shared_ptr<engine::Material> DefaultMat, TransparentMat;
    };

    // ---- authored
    Entity::PlaceableType _placeableType = Entity::PlaceableType::Floor;
    engine::Weak<engine::Outline> _outlinable;  // when set, the colours go to its fill instead of the materials
    std::vector<std::pair<engine::Weak<engine::MeshRenderer>, MatData>> _shelfModelMatData;

    void InjectFields(Injection::Injector& inject) override;

    Entity::PlaceableType PlaceableType() const { return _placeableType; }
    // Whether the place button may place the entity now: the result of the last validity check.
    bool IsPlaceable() const { return _isPlaceable; }
    bool IsReplacing() const { return _startCheckingCollision; }

    // Begins a move. With `isRepair` (an entity already standing in the store) the first failing check after it
    // still counts as valid.
    virtual void StartReplace(bool isRepair);
    // Ends a move: every contact forgotten, the moving look off, the hint line cleared.
    virtual void StopReplace();
    // The moving look on (start) or off.
    virtual void SetColorStartStopView(bool isStart);

    // ---- what the placement trigger overlaps (read by tests and the look)
    const std::vector<engine::Weak<engine::Collider>>& Obstacles() const { return _colliders; }
    const std::vector<engine::Weak<engine::Collider>>& Surfaces() const;

    // The placement trigger's contacts; its own node forwards them here. Only while a move runs.
    void OnPlacementEnter(engine::Collider& other);
    void OnPlacementStay(engine::Collider& other);
    void OnPlacementExit(engine::Collider& other);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    ReplaceableEntityView();
    ReplaceableEntityView(const ReplaceableEntityView& other);

    // Takes the place of the entity view's creation step: the template already carries its item's tag and kind.
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void CheckValidPlace();
    void SetColorView(bool isSuccess);
    // The hint while blocked: "Place on Floor Only", "... Wall Only" or "... Ceiling Only" by surface kind.
    std::string HintMessage() const;

    Injection::Inject<LevelView> _levelView;
    Injection::Inject<Config::GameConfig> _gameConfig;
    Injection::Inject<Managers::GameManager> _gameManager;

private:
    std::vector<engine::Weak<engine::Collider>>& SurfaceList();
    // The surface list its tag selects for this kind of entity, or none (an obstacle).
    std::vector<engine::Weak<engine::Collider>>* SurfaceListOf(const engine::Collider& other);
    // Whether a contact with `other` is heard at all: only while a move runs, never the piece's own colliders
    // nor those on "Ignore Raycast" (other pieces' placement triggers).
    bool Hears(const engine::Collider& other) const;
    void Track(std::vector<engine::Weak<engine::Collider>>& list, engine::Collider& other);
    void Untrack(std::vector<engine::Weak<engine::Collider>>& list, engine::Collider& other);
    void FollowScreenCentre();

    bool _startCheckingCollision = false;
    float _yOffset = 0.7f;
    engine::Vec3 lastPosition{0};
    engine::Quat lastQuaternion{1, 0, 0, 0};
    bool _isPlaceable = true;
    engine::Weak<engine::Camera> _camera;
    unsigned layerMask = 0;
    bool _isRepair = false;
    std::vector<engine::Weak<engine::Collider>> _colliders;
    std::vector<engine::Weak<engine::Collider>> _floorColliders, _wallColliders, _ceilingColliders;
    bool _contactsChanged = false;   // since the last check
    bool _recheckAfterStep = false;  // the last verdict was forgiven: judge again with the next step's contacts
};

// On the entity's "Placement" child (the trigger box a little inside the piece): hands its contacts to the view.
class PlacementTrigger final : public engine::ComponentOf<PlacementTrigger> {
public:
    engine::Weak<ReplaceableEntityView> owner;  // the parent's view when unset

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    ReplaceableEntityView* Owner();
};

}  // namespace Game::Level::Entity
