// The staff's clips. Poses are written as in people_anim.cpp (angles for the body, legs solved to stay planted),
// but the arms are placed by where the hands must be, in the Spine's space, and solved as two bones with the
// elbow bending towards a pole: a cashier's hands go to the belt and the scanner, a restocker's under the box.
//
// The cashier's timing follows the desk: the unit view starts the scanning loop 0.2 s in, the first product
// is scanned a second after the checkout starts and each next one two seconds later, so a product crosses the
// scanner at 1.2 s of every 2 s loop. The payment clip starts 0.6 s in, so the hand is out by the time the
// customer offers the money (2.5 s after the gesture starts), takes it at 3.1 s and keys the till after.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/models/people.h"
#include "content/models/people_anim.h"
#include "content/models/people_staff.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/node.h"

namespace content::models {

using engine::Quat;
using engine::Vec3;

namespace {

constexpr float kDeg = 57.2957795f;

using rig::Arm;
using rig::Foot;
using rig::Forearm;
using rig::kHead;
using rig::kHips;
using rig::kSpine;
using rig::Leg;
using rig::Shin;

constexpr int kL = 0, kR = 1;
// The shoulder joints in the Spine's space (the build the staff have).
constexpr float kShoulderX = rig::kShoulderX;
constexpr float kHand = rig::kForearm + 0.02f;  // elbow to the hand's middle

struct ArmSolve {
    Quat arm{1, 0, 0, 0};
    float bend = 8;
};

// The arm hanging from its shoulder to put the hand at `hand` (Spine space), its elbow bent towards `pole`.
ArmSolve Reach(int side, Vec3 hand, Vec3 pole) {
    const float x = side == kR ? 1.f : -1.f;
    const Vec3 shoulder{x * kShoulderX, rig::kShoulderUp, 0};
    Vec3 d = hand - shoulder;
    const float a = rig::kUpperArm, b = kHand;
    const float length = std::clamp(glm::length(d), std::abs(a - b) + 0.02f, (a + b) * 0.995f);
    d = glm::normalize(d);
    Vec3 bendTo = pole - glm::dot(pole, d) * d;
    if (glm::length(bendTo) < 1e-4f) bendTo = Vec3(0, -1, 0) - glm::dot(Vec3(0, -1, 0), d) * d;
    bendTo = glm::normalize(bendTo);
    const float cosA = std::clamp((a * a + length * length - b * b) / (2 * a * length), -1.f, 1.f);
    const float alpha = std::acos(cosA);
    const Vec3 elbow = a * (std::cos(alpha) * d + std::sin(alpha) * bendTo);
    const Vec3 upper = glm::normalize(elbow);
    const Vec3 fore = glm::normalize(d * length - elbow);
    // The upper arm hangs along its -Y and the forearm bends about its X towards its +Z.
    Vec3 side2 = fore - glm::dot(fore, upper) * upper;
    if (glm::length(side2) < 1e-4f) side2 = Vec3(0, 0, 1);
    ArmSolve out;
    out.arm = engine::LookRotation(glm::normalize(side2), -upper);
    out.bend = std::acos(std::clamp(glm::dot(upper, fore), -1.f, 1.f)) * kDeg;
    return out;
}

// Hands down at the sides, a little away from the legs and a touch forward.
ArmSolve Relaxed(int side) {
    const float x = side == kR ? 1.f : -1.f;
    return Reach(side, {x * 0.27f, -0.1f, 0.06f}, {0, 0, -1});
}

struct LegPose {
    float forward = 0, knee = 0, toes = 0;
};
struct Pose {
    Vec3 hips{0, rig::kHipsHeight, 0};
    float hipsYaw = 0, lean = 0, spineYaw = 0, spineRoll = 0, nod = 0, headYaw = 0, headTilt = 0;
    ArmSolve arm[2] = {Relaxed(kL), Relaxed(kR)};
    LegPose leg[2];
};

Quat Euler(float x, float y, float z) { return engine::FromEuler({x, y, z}); }

// Standing with both feet flat under the hips (moved by the pose), knees solved.
Pose Planted(Pose p) {
    for (int side = 0; side < 2; ++side) {
        const float hipY = p.hips.y - rig::kHipJointDrop, dz = -p.hips.z, dy = rig::kAnkle - hipY;
        const float reach = (rig::kThigh + rig::kShin) * 0.999f;
        const float d = std::min(std::sqrt(dz * dz + dy * dy), reach);
        const float line = std::atan2(dz, -dy) * kDeg;
        const float half = std::acos(std::clamp(d / (rig::kThigh + rig::kShin), -1.f, 1.f)) * kDeg;
        LegPose& leg = p.leg[side];
        leg.forward = line + half;
        leg.knee = 2 * half;
        leg.toes = -(leg.forward - leg.knee);
    }
    return p;
}

std::shared_ptr<engine::AnimationClip> Keys(const std::string& name, float length, bool loop,
                                            const std::vector<std::pair<float, Pose>>& keys) {
    auto clip =
        std::make_shared<engine::AnimationClip>(name, length, loop ? engine::WrapMode::Loop : engine::WrapMode::Once);
    auto rotations = [&](const std::string& path, auto of) {
        std::vector<engine::Keyframe<Quat>> k;
        k.reserve(keys.size());
        for (const auto& [time, pose] : keys) k.push_back({time, of(pose)});
        clip->AddRotation(path, std::move(k));
    };
    std::vector<engine::Keyframe<Vec3>> hips;
    hips.reserve(keys.size());
    for (const auto& [time, pose] : keys) hips.push_back({time, pose.hips});
    clip->AddPosition(kHips, std::move(hips));
    rotations(kHips, [](const Pose& p) { return Euler(0, p.hipsYaw, 0); });
    rotations(kSpine, [](const Pose& p) { return Euler(p.lean, p.spineYaw, p.spineRoll); });
    rotations(kHead, [](const Pose& p) { return Euler(p.nod, p.headYaw, p.headTilt); });
    for (int side = 0; side < 2; ++side) {
        rotations(Arm(side), [=](const Pose& p) { return p.arm[side].arm; });
        rotations(Forearm(side), [=](const Pose& p) { return Euler(-p.arm[side].bend, 0, 0); });
        rotations(Leg(side), [=](const Pose& p) { return Euler(-p.leg[side].forward, 0, 0); });
        rotations(Shin(side), [=](const Pose& p) { return Euler(p.leg[side].knee, 0, 0); });
        rotations(Foot(side), [=](const Pose& p) { return Euler(-p.leg[side].toes, 0, 0); });
    }
    return clip;
}

// Elbows bend down and out, behind the hands.
Vec3 PoleOut(int side) { return {side == kR ? 0.6f : -0.6f, -0.6f, -0.5f}; }

// ---- standing

std::shared_ptr<engine::AnimationClip> IdleClip() {
    Pose in = Planted(Pose{}), out = in;
    out.lean = 1.5f;
    out.nod = 3;
    out.headTilt = -3;
    out.hips.y -= 0.005f;
    out = Planted(out);
    // Hands loosely together in front, as someone waiting to help.
    for (Pose* p : {&in, &out}) {
        p->arm[kL] = Reach(kL, {-0.03f, 0.0f, 0.17f}, PoleOut(kL));
        p->arm[kR] = Reach(kR, {0.03f, 0.01f, 0.18f}, PoleOut(kR));
    }
    out.arm[kR] = Reach(kR, {0.04f, 0.02f, 0.18f}, PoleOut(kR));
    return Keys("Idle", 3.6f, true, {{0, in}, {1.8f, out}, {3.6f, in}});
}

// ---- the cashier (the desk is in front, the belt coming from the right, the scanner ahead, the till to the left)

std::shared_ptr<engine::AnimationClip> ScanClip() {
    Pose base = Planted(Pose{});
    base.nod = 14;
    // Leaning over the counter, the more the farther the hand goes.
    auto at = [&](Vec3 right, Vec3 left, float yaw, float headYaw, float lean) {
        Pose p = base;
        p.lean = lean;
        p.spineYaw = yaw;
        p.headYaw = headYaw;
        p.arm[kR] = Reach(kR, right, PoleOut(kR));
        p.arm[kL] = Reach(kL, left, PoleOut(kL));
        return p;
    };
    const Vec3 leftRest{-0.17f, 0.06f, 0.36f};  // on the counter's edge
    const Pose ready = at({0.2f, 0.12f, 0.38f}, leftRest, 0, 8, 12);
    const Pose pick = at({0.28f, 0.13f, 0.46f}, leftRest, 8, 24, 20);                 // down to the belt
    const Pose lift = at({0.18f, 0.18f, 0.42f}, leftRest, 2, 8, 16);                  // up off the belt
    const Pose scan = at({0.02f, 0.12f, 0.42f}, {-0.18f, 0.08f, 0.34f}, -4, -6, 16);  // over the scanner window
    const Pose put = at({-0.08f, 0.1f, 0.34f}, {-0.2f, 0.06f, 0.3f}, -20, -16, 12);   // into the scanned pile
    return Keys("PickingItemMid", 2.0f, true,
                {{0, ready},
                 {0.45f, pick},
                 {0.7f, pick},
                 {0.95f, lift},
                 {1.2f, scan},
                 {1.35f, scan},
                 {1.65f, put},
                 {2.0f, ready}});
}

std::shared_ptr<engine::AnimationClip> PaymentClip() {
    Pose base = Planted(Pose{});
    base.lean = 4;
    base.nod = 6;
    auto at = [&](Vec3 right, float yaw, float nod, float lean) {
        Pose p = base;
        p.spineYaw = yaw;
        p.nod = nod;
        p.lean = lean;
        p.arm[kR] = Reach(kR, right, PoleOut(kR));
        p.arm[kL] = Reach(kL, {-0.14f, 0.02f, 0.3f}, PoleOut(kL));
        return p;
    };
    const Pose rest = at({0.14f, 0.0f, 0.3f}, 0, 8, 4);
    const Pose out = at({0.12f, 0.22f, 0.5f}, 2, -2, 18);  // palm out over the desk for the money
    const Pose take = at({0.1f, 0.2f, 0.5f}, 0, 4, 16);
    const Pose till = at({-0.06f, 0.08f, 0.32f}, -25, 22, 8);  // over the till's keys
    Pose key = till;
    key.arm[kR] = Reach(kR, {-0.06f, 0.03f, 0.33f}, PoleOut(kR));
    return Keys("Payment", 6.0f, false,
                {{0, rest},
                 {0.9f, out},
                 {2.9f, out},
                 {3.1f, take},
                 {3.6f, till},
                 {3.9f, key},
                 {4.1f, till},
                 {4.3f, key},
                 {4.5f, till},
                 {4.8f, key},
                 {5.1f, till},
                 {6.0f, till}});
}

// ---- the restocker

Pose CarryPose(float bob) {
    Pose p = Planted(Pose{});
    const Vec3 box = kStaffBoxHold;
    p.arm[kL] = Reach(kL, {-0.13f, box.y - 0.02f + bob, box.z - 0.02f}, PoleOut(kL));
    p.arm[kR] = Reach(kR, {0.13f, box.y - 0.02f + bob, box.z - 0.02f}, PoleOut(kR));
    return p;
}

std::shared_ptr<engine::AnimationClip> CarryClip() {
    return Keys("Carry", 1.2f, true, {{0, CarryPose(0)}, {0.6f, CarryPose(0.008f)}, {1.2f, CarryPose(0)}});
}

// The right hand up out of its place under the box, into the box, out to the rack ahead, and back under.
std::shared_ptr<engine::AnimationClip> PlaceClip() {
    const Vec3 box = kStaffBoxHold;
    auto right = [&](Vec3 hand) {
        Pose p = CarryPose(0);
        p.arm[kR] = Reach(kR, hand, PoleOut(kR));
        return p;
    };
    const Pose under = CarryPose(0);
    const Pose in = right({0.06f, box.y + 0.26f, box.z + 0.02f});
    const Pose grab = right({0.04f, box.y + 0.18f, box.z + 0.04f});
    const Pose reach = right({0.16f, box.y + 0.24f, 0.6f});
    return Keys(std::string(kStaffPlaceState), 0.9f, false,
                {{0, under}, {0.2f, in}, {0.3f, grab}, {0.55f, reach}, {0.68f, reach}, {0.9f, under}});
}

}  // namespace

std::shared_ptr<engine::AnimationClip> StaffClip(std::string_view state, float walkSpeed) {
    if (state == "Walk" || state == "WalkBag") {
        auto walk = PeopleClip("Walk", walkSpeed);
        return walk;
    }
    if (state == "Idle") return IdleClip();
    if (state == "PickingItemMid") return ScanClip();
    if (state == "Payment") return PaymentClip();
    if (state == "Carry") return CarryClip();
    if (state == kStaffPlaceState) return PlaceClip();
    // Staff never browse or pay; the shoppers' clips stand in so that every unit state exists.
    return PeopleClip(state, walkSpeed);
}

std::shared_ptr<const engine::AnimatorController> StaffAnimator(float walkSpeed) {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer base{.name = "Base", .defaultWeight = 1, .mask = {}, .states = {}, .defaultState = 0};
    for (const char* state : {"Idle", "Walk", "WalkBag", "PickingItemMid", "PickingItemHigh", "PickingItemLow",
                              "Payment", "LookAround", "Carry", "EndPay"})
        base.states.push_back({state, StaffClip(state, walkSpeed), 1});
    controller->layers.push_back(std::move(base));
    auto layer = [&](const char* name, std::vector<std::string> mask, std::string_view state) {
        controller->layers.push_back({.name = name,
                                      .defaultWeight = 0,
                                      .mask = std::move(mask),
                                      .states = {{std::string(state), StaffClip(state, walkSpeed), 1}},
                                      .defaultState = 0});
    };
    layer("Picking", {kSpine}, "PickingItemMid");
    layer("Payment", {kSpine}, "Payment");
    layer("Carry", {Arm(kL), Arm(kR)}, "Carry");
    layer("Placing", {Arm(kR)}, kStaffPlaceState);
    return controller;
}

// ---- the restocker's reach

void StaffPlacingGesture::Awake() { WantCallbacks(engine::kUpdate); }

void StaffPlacingGesture::OnEnable() {
    _held = -1;
    _reaching = false;
}

int StaffPlacingGesture::CountHeld() const {
    engine::Node* at = hands.Get();
    if (!at || at->ChildCount() == 0) return -1;
    int count = 0;
    std::vector<engine::Node*> open = at->Children();
    while (!open.empty()) {
        engine::Node* node = open.back();
        open.pop_back();
        if (node->Tag() == "Product") {
            ++count;
            continue;  // a product's own parts are not products
        }
        for (engine::Node* child : node->Children()) open.push_back(child);
    }
    return count;
}

void StaffPlacingGesture::Update() {
    engine::Animator* a = animator.Get();
    if (!a || a->LayerCount() <= kStaffPlacingLayer) return;
    const int held = CountHeld();
    if (held >= 0 && _held > held) {
        a->SetLayerWeight(kStaffPlacingLayer, 1);
        a->Play(engine::Animator::StringToHash(kStaffPlaceState), kStaffPlacingLayer, 0);
        _reaching = true;
    } else if (_reaching && (held < 0 || a->GetCurrentStateInfo(kStaffPlacingLayer).normalizedTime >= 1)) {
        a->SetLayerWeight(kStaffPlacingLayer, 0);
        _reaching = false;
    }
    _held = held;
}

void StaffPlacingGesture::RemapReferences(const engine::CloneMap& map) {
    map.Remap(hands);
    map.Remap(animator);
}

}  // namespace content::models
