/*
 * Keeps one highlighted target while the player carries a box, and carries a furniture or
 * decoration move from pick-up to its end. The box state casts a ray on each fixed tick and passes
 * the highlight from item to item. The move state hangs the piece on the player's body in
 * Initialize, then waits for the HUD's signals. Placing, cancelling and storing are its three
 * endings: each hides the furniture HUD, calls StopReplace on the view and only then switches the
 * player to the next state. Whether the box HUD mediator was handed in decides if the piece's
 * record is new and if a box must be dealt with too.
 */
#include "characters/player/states/player_holding_states.h"

#include <algorithm>

#include "characters/player/player_controller.h"
#include "characters/player/states/item_ray.h"
#include "characters/player/states/player_find_item_state.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "foundation/config/game_config.h"
#include "foundation/core/timer.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/core/utilities/math_util.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/save_records.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/gameplay/game_play_hud_view.h"
#include "hud/holding/holding_product_box_mediator.h"
#include "hud/holding/holding_shelf_mediator.h"
#include "hud/widgets/item_ipoint.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_states.h"
#include "world/entity/item_view.h"
#include "world/hub/game_manager.h"
#include "world/level/level_view.h"
#include "world/pool/go_pool_module.h"
#include "world/replace/decoration_item_controller.h"
#include "world/shelf/shelf_controller.h"

namespace Game::Level::Player {

namespace {

using Entity::EntityType;

// Removes the very record `entry` (by identity) from `list`; true when it was there.
template <class T>
bool EraseRecord(Domain::RecordList<T>& list, const std::shared_ptr<T>& entry) {
    // An absent list or a null entry counts as not found. Pointers are compared, not contents, so
    // with two decorations of the same type and pose only the one held is erased.
    if (!list || !entry) return false;
    auto it = std::find(list->begin(), list->end(), entry);
    if (it == list->end()) return false;
    list->erase(it);
    return true;
}

// Creates the list when the save has none yet. A record already in it is not added again, so one
// piece never gets two entries through this call.
template <class T>
void AppendRecord(Domain::RecordList<T>& list, const std::shared_ptr<T>& entry) {
    if (!list) list.emplace();
    if (std::find(list->begin(), list->end(), entry) == list->end()) list->push_back(entry);
}

// The pose is stored as text, and OnCancelMoveShelf parses it back with the matching MathUtil
// functions, so both directions must keep the same format.
template <class M>
void WritePose(M& model, const engine::Node& node) {
    model.Position = Core::MathUtil::Vector3ToString(node.Position());
    model.Rotation = Core::MathUtil::QuaternionToString(node.Rotation());
}

// The message is passed as an argument and not as the format string, so braces inside it would be
// printed as they are.
void Log(const char* message) { engine::CurrentLog().Info("{}", message); }

// Gives null both when the HUD is absent and when it has no view, so Initialize can call View() on
// the result without another check. The raw pointer does not keep the mediator alive: use it at
// once and do not store it.
UI::Hud::GamePlayHudMediator* GamePlayHud(UI::Hud::HudManager& huds) {
    auto gameplay = huds.GetHUD<UI::Hud::GamePlayHudMediator>();
    return gameplay && gameplay->ViewOrNone() ? gameplay.get() : nullptr;
}

// After closing time the end-day button comes back once the piece is down, wherever it went.
void ShowEndDayButtonIfDue(UI::Hud::HudManager& huds) {
    if (UI::Hud::GamePlayHudMediator* gameplay = GamePlayHud(huds)) gameplay->CheckRegisterAndShowBtnEndDay();
}

}  // namespace

// ---- carrying a box

void PlayerHoldingProductBoxState::InjectFields(Injection::Injector& inject) {
    PlayerState::InjectFields(inject);
    inject(_timer, _gameManager, _levelView, _gameConfig);
}

void PlayerHoldingProductBoxState::Initialize() {
    _camera = _levelView->MainCamera();
    _timer->FIXED_TICK.Add(engine::Delegate<>::Bind(this, &PlayerHoldingProductBoxState::FixedTick));
}

void PlayerHoldingProductBoxState::Dispose() {
    // The timer may already be gone at this point. The delegate must be bound to the same object
    // and method as in Initialize for the removal to match.
    if (Core::Timer* timer = _timer.Get())
        timer->FIXED_TICK.Remove(engine::Delegate<>::Bind(this, &PlayerHoldingProductBoxState::FixedTick));
    _entityLookingAt.Reset();
    if (Entity::ItemView* item = _itemLookingAt.Get()) item->PlayerLookAtItem(false);
    _itemLookingAt.Reset();
}

// The outcome depends on the hit: a new tagged object with an item takes over the highlight, the
// same object as last time changes nothing, and a miss clears it.
void PlayerHoldingProductBoxState::FixedTick() {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    // The carried box is a trigger right in front of the camera: the look passes through it.
    auto target = CastForItem(*camera, ScreenCentre(camera->GetWorld()), _gameConfig->PlayerPlaceRange, layerMask,
                              engine::QueryTriggers::Ignore);
    if (target) {
        if (!target->object || !IsValidTag(target->object->Tag())) return;
        // Without this check the highlight would be switched off and on again at every step while
        // the player keeps looking at one rack.
        if (target->object == _entityLookingAt.Get()) return;
        _entityLookingAt = target->object;
        if (Entity::ItemView* item = target->item) {
            // Off comes before on. If two hit objects lead to the same item, this order leaves it
            // highlighted, while the reverse would leave it dark.
            if (Entity::ItemView* previous = _itemLookingAt.Get()) previous->PlayerLookAtItem(false);
            item->PlayerLookAtItem(true);
            _itemLookingAt = item;
            return;
        }
    }
    // Reached on a miss, and also when a tagged object was hit that has no item to highlight.
    if (Entity::ItemView* previous = _itemLookingAt.Get()) {
        previous->PlayerLookAtItem(false);
        _entityLookingAt.Reset();
        _itemLookingAt.Reset();
    }
}

bool PlayerHoldingProductBoxState::IsValidTag(const std::string& tag) const {
    return std::find(_tags.begin(), _tags.end(), tag) != _tags.end();
}

// ---- moving furniture or a decoration

PlayerHoldingReplaceableItemState::PlayerHoldingReplaceableItemState(
    std::shared_ptr<Entity::ReplaceableEntityController> item)
    : _replaceableEntity(std::move(item)) {}

// The mediator has two uses: being non-null it marks the piece as unpacked (CameFromBox), and it
// leads to the box itself. Passing null here would give the same behaviour as the other
// constructor.
PlayerHoldingReplaceableItemState::PlayerHoldingReplaceableItemState(
    std::shared_ptr<Entity::ReplaceableEntityController> item,
    std::shared_ptr<UI::Hud::HoldingProductBoxMediator> boxHud)
    : _replaceableEntity(std::move(item)), _holdingProductBoxMediator(std::move(boxHud)) {}

void PlayerHoldingReplaceableItemState::InjectFields(Injection::Injector& inject) {
    // The base call fills _player, which Initialize needs for the new parent and each ending needs
    // for the state switch.
    PlayerState::InjectFields(inject);
    inject(_hudManager, _gameManager, _goPoolModule);
}

void PlayerHoldingReplaceableItemState::Initialize() {
    if (Entity::ReplaceableEntityView* view = _replaceableEntity ? _replaceableEntity->View() : nullptr) {
        engine::Node& node = view->GetNode();
        // Must be read before SetParent, otherwise it would name the player's body and placing
        // would hang the piece there again.
        _shelfParent = node.Parent();
        // Parented to the body, the piece walks and turns with the player.
        node.SetParent(_player->Transform(), true);
    }
    // The mediator is kept so that Dispose can remove the handlers from the very object they were
    // added to.
    _holdingShelfMediator = _hudManager->ShowAdditional<UI::Hud::HoldingShelfMediator>();
    UI::Hud::HoldingShelfMediator& hud = *_holdingShelfMediator;
    hud.CANCEL_MOVE_SHELF.Add(this, &PlayerHoldingReplaceableItemState::OnCancelMoveShelf);
    hud.PLACE_SHELF.Add(this, &PlayerHoldingReplaceableItemState::OnPLACE_SHELF);
    hud.ROTATE_SHELF_LEFT.Add(this, &PlayerHoldingReplaceableItemState::OnROTATE_SHELF_LEFT);
    hud.ROTATE_SHELF_RIGHT.Add(this, &PlayerHoldingReplaceableItemState::OnROTATE_SHELF_RIGHT);
    hud.PUT_TO_STOREAGE.Add(this, &PlayerHoldingReplaceableItemState::OnPutToStorage);
    if (UI::Hud::HoldingShelfHudView* view = hud.ViewOrNone()) {
        // Cancel puts a placed piece back; a piece out of a box goes back by closing the box.
        const bool boxHudShown = _hudManager->IsHUDShowing<UI::Hud::HoldingProductBoxMediator>();
        if (UI::ItemIPointBtn* cancel = view->ButtonCancel()) cancel->GetNode().SetActive(!boxHudShown);
        // Storage is offered for decorations only; OnPutToStorage checks the type again and
        // ignores anything else.
        const bool isDecoration = _replaceableEntity && _replaceableEntity->EntityType() == EntityType::DecorationItem;
        if (engine::Node* storage = view->BottomGroup()) storage->SetActive(isDecoration);
    }
    // The day cannot be ended with a piece in the hands.
    if (_gameManager->IsDayEnded)
        if (UI::Hud::GamePlayHudMediator* gameplay = GamePlayHud(*_hudManager))
            if (UI::ItemIPointBtn* endDay = gameplay->View()._endDayButton.Get()) endDay->GetNode().SetActive(false);
}

// Only unsubscribes, and does nothing if Initialize never got as far as showing the HUD. Hiding
// the HUD and freeing the piece from the body are left to the endings, so a new way out of this
// state has to do both itself.
void PlayerHoldingReplaceableItemState::Dispose() {
    if (!_holdingShelfMediator) return;
    UI::Hud::HoldingShelfMediator& hud = *_holdingShelfMediator;
    hud.CANCEL_MOVE_SHELF.Remove(this, &PlayerHoldingReplaceableItemState::OnCancelMoveShelf);
    hud.PLACE_SHELF.Remove(this, &PlayerHoldingReplaceableItemState::OnPLACE_SHELF);
    hud.ROTATE_SHELF_LEFT.Remove(this, &PlayerHoldingReplaceableItemState::OnROTATE_SHELF_LEFT);
    hud.ROTATE_SHELF_RIGHT.Remove(this, &PlayerHoldingReplaceableItemState::OnROTATE_SHELF_RIGHT);
    hud.PUT_TO_STOREAGE.Remove(this, &PlayerHoldingReplaceableItemState::OnPutToStorage);
}

// Turns the piece a quarter about its own up axis, whichever way the player faces; four presses
// bring it back to where it began.
void PlayerHoldingReplaceableItemState::OnROTATE_SHELF_LEFT() {
    if (Entity::ReplaceableEntityView* view = _replaceableEntity ? _replaceableEntity->View() : nullptr)
        view->GetNode().Rotate(engine::kUp, 90, engine::Space::Self);
}

void PlayerHoldingReplaceableItemState::OnROTATE_SHELF_RIGHT() {
    if (Entity::ReplaceableEntityView* view = _replaceableEntity ? _replaceableEntity->View() : nullptr)
        view->GetNode().Rotate(engine::kUp, -90, engine::Space::Self);
}

// Does nothing while the view reports that the spot is not placeable, so the piece stays in hand.
// Otherwise the order is: free the piece, write its pose and records, settle the box, save once,
// then switch the player.
void PlayerHoldingReplaceableItemState::OnPLACE_SHELF() {
    Entity::ReplaceableEntityView* view = _replaceableEntity ? _replaceableEntity->View() : nullptr;
    if (!view || !view->IsPlaceable()) return;
    auto pin = shared_from_this();  // the switches below end this state
    engine::Node& node = view->GetNode();
    // Undoes the parenting from Initialize; without it the piece would go on moving with the
    // player.
    node.SetParent(_shelfParent.Get(), true);
    _hudManager->HideAdditional<UI::Hud::HoldingShelfMediator>();
    view->StopReplace();

    Domain::GameModel& game = *_gameManager->Model;
    Domain::GameData& data = game.GameData();
    bool save = true;
    // For a piece that already stood in the store only the pose is rewritten, as its record is
    // expected to be in the list. A piece from a box is entered in the save data and registered
    // with the game manager here.
    if (auto* decoration = dynamic_cast<Entity::DecorationItemController*>(_replaceableEntity.get())) {
        WritePose(decoration->Model(), node);
        if (CameFromBox()) {
            AppendRecord(data.DecorationItemModels, decoration->SharedModel());
            _gameManager->AddDecorationItem(
                std::static_pointer_cast<Entity::DecorationItemController>(_replaceableEntity),
                decoration->Model().DecorationItemType);
            _holdingProductBoxMediator->ShowThrowButton(true);
        }
    } else if (auto* shelf = dynamic_cast<Entity::ShelfController*>(_replaceableEntity.get())) {
        // The flag is static, shared by all shelves and not tied to this one, so an ending that
        // left it set would affect the others.
        Entity::ShelfController::SetOnPlacement(false);
        WritePose(shelf->Model(), node);
        if (CameFromBox()) {
            AppendRecord(data.ShelfModels, shelf->SharedModel());
            _gameManager->AddShelf(std::static_pointer_cast<Entity::ShelfController>(_replaceableEntity));
            _holdingProductBoxMediator->ShowThrowButton(true);
        }
    } else {
        // A piece of another kind had no pose written, so by itself it gives no reason to save; a
        // box that goes away still does.
        save = false;
    }

    std::shared_ptr<Entity::ProductBoxController> box =
        CameFromBox() ? _holdingProductBoxMediator->ProductBoxController() : nullptr;
    // A box that has a furniture or decoration type is used up by this one piece and goes. With
    // both types None it stays, and the player returns to carrying it.
    const bool boxGoes = box && (box->Model().FurnitureType != Config::FurnitureType::None ||
                                 box->Model().DecorationItemType != Config::DecorationItemType::None);
    if (box) box->Model().ProductRemain = 0;
    // The piece's record and the end of its box go to disk in the same save: a game killed afterwards finds the
    // piece standing and no box to unpack it from again.
    if (boxGoes) EraseRecord(data.ProductBoxModels, box->SharedModel());
    if (save || boxGoes) game.SaveGameData();

    // The switches come after the save, so the records are complete before this state is replaced.
    if (!box) {
        _player->SwitchToState<PlayerIdleState>();
    } else {
        box->Model().SetChanged();
        if (boxGoes)
            ReleaseBox(box);
        else
            _player->SwitchToState<PlayerHoldingProductBoxState>();
    }
    // Runs after the player has left this state and still reads _hudManager, which is why the
    // method holds the pin taken at its start.
    ShowEndDayButtonIfDue(*_hudManager);
}

// Callers erase the box's record first and pass a pointer they hold locally, so the reference
// stays good when the player's switch ends this state. The return to the pool comes last, once the
// box is detached, idle and no longer a trigger.
void PlayerHoldingReplaceableItemState::ReleaseBox(const std::shared_ptr<Entity::ProductBoxController>& box) {
    if (Entity::ProductBoxView* boxView = box->View()) boxView->GetNode().SetParent(nullptr, true);
    _hudManager->HideAdditional<UI::Hud::HoldingProductBoxMediator>();
    box->SwitchToState(std::make_shared<Entity::ProductBoxIdleState>());
    _player->SwitchToState<PlayerIdleState>();
    if (Entity::ProductBoxView* boxView = box->View())
        if (engine::Collider* collider = boxView->Collider()) collider->SetTrigger(false);
    // Its record left the save with the piece's placing; this only gives the view back.
    _goPoolModule->RemoveProductBox(box);
}

// Works because the model's pose is written only on placing: during the move the record still
// holds the old spot. This method just finds that pose and leaves the work to ResetOldPos. If none
// is found, the move simply continues.
void PlayerHoldingReplaceableItemState::OnCancelMoveShelf() {
    if (auto* shelf = dynamic_cast<Entity::ShelfController*>(_replaceableEntity.get())) {
        const std::shared_ptr<Domain::ShelfModel>& model = shelf->SharedModel();
        // Both strings are required, since an empty one holds no pose to parse.
        if (model && !model->Position.empty() && !model->Rotation.empty()) {
            ResetOldPos(Core::MathUtil::StringToVector3(model->Position),
                        Core::MathUtil::StringToQuaternion(model->Rotation));
            return;
        }
        Log("[OnCancelMoveShelf] model Shelf null !");
        const auto& shelves = _gameManager->Model->GameData().ShelfModels;
        if (!shelves) return;
        for (const auto& saved : *shelves)
            if (saved && saved->FurnitureType == shelf->FurnitureType()) {
                ResetOldPos(Core::MathUtil::StringToVector3(saved->Position),
                            Core::MathUtil::StringToQuaternion(saved->Rotation));
                return;
            }
        return;
    }
    if (auto* decoration = dynamic_cast<Entity::DecorationItemController*>(_replaceableEntity.get())) {
        const std::shared_ptr<Domain::DecorationItemModel>& model = decoration->SharedModel();
        if (!model) {
            Log("[OnCancelMoveShelf] model DecorationItem null !");
            return;
        }
        ResetOldPos(Core::MathUtil::StringToVector3(model->Position),
                    Core::MathUtil::StringToQuaternion(model->Rotation));
    }
}

// Nothing is saved, because a cancelled move changed no record. A missing view does not stop the
// rest: the HUD is still hidden and the player still goes idle.
void PlayerHoldingReplaceableItemState::ResetOldPos(engine::Vec3 position, engine::Quat rotation) {
    auto pin = shared_from_this();
    Entity::ReplaceableEntityView* view = _replaceableEntity ? _replaceableEntity->View() : nullptr;
    if (view) view->GetNode().SetParent(_shelfParent.Get(), true);
    _hudManager->HideAdditional<UI::Hud::HoldingShelfMediator>();
    ShowEndDayButtonIfDue(*_hudManager);
    if (view) view->StopReplace();
    Entity::ShelfController::SetOnPlacement(false);
    // Set after the parent has changed, so the reparenting cannot shift the restored pose.
    if (view) view->GetNode().SetPositionAndRotation(position, rotation);
    _player->SwitchToState<PlayerIdleState>();
}

void PlayerHoldingReplaceableItemState::OnPutToStorage() {
    auto* decoration = dynamic_cast<Entity::DecorationItemController*>(_replaceableEntity.get());
    if (!decoration) return;
    auto pin = shared_from_this();
    // A second owner of the controller, which keeps it alive through both removals below. The
    // static cast is valid because the dynamic cast above succeeded.
    auto shared = std::static_pointer_cast<Entity::DecorationItemController>(_replaceableEntity);
    Domain::GameModel& game = *_gameManager->Model;
    Domain::GameData& data = game.GameData();
    game.PuttoStorageDecorationItem(Core::EnumUtils::GetName(decoration->Model().DecorationItemType));
    // This very piece's record, and the box it came out of when it did: never another of the same type.
    EraseRecord(data.DecorationItemModels, decoration->SharedModel());
    std::shared_ptr<Entity::ProductBoxController> box =
        CameFromBox() ? _holdingProductBoxMediator->ProductBoxController() : nullptr;
    // A piece straight from a box was not yet added to DecorationItemModels, so the erase above
    // finds nothing and it is the box's record that has to go. Unlike in OnPLACE_SHELF, the box is
    // released whatever its type.
    if (box) {
        box->Model().ProductRemain = 0;
        EraseRecord(data.ProductBoxModels, box->SharedModel());
    }
    _hudManager->HideAdditional<UI::Hud::HoldingShelfMediator>();
    if (Entity::ReplaceableEntityView* view = decoration->View()) view->StopReplace();
    Entity::ShelfController::SetOnPlacement(false);
    _gameManager->RemoveDecorationItem(shared);
    _goPoolModule->RemoveDecorationItem(shared);
    if (box) {
        // The emptied box would otherwise stay hidden in the player's hands.
        box->Model().SetChanged();
        ReleaseBox(box);
    } else {
        // ReleaseBox takes care of these two steps in the other branch; with no box they are done
        // here.
        _hudManager->HideAdditional<UI::Hud::HoldingProductBoxMediator>();
        _player->SwitchToState<PlayerIdleState>();
    }
    ShowEndDayButtonIfDue(*_hudManager);
}

}  // namespace Game::Level::Player
