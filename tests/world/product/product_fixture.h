// A scene with routines, tweens and the game clock ticking each frame (as the start-up component drives it), a root
// container holding that clock, and builders of pooled-style product objects and slot holders.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/loop/routines.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "foundation/core/injection.h"
#include "foundation/core/timer.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"
#include "world/product/product_controller.h"
#include "world/product/product_view.h"
#include "world/slots/product_slot_view.h"

namespace Game::Level::Entity {

// Forwards each frame to the game clock, as the start-up component does.
class TimerDriver final : public engine::ComponentOf<TimerDriver> {
public:
    // Asks for the per-frame update only. The timer is borrowed: the fixture's shared pointer owns
    // it.
    TimerDriver() { WantCallbacks(engine::kUpdate); }
    Core::Timer* timer = nullptr;

protected:
    void Update() override {
        if (timer) timer->FrameStep();
    }
};

struct ProductFixture : ::testing::Test {
    static constexpr float kFrame = 1.f / 60;

    // The members below are initialised before this body runs, so the engine, scene, timer and
    // root container already exist here.
    ProductFixture() {
        engine.AddSystem(std::make_unique<engine::Routines>(engine));
        engine.AddSystem(std::make_unique<engine::Tweens>(engine));
        root->Install(timer);
        // The timer is assigned after the component is added, so until then Update finds null and
        // skips the tick.
        scene.CreateNode("Clock").AddComponent<TimerDriver>().timer = timer.get();
        Frame();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the engine runs its frame, so that frame already sees the new
            // time. Swapped, each frame would work with the time of the one before.
            clock->Advance(kFrame);
            engine.Frame();
        }
    }
    // Time passes in whole frames: 0.3 s is 18 frames, and 0.04 s (2.4 frames) becomes 2. Rounding
    // keeps a product just under a whole number from losing a frame.
    void Seconds(float seconds) { Frame(int(std::lround(seconds * 60))); }

    // A product object at `position`, woken, with its controller (idle).
    std::shared_ptr<ProductController> MakeProduct(ProductType type, engine::Vec3 position = engine::Vec3(0)) {
        // The counter is raised before use, so the names run Product_1, Product_2 and so on within
        // one test.
        engine::Node& node = scene.CreateNode(std::string("Product_") + std::to_string(++_made));
        node.SetPosition(position);
        node.AddComponent<ItemView>();
        node.AddComponent<ProductView>().productType = type;
        Frame();
        return ProductController::Create(*node.GetComponent<ProductView>(), *root);
    }

    // A holder with `count` default points 0.25 m apart along +X from `origin`, each turned 90° about Y.
    ProductSlotView& MakeHolder(int count, engine::Vec3 origin = {0, 1, 0}) {
        engine::Node& node = scene.CreateNode("Holder");
        node.SetPosition(origin);
        auto& view = node.AddComponent<ProductSlotView>();
        // The points are children of the holder, so they move with it: with the default origin,
        // three points stand at x = 0, 0.25 and 0.5, all at y = 1.
        view.slots = MakePoints(node, "Slot", count);
        return view;
    }
    static ProductSlotView::SlotList MakePoints(engine::Node& parent, const std::string& name, int count) {
        ProductSlotView::SlotList points;
        for (int i = 0; i < count; ++i) {
            engine::Node& point = parent.AddChild(name + std::to_string(i));
            point.SetLocalPosition({0.25f * float(i), 0, 0});
            point.SetLocalEulerAngles({0, 90, 0});
            points.emplace_back(&point);
        }
        return points;
    }

    static bool IsLocked(const ProductController& product) { return product.ItemController()->Model().IsLocked; }
    static bool IsOutlined(const ProductController& product) { return product.ItemController()->Model().IsOutline; }

    // Must stay the first of these members, since the clock, scene and timer initialisers all use
    // it.
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    // Borrowed from the engine, which owns the clock. The cast holds because the line above passes
    // in a SimulatedClock.
    engine::SimulatedClock* clock = static_cast<engine::SimulatedClock*>(&engine.GetClock());
    engine::Scene& scene = engine.GetWorld().CreateScene("store");
    std::shared_ptr<Core::Timer> timer = std::make_shared<Core::Timer>(engine);
    std::shared_ptr<Injection::Context> root = Injection::Context::Create();

private:
    int _made = 0;
};

inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
// A quaternion and its negation are the same turn, hence the absolute value. For unit quaternions
// the limit lets through a difference of about 1.6°.
inline bool SameRotation(engine::Quat a, engine::Quat b) { return std::abs(glm::dot(a, b)) > 0.9999f; }

}  // namespace Game::Level::Entity
