// A product moving onto a slot: locked, with no outline, until it lands and goes idle with the rotation it was
// given. A plain flight is one move to a fixed point. A jump hops onto a slot point and follows it: when the point
// moves by more than 10 cm during the hop, the hop gives way to a straight glide that tracks the point for the rest
// of the flight time (0.1 s at least, 1 s at most) and lands on where the point is last.
//
// Leaving the state stops its flight, whichever kind: a flight the product has left behind (it was laid on the
// desk, or sent on another flight) must neither drag it back nor lock it when it would have landed.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "engine/tween/tween.h"
#include "foundation/core/timer.h"
#include "world/product/product_state.h"

namespace engine {
class Node;
}

namespace Game::Level::Entity {

class ProductFlyState final : public ProductState {
public:
    static constexpr float kDefaultFlyTime = 0.5f;   // seconds
    static constexpr float kJumpPower = 0.4f;        // metres above the straight path
    static constexpr float kFollowThreshold = 0.1f;  // metres the target may move before the hop gives way
    static constexpr float kLandDistance = 0.05f;    // metres from the target at which a glide lands
    static constexpr float kFollowTimeMin = 0.1f, kFollowTimeMax = 1.0f;  // seconds

    // A plain flight to a fixed world position, in kDefaultFlyTime.
    ProductFlyState(engine::Vec3 targetPosition, engine::Quat rotation);
    // A flight to `target` (its position now; followed while it moves when jumping), `flyTime` seconds.
    ProductFlyState(engine::Weak<engine::Node> target, engine::Quat rotation, float flyTime, bool isJump);
    // A plain flight to `target`'s position now, landing with no rotation.
    ProductFlyState(engine::Weak<engine::Node> target, float flyTime);

    void InjectFields(Injection::Injector& inject) override {
        ProductState::InjectFields(inject);
        inject(_timer);
    }
    void Initialize() override;
    void Dispose() override;

    bool IsJump() const { return isJumpAnim; }
    // The hop gave way to the glide.
    bool IsFollowing() const { return _cancel; }

private:
    void OnJumpUpdate();
    void Land(engine::Node& node);
    bool IsCurrent() const;
    // Steps once a frame, as a routine of this state; ends when the state is left.
    engine::Task Follow(float time, engine::CancelToken cancel);

    Injection::Inject<Core::Timer> _timer;
    engine::Vec3 _startPosition{0};
    engine::Vec3 _endPosition{0};
    engine::Weak<engine::Node> _targetTransform;
    float _timeElapsed = 0;
    float _flyTime = kDefaultFlyTime;
    bool isJumpAnim = false;
    engine::Tween _sequence;  // the hop, or the plain move
    bool _cancel = false;
    engine::Quat _rotation{1, 0, 0, 0};
    double _jumpStart = 0;  // engine seconds (scaled) when the hop started
    engine::CancelSource _cts;
};

}  // namespace Game::Level::Entity
