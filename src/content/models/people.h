// The people who walk the store: jointed low-poly figures (rigid parts on joint nodes the clips turn), dressed from
// a table of looks, with the things a shopper carries: a basket, a banknote and a bank card, and a speech bubble.
//
// A figure faces +Z and stands on its origin. Its joints, as paths below the figure's root:
//   Model                                  the build (a uniform scale per look; never animated)
//   Model/Hips                             pelvis; its position bobs and crouches
//   Model/Hips/Spine/Head
//   Model/Hips/Spine/ArmL|ArmR/ForearmL|ForearmR/HandL|HandR
//   Model/Hips/LegL|LegR/ShinL|ShinR/FootL|FootR
// "HandL" holds the basket, "HandR" the note and the card; "Model/Hips/Spine/HoldPoint" is where a carried box goes.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Label;
class Mesh;
class MeshRenderer;
class Node;
}  // namespace engine

namespace content::models {

// ---- the rig, in metres at a build of 1
namespace rig {
constexpr float kAnkle = 0.075f;                // ankle joint above the sole
constexpr float kShin = 0.42f, kThigh = 0.42f;  // knee to ankle, hip joint to knee
constexpr float kHipJointDrop = 0.04f;          // hip joints below the Hips node
constexpr float kHipsHeight = kAnkle + kShin + kThigh + kHipJointDrop;
constexpr float kHipJointX = 0.095f;
constexpr float kSpineUp = 0.05f;  // Spine above Hips
constexpr float kShoulderUp = 0.43f, kShoulderX = 0.205f;
constexpr float kUpperArm = 0.28f, kForearm = 0.27f;
constexpr float kNeckUp = 0.52f;  // Head above Spine

// The bones' paths below a person's root, for clips; side 0 is the left.
inline const std::string kHips = "Model/Hips";
inline const std::string kSpine = kHips + "/Spine";
inline const std::string kHead = kSpine + "/Head";
inline std::string Arm(int side) { return kSpine + (side ? "/ArmR" : "/ArmL"); }
inline std::string Forearm(int side) { return Arm(side) + (side ? "/ForearmR" : "/ForearmL"); }
inline std::string Leg(int side) { return kHips + (side ? "/LegR" : "/LegL"); }
inline std::string Shin(int side) { return Leg(side) + (side ? "/ShinR" : "/ShinL"); }
inline std::string Foot(int side) { return Shin(side) + (side ? "/FootR" : "/FootL"); }
}  // namespace rig

enum class HairStyle { Short, Bob, Bun, Ponytail, Curly, Bald, Long, Spiky, Cap };
enum class TopStyle { TShirt, Sweater, Stripes, Jacket, Hoodie, Dress };
enum class BottomStyle { Trousers, Shorts, Skirt };

struct PersonLook {
    const char* name;
    engine::Color skin;
    engine::Color hair;
    HairStyle hairStyle;
    engine::Color top;
    engine::Color accent;  // stripes, the shirt under a jacket, a dress's belt, a cap's brim
    TopStyle topStyle;
    engine::Color bottom;
    BottomStyle bottomStyle;
    engine::Color shoes;
    float height = 1;  // build: a uniform scale of the whole figure
    float girth = 1;   // build: width of the body, baked into the meshes
    bool glasses = false;
    bool beard = false;
};

// The customers' looks: at least eight, no two alike.
std::span<const PersonLook> CustomerLooks();

// The rigid parts a look dresses, one mesh each, in this order; their nodes are named as the parts.
inline constexpr const char* kPersonParts[] = {"Hips", "Spine", "Head",  "ArmL",  "ArmR",  "ForearmL", "ForearmR",
                                               "LegL", "LegR",  "ShinL", "ShinR", "FootL", "FootR"};
constexpr int kPersonPartCount = int(std::size(kPersonParts));

// A figure in `look` under `parent`, named `name`, in the rest pose (standing, arms down). Each part of
// kPersonParts has a MeshRenderer on the shared paint material; a soft round shadow lies under its feet.
// Needs a current GL context.
engine::Node& BuildPerson(engine::Node& parent, const std::string& name, const PersonLook& look);
// The mesh of one part in `look` (index into kPersonParts), in the part node's own space. `detail` below 1
// gives its stand-in for afar.
std::shared_ptr<engine::Mesh> PersonPartMesh(const PersonLook& look, int part, float detail = 1);
// Metres: from here on a part is drawn by its stand-in, made at kPersonFarDetail. A head is then some 25 pixels
// tall: the stand-in's fewer sides and missing specks don't show.
inline constexpr float kPersonFarDistance = 7;
inline constexpr float kPersonFarDetail = 0.5f;
// Puts `mesh` on a part's renderer, with `far` for afar.
void WearPart(engine::MeshRenderer& renderer, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Mesh> far);

// ---- what a shopper carries
// A plastic shopping basket whose origin is the middle of its floor (it sits on a desk so); its handles meet at
// (0, kBasketHandleTop, 0). A child "Slots" holds "Default" with nine slot points on the floor, in filling order.
constexpr float kBasketHandleTop = 0.34f;
engine::Node& BuildBasket(engine::Node& parent);
// A folded banknote and a bank card held by one edge at their origin, pointing along +Z, each on layer "Item"
// with a box collider larger than the model (a finger's tap target) and an Outline that is off.
engine::Node& BuildCashNote(engine::Node& parent);
engine::Node& BuildBankCard(engine::Node& parent);
// A speech bubble whose tail ends at its origin, rising above it, facing -Z (towards whoever it faces). `text`
// receives its label: dark, bold, shrinking to fit two lines.
engine::Node& BuildSpeechBubble(engine::Node& parent, engine::Label*& text);
// A stack of baskets on a small stand, standing on its origin, front towards -Z; solid, a navigation obstacle.
engine::Node& BuildBasketStack(engine::Node& parent);

}  // namespace content::models
