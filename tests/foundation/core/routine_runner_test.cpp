// Delayed actions for plain objects, the tick-driven delayer, the logger and the unlock gates.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "foundation/core/constants.h"
#include "foundation/core/logger.h"
#include "foundation/core/routine/game_routine_runner.h"
#include "foundation/core/routine/timer_delayer.h"
#include "foundation/core/unlock_system.h"
#include "game_frame_fixture.h"

namespace Game::Core {
namespace {

using namespace std::chrono_literals;

class RoutineRunnerTest : public Testing::GameFrameTest {
protected:
    std::vector<std::string> journal;
};

// Asks for two end-of-frame actions in its update and looks in late update whether they ran yet.
struct Asker final : engine::ComponentOf<Asker> {
    std::vector<std::string>* journal = nullptr;
    // Asks for the two callbacks the test needs. Each is switched off after its first run, so the
    // second frame adds nothing to the journal.
    Asker() { WantCallbacks(engine::kUpdate | engine::kLateUpdate); }
    void Update() override {
        auto& runner = GameRoutineRunner::Instance();
        // The lambda copies the journal pointer instead of capturing the component, so the action
        // does not depend on the component still existing when the frame ends.
        runner.WaitEndFrameToDo([j = journal] { j->push_back("first"); });
        runner.WaitEndFrameToDo([j = journal] { j->push_back("second"); });
        WantCallbacks(engine::kLateUpdate);
    }
    void LateUpdate() override {
        journal->push_back("late update");
        WantCallbacks(0);
    }
};

TEST_F(RoutineRunnerTest, EndOfFrameActionsRunAfterTheRestOfThatFrame) {
    level.CreateNode("Asker").AddComponent<Asker>().journal = &journal;
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"late update", "first", "second"}));
    Frame();
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(RoutineRunnerTest, OneRunnerPerRunKeptAcrossLoadsAndRemadeWhenGone) {
    GameRoutineRunner& runner = GameRoutineRunner::Instance();
    EXPECT_EQ(&GameRoutineRunner::Instance(), &runner);
    EXPECT_EQ(&runner.GetNode().GetScene(), &world.PersistentScene());
    EXPECT_EQ(runner.GetNode().Name(), "GameRoutineRunner");
    // Instance must notice that the old runner is gone and make a new one. The single root node in
    // the persistent scene shows that the old one was not left beside it.
    runner.GetNode().Destroy();
    Frame();
    GameRoutineRunner& again = GameRoutineRunner::Instance();
    EXPECT_EQ(world.PersistentScene().RootNodes().size(), 1u);
    again.WaitEndFrameToDo(nullptr);  // an unset action is skipped
    Frame();
}

TEST_F(RoutineRunnerTest, DelayedActionsWaitForGameTime) {
    // 250 ms is 16 frames of 1/64 s. After 15 frames nothing has run, after 17 the runner's action
    // has, and after 33 the helper's has too, since 0.5 s is 32 frames.
    GameRoutineRunner::Instance().WaitForSecondToDo(250ms, [this] { journal.push_back("runner"); });
    auto& helper = level.CreateNode("Helper").AddComponent<DelayHelper>();
    helper.DoActionOnTime([this] { journal.push_back("helper"); }, 0.5s);
    Frames(15);  // 0.234 s
    EXPECT_TRUE(journal.empty());
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"runner"}));
    Frames(16);
    EXPECT_EQ(journal, (std::vector<std::string>{"runner", "helper"}));
}

TEST_F(RoutineRunnerTest, DelayHelperActionsEndWithItsObject) {
    auto& helper = level.CreateNode("Helper").AddComponent<DelayHelper>();
    helper.DoActionOnTime([this] { journal.push_back("late"); }, 0.1s);
    // Twenty frames come to about 0.31 s, well past the 0.1 s delay, so only the destroyed node
    // can account for the action not running.
    helper.GetNode().Destroy();
    Frames(20);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineRunnerTest, TimerDelayerRunsItemsStrictlyPastDueInOrder) {
    TimerDelayer delayer;
    delayer.DelayAction(0, [this] { journal.push_back("due now"); });
    // The return value tells whether items are still waiting. No time has passed, so the item's
    // due time equals the current time, which does not yet count as past.
    EXPECT_TRUE(delayer.Tick()) << "due exactly now: left for a later tick";
    EXPECT_TRUE(journal.empty());
    delayer.DelayAction(0.5, std::function<void(int)>([this](int n) { journal.push_back(std::to_string(n)); }), 7);
    delayer.DelayAction(0, std::function<void(std::string, int)>([this, &delayer](const std::string& s, int n) {
                            journal.push_back(s + std::to_string(n));
                            // A negative delay is already past when it is added. The walk also
                            // reaches items appended during it, so this one runs within the same
                            // Tick.
                            delayer.DelayAction(-1, [this] { journal.push_back("added while walking"); });
                        }),
                        std::string("pair "), 2);
    // An unset action must not break the walk or stay behind: the count after the next Tick covers
    // only the 0.5 s item.
    delayer.DelayAction(0, nullptr);
    Frame();
    EXPECT_TRUE(delayer.Tick());
    EXPECT_EQ(journal, (std::vector<std::string>{"due now", "pair 2", "added while walking"}));
    EXPECT_EQ(delayer.Count(), 1u);
    // With the frame before it this makes 33 frames, or about 0.516 s. At 32 the time would be
    // exactly 0.5 s, and the item would still have to wait.
    Frames(32);
    EXPECT_FALSE(delayer.Tick());
    EXPECT_EQ(journal.back(), "7");
    delayer.DelayAction(1, [] {});
    delayer.Reset();
    EXPECT_EQ(delayer.Count(), 0u);
}

TEST_F(RoutineRunnerTest, LoggerFormatsAndHonoursItsSwitch) {
    std::vector<std::string> lines;
    // The subscriber writes to a local vector, so it has to be removed before the test returns;
    // the engine's log outlives that vector.
    int id = engine.GetLog().Subscribe([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    engine.GetLog().SetEcho(false);
    ZTLogger::Log("plain");
    // Colour channels are written as two hex digits each: 0, 1 and 0.5 become 00, FF and 80, where
    // 0.5 × 255 = 127.5 is rounded up to 128.
    ZTLogger::Log("green", engine::Color(0, 1, 0.5f));
    ZTLogger::LogTemporaryChannel("Shop", "open");
    ZTLogger::LogTemporaryChannel("Shop", "red", engine::Color(1, 0, 0));
    // The switch silences only plain log lines. Warnings and exceptions still get through, the
    // exception as its message text.
    ZTLogger::SetLogsEnabled(false);
    ZTLogger::Log("hidden");
    ZTLogger::Warning("still a warning");
    ZTLogger::Exception(std::runtime_error("boom"));
    engine.GetLog().Unsubscribe(id);
    EXPECT_EQ(lines, (std::vector<std::string>{"plain", "<color=#00FF80>green</color>", "#Shop# open",
                                               "#Shop# <color=#FF0000>red</color>", "still a warning", "boom"}));
}

TEST_F(RoutineRunnerTest, UnlockGatesCompareLevelsAndTheStoredDay) {
    // The required level comes first and the actual one second; reaching or passing the
    // requirement opens the gate.
    EXPECT_TRUE(UnlockSystem::IsRequiredStoreLevel(3, 3));
    EXPECT_TRUE(UnlockSystem::IsRequiredStoreLevel(3, 4));
    EXPECT_FALSE(UnlockSystem::IsRequiredStoreLevel(3, 2));
    EXPECT_TRUE(UnlockSystem::IsRequiredDayInGame(0)) << "no settings: the day reads as 0";
    engine::Settings settings(std::filesystem::temp_directory_path() / "quorvel-unlock-test-missing.json");
    // The world is given a pointer to a local object, so the entry is set back to null before the
    // settings go out of scope.
    world.SetSystem<engine::Settings>(&settings);
    settings.SetInt("Day", 3);
    // Days do not work like levels: with day 3 stored, a requirement of 2 is refused and one of 3
    // is accepted.
    EXPECT_FALSE(UnlockSystem::IsRequiredDayInGame(2));
    EXPECT_TRUE(UnlockSystem::IsRequiredDayInGame(3));
    world.SetSystem<engine::Settings>(nullptr);
}

TEST(GameConstants, SpriteTagsAndTheDeveloperCheck) {
    EXPECT_EQ(GameConstants::CashIconString, "<sprite=\"CashIcon\" index=0>");
#ifndef NDEBUG
    // A build without NDEBUG takes any device for a developer's, so the expected result depends on
    // the build type.
    EXPECT_TRUE(GameConstants::IsDeveloperDevice("any device"));
#else
    EXPECT_FALSE(GameConstants::IsDeveloperDevice(""));
    EXPECT_FALSE(GameConstants::IsDeveloperDevice("someone else"));
#endif
}

}  // namespace
}  // namespace Game::Core
