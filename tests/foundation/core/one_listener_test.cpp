/*
 * Checks the order in which a listener list calls its listeners, how it behaves when changed or
 * interrupted during a dispatch, and how a timer raises its ticks through such lists. Probes bound
 * as delegates write their names to a journal, and the tests compare that journal with the
 * expected order. The list empties a cell on removal and compacts only after a dispatch that ends
 * normally, so the number of cells can exceed the number of listeners. The timer is stepped by
 * hand after each engine frame, because it reads the engine's time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "foundation/core/one_listener.h"
#include "foundation/core/timer.h"

namespace {

using Game::Core::OneListener;
using Game::Core::Timer;
using Call = engine::Delegate<>;

// Listeners that write their name into a shared journal and may act on the list while it dispatches.
struct Probe {
    std::string name;
    std::vector<std::string>* journal;
    // Runs after the name is written, so a probe that throws or edits the list has already been
    // recorded.
    std::function<void()> also;
    void On() {
        journal->push_back(name);
        if (also) also();
    }
    // Each call builds a new delegate, and the list matches it by object and method. That is how a
    // later Remove or repeated Add finds the earlier entry.
    Call Bound() { return Call::Bind(this, &Probe::On); }
};

struct OneListenerTest : ::testing::Test {
    std::vector<std::string> journal;
    OneListener<> list;
    Probe a{"a", &journal, {}}, b{"b", &journal, {}}, c{"c", &journal, {}};
};

TEST_F(OneListenerTest, AddingAgainMovesToTheEndUnlessItIsAlone) {
    list.Add(a.Bound());
    list.Add(a.Bound());
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Cells().size(), 1u);
    list.Add(b.Bound());
    // The first cell of a is emptied and a new one is added behind b, so the calls come as b, a.
    // The dispatch then brings the cells back to two.
    list.Add(a.Bound());
    EXPECT_EQ(list.Count(), 2);
    list.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(list.Cells().size(), 2u) << "compacted after the dispatch";
}

TEST_F(OneListenerTest, ChangesDuringADispatchFollowTheCellRules) {
    list.Add(a.Bound());
    list.Add(b.Bound());
    a.also = [&] {
        list.Remove(b.Bound());  // not yet reached: not called
        list.Add(c.Bound());     // added: first called next time
    };
    list.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    journal.clear();
    a.also = nullptr;
    list.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));
    journal.clear();
    // The list holds a, c, b when this runs. Clearing it from the first listener must keep c and b
    // from being called.
    a.also = [&] { list.RemoveAll(); };
    list.Add(b.Bound());
    list.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"a"})) << "RemoveAll ends the dispatch";
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(OneListenerTest, AThrowingListenerEndsTheDispatchAndLeavesTheCells) {
    list.Add(a.Bound());
    list.Add(b.Bound());
    list.Add(c.Bound());
    // Leaves an empty third cell, so the cell count shows whether compaction took place: 3 after
    // the throw, 2 after the next normal dispatch.
    list.Remove(c.Bound());
    b.also = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(list.Invoke(), std::runtime_error);
    EXPECT_EQ(list.Cells().size(), 3u) << "no compaction after a throw";
    b.also = nullptr;
    list.Invoke();
    EXPECT_EQ(list.Cells().size(), 2u);
}

TEST(TimerTest, OneSecondTickOnceWhenTheWholeSecondGrows) {
    engine::Engine engine(std::make_unique<engine::SimulatedClock>(0), 1);
    // A jump from 0 to 2.1 seconds would otherwise be cut to the engine's limit, and the times
    // below would not be reached.
    engine.GetTime().maximumDeltaTime = 10;  // frames as long as the cases need
    auto& clock = static_cast<engine::SimulatedClock&>(engine.GetClock());
    Timer timer(engine);
    std::vector<std::string> order;
    Probe tick{"tick", &order, {}}, second{"second", &order, {}};
    timer.TICK.Add(tick.Bound());
    timer.ONE_SECOND_TICK.Add(second.Bound());
    // Moves the clock by the difference to the wanted time. The journal is cleared after the
    // engine frame, so what is returned comes from this FrameStep alone.
    auto stepTo = [&](double t) {
        clock.Advance(t - engine.GetTime().time);
        engine.Frame();
        order.clear();
        timer.FrameStep();
        return order;
    };
    // Sets the starting whole second to 2. Going on to 2.9 leaves it at 2, while 3.1 raises it to
    // 3 and fires the second tick.
    stepTo(2.1);
    EXPECT_EQ(stepTo(2.9), (std::vector<std::string>{"tick"}));
    EXPECT_NEAR(timer.DeltaTime(), 0.8f, 1e-4f);
    EXPECT_EQ(stepTo(3.1), (std::vector<std::string>{"tick", "second"}));
    EXPECT_EQ(stepTo(5.2), (std::vector<std::string>{"tick", "second"})) << "once, however many seconds";
    engine.GetTime().timeScale = 0;  // the engine's clock stands: TICK goes on with no time, no second
    EXPECT_EQ(stepTo(5.2), (std::vector<std::string>{"tick"}));
    EXPECT_EQ(timer.DeltaTime(), 0.f);
    EXPECT_NEAR(timer.Time(), 5.2f, 1e-4f);
}

}  // namespace
