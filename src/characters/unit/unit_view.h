// The scene side of a person who walks the store on their own (a customer or a hired employee): the animator with
// the fixed set of states every unit template carries, the navigation agent, and the hand point where a carried
// box goes. Animation states are addressed only through the hashes the world hub holds. Layers: 0 base, 1 the
// cashier's picking, 2 the cashier's payment, 3 the restocker's carrying pose.
#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Node;
}  // namespace engine

namespace Game::Level::Unit {

// The names of the animator states of every unit template.
enum class AnimationType {
    Walk = 0,
    Idle = 1,
    PickingItemMid = 2,
    PickingItemHigh = 3,
    PickingItemLow = 4,
    Payment = 5,
    LookAround = 6,
    Carry = 7,
    WalkBag = 8,
    EndPay = 9,
};

class UnitView : public engine::Component {
public:
    // ---- authored
    engine::Weak<engine::Animator> _animator;
    engine::Weak<engine::NavMeshAgent> _navMeshAgent;
    engine::Weak<engine::Node> _holdingProductTransform;

    engine::NavMeshAgent* NavMeshAgent() const { return _navMeshAgent.Get(); }
    engine::Node* HoldingProductTransform() const { return _holdingProductTransform.Get(); }

    // Cross-fades on the animator (durations are normalized; base layer unless said otherwise).
    void Idle();                    // Idle, 0.1
    void IdleEmployee();            // ResetWeightLayer, then Idle, 0.1
    void ResetWeightLayer();        // layers 1 and 2 to weight 0 (3 untouched)
    void Walk();                    // Walk, 0.05
    void WalkEmployee();            // ResetWeightLayer, then Walk, 0.05
    void WalkBag();                 // WalkBag, 0.05
    void PickingItem();             // PickingItemMid, 0.015
    void PickingItemHigh();         // 0.015
    void PickingItemLow();          // 0.015
    void PickingItemCashier();      // layer 1 at weight 1, PickingItemMid there, 0.1 from 0.1
    void Payment();                 // Payment, 0.02
    void PaymentCashier();          // layer 2 at weight 1, Payment there, 0.1 from 0.1
    void EndPay();                  // EndPay, 0.02
    void Reset();                   // Idle, 0.0001
    void LookAround();              // LookAround, 0.1
    void Carry();                   // layer 3 at weight 1, Carry there, 0.1 from a random offset
    void StopCarry();               // layer 3 to weight 0
    float GetDurationAnim() const;  // the current transition's duration on layer 1
    static float GetRandomTime();   // uniform 0..1

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    UnitView() = default;
    UnitView(const UnitView&) = default;
};

}  // namespace Game::Level::Unit
