/*
 * Turns each pose a unit can take into a cross-fade on its animator, with layer weights deciding
 * which poses show over the base one. The cashier's and restocker's poses raise the weight of
 * their own layer and fade there, while the others fade on the base layer. Without an animator the
 * calls change nothing.
 */
#include "characters/unit/unit_view.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/loop/engine.h"
#include "engine/nav/nav_agent.h"
#include "world/hub/game_manager.h"

namespace Game::Level::Unit {

namespace {
using Managers::GameManager;
constexpr int kBase = 0, kPickingLayer = 1, kPaymentLayer = 2, kCarryLayer = 3;

// A body without an animator (a bare stand-in) simply does not animate.
void Fade(const engine::Weak<engine::Animator>& animator, int hash, float duration, int layer = kBase,
          float offset = engine::Animator::kNoTime) {
    if (engine::Animator* a = animator.Get()) a->CrossFade(hash, duration, layer, offset);
}

void Weigh(const engine::Weak<engine::Animator>& animator, int layer, float weight) {
    if (engine::Animator* a = animator.Get()) a->SetLayerWeight(layer, weight);
}
}  // namespace

void UnitView::Idle() { Fade(_animator, GameManager::HashIdle, 0.1f); }

void UnitView::IdleEmployee() {
    ResetWeightLayer();
    Idle();
}

// Leaves the carry layer alone, so a restocker who starts walking or idling with a box keeps his
// carrying pose until StopCarry.
void UnitView::ResetWeightLayer() {
    Weigh(_animator, kPickingLayer, 0);
    Weigh(_animator, kPaymentLayer, 0);
}

void UnitView::Walk() { Fade(_animator, GameManager::HashWalk, 0.05f); }

void UnitView::WalkEmployee() {
    ResetWeightLayer();
    Walk();
}

void UnitView::WalkBag() { Fade(_animator, GameManager::HashWalkBag, 0.05f); }

void UnitView::PickingItem() { Fade(_animator, GameManager::HashPickItem, 0.015f); }

void UnitView::PickingItemHigh() { Fade(_animator, GameManager::HashPickItemHigh, 0.015f); }

void UnitView::PickingItemLow() { Fade(_animator, GameManager::HashPickItemLow, 0.015f); }

void UnitView::PickingItemCashier() {
    // Clears the payment layer first, so the two cashier poses are never weighted together.
    ResetWeightLayer();
    Weigh(_animator, kPickingLayer, 1);
    Fade(_animator, GameManager::HashPickItem, 0.1f, kPickingLayer, 0.1f);
}

void UnitView::Payment() { Fade(_animator, GameManager::HasPayment, 0.02f); }

void UnitView::PaymentCashier() {
    ResetWeightLayer();
    Weigh(_animator, kPaymentLayer, 1);
    Fade(_animator, GameManager::HasPayment, 0.1f, kPaymentLayer, 0.1f);
}

void UnitView::EndPay() { Fade(_animator, GameManager::EndPay, 0.02f); }

// So short a fade is in effect a jump to idle.
void UnitView::Reset() { Fade(_animator, GameManager::HashIdle, 0.0001f); }

void UnitView::LookAround() { Fade(_animator, GameManager::HashLookAround, 0.1f); }

void UnitView::Carry() {
    ResetWeightLayer();
    Weigh(_animator, kCarryLayer, 1);
    // The random offset is drawn even when there is no animator, so a current engine is needed
    // either way.
    Fade(_animator, GameManager::HashCarry, 0.1f, kCarryLayer, GetRandomTime());
}

void UnitView::StopCarry() { Weigh(_animator, kCarryLayer, 0); }

// Reads the picking layer alone, so fades on the base layer do not show up here; 0 without an
// animator.
float UnitView::GetDurationAnim() const {
    const engine::Animator* a = _animator.Get();
    return a ? a->GetTransitionInfo(kPickingLayer).duration : 0;
}

float UnitView::GetRandomTime() { return engine::Engine::Current()->GetRandom().Range(0.f, 1.f); }

// Points a cloned view at its own copies of these objects. A new reference to a scene object in
// this class needs a line here too.
void UnitView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_animator);
    map.Remap(_navMeshAgent);
    map.Remap(_holdingProductTransform);
}

}  // namespace Game::Level::Unit
