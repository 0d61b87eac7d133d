// The store's own people: a cashier and a restocker built on the customers' figures (people.h), in the store's
// uniform so that nobody takes them for shoppers: a forest-green bib apron with the honey shop badge over the
// shirt, a name tag, charcoal trousers, and for the restocker a green cap. Their animator plays the units' states
// with staff clips: a cashier who scans product after product and takes the money over the desk, a restocker who
// carries a box at chest height and reaches into it to put products on the rack.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class AnimationClip;
class Animator;
struct AnimatorController;
class Mesh;
class Node;
}  // namespace engine

namespace content::models {

struct PersonLook;

enum class StaffRole { Cashier, Restocker };

// The look of each role (height 1, so the walk keeps pace at the speed the clips are made for).
const PersonLook& StaffLook(StaffRole role);
// A figure as BuildPerson makes it (the same joints and names), in the role's look with the uniform worn.
engine::Node& BuildStaffPerson(engine::Node& parent, const std::string& name, StaffRole role);
// One part of the uniformed figure (index into kPersonParts), in the part node's space; `detail` as for
// PersonPartMesh.
std::shared_ptr<engine::Mesh> StaffPartMesh(StaffRole role, int part, float detail = 1);

// ---- how they move
// Where a carried box's bottom centre sits, in the Spine node's space; the restocker's hands hold it from below.
inline constexpr engine::Vec3 kStaffBoxHold{0, 0.08f, 0.37f};

// The staff animator: the base layer has every state of AnimationType (Walk and WalkBag walk with free arms,
// Idle stands at ease), layer 1 ("Picking", the spine up) loops the cashier's scanning, one product every two
// seconds, layer 2 ("Payment", the spine up) reaches over the desk for the money and keys it into the till,
// layer 3 ("Carry", both arms) holds a box from below, and layer 4 ("Placing", the right arm) reaches from the
// box to the rack once. `walkSpeed` in metres per second, more than 0.
std::shared_ptr<const engine::AnimatorController> StaffAnimator(float walkSpeed);
inline constexpr int kStaffPlacingLayer = 4;
inline constexpr std::string_view kStaffPlaceState = "PlaceProduct";
// A staff clip by state name (those above, plus PlaceProduct); none for another name.
std::shared_ptr<engine::AnimationClip> StaffClip(std::string_view state, float walkSpeed);

// On the restocker: whenever a product leaves the box in the hands, the right arm reaches to the rack with it.
class StaffPlacingGesture final : public engine::ComponentOf<StaffPlacingGesture> {
public:
    engine::Weak<engine::Node> hands;         // where the box is held (its children are the box)
    engine::Weak<engine::Animator> animator;  // with the staff controller

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    int CountHeld() const;

    int _held = -1;  // products in the box at the last look; -1 with no box
    bool _reaching = false;
};

}  // namespace content::models
