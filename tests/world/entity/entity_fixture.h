// A bare scene for the item and entity tests: no drawing, no physics world (colliders only switch).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "world/entity/item_view.h"

namespace Game::Level::Entity {

struct ItemFixture : ::testing::Test {
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    engine::Scene& scene = engine.GetWorld().CreateScene("items");

    // An item with an outline and a box collider on its object, started.
    ItemView& MakeItem(ItemType type, const std::string& name = "Item") {
        engine::Node& node = scene.CreateNode(name);
        node.AddComponent<engine::Outline>();
        node.AddComponent<engine::BoxCollider>();
        auto& view = node.AddComponent<ItemView>();
        view.SetType(type);
        engine.Frame();
        return view;
    }
    static engine::Outline& OutlineOf(const ItemView& view) { return *view.GetNode().GetComponent<engine::Outline>(); }
    static engine::Collider& ColliderOf(const ItemView& view) {
        return *view.GetNode().GetComponent<engine::Collider>();
    }
};

}  // namespace Game::Level::Entity
