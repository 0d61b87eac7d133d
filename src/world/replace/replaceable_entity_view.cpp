#include "world/replace/replaceable_entity_view.h"

#include <algorithm>
#include <cmath>

#include "characters/player/player_view.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/node.h"
#include "foundation/config/game_config.h"
#include "world/hub/game_manager.h"
#include "world/level/layers.h"
#include "world/level/level_view.h"

namespace Game::Level::Entity {

namespace {

constexpr float kMovedSquared = 1e-10f;
constexpr float kSameTurn = 0.999999f;

// The heading about the vertical axis snapped to whole quarter turns, ties to the even count (45 gives 0, 135 and
// 225 give 180, 315 gives 360). The heading is read to a thousandth of a degree first, so a turn that is a tie on
// paper stays one after the float round trip.
engine::Quat SnapToQuarterTurn(const engine::Quat& rotation) {
    const double heading = std::round(double(engine::ToEuler(rotation).y) * 1000) / 1000;
    const double quarters = std::nearbyint(heading / 90);  // the default rounding mode: ties to even
    return engine::FromEuler({0, float(quarters * 90), 0});
}

bool SameTurn(const engine::Quat& a, const engine::Quat& b) { return std::abs(glm::dot(a, b)) > kSameTurn; }

void Prune(std::vector<engine::Weak<engine::Collider>>& list) {
    std::erase_if(list, [](const engine::Weak<engine::Collider>& c) { return !c; });
}

}  // namespace

// A standing piece costs nothing per frame: it follows the screen and rechecks its spot only while it moves.
ReplaceableEntityView::ReplaceableEntityView() = default;

// Only what is authored is copied: a copy starts with no move, no contacts and no injected fields.
ReplaceableEntityView::ReplaceableEntityView(const ReplaceableEntityView& other)
    : EntityView(other),
      Injection::Injectable(other),
      _placeableType(other._placeableType),
      _outlinable(other._outlinable),
      _shelfModelMatData(other._shelfModelMatData) {}

void ReplaceableEntityView::InjectFields(Injection::Injector& inject) { inject(_levelView, _gameConfig, _gameManager); }

void ReplaceableEntityView::RemapReferences(const engine::CloneMap& map) {
    EntityView::RemapReferences(map);
    map.Remap(_outlinable);
    for (auto& entry : _shelfModelMatData) map.Remap(entry.first);
}

void ReplaceableEntityView::Awake() {
    _startCheckingCollision = false;
    if (engine::Outline* outline = _outlinable.Get()) outline->SetVisible(false);
}

const std::vector<engine::Weak<engine::Collider>>& ReplaceableEntityView::Surfaces() const {
    return const_cast<ReplaceableEntityView*>(this)->SurfaceList();
}

std::vector<engine::Weak<engine::Collider>>& ReplaceableEntityView::SurfaceList() {
    switch (_placeableType) {
        case PlaceableType::Wall:
            return _wallColliders;
        case PlaceableType::Ceiling:
            return _ceilingColliders;
        case PlaceableType::Floor:
            break;
    }
    return _floorColliders;
}

// ---- a move

void ReplaceableEntityView::StartReplace(bool isRepair) {
    _isRepair = isRepair;
    Managers::GameManager::SetReplacing(true);
    _camera = _levelView->MainCamera();
    switch (_placeableType) {
        case PlaceableType::Floor:
            layerMask = Layers::Bit(Layers::kFloor);
            break;
        case PlaceableType::Wall:
            layerMask = Layers::Bit(Layers::kWall);
            break;
        case PlaceableType::Ceiling:
            layerMask = Layers::Bit(Layers::kCeiling);
            break;
    }
    // Off and on again: the placement trigger re-enters the world and reports afresh all it overlaps.
    engine::Node& node = GetNode();
    node.SetActive(false);
    _yOffset = node.Position().y;
    _startCheckingCollision = true;
    WantCallbacks(engine::kUpdate | engine::kFixedUpdate);
    SetColorStartStopView(true);
    node.SetActive(true);
}

void ReplaceableEntityView::StopReplace() {
    Managers::GameManager::SetReplacing(false);
    _colliders.clear();
    _floorColliders.clear();
    _wallColliders.clear();
    _ceilingColliders.clear();
    _contactsChanged = false;
    _recheckAfterStep = false;
    _startCheckingCollision = false;
    WantCallbacks(0);
    lastPosition = engine::Vec3(0);
    SetColorStartStopView(false);
    if (Managers::GameManager* hub = _gameManager.Get()) hub->SetMessage("");
}

void ReplaceableEntityView::Update() {
    if (!_startCheckingCollision) return;
    FollowScreenCentre();
    engine::Node& node = GetNode();
    const engine::Vec3 position = node.Position();
    const engine::Quat rotation = node.Rotation();
    const engine::Vec3 step = position - lastPosition;
    const bool moved = glm::dot(step, step) >= kMovedSquared;
    if (moved || !SameTurn(rotation, lastQuaternion) || _contactsChanged) {
        CheckValidPlace();
        lastPosition = position;
        lastQuaternion = rotation;
    }
}

// Runs just before the step's contacts come in, so the next Update judges with them.
void ReplaceableEntityView::FixedUpdate() {
    if (!_recheckAfterStep) return;
    _recheckAfterStep = false;
    _contactsChanged = true;
}

void ReplaceableEntityView::FollowScreenCentre() {
    engine::Camera* camera = _camera.Get();
    engine::Physics* physics = engine::Physics::Of(GetWorld());
    engine::Node& node = GetNode();
    const auto snap = [&node] {
        const engine::Quat snapped = SnapToQuarterTurn(node.Rotation());
        if (!SameTurn(snapped, node.Rotation())) node.SetRotation(snapped);
    };
    if (_placeableType == PlaceableType::Floor) snap();
    if (!camera || !physics) return;
    // The centre of the screen lies straight ahead of the camera.
    engine::Node& eye = camera->GetNode();
    const float reach = _gameConfig->MaxDistance;
    const unsigned mask =
        _placeableType == PlaceableType::Floor ? Layers::Bit(Layers::kFloor) | Layers::Bit(Layers::kWall) : layerMask;
    const auto hit = physics->Raycast(eye.Position(), eye.Forward(), reach, mask, engine::QueryTriggers::Ignore);
    if (!hit) return;
    switch (_placeableType) {
        case PlaceableType::Floor: {
            const engine::Vec3 target{hit->point.x, _yOffset, hit->point.z};
            // Too close, it would stand in the player: it stays where it was.
            const Player::PlayerView* player = _levelView->PlayerView();
            const engine::Vec3 from = player ? player->GetNode().Position() : eye.Position();
            if (glm::distance(target, from) >= _gameConfig->MinDistance) node.SetPosition(target);
            break;
        }
        case PlaceableType::Wall:
            node.SetPositionAndRotation(hit->point, engine::LookRotation(hit->normal));
            break;
        case PlaceableType::Ceiling:
            snap();
            node.SetPosition(hit->point);
            break;
    }
}

void ReplaceableEntityView::CheckValidPlace() {
    _contactsChanged = false;
    Prune(_colliders);
    Prune(SurfaceList());
    bool result;
    if (_colliders.empty() && !SurfaceList().empty()) {
        result = true;
    } else {
        // A piece that stood in the store is forgiven its first failing check: its contacts may not be in yet. The
        // verdict holds only until the next step's contacts are.
        result = _isRepair;
        _recheckAfterStep = _isRepair;
        _isRepair = false;
    }
    _isPlaceable = result;
    SetColorView(result);
}

// ---- the look

std::string ReplaceableEntityView::HintMessage() const {
    switch (_placeableType) {
        case PlaceableType::Wall:
            return std::string(_message_Wall);
        case PlaceableType::Ceiling:
            return std::string(_message_Ceiling);
        case PlaceableType::Floor:
            break;
    }
    return std::string(_message_Floor);
}

void ReplaceableEntityView::SetColorView(bool isSuccess) {
    if (Managers::GameManager* hub = _gameManager.Get()) hub->SetMessage(isSuccess ? std::string() : HintMessage());
    const engine::Color color = isSuccess ? kValidColor : kInvalidColor;
    if (engine::Outline* outline = _outlinable.Get()) {
        outline->SetColor("_PublicColor", color);
        outline->SetVisible(true);
        return;
    }
    for (auto& [weak, mats] : _shelfModelMatData)
        if (engine::MeshRenderer* renderer = weak.Get(); renderer && mats.TransparentMat)
            renderer->Material().SetBaseColor(color);
}

void ReplaceableEntityView::SetColorStartStopView(bool isStart) {
    if (engine::Outline* outline = _outlinable.Get()) {
        outline->SetVisible(isStart);
        return;
    }
    for (auto& [weak, mats] : _shelfModelMatData) {
        engine::MeshRenderer* renderer = weak.Get();
        if (!renderer) continue;
        if (isStart && mats.TransparentMat) {
            // Tinted on its own copy: the see-through material is shared by every piece of the kind.
            renderer->SetSharedMaterial(mats.TransparentMat);
            renderer->Material().SetBaseColor(kValidColor);
        } else if (!isStart && mats.DefaultMat) {
            renderer->SetSharedMaterial(mats.DefaultMat);
        }
    }
}

// ---- contacts

bool ReplaceableEntityView::Hears(const engine::Collider& other) const {
    if (!_startCheckingCollision) return false;
    const engine::Node& node = other.GetNode();
    return node.Layer() != Layers::kIgnoreRaycast && !node.IsChildOf(GetNode());
}

std::vector<engine::Weak<engine::Collider>>* ReplaceableEntityView::SurfaceListOf(const engine::Collider& other) {
    static constexpr std::string_view kSurfaceTag[] = {"Floor", "Wall", "Ceiling"};
    return other.GetNode().CompareTag(kSurfaceTag[int(_placeableType)]) ? &SurfaceList() : nullptr;
}

void ReplaceableEntityView::Track(std::vector<engine::Weak<engine::Collider>>& list, engine::Collider& other) {
    if (std::find(list.begin(), list.end(), &other) != list.end()) return;
    list.emplace_back(&other);
    _contactsChanged = true;
}

void ReplaceableEntityView::Untrack(std::vector<engine::Weak<engine::Collider>>& list, engine::Collider& other) {
    auto it = std::find(list.begin(), list.end(), &other);
    if (it == list.end()) return;
    list.erase(it);
    _contactsChanged = true;
}

void ReplaceableEntityView::OnPlacementEnter(engine::Collider& other) {
    if (!Hears(other)) return;
    if (auto* surfaces = SurfaceListOf(other)) return Track(*surfaces, other);
    // A floor piece ignores a rack it only touches in passing; one it stays against blocks it (see Stay).
    if (_placeableType == PlaceableType::Floor && other.GetNode().CompareTag("Rack")) return;
    Track(_colliders, other);
}

void ReplaceableEntityView::OnPlacementStay(engine::Collider& other) {
    if (!Hears(other)) return;
    if (auto* surfaces = SurfaceListOf(other)) return Track(*surfaces, other);
    Track(_colliders, other);
}

void ReplaceableEntityView::OnPlacementExit(engine::Collider& other) {
    if (!Hears(other)) return;
    if (auto* surfaces = SurfaceListOf(other)) return Untrack(*surfaces, other);
    Untrack(_colliders, other);
}

// ---- the trigger child

ReplaceableEntityView* PlacementTrigger::Owner() {
    if (!owner) owner = GetNode().GetComponentInParent<ReplaceableEntityView>();
    return owner.Get();
}

void PlacementTrigger::RemapReferences(const engine::CloneMap& map) { map.Remap(owner); }

void PlacementTrigger::OnTriggerEnter(engine::Collider& other) {
    if (ReplaceableEntityView* view = Owner()) view->OnPlacementEnter(other);
}

void PlacementTrigger::OnTriggerStay(engine::Collider& other) {
    if (ReplaceableEntityView* view = Owner()) view->OnPlacementStay(other);
}

void PlacementTrigger::OnTriggerExit(engine::Collider& other) {
    if (ReplaceableEntityView* view = Owner()) view->OnPlacementExit(other);
}

}  // namespace Game::Level::Entity
