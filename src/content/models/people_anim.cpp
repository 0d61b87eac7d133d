// The clips are written as poses (joint angles in degrees, the hips' position) at key times. Angles read as a person
// would say them: an arm or leg swung "forward", an arm raised "out" to its side, an elbow or knee "bent"; the
// conversion to rotations is in one place (Keys). Legs that stand on the ground are solved from where the foot is.
#include "content/models/people_anim.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/models/people.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"

namespace content::models {

using engine::Quat;
using engine::Vec3;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDeg = 180 / kPi;

using rig::Arm;
using rig::Foot;
using rig::Forearm;
using rig::kHead;
using rig::kHips;
using rig::kSpine;
using rig::Leg;
using rig::Shin;

constexpr int kL = 0, kR = 1;

struct ArmPose {
    float forward = 0, out = 6, bend = 8, twist = 0;
};
struct LegPose {
    float forward = 0, out = 0, knee = 0, toes = 0;  // toes: the foot pitched up (positive) or down
};
struct Pose {
    Vec3 hips{0, rig::kHipsHeight, 0};
    float hipsYaw = 0, hipsRoll = 0;
    float lean = 0, spineYaw = 0, spineRoll = 0;  // lean: forward
    float nod = 0, headYaw = 0, headTilt = 0;     // nod: looking down
    ArmPose arm[2];
    LegPose leg[2];
};

// Standing at ease; the left hand holding the basket clear of the leg.
Pose Stand(bool basket = true) {
    Pose p;
    if (basket) p.arm[kL] = {2, 14, 4, 0};
    return p;
}

// Planted legs: hips moved by `shift` (from standing) with each foot flat where it stood, solved for the knee.
void PlantLegs(Pose& p, Vec3 feet[2]) {
    for (int side = 0; side < 2; ++side) {
        // The hip joint and the ankle in the body's frame, on the leg's own plane (y up, z forward).
        const float hipY = p.hips.y - rig::kHipJointDrop, hipZ = p.hips.z;
        const float dz = feet[side].z - hipZ, dy = feet[side].y - hipY;
        const float reach = (rig::kThigh + rig::kShin) * 0.999f;
        const float d = std::min(std::sqrt(dz * dz + dy * dy), reach);
        const float line = std::atan2(dz, -dy) * kDeg;
        const float half = std::acos(std::clamp(d / (rig::kThigh + rig::kShin), -1.f, 1.f)) * kDeg;
        LegPose& leg = p.leg[side];
        leg.forward = line + half;
        leg.knee = 2 * half;
        // Keep the sole level with the ground (then pitched by the toes already asked for).
        leg.toes += -(leg.forward - leg.knee);
    }
}

Quat Euler(float x, float y, float z) { return engine::FromEuler({x, y, z}); }

// One clip from poses at key times.
std::shared_ptr<engine::AnimationClip> Keys(const std::string& name, float length, bool loop,
                                            const std::vector<std::pair<float, Pose>>& keys) {
    auto clip =
        std::make_shared<engine::AnimationClip>(name, length, loop ? engine::WrapMode::Loop : engine::WrapMode::Once);
    auto rotations = [&](const std::string& path, const std::function<Quat(const Pose&)>& of) {
        std::vector<engine::Keyframe<Quat>> k;
        k.reserve(keys.size());
        for (const auto& [time, pose] : keys) k.push_back({time, of(pose)});
        clip->AddRotation(path, std::move(k));
    };
    std::vector<engine::Keyframe<Vec3>> hips;
    hips.reserve(keys.size());
    for (const auto& [time, pose] : keys) hips.push_back({time, pose.hips});
    clip->AddPosition(kHips, std::move(hips));
    rotations(kHips, [](const Pose& p) { return Euler(0, p.hipsYaw, p.hipsRoll); });
    rotations(kSpine, [](const Pose& p) { return Euler(p.lean, p.spineYaw, p.spineRoll); });
    rotations(kHead, [](const Pose& p) { return Euler(p.nod, p.headYaw, p.headTilt); });
    for (int side = 0; side < 2; ++side) {
        const float outward = side == kR ? 1.f : -1.f;  // +Z rolls a hanging limb towards +X, the right
        rotations(Arm(side), [=](const Pose& p) {
            const ArmPose& a = p.arm[side];
            return Euler(-a.forward, outward * a.twist, outward * a.out);
        });
        rotations(Forearm(side), [=](const Pose& p) { return Euler(-p.arm[side].bend, 0, 0); });
        rotations(Leg(side), [=](const Pose& p) {
            const LegPose& l = p.leg[side];
            return Euler(-l.forward, 0, outward * l.out);
        });
        rotations(Shin(side), [=](const Pose& p) { return Euler(p.leg[side].knee, 0, 0); });
        rotations(Foot(side), [=](const Pose& p) { return Euler(-p.leg[side].toes, 0, 0); });
    }
    return clip;
}

// ---- walking

struct Gait {
    float cycle;   // seconds for two steps
    float stance;  // share of the cycle a foot is planted
    float stride;  // metres the body moves in a cycle
    float span;    // metres a planted foot travels back under the body
};

Gait GaitFor(float speed) {
    speed = std::max(speed, 0.2f);
    Gait g;
    g.cycle = std::clamp(1.3f - 0.2f * speed, 0.66f, 1.15f);
    g.stride = speed * g.cycle;
    constexpr float kMostSpan = 0.7f;  // how far a foot can stay planted before the leg runs out
    g.stance = std::clamp(kMostSpan / g.stride, 0.32f, 0.6f);
    g.span = g.stance * g.stride;
    return g;
}

// Where a foot is at `phase` of its own cycle (0: heel strike), in the body's frame, and whether it is planted.
Vec3 FootAt(const Gait& g, float phase, bool& planted) {
    const float half = g.span / 2;
    if (phase < g.stance) {
        planted = true;
        return {0, rig::kAnkle, half - g.span * phase / g.stance};
    }
    planted = false;
    const float s = (phase - g.stance) / (1 - g.stance);
    const float ease = s * s * (3 - 2 * s);
    // The swinging foot travels from behind to ahead of the body (which moves a whole stride meanwhile).
    return {0, rig::kAnkle + 0.085f * std::sin(kPi * s), -half + g.span * ease};
}

std::shared_ptr<engine::AnimationClip> WalkClip(const std::string& name, float speed, bool basket) {
    const Gait g = GaitFor(speed);
    const float jog = std::clamp((0.55f - g.stance) / 0.2f, 0.f, 1.f);
    constexpr int kSamples = 16;
    const float reach = (rig::kThigh + rig::kShin) * 0.985f;
    const float restHip = rig::kHipsHeight - 0.015f;  // knees never quite locked

    // The hips' height: as high as the planted legs allow; off the ground, a small hop between the two stances.
    float height[kSamples];
    bool flying[kSamples];
    Vec3 feet[kSamples][2];
    for (int i = 0; i < kSamples; ++i) {
        const float phase = float(i) / kSamples;
        float h = restHip;
        bool any = false;
        for (int side = 0; side < 2; ++side) {
            bool planted = false;
            feet[i][side] = FootAt(g, std::fmod(phase + (side == kR ? 0.5f : 0.f), 1.f), planted);
            if (!planted) continue;
            any = true;
            const float dz = feet[i][side].z;
            h = std::min(h, rig::kAnkle + std::sqrt(reach * reach - dz * dz) + rig::kHipJointDrop);
        }
        height[i] = h;
        flying[i] = !any;
    }
    for (int i = 0; i < kSamples; ++i) {
        if (!flying[i]) continue;
        int from = i, to = i;
        while (flying[(from + kSamples - 1) % kSamples]) from = (from + kSamples - 1) % kSamples;
        while (flying[(to + 1) % kSamples]) to = (to + 1) % kSamples;
        const int before = (from + kSamples - 1) % kSamples, after = (to + 1) % kSamples;
        const int run = (to - from + kSamples) % kSamples + 2;
        const float u = float((i - before + kSamples) % kSamples) / float(run);
        height[i] = height[before] + (height[after] - height[before]) * u + 0.03f * std::sin(kPi * u);
    }

    std::vector<std::pair<float, Pose>> keys;
    for (int i = 0; i <= kSamples; ++i) {
        const int k = i % kSamples;
        const float phase = float(k) / kSamples;
        Pose p = Stand(basket);
        p.hips.y = height[k];
        // The pelvis turns with the leg that swings forward; the shoulders turn against it.
        const float swing = std::cos(2 * kPi * phase);  // +1: left foot ahead, at its heel strike
        p.hipsYaw = -6 * swing;
        p.hipsRoll = 2.5f * std::sin(2 * kPi * phase);
        p.spineYaw = 9 * swing;
        p.lean = 3 + 6 * jog;
        p.nod = -p.lean * 0.6f;
        p.headYaw = -p.spineYaw * 0.5f - p.hipsYaw;
        // Toes: up at heel strike, down as the foot pushes off.
        for (int side = 0; side < 2; ++side) {
            const float q = std::fmod(phase + (side == kR ? 0.5f : 0.f), 1.f);
            float toes = 0;
            if (q < g.stance * 0.15f) toes = 10 * (1 - q / (g.stance * 0.15f));
            if (q > g.stance * 0.8f && q < g.stance) toes = -20 * (q - g.stance * 0.8f) / (g.stance * 0.2f);
            if (q >= g.stance) {
                const float s = (q - g.stance) / (1 - g.stance);
                toes = -20 * (1 - s) + 10 * s * s;
            }
            p.leg[side].toes = toes;
        }
        Vec3 planted[2] = {feet[k][kL], feet[k][kR]};
        PlantLegs(p, planted);
        // Arms swing against the legs: the right arm forward with the left foot.
        const float armSwing = 18 + 10 * jog, elbow = 14 + 56 * jog;
        p.arm[kR] = {armSwing * swing, 7, elbow + 10 * std::max(swing, 0.f), 0};
        if (basket)
            p.arm[kL] = {2 - 4 * swing, 14, 4, 0};  // steadying the basket
        else
            p.arm[kL] = {-armSwing * swing, 7, elbow + 10 * std::max(-swing, 0.f), 0};
        keys.push_back({g.cycle * float(i) / kSamples, p});
    }
    return Keys(name, g.cycle, true, keys);
}

// ---- standing clips

std::shared_ptr<engine::AnimationClip> IdleClip() {
    Pose in = Stand(), out = Stand();
    out.lean = 1.2f;
    out.nod = 2;
    out.headTilt = 3;
    out.arm[kR].out = 8;
    out.arm[kR].bend = 12;
    out.hips.y -= 0.004f;
    Vec3 feet[2] = {{0, rig::kAnkle, 0}, {0, rig::kAnkle, 0}};
    PlantLegs(in, feet);
    PlantLegs(out, feet);
    return Keys("Idle", 3.2f, true, {{0, in}, {1.6f, out}, {3.2f, in}});
}

std::shared_ptr<engine::AnimationClip> LookAroundClip() {
    Pose mid = Stand(), left = Stand(), right = Stand();
    left.headYaw = -38;
    left.spineYaw = -10;
    left.nod = -6;
    right.headYaw = 36;
    right.spineYaw = 12;
    right.nod = -4;
    right.headTilt = -5;
    // A hand to the chin while wondering.
    right.arm[kR] = {38, 8, 105, -20};
    Vec3 feet[2] = {{0, rig::kAnkle, 0}, {0, rig::kAnkle, 0}};
    for (Pose* p : {&mid, &left, &right}) PlantLegs(*p, feet);
    return Keys("LookAround", 4.4f, true,
                {{0, mid}, {1.0f, left}, {1.6f, left}, {2.2f, mid}, {3.2f, right}, {3.8f, right}, {4.4f, mid}});
}

std::shared_ptr<engine::AnimationClip> PickMidClip() {
    Pose stand = Stand(), reach = Stand(), grab = Stand(), bring = Stand();
    reach.arm[kR] = {82, 4, 8, 0};
    reach.lean = 7;
    reach.spineYaw = -8;
    reach.nod = 6;
    grab = reach;
    grab.arm[kR].bend = 20;
    bring.arm[kR] = {30, 22, 80, 10};
    bring.spineYaw = -14;
    bring.nod = 14;
    bring.headYaw = -12;
    Vec3 feet[2] = {{0, rig::kAnkle, 0}, {0, rig::kAnkle, 0}};
    for (Pose* p : {&stand, &reach, &grab, &bring}) PlantLegs(*p, feet);
    return Keys("PickingItemMid", 1.1f, false,
                {{0, stand}, {0.35f, reach}, {0.6f, grab}, {0.85f, bring}, {1.1f, stand}});
}

std::shared_ptr<engine::AnimationClip> PickHighClip() {
    Pose stand = Stand(), reach = Stand(), bring = Stand();
    reach.arm[kR] = {165, 6, 10, 0};
    reach.nod = -24;
    reach.lean = -4;
    reach.hips.y += 0.035f;  // on tiptoe
    bring.arm[kR] = {40, 22, 80, 10};
    bring.nod = 10;
    Vec3 feet[2] = {{0, rig::kAnkle, 0}, {0, rig::kAnkle, 0}};
    PlantLegs(stand, feet);
    PlantLegs(bring, feet);
    // Heels up: the ankles rise with the hips and the feet pivot on their toes.
    Vec3 raised[2] = {{0, rig::kAnkle + 0.035f, -0.01f}, {0, rig::kAnkle + 0.035f, -0.01f}};
    reach.leg[kL].toes = reach.leg[kR].toes = -14;
    PlantLegs(reach, raised);
    Pose hold = reach;
    return Keys("PickingItemHigh", 1.1f, false,
                {{0, stand}, {0.4f, reach}, {0.6f, hold}, {0.85f, bring}, {1.1f, stand}});
}

std::shared_ptr<engine::AnimationClip> PickLowClip() {
    Pose stand = Stand(), crouch = Stand(), rise = Stand();
    crouch.hips = {0, 0.55f, -0.12f};
    crouch.lean = 32;
    crouch.nod = -18;
    crouch.arm[kR] = {36, 6, 12, 0};
    crouch.arm[kL] = {20, 22, 10, 0};  // the basket swung clear of the knee
    Pose grab = crouch;
    grab.arm[kR].bend = 28;
    rise.hips = {0, rig::kHipsHeight - 0.08f, -0.04f};
    rise.lean = 12;
    rise.arm[kR] = {35, 22, 85, 10};
    rise.nod = 6;
    Vec3 feet[2] = {{0, rig::kAnkle, 0}, {0, rig::kAnkle, 0}};
    for (Pose* p : {&stand, &crouch, &grab, &rise}) PlantLegs(*p, feet);
    return Keys("PickingItemLow", 1.35f, false,
                {{0, stand}, {0.45f, crouch}, {0.75f, grab}, {1.05f, rise}, {1.35f, stand}});
}

// Holding the note or card out over the desk, at chest height.
Pose PayPose() {
    Pose p = Stand();
    p.arm[kR] = {60, 6, 20, -10};
    p.lean = 3;
    p.nod = 8;
    Vec3 feet[2] = {{0, rig::kAnkle, 0}, {0, rig::kAnkle, 0}};
    PlantLegs(p, feet);
    return p;
}

std::shared_ptr<engine::AnimationClip> PaymentClip() {
    Pose stand = Stand();
    Vec3 feet[2] = {{0, rig::kAnkle, 0}, {0, rig::kAnkle, 0}};
    PlantLegs(stand, feet);
    return Keys("Payment", 0.6f, false, {{0, stand}, {0.6f, PayPose()}});
}

std::shared_ptr<engine::AnimationClip> EndPayClip() {
    Pose stand = Stand(), thanks = Stand();
    thanks.nod = 10;  // a small nod of thanks
    Vec3 feet[2] = {{0, rig::kAnkle, 0}, {0, rig::kAnkle, 0}};
    PlantLegs(stand, feet);
    PlantLegs(thanks, feet);
    return Keys("EndPay", 0.8f, false, {{0, PayPose()}, {0.45f, thanks}, {0.8f, stand}});
}

std::shared_ptr<engine::AnimationClip> CarryClip() {
    Pose p = Stand(false);
    p.arm[kL] = p.arm[kR] = {52, 12, 48, 0};
    return Keys("Carry", 1.0f, true, {{0, p}, {1.0f, p}});
}

}  // namespace

float WalkCycleSeconds(float walkSpeed) { return GaitFor(walkSpeed).cycle; }
float WalkStanceShare(float walkSpeed) { return GaitFor(walkSpeed).stance; }

std::shared_ptr<engine::AnimationClip> PeopleClip(std::string_view state, float walkSpeed) {
    if (state == "Walk") return WalkClip("Walk", walkSpeed, false);
    if (state == "WalkBag") return WalkClip("WalkBag", walkSpeed, true);
    if (state == "Idle") return IdleClip();
    if (state == "LookAround") return LookAroundClip();
    if (state == "PickingItemMid") return PickMidClip();
    if (state == "PickingItemHigh") return PickHighClip();
    if (state == "PickingItemLow") return PickLowClip();
    if (state == "Payment") return PaymentClip();
    if (state == "EndPay") return EndPayClip();
    if (state == "Carry") return CarryClip();
    return nullptr;
}

std::shared_ptr<const engine::AnimatorController> PeopleAnimator(float walkSpeed) {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer base{.name = "Base", .defaultWeight = 1, .mask = {}, .states = {}, .defaultState = 0};
    for (const char* state : {"Idle", "Walk", "WalkBag", "PickingItemMid", "PickingItemHigh", "PickingItemLow",
                              "Payment", "LookAround", "Carry", "EndPay"})
        base.states.push_back({state, PeopleClip(state, walkSpeed), 1});
    controller->layers.push_back(std::move(base));
    auto layer = [&](const char* name, std::vector<std::string> mask, const char* state) {
        controller->layers.push_back({.name = name,
                                      .defaultWeight = 0,
                                      .mask = std::move(mask),
                                      .states = {{state, PeopleClip(state, walkSpeed), 1}},
                                      .defaultState = 0});
    };
    layer("Picking", {kSpine}, "PickingItemMid");
    layer("Payment", {Arm(kR)}, "Payment");
    layer("Carry", {Arm(kL), Arm(kR)}, "Carry");
    return controller;
}

}  // namespace content::models
