// The level as the game builds it, on the game's systems, for the level's own tests.
#pragma once

#include <stdexcept>

#include "content/level/level.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "support/play_fixture.h"

namespace level_test {

// Builds the real level in a scene of its own and runs one frame before a test body starts, then
// hands out its nodes by name. The lookups throw instead of returning null, so a missing part ends
// the test with a message rather than a bad dereference.
struct LevelFixture : play::PlayFixture {
    engine::Node* root = nullptr;

    LevelFixture() {
        ui->LoadStandardFonts();
        engine::Scene& scene = world.CreateScene("Level", 1);
        content::level::BuildLevel(scene);
        // With no root node called Level the pointer stays null, and Root() reports that on first
        // use.
        for (engine::Node* node : scene.RootNodes())
            if (node->Name() == "Level") root = node;
        Frame();
    }
    engine::Node& Root() {
        if (!root) throw std::runtime_error("no level root");
        return *root;
    }
    engine::Node& Find(const char* name) {
        engine::Node* node = Root().FindDescendant(name);
        if (!node) throw std::runtime_error(std::string("no node ") + name);
        return *node;
    }
    engine::Physics& Physics() {
        engine::Physics* physics = engine::Physics::Of(world);
        if (!physics) throw std::runtime_error("no physics");
        return *physics;
    }
};

}  // namespace level_test
