// The inventory module on a simulated clock: items fly in a straight line, evenly in time, and go back to their
// pool on arrival; disposing the module gives back whatever is still flying.
#include <gtest/gtest.h>

#include <memory>

#include "characters/inventory/inventory_module.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/core/injection.h"
#include "foundation/core/timer.h"
#include "world/hub/hub_fixture.h"

namespace Game::Level::Modules {
namespace {

using Unit::InventoryType;
using Unit::InventoryView;

// Steps the game timer once per engine frame, which ties everything that listens to the timer to
// the simulated clock. The timer pointer is used without a check, so it has to be set before the
// first frame; the fixture keeps the timer alive.
class TimerDriver final : public engine::ComponentOf<TimerDriver> {
public:
    TimerDriver() { WantCallbacks(engine::kUpdate); }
    Core::Timer* timer = nullptr;

protected:
    void Update() override { timer->FrameStep(); }
};

class InventoryModuleTest : public Managers::HubFixture {
protected:
    static constexpr float kFrame = 1.f / 60;

    InventoryModuleTest() {
        // The pointer is filled in the same statement that makes the component, before any frame
        // can call Update.
        scene.CreateNode("Clock").AddComponent<TimerDriver>().timer = timer.get();
        // The item template: the view, its trail on a child.
        engine::Node& item = scene.CreateNode("ToiletPaper");
        // The template stays inactive so that it is not itself an item in the scene; flights use
        // the pool's instances.
        item.SetActive(false);
        auto& view = item.AddComponent<InventoryView>();
        view._trail = &item.AddChild("Trail").AddComponent<engine::TrailRenderer>();

        engine::Node& moduleNode = scene.CreateNode("InventoryModule");
        moduleNode.SetActive(false);  // wakes with its pool set
        engine::Node& poolNode = moduleNode.AddChild("ToiletPaperPool");
        pool = &poolNode.AddComponent<Core::ComponentPoolFactory>();
        pool->SetTemplate(&item);
        pool->SetContent(&moduleNode.AddChild("Live"));
        pool->SetPoolStorage(&moduleNode.AddChild("Free"));
        auto& moduleView = moduleNode.AddComponent<Unit::InventoryModuleView>();
        moduleView.ToiletPaperPool = pool;
        moduleNode.SetActive(true);

        // The injector, timer and hub are installed before the module is injected, and Initialize
        // comes last because it can already use them.
        root->Install(injector, timer);
        root->Install(*hub);
        module = std::make_shared<InventoryModule>(&moduleView);
        injector->Inject(*module);
        module->Initialize();
    }
    ~InventoryModuleTest() override { module->Dispose(); }

    // The clock moves before the engine runs, so a frame sees a step of one sixtieth of a second.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock().Advance(kFrame);
            engine.Frame();
        }
    }
    // The static cast is unchecked and depends on the engine having been created with a simulated
    // clock.
    engine::SimulatedClock& clock() { return static_cast<engine::SimulatedClock&>(engine.GetClock()); }

    engine::Scene& scene = engine.GetWorld().CreateScene("store");
    std::shared_ptr<Core::Timer> timer = std::make_shared<Core::Timer>(engine);
    // Declared before the injector, because members are initialized in order of declaration and
    // the injector is built from this root.
    std::shared_ptr<Injection::Context> root = Injection::Context::Create();
    std::shared_ptr<Injection::Injector> injector = std::make_shared<Injection::Injector>(root);
    Core::ComponentPoolFactory* pool = nullptr;
    std::shared_ptr<InventoryModule> module;
};

TEST_F(InventoryModuleTest, AnItemFliesLinearlyAndGoesBackToItsPoolOnArrival) {
    // Six units in one second make the expected position easy to read: x is six times the share of
    // the time flown, while y stays at 1.
    module->FlyInventoryItem(InventoryType::ToiletPaper, {0, 1, 0}, {6, 1, 0}, 1.f);
    ASSERT_EQ(module->Inventories().size(), 1u);
    InventoryView* view = module->Inventories()[0]->View();
    ASSERT_NE(view, nullptr);
    engine::Node& node = view->GetNode();
    EXPECT_TRUE(view->_trail->GetNode().ActiveSelf()) << "the trail shows while it flies";

    Frame();
    EXPECT_NEAR(node.Position().x, 0, 1e-4) << "the first frame leaves it at the start";
    // Evenly in time: a quarter and a half of the way after a quarter and a half of the fly time.
    float flown = timer->DeltaTime();
    for (float share : {0.25f, 0.5f}) {
        // Stops at the frame nearest to the wanted share; the half frame of slack absorbs
        // rounding. For 0.25 that is 15 frames of 1/60 s, since 14/60 + 1/120 is still below 0.25
        // and 15/60 + 1/120 is not.
        while (flown + timer->DeltaTime() * 0.5f < share) {
            Frame();
            flown += timer->DeltaTime();
        }
        // A step places the item for the time gathered before it, so one more frame is needed to
        // see the position. It covers 0.1 units a frame, so the 0.02 tolerance catches a flight
        // that is a single frame out.
        Frame();  // places it for the time flown so far
        flown += timer->DeltaTime();
        EXPECT_NEAR(node.Position().x, 6 * share, 0.02) << "after " << share << " of the fly time";
        EXPECT_FLOAT_EQ(node.Position().y, 1);
    }
    EXPECT_EQ(pool->CountInstances(), 1);

    // About half a second has been flown, so another full second goes well past the arrival.
    Frame(60);
    EXPECT_TRUE(module->Inventories().empty()) << "arrived and forgotten";
    EXPECT_EQ(pool->CountInstances(), 0) << "back in its pool";
    // The node can still be read here because the pool deactivates and keeps a returned item
    // instead of destroying it.
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_EQ(node.Position(), engine::Vec3(6, 1, 0)) << "it lands exactly on the end";
    EXPECT_FALSE(view->_trail->GetNode().ActiveSelf());
}

TEST_F(InventoryModuleTest, AnEndWithinTheArrivalDistanceOrNoFlyTimeIsRemovedOnTheFirstFrame) {
    // The gap is 0.04, which counts as arrived although 5 seconds were allowed. The item is still
    // put on the exact end and does not stay 0.04 short of it.
    module->FlyInventoryItem(InventoryType::ToiletPaper, {2, 0, 2}, {2.04f, 0, 2}, 5.f);
    engine::Node& node = module->Inventories().at(0)->View()->GetNode();
    Frame();
    EXPECT_TRUE(module->Inventories().empty());
    EXPECT_EQ(pool->CountInstances(), 0);
    EXPECT_EQ(node.Position(), engine::Vec3(2.04f, 0, 2));

    // No fly time at all lands it at once, however far.
    module->FlyInventoryItem(InventoryType::ToiletPaper, {2, 0, 2}, {9, 0, 2}, 0.f);
    Frame();
    EXPECT_TRUE(module->Inventories().empty());
    // The same node is read again because the pool hands its one free item out for the second
    // flight.
    EXPECT_EQ(node.Position(), engine::Vec3(9, 0, 2));

    // Just beyond the arrival distance, the item flies.
    module->FlyInventoryItem(InventoryType::ToiletPaper, {2, 0, 2}, {2.06f, 0, 2}, 5.f);
    Frame();
    // With a gap of 0.06 the item is still in flight, which places the arrival distance between
    // 0.04 and 0.06.
    EXPECT_EQ(module->Inventories().size(), 1u);
}

TEST_F(InventoryModuleTest, DisposeGivesBackEverythingStillFlyingAndStopsTheirSteps) {
    module->FlyInventoryItem(InventoryType::ToiletPaper, {0, 0, 0}, {10, 0, 0}, 4.f);
    module->FlyInventoryItem(InventoryType::ToiletPaper, {0, 0, 0}, {0, 0, 10}, 4.f);
    engine::Node& first = module->Inventories().at(0)->View()->GetNode();
    // Half a second of a 4 second flight over 10 units brings the first item to about x = 1.2,
    // clearly moving and far from done.
    Frame(30);
    ASSERT_EQ(pool->CountInstances(), 2);
    const engine::Vec3 stopped = first.Position();
    EXPECT_GT(stopped.x, 0);

    module->Dispose();
    EXPECT_TRUE(module->Inventories().empty());
    EXPECT_EQ(pool->CountInstances(), 0);
    EXPECT_EQ(pool->FreeCount(), 2);
    EXPECT_EQ(timer->TICK.Count(), 0) << "neither the module nor a fly state still steps";
    // Further frames would shift the item if a step had survived the disposal.
    Frame(30);
    EXPECT_EQ(first.Position(), stopped);

    // The pool hands the item out again with its old trail forgotten.
    module->Initialize();
    // The item last stood near x = 1.2, so trail points kept from then would draw a streak across
    // to the new start. The module has been initialized again, which also pairs with the Dispose
    // in the fixture's destructor.
    module->FlyInventoryItem(InventoryType::ToiletPaper, {5, 0, 5}, {6, 0, 5}, 1.f);
    InventoryView* again = module->Inventories().at(0)->View();
    EXPECT_TRUE(again->_trail->Points().empty());
}

}  // namespace
}  // namespace Game::Level::Modules
