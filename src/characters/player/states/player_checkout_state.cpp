/*
 * Turns taps into touches on checkout items while the player stands at the desk. Initialize
 * switches off walking, joystick and input layer, then subscribes to the post tick and to the
 * tutorial's events; Dispose takes the subscriptions back. Each post tick looks for a new touch,
 * casts a ray through it and touches the item found if its tag is accepted. The canTick flag gates
 * all of this and is what the tutorial handlers change.
 */
#include "characters/player/states/player_checkout_state.h"

#include "characters/player/first_person_controller.h"
#include "characters/player/player_controller.h"
#include "characters/player/states/item_ray.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "foundation/core/timer.h"
#include "progression/tutorial/tut_system_module.h"
#include "world/checkout/checkout_controller.h"
#include "world/entity/item_view.h"
#include "world/hub/game_manager.h"
#include "world/level/layers.h"
#include "world/level/level_view.h"

namespace Game::Level::Player {

void PlayerOnCheckoutDeskState::InjectFields(Injection::Injector& inject) {
    PlayerState::InjectFields(inject);
    inject(_timer, _levelView, _gameManager);
    // The tutorial module is optional: it is requested only when the container has it, and both
    // Initialize and Dispose test the handle before using it.
    if (inject.Bound().Has<Modules::TutSystemModule>()) inject(_tutSystemModule);
}

void PlayerOnCheckoutDeskState::Initialize() {
    if (auto* body = _levelView->FirstPersonController()) body->DisableControll(true);
    if (engine::Node* input = _levelView->InputView()) input->SetActive(false);
    if (engine::Node* stick = _levelView->UIVirtualJoystick()) stick->SetActive(false);
    // Paired with the call in Dispose that passes false.
    _gameManager->DisableOutlineItems(true);
    _timer->POST_TICK.Add(engine::Delegate<>::Bind(this, &PlayerOnCheckoutDeskState::OnPostTick));
    if (auto& desk = _gameManager->CheckoutController) desk->ShowCheckoutMiniGameIfneeded();
    if (Modules::TutSystemModule* tutorial = _tutSystemModule.Get()) {
        tutorial->EventActive2DTutGlobal.Add(this, &PlayerOnCheckoutDeskState::OnActiveTut2DGlobal);
        tutorial->EventFinishTut.Add(this, &PlayerOnCheckoutDeskState::OnFinishTut);
    }
    // Set last, so taps count only once the whole setup is done; Dispose clears it first.
    canTick = true;
}

void PlayerOnCheckoutDeskState::Dispose() {
    canTick = false;
    // Each service is tested before use here, so one that is already gone is skipped and the rest
    // of the cleanup still runs.
    if (Core::Timer* timer = _timer.Get())
        timer->POST_TICK.Remove(engine::Delegate<>::Bind(this, &PlayerOnCheckoutDeskState::OnPostTick));
    if (LevelView* level = _levelView.Get()) {
        if (engine::Node* input = level->InputView()) input->SetActive(true);
        // The joystick comes back with the next state (idle shows it); walking and look too.
    }
    if (Managers::GameManager* hub = _gameManager.Get()) hub->DisableOutlineItems(false);
    if (Modules::TutSystemModule* tutorial = _tutSystemModule.Get()) {
        tutorial->EventActive2DTutGlobal.Remove(this, &PlayerOnCheckoutDeskState::OnActiveTut2DGlobal);
        tutorial->EventFinishTut.Remove(this, &PlayerOnCheckoutDeskState::OnFinishTut);
    }
}

bool PlayerOnCheckoutDeskState::IsValidTag(const std::string& tag) const {
    for (const auto& valid : _tags)
        if (tag == valid) return true;
    return false;
}

// The handler ignores its arguments: a raise of this event pauses the taps, and OnFinishTut lifts
// the pause.
void PlayerOnCheckoutDeskState::OnActiveTut2DGlobal(bool, engine::Node*, engine::Vec3, engine::Vec3) {
    canTick = false;
}

void PlayerOnCheckoutDeskState::OnFinishTut() { canTick = true; }

void PlayerOnCheckoutDeskState::OnPostTick() {
    if (!canTick) return;
    engine::World& world = _levelView->GetWorld();
    auto* input = world.GetSystem<engine::Input>();
    if (!input) return;
    const engine::Touch* down = nullptr;
    // Only the first touch that has just begun is used; a second finger landing at the same moment
    // is not looked at.
    for (const engine::Touch& touch : input->Touches())
        if (touch.phase == engine::TouchPhase::Began) {
            down = &touch;
            break;
        }
    if (!down) return;
    // A press on the checkout screen's own buttons is theirs, not the store's behind them.
    if (auto* ui = world.GetSystem<engine::UiSystem>(); ui && ui->IsPointerOverUI(down->position)) return;
    // The desk's camera while it is on, else the player's.
    engine::Camera* camera = engine::Camera::Main(world);
    if (!camera) camera = _levelView->MainCamera();
    if (!camera) return;
    auto target = CastForItem(*camera, down->position, engine::kMaxQueryDistance, Layers::kFindItemMask);
    // CastForItem can report a hit without an object, or an object without an item, so all three
    // are tested.
    if (!target || !target->object || !target->item) return;
    // The tag is read from the node that carries the item, which may be the rigid body's node and
    // not the collider's.
    if (!IsValidTag(target->object->Tag())) return;
    target->item->PlayerTouchedItem();
}

}  // namespace Game::Level::Player
