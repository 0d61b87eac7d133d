// The staff's looks and their uniform. The apron is sculpted onto the customers' part meshes: its bib follows the
// front of the torso (the torso is an oval lathe, so the bib is sampled on that oval a little way out), its skirt
// hangs from the belt and flares enough that a walking thigh stays behind it.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/models/people.h"
#include "content/models/people_sculpt.h"
#include "content/models/people_staff.h"
#include "content/palette.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace content::models {

using namespace sculpt;
namespace p = content::palette;

namespace {

constexpr float kPi = 3.14159265f;
constexpr Color C(unsigned rgb) { return Color::Hex(rgb); }

constexpr Color kApron = p::kFrame;
constexpr Color kApronHem = Color::Hex(0x2f473c);
constexpr Color kTrousers = Color::Hex(0x3b3f45);

const PersonLook kCashier{"Cashier",        C(0xd69e74), C(0x6b4128),           HairStyle::Ponytail, p::kPaper, kApron,
                          TopStyle::TShirt, kTrousers,   BottomStyle::Trousers, C(0x2b2420),         1.0f,      0.96f};
const PersonLook kRestocker{
    "Restocker", C(0x8a5a3a),           C(0x2b2420), HairStyle::Cap, p::kHoney, kApron, TopStyle::Sweater,
    kTrousers,   BottomStyle::Trousers, C(0x6b4128), 1.0f,           1.06f,     false,  true};

// A piece of cloth lying on an oval body: at height y the body's front is the ellipse of half width `halfX(y)` and
// half depth `halfZ(y)`, and the cloth covers the angles within `spread(y)` radians of straight ahead, `lift` metres
// out from the surface. Rows run bottom to top.
struct Cloth {
    std::function<float(float)> halfX, halfZ, spread;
    float from, to;  // y
    float lift = 0.008f;
};

void Drape(Sculpt& s, const Cloth& c, Color color, int rows = 6, int cols = 10) {
    rows = s.Around(rows, 1);
    cols = s.Around(cols, 4);
    auto point = [&](float y, float u, Vec3& normal) {
        const float a = c.spread(y) * u, ax = c.halfX(y) + c.lift, az = c.halfZ(y) + c.lift;
        normal = glm::normalize(Vec3(std::sin(a) / ax, 0, std::cos(a) / az));
        return Vec3(ax * std::sin(a), y, az * std::cos(a));
    };
    std::vector<std::uint32_t> index(std::size_t(rows + 1) * std::size_t(cols + 1));
    for (int r = 0; r <= rows; ++r)
        for (int k = 0; k <= cols; ++k) {
            const float y = c.from + (c.to - c.from) * float(r) / float(rows);
            const float u = -1 + 2 * float(k) / float(cols);
            Vec3 normal;
            const Vec3 at = point(y, u, normal);
            index[r * (cols + 1) + k] = s.b.Vertex(at, normal, Vec2(0.5f), color);
        }
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            const std::uint32_t a = index[r * (cols + 1) + k], b = index[r * (cols + 1) + k + 1];
            const std::uint32_t d = index[(r + 1) * (cols + 1) + k], e = index[(r + 1) * (cols + 1) + k + 1];
            s.b.Quad(a, b, e, d);
        }
}

// Linear between two heights.
std::function<float(float)> Ramp(float y0, float v0, float y1, float v1) {
    return [=](float y) { return v0 + (v1 - v0) * (y - y0) / (y1 - y0); };
}

// The torso's outline as people_body.cpp turns it (radius over height, squashed to 0.66 front to back).
float TorsoRadius(float y, float w) {
    constexpr float ys[] = {-0.02f, 0.12f, 0.3f, 0.4f, 0.46f};
    constexpr float rs[] = {0.9f, 0.92f, 1.08f, 1.04f, 0.62f};
    if (y <= ys[0]) return rs[0] * w;
    for (int i = 1; i < 5; ++i)
        if (y <= ys[i]) return w * (rs[i - 1] + (rs[i] - rs[i - 1]) * (y - ys[i - 1]) / (ys[i] - ys[i - 1]));
    return rs[4] * w;
}

// In the Spine's space: the bib from the waist to the collarbones, its neck strap, the ties round the waist, the
// shop badge and a name tag.
void ApronBib(Sculpt& s, const PersonLook& l) {
    const float w = 0.165f * l.girth;
    Cloth bib{[w](float y) { return TorsoRadius(y, w); }, [w](float y) { return TorsoRadius(y, w) * 0.66f; },
              Ramp(-0.02f, 0.78f, 0.38f, 0.5f), -0.02f, 0.38f};
    Drape(s, bib, kApron, 8, 12);
    // A darker hem along the top.
    Cloth hem = bib;
    hem.from = 0.365f;
    hem.lift = 0.0095f;
    Drape(s, hem, kApronHem, 1, 12);
    // The ties round the waist.
    s.Turn({{w * 0.915f, -0.012f}, {w * 0.93f, 0.018f}}, Vec3(0), kApronHem, 0.675f, 16);
    // The neck strap: from the bib's top corners up round the back of the neck.
    const float top = 0.38f, r = TorsoRadius(top, w), spread = 0.5f;
    for (float side : {-1.f, 1.f}) {
        const Vec3 from{side * r * std::sin(spread), top - 0.01f, r * 0.66f * std::cos(spread)};
        const Vec3 to{side * 0.052f, 0.5f, -0.01f};
        const Vec3 mid = (from + to) * 0.5f, along = to - from;
        const float length = glm::length(along);
        const float pitch = std::atan2(along.z, along.y) * 180 / kPi, roll = -std::atan2(along.x, along.y) * 180 / kPi;
        s.Box(mid, {0.022f, length, 0.008f}, kApronHem, 0.003f, {pitch, 0, roll});
    }
    s.Turn({{0.056f, 0.49f}, {0.055f, 0.51f}}, Vec3(0), kApronHem, 1, 10);
    // The badge: a honey disc with a red fruit and its leaf.
    auto front = [&](float x, float y) {
        const float rx = TorsoRadius(y, w), u = std::min(std::abs(x) / rx, 0.95f);
        return rx * 0.66f * std::sqrt(1 - u * u) + 0.008f;
    };
    s.Ball({0, 0.22f, front(0, 0.22f) + 0.002f}, {0.085f, 0.085f, 0.01f}, p::kHoney, 14, 4);
    s.Ball({0, 0.215f, front(0, 0.22f) + 0.007f}, {0.04f, 0.038f, 0.01f}, p::kTomato, 10, 4);
    s.Ball({0.012f, 0.238f, front(0, 0.22f) + 0.008f}, {0.022f, 0.012f, 0.008f}, p::kSage, 8, 3, {0, 0, 30});
    // The name tag, on the wearer's right, its top edge in honey.
    const float tx = 0.085f * l.girth, ty = 0.32f, tz = front(tx, ty) + 0.003f;
    const float yaw = std::atan2(tx / (w * 1.06f), 0.66f) * 180 / kPi * 0.8f;
    s.Box({tx, ty, tz}, {0.07f, 0.03f, 0.006f}, p::kPaper, 0.003f, {0, yaw, 0});
    s.Box({tx, ty + 0.013f, tz + 0.001f}, {0.07f, 0.006f, 0.006f}, p::kHoney, 0.002f, {0, yaw, 0});
}

// In the Hips' space: the apron's skirt from the belt to mid-thigh, with a pocket.
void ApronSkirt(Sculpt& s, const PersonLook& l) {
    const float r = 0.15f * l.girth;
    constexpr float kTop = 0.05f, kBottom = -0.33f;
    Cloth skirt{Ramp(kTop, r * 1.02f, kBottom, r * 1.3f),
                Ramp(kTop, r * 0.7f, kBottom, 0.235f),
                Ramp(kTop, 1.05f, kBottom, 1.1f),
                kBottom,
                kTop,
                0.006f};
    Drape(s, skirt, kApron, 6, 14);
    Cloth hem = skirt;
    hem.to = kBottom + 0.018f;
    hem.lift = 0.0085f;
    Drape(s, hem, kApronHem, 1, 14);
    Cloth pocket = skirt;
    pocket.from = -0.2f;
    pocket.to = -0.08f;
    pocket.spread = Ramp(kTop, 0.42f, kBottom, 0.42f);
    pocket.lift = 0.0095f;
    Drape(s, pocket, Shade(kApron, 0.86f), 2, 8);
    Cloth pocketEdge = pocket;
    pocketEdge.from = -0.092f;
    pocketEdge.lift = 0.011f;
    Drape(s, pocketEdge, kApronHem, 1, 8);
}

}  // namespace

const PersonLook& StaffLook(StaffRole role) { return role == StaffRole::Cashier ? kCashier : kRestocker; }

std::shared_ptr<engine::Mesh> StaffPartMesh(StaffRole role, int part, float detail) {
    const PersonLook& look = StaffLook(role);
    std::shared_ptr<engine::Mesh> base = PersonPartMesh(look, part, detail);
    if (!base || (part != 0 && part != 1)) return base;
    Sculpt s;
    s.detail = detail;
    s.b.Add(base->Data());
    if (part == 0)
        ApronSkirt(s, look);
    else
        ApronBib(s, look);
    return engine::Mesh::Create(
        s.b.Take(), std::string(look.name) + "/Uniform/" + kPersonParts[part] + (detail < 1 ? " (far)" : ""));
}

engine::Node& BuildStaffPerson(engine::Node& parent, const std::string& name, StaffRole role) {
    engine::Node& root = BuildPerson(parent, name, StaffLook(role));
    for (int i = 0; i < kPersonPartCount; ++i)
        if (engine::Node* node = root.FindDescendant(kPersonParts[i]))
            if (auto* renderer = node->GetComponent<engine::MeshRenderer>())
                if (i <= 1) WearPart(*renderer, StaffPartMesh(role, i), StaffPartMesh(role, i, kPersonFarDetail));
    return root;
}

}  // namespace content::models
