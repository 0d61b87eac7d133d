/*
 * Builds the shop's closed sections from a table of plans. Each gets a room, left inactive, and a
 * block holding the partition, window shutter and dust, with the clip that animates them. The
 * block's helper is given the room and the animation, and is entered in the view's dictionary
 * under the section's key. The clip finds its targets by path below the block, so the node names
 * in BuildBlock must match those in UnlockClip. Frames and shutter boxes belong to the shop itself
 * and so stay through it all.
 */
#include "content/level/sections.h"

#include <fmt/core.h>

#include <memory>
#include <string>
#include <vector>

#include "content/level/builder.h"
#include "content/level/decor_surfaces.h"
#include "content/level/layout.h"
#include "content/level/materials.h"
#include "content/level/walls.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"
#include "world/expand/expand_store_module.h"
#include "world/expand/store_block_helper.h"
#include "world/level/layers.h"

namespace content::level {

using engine::Vec3;
using engine::kit::Place;
using engine::kit::RoundedBox;
using Game::Config::IdDecor;
using Game::Level::Modules::StoreBlockHelper;
using namespace layout;

namespace {

// `window` points to two numbers, the x of the window's left and right edges.
struct SectionPlan {
    int key;
    float from, to;  // x of the partition that closes it off, and of its far wall
    const float* window;
    IdDecor walls, ceiling;
    IdDecor partitionNear;  // the partition's face toward the room before it
    int firstLamp;          // the number of its first ceiling lamp (the open room has 0 to 5)
};

// The first section's far end is the second one's partition, so that partition's near face shares
// the decor id of the first section's walls. Lamp numbers follow on: three lamps from 6 make 6 to
// 8, and the next section starts at 9.
constexpr SectionPlan kSections[] = {
    {1, kFirstRoomEnd, kSectionOneEnd, kSectionOneWindow, IdDecor::Tuong_Expand_1, IdDecor::Tran_2, IdDecor::Tuong_4,
     6},
    {2, kSectionOneEnd, kShopWidth, kSectionTwoWindow, IdDecor::Tuong_Expand_2, IdDecor::Tran_3,
     IdDecor::Tuong_Expand_1, 9},
};

constexpr float kInnerFrom = kWall, kInnerTo = kShopDepth - kWall;  // z inside the front and back walls
constexpr float kInnerLength = kInnerTo - kInnerFrom;
constexpr float kPilaster = 0.3f, kPilasterDepth = 0.16f, kBulkhead = 0.26f;

// The sinking partition: a shudder, then down through the floor; the shutter rolls up; dust rises and settles.
constexpr float kClipLength = 2.4f;
constexpr int kPuffs = 8;
// Too small to see, yet not zero, as a zero scale could not be inverted.
const Vec3 kTiny{0.001f};

// One material serves the puffs of both sections.
std::shared_ptr<engine::Material> Dust() {
    static_assert(kPuffs > 0);
    auto dust = engine::Material::Create("Dust", engine::Color(0.93f, 0.89f, 0.82f, 0.45f));
    dust->transparent = true;
    return dust;
}

// Spreads the puffs evenly along the partition, 0.9 m clear of each end: puff 0 lies at kInnerFrom
// + 0.9 and puff 7 at kInnerTo - 0.9.
float PuffZ(int i) { return kInnerFrom + 0.9f + float(i) * (kInnerLength - 1.8f) / float(kPuffs - 1); }
// Even puffs lie on the side of the room before, odd ones on the section's side.
float PuffSide(int i) { return i % 2 ? 0.32f : -0.32f; }

// The name comes from the helper's ClipName, so the two agree on it for each key.
std::shared_ptr<engine::AnimationClip> UnlockClip(const SectionPlan& s) {
    auto clip = std::make_shared<engine::AnimationClip>(StoreBlockHelper::ClipName(s.key), kClipLength);
    const float x = s.from;
    // These keys set the whole local position, so each must repeat the partition's x. It shakes by
    // up to 1.5 cm while sinking the first 3 cm, then drops until its top is 0.1 m under the floor
    // at 2.25 s.
    clip->AddPosition("Partition", {{0.0f, {x, 0, 0}},
                                    {0.08f, {x + 0.015f, 0, 0}},
                                    {0.16f, {x - 0.015f, -0.01f, 0}},
                                    {0.24f, {x + 0.01f, -0.02f, 0}},
                                    {0.32f, {x, -0.03f, 0}},
                                    {0.7f, {x, -0.3f, 0}},
                                    {1.5f, {x, -2.1f, 0}},
                                    {2.0f, {x, -3.2f, 0}},
                                    {2.25f, {x, -kWallHeight - 0.1f, 0}}});
    // Only the height shrinks, and the node's origin is at the window's top, so the bottom edge
    // rises. It stops at 4 percent, a thin strip by the box.
    clip->AddScale("Shutter", {{0.2f, Vec3(1)}, {0.5f, {1, 0.9f, 1}}, {1.6f, {1, 0.04f, 1}}});
    for (int i = 0; i < kPuffs; ++i) {
        const std::string path = fmt::format("Dust/Puff_{}", i);
        // Staggered in fours: puffs 0 to 3 start at 0.3, 0.36, 0.42 and 0.48 s, and puff 4 at 0.3
        // again. Even the latest is full size by 0.98 s, before the 1.7 s key, so the keys stay in
        // order.
        const float start = 0.3f + 0.06f * float(i % 4);
        const Vec3 at{PuffSide(i), 0.15f, PuffZ(i)};
        clip->AddScale(
            path, {{0.0f, kTiny}, {start, kTiny}, {start + 0.5f, Vec3(1)}, {1.7f, Vec3(1.45f)}, {kClipLength, kTiny}});
        // Each puff drifts away from the partition on its own side, from 0.32 to about 0.83 m, and
        // rises 0.75 m.
        clip->AddPosition(path, {{start, at}, {kClipLength, at + Vec3(PuffSide(i) * 1.6f, 0.75f, 0)}});
    }
    return clip;
}

// Pilasters and a bulkhead frame the partition, and stay when it has gone; a track in the floor marks where it
// stood.
void Frame(Builder& b, const LevelMaterials& m, float x) {
    for (float z : {kInnerFrom + kPilasterDepth / 2, kInnerTo - kPilasterDepth / 2}) {
        b.Block("SectionPilaster", m.plaster, {x, kWallHeight / 2, z}, {kPilaster, kWallHeight, kPilasterDepth}, 0.02f,
                2, Game::Level::Layers::kWall, "Wall");
        // Shifted into the room by half its extra depth of 0.015, so its back stays flush with the
        // wall.
        b.Add(m.skirting, RoundedBox({kPilaster + 0.03f, 0.12f, kPilasterDepth + 0.015f}, 0.01f, 1),
              Place({x, 0.06f, z + (z < kShopDepth / 2 ? 0.0075f : -0.0075f)}));
    }
    b.Add(m.plaster, RoundedBox({kPilaster, kBulkhead, kInnerLength}, 0.02f, 2, {2}),
          Place({x, kWallHeight - kBulkhead / 2, kShopDepth / 2}));
    // Centred on the bulkhead's lower edge, so half of its 0.04 shows below, and shortened to fit
    // between the pilasters.
    b.Add(m.frame, RoundedBox({kPilaster + 0.02f, 0.04f, kInnerLength - 2 * kPilasterDepth}, 0.01f, 1),
          Place({x, kWallHeight - kBulkhead, kShopDepth / 2}));
    // Centred at floor level, so 6 mm stand proud; it reaches 3 cm past the partition on each
    // side.
    b.Add(m.metal, RoundedBox({kPartition + 0.06f, 0.012f, kInnerLength}, 0.004f, 1), Place({x, 0.0f, kShopDepth / 2}));
}

// Roller-shutter box over the section's window, outside.
void ShutterBox(Builder& b, const LevelMaterials& m, const float* window) {
    // The box overlaps the window by 0.12 m on either side, and its back lies at z = 0.
    const float w = window[1] - window[0];
    b.Add(m.metal, RoundedBox({w + 0.24f, 0.14f, 0.12f}, 0.03f, 2),
          Place({(window[0] + window[1]) / 2, kWindowTop + 0.08f, -0.06f}));
}

// Skirting and hand rail on one face of the partition (`side` -1 faces the room before it, +1 the section).
void PartitionTrim(Builder& b, const LevelMaterials& m, float side) {
    // Measured from the partition's middle, since the trim hangs under the partition's node and
    // sinks with it.
    const float face = side * kPartition / 2;
    b.Add(m.skirting, RoundedBox({0.03f, 0.12f, kInnerLength}, 0.01f, 1),
          Place({face + side * 0.01f, 0.06f, kShopDepth / 2}));
    b.Add(m.skirting, RoundedBox({0.04f, 0.05f, kInnerLength}, 0.01f, 1),
          Place({face + side * 0.015f, 1.1f, kShopDepth / 2}));
    // Board joints, so it reads as a wall put up for now.
    for (float z = kInnerFrom + 1.4f; z < kInnerTo - 0.8f; z += 1.4f)
        b.Add(m.white, RoundedBox({0.01f, kWallHeight - kBulkhead, 0.04f}, 0.004f, 1),
              Place({face + side * 0.004f, (kWallHeight - kBulkhead) / 2, z}));
}

// Needs the finished room, which the helper takes, and a dictionary that already exists.
void BuildBlock(engine::Node& shop, const LevelMaterials& m, const std::shared_ptr<engine::Material>& dust,
                const SectionPlan& s, engine::Node& room, Game::Level::Modules::BlockStoreDictionary& blocks) {
    engine::Node& block = shop.AddChild(fmt::format("StoreBlock_{}", s.key));
    auto& helper = block.AddComponent<StoreBlockHelper>();
    auto& animation = block.AddComponent<engine::Animation>();
    animation.AddClip(UnlockClip(s));
    helper.SetAnimation(&animation);
    helper.SetRoom(&room);
    blocks.Set(s.key, &helper);

    // The partition, drawn in its own place so the clip can move it; its face toward the room before it and the
    // one toward the section are the walls of those rooms.
    engine::Node& partition = block.AddChild("Partition");
    partition.SetLocalPosition({s.from, 0, 0});
    const float half = kPartition / 2;
    // The partition is two slabs, each half as thick, meeting at its middle plane. That lets
    // either face carry its own decor id: the near one goes with the room before, the far one with
    // the section's walls.
    InnerWallSurface(partition,
                     {"PartitionNear", false, kInnerFrom, kInnerTo, -half, 0, kWallHeight, {}, m.plasterShade},
                     "PartitionNear", s.partitionNear);
    InnerWallSurface(partition, {"PartitionFar", false, kInnerFrom, kInnerTo, 0, half, kWallHeight, {}, m.plasterShade},
                     "PartitionFar", s.walls);
    Builder trim(partition);
    PartitionTrim(trim, m, -1);
    PartitionTrim(trim, m, 1);
    trim.Finish("PartitionTrim");
    // Its collider stays put while it sinks: people cannot pass until the block has gone.
    Builder solids(block);
    // Placed under the block, not the partition, as the clip moves only the latter. The number is
    // one below the key, so the first section's is SectionWall_0.
    solids.Solid(fmt::format("SectionWall_{}", s.key - 1), {s.from, kWallHeight / 2, kShopDepth / 2},
                 {kPartition, kWallHeight, kInnerLength}, Game::Level::Layers::kWall, "Wall");

    // The shutter hangs from the top of its window and rolls up into the box above.
    const float w = s.window[1] - s.window[0], h = kWindowTop - kWindowBottom;
    engine::Node& shutter = block.AddChild("Shutter");
    shutter.SetLocalPosition({(s.window[0] + s.window[1]) / 2, kWindowTop, 0.05f});
    Builder slats(shutter);
    // Lowered by half its height, so that it hangs from the node's origin, the point the clip
    // shrinks it towards.
    slats.Add(m.closedShutter, RoundedBox({w - 0.02f, h, 0.05f}, 0, 1, {1.2f}), Place({0, -h / 2, 0}));
    slats.Add(m.metal, RoundedBox({w - 0.02f, 0.05f, 0.07f}, 0.015f, 2), Place({0, -h + 0.025f, 0}));
    slats.Finish("ShutterSlats");

    engine::Node& puffs = block.AddChild("Dust");
    puffs.SetLocalPosition({s.from, 0, 0});
    for (int i = 0; i < kPuffs; ++i) {
        engine::Node& puff = puffs.AddChild(fmt::format("Puff_{}", i));
        // The same spot as the puff's first position key, so it does not jump when the clip
        // begins.
        puff.SetLocalPosition({PuffSide(i), 0.15f, PuffZ(i)});
        puff.SetLocalScale(kTiny);
        Builder cloud(puff);
        cloud.Add(dust, engine::kit::Sphere({0.8f, 0.5f, 0.8f}, 10, 6));
        cloud.Add(dust, engine::kit::Sphere({0.5f, 0.4f, 0.5f}, 8, 5), Place({0.25f, 0.12f, 0.2f}));
        cloud.Finish("Cloud");
    }
}

// The section's own floor, ceiling, inner walls, bands and lamps.
void BuildRoom(engine::Node& room, const LevelMaterials& m, const SectionPlan& s) {
    const float from = s.from, to = s.to, half = kWall / 2;
    // The visible inner edges, used for bands and lamps: the first section ends at the face of the
    // next partition, the second at the inside of the shop's outer wall.
    const float left = from + kPartition / 2, right = s.key == 2 ? to - kWall : to - kPartition / 2;
    Builder floor(room);
    // The slab's top is at y = 0. It runs from partition middle to partition middle, so the floors
    // of neighbouring sections meet without a gap under the partition.
    floor.Add(m.shopFloor, RoundedBox({to - from, 0.1f, kShopDepth}, 0, 1, {2.4f}),
              Place({(from + to) / 2, -0.05f, kShopDepth / 2}));
    // Floor and ceiling each have a builder of their own, since each is finished as one surface
    // under one decor id. Both sections' floors share San_2.
    FinishDecorSurface(floor, room, "SectionFloor", IdDecor::San_2);
    Builder ceiling(room);
    ceiling.Add(m.ceiling, RoundedBox({to - from, 0.12f, kShopDepth}, 0, 1, {2.4f}),
                Place({(from + to) / 2, kWallHeight + 0.06f, kShopDepth / 2}));
    FinishDecorSurface(ceiling, room, "SectionCeiling", s.ceiling);

    // The same span and heights as the shutter in BuildBlock, which therefore covers this opening.
    const Opening window[] = {{s.window[0], s.window[1], kWindowBottom, kWindowTop}};
    InnerWallSurface(room, {"SectionFront", true, from, to, half, kWall, kWallHeight, window, m.plaster},
                     "SectionFrontInside", s.walls);
    InnerWallSurface(room,
                     {"SectionBack", true, from, to, kShopDepth - kWall, kShopDepth - half, kWallHeight, {}, m.plaster},
                     "SectionBackInside", s.walls);
    // The first section needs no right wall here: the near face of the second partition is its
    // right side.
    if (s.key == 2)
        InnerWallSurface(room,
                         {"SectionRight",
                          false,
                          kInnerFrom,
                          kInnerTo,
                          kShopWidth - kWall,
                          kShopWidth - half,
                          kWallHeight,
                          {},
                          m.plaster},
                         "SectionRightInside", s.walls);

    Builder b(room);
    auto band = [&](Vec3 centre, Vec3 size) { b.Add(m.skirting, RoundedBox(size, 0.01f, 1), Place(centre)); };
    band({(left + right) / 2, 0.06f, kInnerFrom + 0.01f}, {right - left, 0.12f, 0.03f});
    band({(left + right) / 2, 0.06f, kInnerTo - 0.01f}, {right - left, 0.12f, 0.03f});
    // The hand rail is at 1.1 m like the one on the partition, so the line carries on around the
    // room.
    band({(left + right) / 2, 1.1f, kInnerTo - 0.015f}, {right - left, 0.05f, 0.04f});
    if (s.key == 2) {
        band({right - 0.01f, 0.06f, kShopDepth / 2}, {0.03f, 0.12f, kInnerLength});
        band({right - 0.015f, 1.1f, kShopDepth / 2}, {0.04f, 0.05f, kInnerLength});
    }
    // Lamps as in the open room, down the middle of the section.
    int index = s.firstLamp;
    for (float z : {3.2f, 7.2f, 11.2f}) {
        const Vec3 at{(left + right) / 2, kWallHeight - 0.02f, z};
        b.Add(m.lampGlow, RoundedBox({1.2f, 0.06f, 0.3f}, 0.02f, 2), Place(at));
        b.Add(m.metal, RoundedBox({1.26f, 0.03f, 0.36f}, 0.01f, 1), Place(at + Vec3(0, 0.035f, 0)));
        engine::Node& lamp = room.AddChild("ShopLamp" + std::to_string(index++));
        // The light hangs 0.3 m below its fixture, clear of the fixture's own geometry.
        lamp.SetLocalPosition(at - Vec3(0, 0.3f, 0));
        auto& light = lamp.AddComponent<engine::Light>(engine::Light::Type::Point, engine::Color::Hex(0xffe6c4), 0.95f);
        light.range = 7.5f;
    }
    b.Finish("SectionInterior");
}

}  // namespace

void BuildSections(engine::Node& root, engine::Node& shop, const LevelMaterials& materials) {
    auto& view = root.AddComponent<Game::Level::Modules::ExpandStoreModuleView>();
    // The dictionary is optional and starts out empty, so it has to exist before the loop
    // dereferences it.
    view.BlockStoreDictionary.emplace();
    const auto dust = Dust();
    // Built under the shop and not under a room or block, so these pieces show whether a section
    // is open or closed.
    Builder fittings(shop);
    for (const SectionPlan& s : kSections) {
        engine::Node& room = shop.AddChild(fmt::format("SectionRoom_{}", s.key));
        BuildRoom(room, materials, s);
        BuildBlock(shop, materials, dust, s, room, *view.BlockStoreDictionary);
        // Last for the room, once its surfaces and lamps are built and the helper holds it. Its
        // lamps go inactive along with it.
        room.SetActive(false);
        Frame(fittings, materials, s.from);
        ShutterBox(fittings, materials, s.window);
    }
    fittings.Finish("SectionFittings");
    // Runs after the loop, when the surfaces of both sections exist to be listed.
    ListDecorSurfaces(root, view);
}

}  // namespace content::level
