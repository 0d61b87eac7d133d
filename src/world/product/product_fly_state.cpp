/*
 * Moves a product to its slot by a tween, or by a per-frame glide once a jump's target has
 * shifted. Initialize starts the tween, OnJumpUpdate may replace it with Follow, and both ways end
 * in Land, which sets the final pose and switches the product to idle. _sequence, _cancel and _cts
 * tell which motion is live, and Dispose stops either kind.
 */
#include "world/product/product_fly_state.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "world/product/product_controller.h"

namespace Game::Level::Entity {

namespace {
// Scaled engine time, the clock for the hop's elapsed time; without a current engine it reads 0.
double ScaledNow() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetTime().time : 0.0;
}
}  // namespace

ProductFlyState::ProductFlyState(engine::Vec3 targetPosition, engine::Quat rotation)
    : _endPosition(targetPosition), _rotation(rotation) {}

ProductFlyState::ProductFlyState(engine::Weak<engine::Node> target, engine::Quat rotation, float flyTime, bool isJump)
    : _targetTransform(std::move(target)), _flyTime(flyTime), isJumpAnim(isJump), _rotation(rotation) {
    // Reads the member because the parameter has been moved from. If the target is already gone,
    // the end position stays at the origin.
    if (engine::Node* node = _targetTransform.Get()) _endPosition = node->Position();
}

ProductFlyState::ProductFlyState(engine::Weak<engine::Node> target, float flyTime)
    : ProductFlyState(std::move(target), engine::Quat(1, 0, 0, 0), flyTime, false) {}

void ProductFlyState::Initialize() {
    SetItem(true, false);
    _cancel = false;
    engine::Node* node = _productController->Node();
    if (!node) return;
    // The callbacks hold the state weakly: the state owns the tween, so a strong pointer in them
    // would form a cycle.
    std::weak_ptr<State> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<ProductFlyState>(weak.lock()); };
    if (!isJumpAnim) {
        _sequence = engine::Move(*node, _endPosition, _flyTime).SetEase(engine::Ease::OutQuart);
        _sequence.OnComplete([self] {
            if (auto state = self(); state && state->IsCurrent())
                if (engine::Node* product = state->_productController->Node()) state->Land(*product);
        });
        return;
    }
    // A first value, replaced when the tween reports its start, so a delay before that doesn't
    // count as flight time.
    _jumpStart = ScaledNow();
    _sequence = engine::Jump(*node, _endPosition, kJumpPower, 1, _flyTime).SetEase(engine::Ease::OutQuart);
    _sequence.OnStart([self] {
        if (auto state = self()) state->_jumpStart = ScaledNow();
    });
    _sequence.OnUpdate([self] {
        if (auto state = self()) state->OnJumpUpdate();
    });
    _sequence.OnComplete([self] {
        auto state = self();
        if (!state || state->_cancel || !state->IsCurrent()) return;
        if (engine::Node* product = state->_productController->Node()) state->Land(*product);
    });
}

void ProductFlyState::Dispose() {
    _cts.Cancel();
    // The handle is moved to a local and the member cleared first, so the state no longer refers
    // to the tween while it is being killed.
    engine::Tween flight = _sequence;
    _sequence = {};
    if (flight.IsActive()) {
        flight.Pause();
        flight.Kill();
    }
}

// Guards completion: a flight that has been replaced, or whose product is disposed, must not land.
bool ProductFlyState::IsCurrent() const {
    ProductController* product = _productController.Get();
    return product && !product->IsDisposed() && product->CurrentState() == this;
}

void ProductFlyState::OnJumpUpdate() {
    engine::Node* target = _targetTransform.Get();
    engine::Node* node = _productController->Node();
    if (!target || !node || _cancel) return;
    // Measured from the position stored when the flight was created, not from the last frame, so
    // slow drift adds up: three moves of 4 cm one way make 12 cm and end the hop.
    if (glm::distance(target->Position(), _endPosition) <= kFollowThreshold) return;
    _startPosition = node->Position();
    _endPosition = target->Position();
    const float elapsed = float(ScaledNow() - _jumpStart);
    engine::Tween jump = _sequence;
    _sequence = {};
    jump.Pause();
    jump.Kill();
    // Set before the glide starts, so further update or completion callbacks of the hop do
    // nothing.
    _cancel = true;
    _timeElapsed = 0;
    // Passes on the time left: 0.2 s into a 0.5 s hop leaves 0.3 s. At 0.48 s only 0.02 s is left,
    // which Follow raises to 0.1 s.
    Follow(_flyTime - elapsed, _cts.Token());
}

engine::Task ProductFlyState::Follow(float time, engine::CancelToken cancel) {
    time = std::clamp(time, kFollowTimeMin, kFollowTimeMax);
    while (true) {
        engine::Node* node = _productController->Node();
        if (!node) co_return;
        if (engine::Node* target = _targetTransform.Get()) _endPosition = target->Position();
        // Interpolates from the fixed start to the target's latest position. Once the time is used
        // up the fraction is 1, which puts the product on the target, so the distance check below
        // ends the loop even if the target keeps moving.
        const float fraction = std::clamp(_timeElapsed / time, 0.f, 1.f);
        node->SetPosition(glm::mix(_startPosition, _endPosition, fraction));
        _timeElapsed += _timer->DeltaTime();
        if (glm::distance(node->Position(), _endPosition) <= kLandDistance) {
            Land(*node);
            co_return;
        }
        co_await engine::NextFrame(cancel);
    }
}

void ProductFlyState::Land(engine::Node& node) {
    // Cleared before the switch, because leaving this state runs Dispose, which would otherwise
    // find the tween whose completion may be running now.
    _sequence = {};
    node.SetPosition(_endPosition);
    node.SetRotation(_rotation);
    // Comes last: the switch leaves this state and may release it, so no member is used
    // afterwards.
    _productController->SwitchToState(std::make_shared<ProductIdleState>());
}

}  // namespace Game::Level::Entity
