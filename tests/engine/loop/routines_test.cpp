/*
 * Runs routines through simulated frames and compares the lines they write to a journal with the
 * expected order. A plain call starts a routine and runs it to its first unfinished wait; after
 * that the Routines system resumes it from within engine.Frame(). Take() empties the journal, so
 * the next comparison sees only what is new. A fixture frame lasts 1/64 s, so a quarter second is
 * exactly 16 frames. Several tests end by requiring Count() to be 0, which shows that the
 * scheduler let go of ended routines.
 */
#include <chrono>
#include <stdexcept>

#include "engine/loop/routine_fixture.h"
#include "engine/loop/task.h"
#include "engine/scene/node.h"

using namespace engine;
using namespace std::chrono_literals;
using engine::testing::Guard;
using engine::testing::RoutineTest;

namespace {

// Routines without an owner: plain functions taking their arguments by value.
Task Steps(std::vector<std::string>* journal) {
    journal->push_back("start");
    co_await NextFrame();
    journal->push_back("next");
    co_await EndOfFrame();
    journal->push_back("end of frame");
    co_await NextFrame();
    journal->push_back("next again");
}

// The tag is taken by value: it is kept in the coroutine frame, so it outlives the caller's
// temporary during the wait.
Task Wait(std::vector<std::string>* journal, double seconds, TimeMode mode, std::string tag) {
    co_await Delay(seconds, mode);
    journal->push_back(tag);
}

Task WaitSpans(std::vector<std::string>* journal) {
    co_await Delay(250ms);
    journal->push_back("chrono");
    co_await Delay(0.25f);
    journal->push_back("float");
}

Task Tick(int* ticks, CancelToken cancel) {
    while (true) {
        co_await Delay(0.001, cancel);
        ++*ticks;
    }
}

Task Cancellable(std::vector<std::string>* journal, int* unwound, CancelToken cancel) {
    // Lives in the coroutine frame, so it counts one whether the body ends or the frame is
    // destroyed at the wait. The 10 s wait is 640 frames, more than any test here runs, so only a
    // wrong resume could write the last line.
    Guard guard(unwound);
    journal->push_back("before");
    co_await Delay(10.0, cancel);
    journal->push_back("after");
}

Task UntilFlag(std::vector<std::string>* journal, bool* flag, CancelToken cancel) {
    auto raised = [flag] { return *flag; };  // named first: never a capturing lambda inside co_await
    co_await WaitUntil(raised, cancel);
    journal->push_back("flag");
}

Task Throws(int framesFirst) {
    // With 0 the loop is skipped, yet the co_await in the body still makes this a coroutine, so
    // the exception goes to its promise and does not reach the caller.
    for (int i = 0; i < framesFirst; ++i) co_await NextFrame();
    throw std::runtime_error("boom");
}

Task Child(std::vector<std::string>* journal, int frames, CancelToken cancel) {
    for (int i = 0; i < frames; ++i) co_await NextFrame(cancel);
    journal->push_back("child done");
}

Task Parent(std::vector<std::string>* journal, int* unwound, CancelToken childCancel) {
    Guard guard(unwound);
    // Only the child gets the token; the parent has none and ends through the child.
    co_await Child(journal, 2, childCancel);
    journal->push_back("parent after child");
}

Task StopsItself(std::vector<std::string>* journal, Task* self) {
    // The caller's Task is assigned only after this call returns, so self may be used only after a
    // first wait. Stop() on a running routine lets the current step finish and ends it at its next
    // wait.
    co_await NextFrame();
    self->Stop();
    journal->push_back("rest of the step");
    co_await NextFrame();
    journal->push_back("never");
}

// Records the frame order around the routines.
class Recorder final : public ComponentOf<Recorder> {
public:
    explicit Recorder(std::vector<std::string>* journal) : _journal(journal) { WantCallbacks(kUpdate | kLateUpdate); }

    // Started from Update: its end of frame is this frame's.
    Task AfterDrawing() {
        co_await EndOfFrame();
        _journal->push_back("end of update's frame");
    }

protected:
    void Update() override {
        _journal->push_back("update");
        if (!_started) AfterDrawing();
        _started = true;
    }
    void LateUpdate() override { _journal->push_back("late"); }

private:
    std::vector<std::string>* _journal;
    bool _started = false;
};

class DrawRecorder final : public System {
public:
    explicit DrawRecorder(std::vector<std::string>* journal) : _journal(journal) {}
    void Draw() override { _journal->push_back("draw"); }

private:
    std::vector<std::string>* _journal;
};

}  // namespace

TEST_F(RoutineTest, StartsAtOnceAndKeepsTheFrameOrder) {
    engine.GetWorld().CreateScene("s", 0).CreateNode("n").AddComponent<Recorder>(&journal);
    engine.AddSystem(std::make_unique<DrawRecorder>(&journal));
    Steps(&journal);  // dropped: the scheduler owns it
    EXPECT_EQ(Take(), (std::vector<std::string>{"start"}));
    Frame();
    // Steps, started first, also resumes first at the end of the frame, although AfterDrawing,
    // called from Update, reached its wait earlier in the frame.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"update", "next", "late", "draw", "end of frame", "end of update's frame"}));
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"update", "next again", "late", "draw"}));
    EXPECT_EQ(routines.Count(), 0u);
}

TEST_F(RoutineTest, DelaysFollowTheirClockAndStandStillAtTimeScaleZero) {
    Wait(&journal, 0.25, TimeMode::Scaled, "scaled");
    Wait(&journal, 0.25, TimeMode::Unscaled, "unscaled");
    Frames(8);
    // Both waits have 8 of their 16 frames behind them. At scale 0 the scaled one keeps that
    // share, so it still needs exactly 8 more however many frozen frames pass, while the unscaled
    // one goes on.
    engine.GetTime().timeScale = 0;
    Frames(7);
    EXPECT_TRUE(journal.empty());
    Frame();  // 16 frames of 1/64 s: a quarter second of real time
    EXPECT_EQ(Take(), (std::vector<std::string>{"unscaled"}));
    Frames(100);
    EXPECT_TRUE(journal.empty());
    engine.GetTime().timeScale = 1;
    Frames(7);
    EXPECT_TRUE(journal.empty());
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"scaled"}));
}

TEST_F(RoutineTest, ChronoDurationsAndShortDelaysResumeAtMostOnceAFrame) {
    WaitSpans(&journal);
    int ticks = 0;
    CancelSource cts;
    Tick(&ticks, cts.Token());
    Frames(15);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(ticks, 15);  // a 1 ms delay on 15 ms frames still counts once per frame
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"chrono"}));
    // Tick has resumed 16 times by now and is not resumed again. WaitSpans has no token and began
    // its second delay in the frame just run, so it ends 16 frames later.
    cts.Cancel();
    Frames(16);
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(Take(), (std::vector<std::string>{"float"}));
    EXPECT_EQ(routines.Count(), 0u);
}

TEST_F(RoutineTest, CancellationUnwindsWithoutResumingTheBody) {
    int unwound = 0;
    CancelSource cts;
    Task task = Cancellable(&journal, &unwound, cts.Token());
    Frames(3);
    cts.Cancel();
    EXPECT_FALSE(task.IsDone());  // noticed at the next check
    Frame();
    EXPECT_EQ(unwound, 1);
    EXPECT_TRUE(task.IsDone());
    // Done means that the routine has ended in whatever way; completed means that its body ran to
    // the end.
    EXPECT_FALSE(task.Completed());
    EXPECT_EQ(Take(), (std::vector<std::string>{"before"}));
    EXPECT_EQ(routines.Count(), 0u);

    // A token cancelled before the wait ends the routine even when the wait is already over.
    bool flag = true;
    UntilFlag(&journal, &flag, cts.Token());
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(routines.Count(), 0u);
}

TEST_F(RoutineTest, WaitUntilGoesOnAtOnceOrInALaterFrame) {
    bool flag = true;
    UntilFlag(&journal, &flag, {});
    EXPECT_EQ(Take(), (std::vector<std::string>{"flag"}));
    flag = false;
    UntilFlag(&journal, &flag, {});
    Frames(3);
    EXPECT_TRUE(journal.empty());
    flag = true;
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"flag"}));
}

TEST_F(RoutineTest, StopEndsARoutineFromOutside) {
    int unwound = 0;
    Task task = Cancellable(&journal, &unwound, {});
    task.Stop();
    EXPECT_EQ(unwound, 1);  // suspended: it goes at once
    EXPECT_TRUE(task.IsDone());
    Frames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"before"}));
    Task().Stop();  // none: nothing to do

    Task self;
    self = StopsItself(&journal, &self);
    Frames(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rest of the step"}));
    EXPECT_TRUE(self.IsDone());
    EXPECT_EQ(routines.Count(), 0u);
}

TEST_F(RoutineTest, AnExceptionEndsThatRoutineOnlyAndIsLogged) {
    std::vector<std::string> errors;
    engine.GetLog().SetEcho(false);
    engine.GetLog().Subscribe([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    Task early = Throws(0);  // throws before its first wait: the caller sees nothing
    EXPECT_TRUE(early.IsDone());
    Task late = Throws(2);
    // Due in frame 4, after Throws(2) has failed in frame 2, so its line shows that the scheduler
    // went on with the other routines.
    Wait(&journal, 4 * kFrame, TimeMode::Scaled, "other");
    Frames(4);
    EXPECT_TRUE(late.IsDone());
    EXPECT_FALSE(late.Completed());
    EXPECT_EQ(errors, (std::vector<std::string>{"exception in a routine: boom", "exception in a routine: boom"}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"other"}));
}

TEST_F(RoutineTest, AwaitingARoutineResumesWhenItEndsAndEndsWithItWhenCancelled) {
    int unwound = 0;
    Task parent = Parent(&journal, &unwound, {});
    // The child began its first wait within the starting call; this frame ends that one and begins
    // the second, so nothing is written yet.
    Frame();
    EXPECT_TRUE(journal.empty());
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"child done", "parent after child"}));  // the same frame
    EXPECT_TRUE(parent.Completed());

    CancelSource cts;
    parent = Parent(&journal, &unwound, cts.Token());
    Frame();
    cts.Cancel();
    Frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(parent.IsDone());
    EXPECT_FALSE(parent.Completed());
    // One from the parent that completed above and one from this one, whose guard ran although its
    // last line did not.
    EXPECT_EQ(unwound, 2);
    EXPECT_EQ(routines.Count(), 0u);
}

TEST(RoutineEngines, EachRunHasItsOwnSchedulerAndShutdownDestroysWhatIsLeft) {
    std::vector<std::string> journal;
    // Declared outside the block because the routine's guard still writes to it while the first
    // engine is being destroyed.
    int unwound = 0;
    {
        Engine first(std::make_unique<SimulatedClock>(0), 1);
        first.AddSystem(std::make_unique<Routines>(first));
        Cancellable(&journal, &unwound, {});
        first.Frame();
    }
    EXPECT_EQ(unwound, 1);  // destroyed with its engine, never resumed
    Engine second(std::make_unique<SimulatedClock>(0), 2);
    // Thrown before the body starts: the journal compared at the end holds no "start".
    EXPECT_THROW(Steps(&journal), std::logic_error);  // no scheduler on this engine
    auto& routines = second.AddSystem(std::make_unique<Routines>(second));
    EXPECT_EQ(routines.Count(), 0u);
    EXPECT_EQ(&Routines::Current(), &routines);
    EXPECT_EQ(journal, (std::vector<std::string>{"before"}));
}
