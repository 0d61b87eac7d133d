/*
 * Handles looking at, tapping and holding store items. FixedTick casts a ray through the screen
 * centre and highlights the item there, while PostTick follows one finger. Screen touches and the
 * HUD's action button share one press record, which ClickDownAt fills, HoldStep advances and
 * ClickUp resolves as a tap. A press on a movable item close to the player can ripen into a long
 * hold instead, with its progress shown on the gameplay HUD. Once a hold fires, _isDisableClick
 * stops looking and pressing. PlayerIdleState adds the joystick and walking on top.
 */
#include "characters/player/states/player_find_item_state.h"

#include <algorithm>

#include "characters/player/first_person_controller.h"
#include "characters/player/player_controller.h"
#include "characters/player/player_view.h"
#include "characters/player/states/item_ray.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/game_config.h"
#include "foundation/core/timer.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "world/entity/item_model.h"
#include "world/entity/item_view.h"
#include "world/hub/game_manager.h"
#include "world/level/level_view.h"

namespace Game::Level::Player {

namespace {

using Entity::EntityType;

// An item without a model counts as None, which is neither movable nor a product box.
EntityType KindOf(const Entity::ItemView& item) {
    const auto& model = item.Model();
    return model ? model->EntityType : EntityType::None;
}

bool IsMovable(EntityType type) {
    return type == EntityType::Shelf || type == EntityType::Rack || type == EntityType::DecorationItem;
}

// Without a UI system no point is over the HUD, so the press goes to the store.
bool IsOverHud(const engine::World& world, engine::Vec2 point) {
    auto* ui = world.GetSystem<engine::UiSystem>();
    return ui && ui->IsPointerOverUI(point);
}

}  // namespace

void PlayerFindItemState::InjectFields(Injection::Injector& inject) {
    PlayerState::InjectFields(inject);
    inject(_timer, _gameManager, _levelView, _hudManager, _gameConfig);
}

void PlayerFindItemState::Initialize() {
    // Kept for the look ray and for the action button's ray through the centre; presses aimed at
    // the touched point ask the level for its camera each time.
    _camera = _levelView->MainCamera();
    _timer->FIXED_TICK.Add(engine::Delegate<>::Bind(this, &PlayerFindItemState::FixedTick));
    _timer->POST_TICK.Add(engine::Delegate<>::Bind(this, &PlayerFindItemState::PostTick));
    _isDisableClick = false;
    Managers::GameManager& hub = *_gameManager;
    // Down starts a press, up resolves it as a tap, and the third signal advances a hold.
    hub.ON_CLICK_DOWN_ALL_IN_BUTTON.Add(this, &PlayerFindItemState::OnClickDown);
    hub.ON_CLICK_UP_ALL_IN_BUTTON.Add(this, &PlayerFindItemState::OnClickUp);
    hub.ON_CLICK_ALL_IN_BUTTON.Add(this, &PlayerFindItemState::OnClickNomal);
}

void PlayerFindItemState::Dispose() {
    _entityLookingAt.Reset();
    // The highlight is taken off here because no later tick of this state would do it.
    if (Entity::ItemView* item = _itemLookingAt.Get()) item->PlayerLookAtItem(false);
    _itemLookingAt.Reset();
    if (Core::Timer* timer = _timer.Get()) {
        timer->FIXED_TICK.Remove(engine::Delegate<>::Bind(this, &PlayerFindItemState::FixedTick));
        timer->POST_TICK.Remove(engine::Delegate<>::Bind(this, &PlayerFindItemState::PostTick));
    }
    // A hold cut short by another switch must not leave its ring on screen.
    if (_clickedItemView && _isClickOnReplaceableItem) SetProgress(0);
    _clickedItemView.Reset();
    _isClickOnReplaceableItem = false;
    _isDisableClick = false;
    _finger.reset();
    if (Managers::GameManager* hub = _gameManager.Get()) {
        hub->LookingAt(nullptr);
        hub->ON_CLICK_DOWN_ALL_IN_BUTTON.Remove(this, &PlayerFindItemState::OnClickDown);
        hub->ON_CLICK_UP_ALL_IN_BUTTON.Remove(this, &PlayerFindItemState::OnClickUp);
        hub->ON_CLICK_ALL_IN_BUTTON.Remove(this, &PlayerFindItemState::OnClickNomal);
    }
}

// ---- look

void PlayerFindItemState::FixedTick() {
    if (_isDisableClick) return;
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    auto target = CastForItem(*camera, ScreenCentre(camera->GetWorld()), _gameConfig->PlayerLookRange, layerMask);
    if (target) {
        // An ignored tag or a vanished collider ends the step early, so the last item stays
        // highlighted while the ray crosses such an object.
        if (!target->object || IsIgnoreTag(*target->object)) return;
        // Remembering the object spares the item a new PlayerLookAtItem(true) on each tick while
        // the aim rests on it.
        if (target->object == _entityLookingAt.Get()) return;
        _entityLookingAt = target->object;
        if (Entity::ItemView* item = target->item) {
            // A locked item is not aimed at; whatever was highlighted stays so.
            if (item->Model() && item->Model()->IsLocked) return;
            if (Entity::ItemView* previous = _itemLookingAt.Get()) previous->PlayerLookAtItem(false);
            item->PlayerLookAtItem(true);
            _itemLookingAt = item;
            _gameManager->LookingAt(item);
            return;
        }
    }
    // Reached when the ray hits nothing, or an object without an item. _entityLookingAt is cleared
    // along with the highlight, so that looking back at the same item counts as a new look.
    if (Entity::ItemView* previous = _itemLookingAt.Get()) {
        previous->PlayerLookAtItem(false);
        _entityLookingAt.Reset();
        _itemLookingAt.Reset();
        _gameManager->LookingAt(nullptr);
    }
}

// ---- screen touches

const engine::Touch* PlayerFindItemState::TrackTouch() {
    const engine::World& world = _levelView->GetWorld();
    auto* input = world.GetSystem<engine::Input>();
    if (!input) return nullptr;
    // A finger the input no longer lists is forgotten, which leaves room for the next press.
    if (_finger && !input->FindTouch(*_finger)) _finger.reset();
    // A finger on the joystick or a button must not keep the store from taking a tap of another finger.
    for (const engine::Touch& touch : input->Touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        const bool onHud = IsOverHud(world, touch.position);
        // A new finger takes over if none is followed, or if the followed one began on the HUD and
        // the new one did not. With finger 0 on the joystick, finger 1 tapping the store is
        // followed instead; with finger 0 on the store, finger 1 is passed over.
        if (_finger && touch.fingerId != *_finger && !(_fingerOnHud && !onHud)) continue;
        _finger = touch.fingerId;
        _fingerOnHud = onHud;
        // A press on the store settles the search. One on the HUD does not, since a later touch in
        // the list may have begun on the store.
        if (!onHud) break;
    }
    return _finger ? input->FindTouch(*_finger) : nullptr;
}

engine::Vec2 PlayerFindItemState::TouchPosition() const {
    auto* input = _levelView->GetWorld().GetSystem<engine::Input>();
    if (!input) return engine::Vec2(0);
    if (_finger)
        if (const engine::Touch* touch = input->FindTouch(*_finger)) return touch->position;
    // A button pressed this frame is pressed before the frame's touches are followed.
    for (const engine::Touch& touch : input->Touches())
        if (touch.phase == engine::TouchPhase::Began) return touch.position;
    // With no touch just begun, the first one listed serves, or zero when there is none.
    return input->Touches().empty() ? engine::Vec2(0) : input->Touches().front().position;
}

void PlayerFindItemState::PostTick() {
    if (_isDisableClick || Managers::GameManager::IsLockTouchItem()) return;
    // Done even when no finger is down, and before the touch is handled.
    if (engine::Node* body = _player->Transform()) _gameManager->CheckPickable(body->Position());
    const engine::Touch* touch = TrackTouch();
    if (!touch) return;
    switch (touch->phase) {
        case engine::TouchPhase::Began:
            // A press that began on the HUD starts no click, though its finger is still followed.
            if (!_fingerOnHud) ClickDownAt(touch->position, touch->position);
            break;
        case engine::TouchPhase::Ended:
            // Passing false lets a pickable item be tapped without being under the crosshair; the
            // position lets ClickUp tell a slide from a tap.
            if (_clickedItemView) ClickUp(false, touch->position);
            break;
        case engine::TouchPhase::Canceled:
            // Taken away by the system, not lifted: it touches nothing.
            if (_clickedItemView) {
                SetProgress(0);
                _isClickOnReplaceableItem = false;
            }
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            HoldStep(touch->position);
            break;
    }
}

// The ray goes through `screen`, while slides are measured from `touch`. The two differ for the
// action button, which aims through the screen centre while the finger rests elsewhere.
void PlayerFindItemState::ClickDownAt(engine::Vec2 screen, engine::Vec2 touch) {
    engine::Camera* camera = _levelView->MainCamera();
    if (!camera) return;
    auto target = CastForItem(*camera, screen, kTapRayLength, layerMask);
    if (!target || !target->object || IsIgnoreTag(*target->object) || !target->item) return;
    Entity::ItemView* item = target->item;
    _clickedItemView = item;
    _clickTime = Now();
    engine::Node* body = _player->Transform();
    // A hold needs the body within DistanceToHoldShelf of the item, measured between node
    // positions. A shelf farther off is still recorded, but only for a tap.
    const bool near =
        body && glm::length(item->GetNode().Position() - body->Position()) <= _gameConfig->DistanceToHoldShelf;
    _isClickOnReplaceableItem = IsMovable(KindOf(*item)) && near;
    if (_isClickOnReplaceableItem) _mousePosition = touch;
    // Stored for each recorded press, while _mousePosition is set only when a hold is possible:
    // ClickUp measures from this one, HoldStep from the other.
    _touchDownAt = touch;
}

// `releasedAt` is empty when the action button is released, and the slide test is then left out.
void PlayerFindItemState::ClickUp(bool needsHighlight, std::optional<engine::Vec2> releasedAt) {
    Entity::ItemView* item = _clickedItemView.Get();
    // The ring and the hold flag are cleared before the checks below, so a press that fails one of
    // them leaves no ring behind.
    SetProgress(0);
    _isClickOnReplaceableItem = false;
    if (!item || Now() - _clickTime >= kTapLimit) return;
    // A finger that slid to turn the view did not tap what it started on.
    if (releasedAt && glm::length(*releasedAt - _touchDownAt) > kDragCancel) return;
    const bool highlighted = item == _itemLookingAt.Get();
    if (needsHighlight && !highlighted) return;
    const bool pickable = item->Model() && item->Model()->IsPickable;
    // Being pickable or being highlighted is enough, but isHasProductBox turns away either.
    // Touching a product box sets that flag on the next line, so a further tap in this state is
    // refused.
    if (!(pickable || highlighted) || isHasProductBox) return;
    if (KindOf(*item) == EntityType::ProductBox) isHasProductBox = true;
    _clickedItemView.Reset();
    // Last: the item's controller may switch the player to another state from here.
    item->PlayerTouchedItem();
}

void PlayerFindItemState::HoldStep(engine::Vec2 touch) {
    // Sliding beyond kDragCancel ends the hold for good: moving back does not revive it, since
    // only ClickDownAt sets the flag again.
    if (_isClickOnReplaceableItem && glm::length(touch - _mousePosition) > kDragCancel) {
        _isClickOnReplaceableItem = false;
        SetProgress(0);
    }
    Entity::ItemView* item = _clickedItemView.Get();
    if (!item || !_isClickOnReplaceableItem) return;
    const double elapsed = Now() - _clickTime;
    // Nothing is drawn this early, so a quick tap does not flash the ring.
    if (elapsed < kProgressDelay) return;
    // Progress counts from the press, not from the end of the delay. With a holding time of 2 and
    // the delay already over, 0.5 after the press shows 0.25.
    SetProgress(float(elapsed / _holdingTime));
    if (elapsed < _holdingTime) return;
    // The press is dropped, clicks are shut off and the ring is cleared before the item is told,
    // because its controller may switch the player's state inside that call.
    _clickedItemView.Reset();
    _isDisableClick = true;
    SetProgress(0);
    item->PlayerLongHoldItem();
    // The item's controller normally moves the player on; one that ignored the hold (a locked item) must not leave
    // the player unable to look or tap.
    if (_player && _player->CurrentState() == this) _isDisableClick = false;
}

// ---- the gameplay HUD's action button

void PlayerFindItemState::OnClickDown(bool isUsingMouse) {
    if (_isDisableClick || Managers::GameManager::IsLockTouchItem()) return;
    const engine::Vec2 touch = TouchPosition();
    // In mouse mode the ray follows the pointer and a press over the HUD is dropped. Otherwise the
    // button acts for the crosshair, so the HUD test is skipped and the ray goes through the
    // screen centre.
    if (isUsingMouse) {
        engine::Camera* camera = _levelView->MainCamera();
        if (!camera || IsOverHud(camera->GetWorld(), touch)) return;
        ClickDownAt(touch, touch);
        return;
    }
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    ClickDownAt(ScreenCentre(camera->GetWorld()), touch);
}

void PlayerFindItemState::OnClickUp() {
    if (_isDisableClick) return;
    // Passing true makes the button stricter than a screen tap: the item must still be the
    // highlighted one on release.
    ClickUp(true);
}

void PlayerFindItemState::OnClickNomal() {
    if (_isDisableClick) return;
    // The hold advances by the clock, so how often this signal is raised does not change how long
    // a hold takes.
    HoldStep(TouchPosition());
}

// ---- small queries

void PlayerFindItemState::CheckItemPickable() {
    if (engine::Node* body = _player->Transform()) _gameManager->CheckPickable(body->Position());
}

bool PlayerFindItemState::IsIgnoreTag(const engine::Node& object) const {
    return std::any_of(_ignoreTags.begin(), _ignoreTags.end(),
                       [&](const std::string& tag) { return object.CompareTag(tag); });
}

void PlayerFindItemState::SetProgress(float progress) {
    // Progress is dropped quietly when the HUD manager, the gameplay HUD or its view is missing,
    // so callers need no checks.
    UI::Hud::HudManager* huds = _hudManager.Get();
    if (!huds) return;
    if (auto hud = huds->GetHUD<UI::Hud::GamePlayHudMediator>())
        if (hud->ViewOrNone()) hud->SetLongHoldProgress(progress);
}

// Without a running engine the time stays 0, so a press never ages.
double PlayerFindItemState::Now() const {
    const auto* running = _levelView->GetWorld().GetSystem<engine::Engine>();
    return running ? running->GetTime().time : 0.0;
}

// ---- idle

void PlayerIdleState::Initialize() {
    PlayerFindItemState::Initialize();
    // The checkout state ends with the joystick still hidden and the body's control still
    // disabled; idle turns both back on.
    if (engine::Node* joystick = _levelView->UIVirtualJoystick()) joystick->SetActive(true);
    FirstPersonController* body = nullptr;
    if (PlayerView* view = _player->View()) body = view->GetFirstPersonController();
    // The level's body stands in when the player's view is gone or has none assigned.
    if (!body) body = _levelView->FirstPersonController();
    if (body) body->DisableControll(false);
}

}  // namespace Game::Level::Player
