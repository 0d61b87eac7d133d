// The first room as a player meets it: the laptop desk and the new store's shelves stand on the floor inside the
// room, the bin and the delivery spot on the pavement out front, all clear of each other and of the way in, and the
// look rays find the surfaces the store's rules read on their layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/player/player_view.h"
#include "content/level/layout.h"
#include "content/models/furniture.h"
#include "engine/nav/nav_sources.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "foundation/config/game_config.h"
#include "foundation/config/tutorial_config.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/core/utilities/math_util.h"
#include "level_fixture.h"
#include "world/level/layers.h"
#include "world/level/level_view.h"
#include "world/pool/go_pool_module.h"

namespace {

using engine::Vec3;
using Game::Core::MathUtil;
namespace layers = Game::Level::Layers;
namespace layout = content::level::layout;

// A footprint on the floor, x and z.
struct Area {
    std::string what;
    float x0, z0, x1, z1;
    bool Overlaps(const Area& o) const { return x0 < o.x1 && o.x0 < x1 && z0 < o.z1 && o.z0 < z1; }
    bool Contains(float x, float z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
    bool Inside(const Area& o) const { return x0 >= o.x0 && x1 <= o.x1 && z0 >= o.z0 && z1 <= o.z1; }
};

Area Around(const std::string& what, Vec3 at, float half) {
    return {what, at.x - half, at.z - half, at.x + half, at.z + half};
}

Area FootprintOf(const std::string& what, const engine::Node& node) {
    auto* obstacle = node.GetComponent<engine::NavObstacle>();
    if (!obstacle) throw std::runtime_error(what + " has no obstacle");
    Area area{what, 1e9f, 1e9f, -1e9f, -1e9f};
    for (engine::Vec2 p : obstacle->WorldShape().footprint) {
        area.x0 = std::min(area.x0, p.x), area.x1 = std::max(area.x1, p.x);
        area.z0 = std::min(area.z0, p.y), area.z1 = std::max(area.z1, p.y);
    }
    return area;
}

const Area kFirstRoom{"first room", layout::kWall, layout::kWall, layout::kFirstRoomEnd - layout::kPartition / 2,
                      layout::kShopDepth - layout::kWall};
const Area kDoorPath{"the way in", layout::kDoorFrom - 0.3f, 0, layout::kDoorTo + 0.3f, layout::kDoorPathDepth};
// The walk up to the door from the street.
const Area kDoorStep{"the door step", layout::kDoorFrom - 0.3f, -2.5f, layout::kDoorTo + 0.3f, 0};

struct LevelLayoutTest : level_test::LevelFixture {
    // What a straight ray finds first among the store's surfaces and items.
    const engine::Node* First(Vec3 from, Vec3 direction, unsigned mask, float* distance = nullptr) {
        Physics().SyncTransforms();
        auto hit = Physics().Raycast(from, direction, 40, mask, engine::QueryTriggers::Ignore);
        if (!hit || !hit->collider) return nullptr;
        if (distance) *distance = hit->distance;
        return &hit->collider->GetNode();
    }
    Vec3 DropPoint() {
        auto* pool = Root().GetComponent<Game::Level::Modules::GOPoolModuleView>();
        if (!pool || !pool->ProductBoxDropPoint) throw std::runtime_error("no drop point");
        return pool->ProductBoxDropPoint->Position();
    }
    // The fixtures standing on the shop floor.
    std::vector<Area> Taken() { return {FootprintOf("laptop desk", Find("LaptopDesk"))}; }
    // What stands on the pavement in front of the shop.
    std::vector<Area> OutFront() {
        return {FootprintOf("bin", Find("TrashCan")), Around("delivery spot", DropPoint(), 0.5f)};
    }
};

const unsigned kSurfaces = layers::Bit(layers::kFloor) | layers::Bit(layers::kWall) | layers::Bit(layers::kCeiling);

TEST_F(LevelLayoutTest, LookRaysFindFloorWallsAndCeilingOnTheirLayers) {
    const float eye = 1.6f;
    for (Vec3 feet : {Vec3(2, 0, 3), Vec3(5, 0, 9), Vec3(8.5f, 0, 12.5f), Vec3(4.25f, 0, 1)}) {
        SCOPED_TRACE(MathUtil::Vector3ToString(feet));
        const Vec3 from = feet + Vec3(0, eye, 0);
        const engine::Node* floor = First(from, {0.3f, -1, 0.2f}, kSurfaces);
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(floor->Layer(), layers::kFloor);
        EXPECT_TRUE(floor->CompareTag("Floor"));
        float up = 0;
        const engine::Node* ceiling = First(from, {0, 1, 0}, engine::kAllLayers, &up);
        ASSERT_NE(ceiling, nullptr);
        EXPECT_EQ(ceiling->Layer(), layers::kCeiling);
        EXPECT_TRUE(ceiling->CompareTag("Ceiling"));
        EXPECT_GT(up, 1.5f) << "the ceiling is well above the eye";
    }
    // Walls all round the open part of the room, as the empty-handed look sees them.
    const Vec3 middle(6.5f, eye, 9);
    for (Vec3 direction : {Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0.2f, 0, -1)}) {
        SCOPED_TRACE(MathUtil::Vector3ToString(direction));
        const engine::Node* wall = First(middle, direction, layers::kFindItemMask);
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->Layer(), layers::kWall);
        EXPECT_TRUE(wall->CompareTag("Wall"));
    }
    // The pavement is walked on but is not the shop floor: nothing is placed in the street.
    const engine::Node* pavement = First({4.25f, eye, -3}, {0, -1, 0}, engine::kDefaultRaycastLayers);
    ASSERT_NE(pavement, nullptr);
    EXPECT_TRUE(pavement->CompareTag("Floor"));
    EXPECT_NE(pavement->Layer(), layers::kFloor);
    EXPECT_NE(pavement->GetComponent<engine::NavSurface>(), nullptr);
}

TEST_F(LevelLayoutTest, TheCeilingIsOutOfReachAndNoObstacle) {
    engine::Node& ceiling = Find("Ceiling");
    auto* collider = ceiling.GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->IsTrigger()) << "hanging decorations are placed by rays that skip triggers";
    EXPECT_EQ(ceiling.GetComponent<engine::NavObstacle>(), nullptr) << "it would carve the whole floor";
    auto* body = Find("Player").GetComponent<engine::CharacterController>();
    ASSERT_NE(body, nullptr);
    const float bottom = collider->GetBounds().Min().y;
    EXPECT_GE(bottom, layout::kWallHeight - 0.01f);
    EXPECT_GT(bottom, body->Height() + 1.0f) << "a standing player never bumps into it";
}

TEST_F(LevelLayoutTest, FixturesStandReachableInTheFirstRoom) {
    std::vector<Area> taken = Taken();
    for (std::size_t i = 0; i < taken.size(); ++i) {
        EXPECT_TRUE(taken[i].Inside(kFirstRoom)) << taken[i].what;
        EXPECT_FALSE(taken[i].Overlaps(kDoorPath)) << taken[i].what;
        for (std::size_t j = i + 1; j < taken.size(); ++j)
            EXPECT_FALSE(taken[i].Overlaps(taken[j])) << taken[i].what << " and " << taken[j].what;
    }
    // The bin and the delivery spot stand on the pavement out front, clear of each other and of the way in.
    std::vector<Area> front = OutFront();
    for (std::size_t i = 0; i < front.size(); ++i) {
        EXPECT_LT(front[i].z1, 0) << front[i].what << " is out in front of the shop";
        EXPECT_GT(front[i].z0, layout::kPavementEdge + 1) << front[i].what << " leaves the kerb free";
        EXPECT_FALSE(front[i].Overlaps(kDoorStep)) << front[i].what;
        for (std::size_t j = i + 1; j < front.size(); ++j)
            EXPECT_FALSE(front[i].Overlaps(front[j])) << front[i].what << " and " << front[j].what;
    }
    // Deliveries drop from above onto the pavement, with nothing over them.
    float down = 0;
    const engine::Node* ground = First(DropPoint(), {0, -1, 0}, engine::kDefaultRaycastLayers, &down);
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(ground->CompareTag("Floor"));
    EXPECT_NEAR(down, DropPoint().y, 0.1f);
    EXPECT_EQ(First(DropPoint(), {0, 1, 0}, engine::kDefaultRaycastLayers), nullptr);

    // Each item is the first thing the look finds from where a player would stand to use it.
    struct Use {
        const char* item;
        Vec3 standing;
    };
    const Use uses[] = {{"Laptop", {1.45f, 0, 1.7f}},
                        {"TrashCan", {6.4f, 0, -1.8f}},
                        {"LightSwitch", {5.0f, 0, 1.6f}},
                        {"OpenCloseSign", {4.25f, 0, 2.2f}},
                        {"OpenCloseSign", {4.25f, 0, -2}}};  // from the street too
    for (const Use& use : uses) {
        SCOPED_TRACE(std::string(use.item) + " from " + MathUtil::Vector3ToString(use.standing));
        engine::Node& item = Find(use.item);
        auto* collider = item.GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        const Vec3 eye = use.standing + Vec3(0, 1.6f, 0);
        const Vec3 target = collider->GetBounds().center;
        float distance = 0;
        EXPECT_EQ(First(eye, target - eye, layers::kFindItemMask, &distance), &item);
        EXPECT_LE(distance, 3.0f) << "within the pick range";
    }
}

TEST_F(LevelLayoutTest, ANewStoresShelvesStandClearInTheFirstRoom) {
    auto config = Game::Config::GameConfig::Load();
    const auto& shelves = config->DefaultShelfDatas;
    ASSERT_GE(shelves.size(), 2u);
    ASSERT_LE(shelves.size(), 3u);
    const auto target = Game::Config::TutSystemConfig::Load()->FurnitureTypeTarget;
    EXPECT_TRUE(std::any_of(shelves.begin(), shelves.end(), [&](const auto& s) { return s.FurnitureType == target; }))
        << "the tutorial points at a shelf of its kind";

    std::vector<Area> taken = Taken();
    taken.push_back(kDoorPath);
    std::vector<Area> placed;
    engine::Node& stage = Root().AddChild("ShelvesUnderTest");
    for (const auto& shelf : shelves) {
        const std::string what = Game::Core::EnumUtils::GetName(shelf.FurnitureType);
        SCOPED_TRACE(what);
        // Written as the saved game writes poses.
        const Vec3 position = MathUtil::StringToVector3(shelf.Position);
        const engine::Quat rotation = MathUtil::StringToQuaternion(shelf.Rotation);
        EXPECT_EQ(MathUtil::Vector3ToString(position), shelf.Position);
        EXPECT_EQ(MathUtil::QuaternionToString(rotation), shelf.Rotation);
        EXPECT_FLOAT_EQ(position.y, 0) << "on the floor";

        engine::Node& piece = content::models::BuildFurniture(stage, shelf.FurnitureType);
        piece.SetPositionAndRotation(position, rotation);
        const Area area = FootprintOf(what, piece);
        EXPECT_TRUE(area.Inside(kFirstRoom));
        for (const Area& other : taken) EXPECT_FALSE(area.Overlaps(other)) << "overlaps " << other.what;
        for (const Area& other : placed) EXPECT_FALSE(area.Overlaps(other)) << "overlaps " << other.what;

        // Customers and the player step up to its front: free floor inside the room.
        engine::Node* front = piece.Find("CustomerPosition");
        ASSERT_NE(front, nullptr);
        const Vec3 at = front->Position();
        EXPECT_TRUE(Around("front", at, 0.25f).Inside(kFirstRoom));
        for (const Area& other : taken) EXPECT_FALSE(other.Contains(at.x, at.z)) << "front blocked by " << other.what;
        for (const Area& other : placed) EXPECT_FALSE(other.Contains(at.x, at.z)) << "front blocked by " << other.what;
        placed.push_back(area);
    }
}

TEST_F(LevelLayoutTest, TheWallDetectorFeelsAWallTheBodyIsPressedAgainst) {
    auto* view = Root().GetComponent<Game::Level::LevelView>();
    ASSERT_NE(view, nullptr);
    Game::Level::Player::PlayerView* player = view->PlayerView();
    ASSERT_NE(player, nullptr);
    auto* detector = player->GetPlayerDetectCollideHelper();
    ASSERT_NE(detector, nullptr);
    engine::Node& body = player->GetNode();
    auto* controller = body.GetComponent<engine::CharacterController>();
    ASSERT_NE(controller, nullptr);

    body.SetPosition({6.5f, 0.02f, 9});
    Frame(5);
    EXPECT_FALSE(detector->IsCollidedWithWall()) << "in the middle of the room";
    for (int i = 0; i < 60; ++i) {  // walk into the back wall
        controller->Move({0, -0.01f, 0.1f});
        Frame();
    }
    EXPECT_GT(body.Position().z, layout::kShopDepth - layout::kWall - 0.5f);
    EXPECT_TRUE(detector->IsCollidedWithWall());
    for (int i = 0; i < 20; ++i) {
        controller->Move({0, -0.01f, -0.1f});
        Frame();
    }
    EXPECT_FALSE(detector->IsCollidedWithWall()) << "stepping back leaves it";
}

}  // namespace
