// A repaintable surface finds its own renderer when none is given; the level's decor manager is found even by
// whoever asks for it before it has woken, and a second one never takes its place.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "world/decor/item_decor_tex_object.h"
#include "world/decor/mosk_decor_manager.h"

namespace Game::Level::Decor {
namespace {

// Asks for the manager as it wakes, before the manager (later in the scene) has.
struct EarlyAsker final : engine::ComponentOf<EarlyAsker> {
    MoskDecorManager* found = nullptr;
    void Awake() override { found = MoskDecorManager::Instance(); }
};

struct DecorSurfacesTest : ::testing::Test {
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    engine::Scene& scene = engine.GetWorld().CreateScene("level");
    engine::Node& level = scene.CreateNode("Level");
};

TEST_F(DecorSurfacesTest, ASurfaceWithoutARendererTakesItsOwnAndAnAuthoredOneIsKept) {
    engine::Node& wall = level.AddChild("Wall");
    auto& own = wall.AddComponent<engine::MeshRenderer>();
    auto& plain = wall.AddComponent<ItemDecorTexObject>();
    EXPECT_EQ(plain.MeshRenderer.Get(), &own);

    engine::Node& other = level.AddChild("Floor");
    other.SetActive(false);
    other.AddComponent<engine::MeshRenderer>();
    auto& authored = other.AddComponent<ItemDecorTexObject>();
    authored.IdDecor = Config::IdDecor::San_1;
    authored.MeshRenderer = &own;
    other.SetActive(true);
    EXPECT_EQ(authored.MeshRenderer.Get(), &own);
}

TEST_F(DecorSurfacesTest, TheManagerIsFoundBeforeItWakesAndADuplicateNeverReplacesIt) {
    EXPECT_EQ(MoskDecorManager::Instance(), nullptr) << "a level without one";
    level.SetActive(false);
    auto& asker = level.AddChild("Asker").AddComponent<EarlyAsker>();
    auto& first = level.AddChild("Decor").AddComponent<MoskDecorManager>();
    level.SetActive(true);
    EXPECT_EQ(asker.found, &first);

    auto& second = level.AddChild("Decor2").AddComponent<MoskDecorManager>();
    EXPECT_EQ(MoskDecorManager::Instance(), &first);
    EXPECT_TRUE(second.GetNode().ActiveSelf()) << "the duplicate stays";
}

}  // namespace
}  // namespace Game::Level::Decor
