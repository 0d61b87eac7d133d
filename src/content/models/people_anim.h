// How the people move: one keyframed clip for each animator state of a unit (the names of AnimationType), made
// for the figures of people.h, and the animator controller that plays them.
//
// The walks are worked out from the speed people walk at: each foot is planted for its stance and the legs are
// solved to keep it there, so the feet do not slide. Walking faster lengthens the stride and quickens the step,
// and from about 2.5 m/s the walk becomes a light jog with a moment off the ground.
#pragma once

#include <memory>
#include <string_view>

namespace engine {
class AnimationClip;
struct AnimatorController;
}  // namespace engine

namespace content::models {

// The states, by name: Walk, Idle, PickingItemMid, PickingItemHigh, PickingItemLow, Payment, LookAround, Carry,
// WalkBag, EndPay. Idle, Walk, WalkBag, LookAround and Carry loop; the rest play once and hold their last pose.
// Every clip but Walk keeps the left hand on the basket. None for another name.
std::shared_ptr<engine::AnimationClip> PeopleClip(std::string_view state, float walkSpeed);

// Layer 0 ("Base") has every state, Idle first and by default; layer 1 ("Picking", the spine and all above it)
// PickingItemMid, layer 2 ("Payment", the right arm) Payment, layer 3 ("Carry", both arms) Carry; the upper
// layers start at weight 0. `walkSpeed` in metres per second, more than 0.
std::shared_ptr<const engine::AnimatorController> PeopleAnimator(float walkSpeed);

// Seconds of one walking cycle (two steps) at `walkSpeed`, and the share of it each foot is planted.
float WalkCycleSeconds(float walkSpeed);
float WalkStanceShare(float walkSpeed);

}  // namespace content::models
