// Models, the views bound to them, and scene singletons.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/core/behaviour.h"
#include "foundation/core/singleton.h"

namespace Game::Core {
namespace {

struct Counter final : Observable {
    int value = 0;
};

// Records every hook the base calls. The drawn list keeps the model's value at the moment of each
// redraw, so it shows both how often and when the view was drawn.
struct CounterView final : engine::ComponentOf<CounterView, BehaviourWithModel<Counter>> {
    std::vector<int> drawn;
    int applied = 0;
    int released = 0;

protected:
    void OnModelChanged(Counter& model) override { drawn.push_back(model.value); }
    void OnApplyModel(Counter*) override { ++applied; }
    void OnReleaseResources() override { ++released; }
};

// Changes the observer list from inside a notification. The other observer is dropped before this
// one leaves, so one call can do both.
struct Recorder : IObserver {
    Observable* leaveFrom = nullptr;
    IObserver* dropOther = nullptr;
    int calls = 0;
    void OnObjectChanged(Observable& model) override {
        ++calls;
        if (dropOther) model.RemoveObserver(*dropOther);
        if (leaveFrom) leaveFrom->RemoveObserver(*this);
    }
};

struct ModelFixture : ::testing::Test {
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    engine::Scene& scene = engine.GetWorld().CreateScene("s");
};

TEST(ObservableTest, ObserversMayLeaveOrDropOthersWhileBeingNotified) {
    Counter model;
    model.SetChanged();
    EXPECT_TRUE(model.IsChanged()) << "no observers: only the flag";
    Recorder a, b, c;
    c.dropOther = &a;  // a moved behind c, so it is dropped before it is reached
    c.leaveFrom = &model;
    model.AddObserver(a);
    model.AddObserver(b);
    model.AddObserver(c);
    // The order becomes b, c, a. On the next change b is called, then c removes a and itself, so a
    // is never reached and b is the only observer left.
    model.AddObserver(a);  // present among others: moves to the end
    model.SetChanged();
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(model.ObserverCount(), 1);
    model.SetChanged();
    EXPECT_EQ(b.calls, 2);
    EXPECT_EQ(c.calls, 1);
}

TEST_F(ModelFixture, AModelGivenBeforeStartIsDrawnOnceAtStartThenOnEveryChange) {
    auto model = std::make_shared<Counter>();
    model->value = 3;
    auto& view = scene.CreateNode("view").AddComponent<CounterView>();
    // The view has not started yet, so the model is only stored. The first frame starts the view
    // and draws it once.
    view.SetModel(model);
    EXPECT_TRUE(view.drawn.empty());
    engine.Frame();
    EXPECT_EQ(view.drawn, std::vector<int>{3});
    model->value = 4;
    model->SetChanged();
    // The three entries are 3 at start, 4 from SetChanged and 4 from this repeated SetModel. The
    // observer count staying at 1 shows that the view was not registered twice.
    view.SetModel(model);  // the same again: applied and drawn again, observed once
    EXPECT_EQ(view.drawn, (std::vector<int>{3, 4, 4}));
    EXPECT_EQ(model->ObserverCount(), 1);
    view.SetModel(nullptr);
    model->SetChanged();
    EXPECT_EQ(view.drawn.size(), 3u) << "none stops observing without a redraw";
    // Observing again first matters: after SetModel(nullptr) the count is already 0, and the check
    // after the destroy would prove nothing.
    view.SetModel(model);
    view.GetNode().Destroy();
    engine.Frame();
    EXPECT_EQ(model->ObserverCount(), 0) << "a destroyed view stops observing";
}

struct Keeper final : engine::ComponentOf<Keeper, Singleton<Keeper>> {};

TEST_F(ModelFixture, PersistentSingletonsKeepTheFirstAndPlainOnesTheLast) {
    EXPECT_EQ(Keeper::Instance(), nullptr);
    engine::Node& first = scene.CreateNode("first");
    // The persistence flag is read when the component wakes, so the node sleeps until the flag is
    // set. On an active node the component would register as a plain one.
    first.SetActive(false);
    auto& a = first.AddComponent<Keeper>();
    a.IsPersistence = true;
    first.SetActive(true);
    engine::Node& second = scene.CreateNode("second");
    second.SetActive(false);
    second.AddComponent<Keeper>().IsPersistence = true;
    second.SetActive(true);
    engine.Frame();
    EXPECT_EQ(Keeper::Instance(), &a);
    EXPECT_EQ(engine.GetWorld().FindNode("second"), nullptr) << "the duplicate destroyed its own object";

    engine::Node& plain = scene.CreateNode("plain");
    // The node is active and the flag is left alone, so the component registers during this call
    // and takes the place of the persistent one.
    auto& b = plain.AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), &b) << "a plain one registers itself, the last wins";
    // The instance going away is no longer the registered one. Clearing the registration without
    // comparing would lose b here.
    first.Destroy();
    engine.Frame();
    EXPECT_EQ(Keeper::Instance(), &b) << "a destroyed instance that is not registered leaves it";
    plain.Destroy();
    engine.Frame();
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

// The engine is destroyed at the end of each pass. If the instance were kept beyond its engine,
// the second pass would find the first pass's Keeper at its opening check.
TEST(SingletonTest, EachRunHasItsOwn) {
    for (int run = 0; run < 2; ++run) {
        engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
        EXPECT_EQ(Keeper::Instance(), nullptr) << "run " << run;
        engine.GetWorld().CreateScene("s").CreateNode("k").AddComponent<Keeper>();
        EXPECT_NE(Keeper::Instance(), nullptr);
    }
}

}  // namespace
}  // namespace Game::Core
