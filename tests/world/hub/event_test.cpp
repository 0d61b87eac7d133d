// The hub's events: order, duplicates, listeners that are gone, and listeners that change the event or raise it
// again while it runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "world/hub/event.h"

namespace Game::Managers {
namespace {

// Raises events at listeners that write into a shared log, so that a test can compare the exact
// order of calls as text, such as a1 for listener a with the value 1. Listeners are held by shared
// pointers, but the event is handed raw ones and does not keep a listener alive between raises.
// Each listener's fields tell its handler to detach, attach another, raise again or drop its owner
// in the middle of a call; left at their defaults, it only logs.
struct Log {
    std::vector<std::string> calls;
};

struct Listener : std::enable_shared_from_this<Listener> {
    Listener(Log& log, std::string name) : log(log), name(std::move(name)) {}
    Log& log;
    std::string name;
    Event<int>* event = nullptr;
    std::shared_ptr<Listener>* owner = nullptr;  // dropped from inside the call when set
    std::shared_ptr<Listener> other;             // attached from inside the call when set
    bool detachSelf = false;
    int raiseAgainBelow = 0;

    // Logs first, so that a listener's own call stands before those of a raise it starts. The
    // event pointer must be set before detachSelf, other or raiseAgainBelow is used, since those
    // steps go through it.
    void On(int value) {
        log.calls.push_back(name + std::to_string(value));
        if (detachSelf) event->Remove(this, &Listener::On);
        if (other) event->Add(other.get(), &Listener::On);
        if (value < raiseAgainBelow) event->Invoke(value + 1);
        if (owner) {
            owner->reset();                                      // the last owner lets go while it runs
            log.calls.push_back(name + " still " + this->name);  // reads its own fields: kept alive
        }
    }
};

TEST(EventTest, RaisesInAttachOrderWithDuplicatesAndDetachTakesTheLastEntry) {
    Log log;
    auto a = std::make_shared<Listener>(log, "a");
    auto b = std::make_shared<Listener>(log, "b");
    Event<int> event;
    event.Invoke(0);  // nobody listens: nothing happens
    event.Add(a.get(), &Listener::On);
    event.Add(b.get(), &Listener::On);
    event.Add(a.get(), &Listener::On);
    event.Add(engine::Delegate<int>());  // a null listener is ignored
    event.Invoke(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a1", "b1", "a1"}));
    event.Remove(a.get(), &Listener::On);
    log.calls.clear();
    event.Invoke(2);
    // The entries were a, b, a. Taking the last leaves a, b; taking the first would have given b2
    // before a2.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a2", "b2"}));
    EXPECT_EQ(event.Count(), 2);
}

TEST(EventTest, ListenersThatAreGoneAreSkipped) {
    Log log;
    auto a = std::make_shared<Listener>(log, "a");
    auto b = std::make_shared<Listener>(log, "b");
    Event<int> event;
    event.Add(a.get(), &Listener::On);
    event.Add(b.get(), &Listener::On);
    a.reset();
    event.Invoke(1);
    EXPECT_EQ(log.calls, std::vector<std::string>{"b1"});
    EXPECT_EQ(event.Count(), 1);
}

TEST(EventTest, ChangesMadeWhileRaisingCountFromTheNextRaise) {
    Log log;
    auto a = std::make_shared<Listener>(log, "a");
    auto b = std::make_shared<Listener>(log, "b");
    auto c = std::make_shared<Listener>(log, "c");
    Event<int> event;
    a->event = &event;
    a->detachSelf = true;
    // One call both removes a and adds c. The running raise keeps to the entries it began with, so
    // b is still reached and c is not; the next one finds b and c.
    a->other = c;
    event.Add(a.get(), &Listener::On);
    event.Add(b.get(), &Listener::On);
    event.Invoke(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a1", "b1"})) << "c was attached during the raise";
    log.calls.clear();
    event.Invoke(2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"b2", "c2"})) << "a detached itself";
}

TEST(EventTest, ARaiseFromInsideAListenerRunsWholeBeforeTheOuterOneGoesOn) {
    Log log;
    auto a = std::make_shared<Listener>(log, "a");
    auto b = std::make_shared<Listener>(log, "b");
    Event<int> event;
    a->event = &event;
    // With the value 1, a raises 2 from inside its call; at 2 the test 2 < 2 fails and the nesting
    // stops. The inner raise reaches b before the outer one does, hence b2 before b1.
    a->raiseAgainBelow = 2;
    event.Add(a.get(), &Listener::On);
    event.Add(b.get(), &Listener::On);
    event.Invoke(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST(EventTest, ASharedListenerDroppingItsLastOwnerFinishesItsCall) {
    Log log;
    auto a = std::make_shared<Listener>(log, "a");
    Event<int> event;
    // Points at the test's own variable, so the reset inside the call empties a and leaves the
    // running raise as the only thing keeping the listener alive.
    a->owner = &a;
    event.Add(a.get(), &Listener::On);
    event.Invoke(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a1", "a still a"}));
    EXPECT_FALSE(a);
    event.Invoke(2);
    EXPECT_EQ(log.calls.size(), 2u);
}

}  // namespace
}  // namespace Game::Managers
