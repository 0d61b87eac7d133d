// A routine never outlives its owner: gone owners are never resumed, shared owners are pinned per step only.
#include <chrono>
#include <memory>

#include "engine/loop/routine_fixture.h"
#include "engine/loop/task.h"
#include "engine/scene/node.h"

using namespace engine;
using namespace std::chrono_literals;
using engine::testing::Guard;
using engine::testing::RoutineTest;

namespace {

// A component whose routine reads its own fields after each wait (a freed owner would show under ASan).
class Blinker final : public ComponentOf<Blinker> {
public:
    Blinker(std::vector<std::string>* journal, int* unwound) : _journal(journal), _unwound(unwound) {}
    Task Blink(int times) {
        Guard guard(_unwound);
        for (int i = 0; i < times; ++i) {
            co_await Delay(0.5);
            _journal->push_back("blink " + std::to_string(++_blinks));
        }
    }

private:
    std::vector<std::string>* _journal;
    int* _unwound;
    int _blinks = 0;
};

// A shared-owned controller; `holder` is the one owning pointer, which a step may drop.
class Controller final : public std::enable_shared_from_this<Controller> {
public:
    Controller(std::shared_ptr<Controller>* holder, int* unwound) : _holder(holder), _unwound(unwound) {}
    ~Controller() { ++destroyed; }
    Task Run() {
        Guard guard(_unwound);
        while (true) {
            co_await NextFrame();
            if (++steps == 3) _holder->reset();            // the last owner lets go mid-step...
            useDuringStep = weak_from_this().use_count();  // ...and the object is still there: pinned
        }
    }
    static inline int destroyed = 0;
    long useDuringStep = 0;
    int steps = 0;

private:
    std::shared_ptr<Controller>* _holder;
    int* _unwound;
};

// The shape the game's states take: a member routine, a cancel source, durations in std::chrono.
constexpr auto kReachTime = 250ms;
constexpr auto kRestTime = 125ms;

class CashierInCheckoutDeskState final : public std::enable_shared_from_this<CashierInCheckoutDeskState> {
public:
    void Initialize() { ScanProducts(_cts.Token()); }
    void Dispose() { _cts.Cancel(); }
    int scanned = 0;
    int left = 3;

private:
    bool CashierProcessCheckoutProduct() { return ++scanned < left; }
    Task ScanProducts(CancelToken cancel);
    CancelSource _cts;
};

Task CashierInCheckoutDeskState::ScanProducts(CancelToken cancel) {
    while (true) {
        co_await Delay(kReachTime, cancel);
        if (!CashierProcessCheckoutProduct()) co_return;
        co_await Delay(kRestTime, cancel);
    }
}

}  // namespace

TEST_F(RoutineTest, ARoutineOfADestroyedComponentIsNeverResumed) {
    int unwound = 0;
    Node& node = engine.GetWorld().CreateScene("s", 0).CreateNode("n");
    auto& blinker = node.AddComponent<Blinker>(&journal, &unwound);
    blinker.Blink(3);
    Frames(32);
    EXPECT_EQ(Take(), (std::vector<std::string>{"blink 1"}));
    node.Destroy();  // mid-wait; goes at the end of this frame
    Frame();
    Frames(64);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(unwound, 1);  // its frame was destroyed, not left behind
    EXPECT_EQ(routines.Count(), 0u);
}

TEST_F(RoutineTest, ASharedOwnerIsPinnedForEachStepAndNeverBetween) {
    Controller::destroyed = 0;
    int unwound = 0;
    std::shared_ptr<Controller> holder;
    holder = std::make_shared<Controller>(&holder, &unwound);
    std::weak_ptr<Controller> watch = holder;
    holder->Run();
    EXPECT_EQ(watch.use_count(), 1);  // the routine holds no reference: no cycle
    Frame();
    EXPECT_GE(holder->useDuringStep, 2);  // the holder and the pin
    EXPECT_EQ(watch.use_count(), 1);
    Frame();
    Frame();  // third step drops the holder, then goes on touching its fields
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(watch.use_count(), 0);  // released when the step ended
    EXPECT_EQ(Controller::destroyed, 1);
    EXPECT_EQ(unwound, 0);
    Frame();
    EXPECT_EQ(unwound, 1);
    EXPECT_EQ(routines.Count(), 0u);
}

TEST_F(RoutineTest, AnOwnerNotHeldByASharedPointerEndsTheRoutineAtItsFirstWait) {
    std::vector<std::string> warnings;
    engine.GetLog().SetEcho(false);
    engine.GetLog().Subscribe([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Warning) warnings.push_back(text);
    });
    int unwound = 0;
    {
        Controller local(nullptr, &unwound);
        local.Run();
    }
    Frame();
    EXPECT_EQ(unwound, 1);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(RoutineTest, TheGameStateRegisterScansOnItsScheduleAndStopsWhenDisposed) {
    auto state = std::make_shared<CashierInCheckoutDeskState>();
    state->Initialize();
    Frames(16);  // 0.25 s: reach
    EXPECT_EQ(state->scanned, 1);
    Frames(8 + 15);  // rest, then almost a reach
    EXPECT_EQ(state->scanned, 1);
    Frame();
    EXPECT_EQ(state->scanned, 2);
    state->Dispose();
    Frames(64);
    EXPECT_EQ(state->scanned, 2);
    EXPECT_EQ(routines.Count(), 0u);

    state->left = 2;  // runs to its own end when nothing cancels it
    auto fresh = std::make_shared<CashierInCheckoutDeskState>();
    fresh->left = 2;
    fresh->Initialize();
    Frames(64);
    EXPECT_EQ(fresh->scanned, 2);
    EXPECT_EQ(routines.Count(), 0u);
}
