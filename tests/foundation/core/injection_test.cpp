// The container, injection and the state machine: what later code leans on when it is re-entered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/injection.h"
#include "foundation/core/state.h"

namespace Game::Core {
namespace {

using Injection::Context;
using Injection::Inject;
using Injection::InjectionError;
using Injection::Injector;

struct Clock {
    int now = 0;
};
// The log pointer is used without a check, so it must be set before the container disposes this
// object.
struct Disposer : Injection::IDisposable {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Dispose() override { log->push_back(name); }
};
// A type of its own, because the container keeps one entry per exact type and two plain Disposers
// would replace each other.
struct Disposer2 : Disposer {};

struct Base : Injection::Injectable {
    void InjectFields(Injection::Injector& inject) override { inject(_clock); }
    Inject<Clock> _clock;
};
struct Derived : Base {
    // Lists only its own fields: the base's are reached by injecting with the base named.
    void InjectFields(Injection::Injector& inject) override { inject(_context); }
    Inject<Context> _context;
};

// The injector is given the context that also holds it. Tests below rely on root.reset() really
// destroying the context, so the injector must not keep it alive.
std::shared_ptr<Context> RootWithInjector() {
    auto root = Context::Create();
    root->Install(std::make_shared<Injector>(root));
    return root;
}

TEST(ContextTest, MapsExactTypesChildrenCopyAndInjectionFollowsTheList) {
    auto root = RootWithInjector();
    EXPECT_EQ(&root->Get<Context>(), root.get());
    auto first = std::make_shared<Clock>(), second = std::make_shared<Clock>();
    second->now = 2;
    auto child = Context::CreateChild(*root);
    // Both arguments map to the same type, so the later one replaces the earlier, and the value
    // read back is 2. The child was created before this call and therefore has no Clock at all.
    root->Install(first, second);
    EXPECT_EQ(root->Get<Clock>().now, 2) << "the second of one type wins";
    EXPECT_FALSE(child->Has<Clock>()) << "a child does not see what came after it";
    EXPECT_EQ(&child->Get<Context>(), child.get());
    EXPECT_THROW(child->Get<Clock>(), InjectionError);
    EXPECT_THROW(root->Install(std::shared_ptr<Clock>()), InjectionError);

    Derived d;
    Injector& injector = root->Get<Injector>();
    // The call reaches Derived's override, which lists only the context, so the clock field stays
    // empty until InjectAs<Base> runs the base's list on the same object.
    injector.Inject(d);
    EXPECT_EQ(d._context.Get(), root.get());
    EXPECT_FALSE(d._clock) << "a base's own list is not walked by the derived one";
    injector.InjectAs<Base>(d);
    EXPECT_EQ(d._clock->now, 2);
    // A null target is accepted and does nothing.
    injector.Inject(static_cast<Injection::Injectable*>(nullptr));

    // Removing the second clock does not bring back the first, which was dropped when it was
    // replaced.
    root->Uninstall(second);
    EXPECT_FALSE(root->Has<Clock>());
    EXPECT_EQ(d._clock.Get(), second.get()) << "the field still reads the object, which is alive";
    // The container let go of its reference at Uninstall, so this was the last owner. The field
    // then tests as empty, and reading through it throws instead of touching a dead object.
    second.reset();
    EXPECT_FALSE(d._clock) << "an injected field never owns";
    EXPECT_THROW((void)d._clock->now, InjectionError);
}

TEST(ContextTest, AChildRefersToWhatItsParentOwns) {
    // An entity's container copies the root's entries; were it to own them, a hub keeping the entity would keep the
    // whole game alive through it.
    auto root = RootWithInjector();
    auto clock = std::make_shared<Clock>();
    std::weak_ptr<Clock> watched = clock;
    root->Install(clock);
    // From here the root is the only owner, so the weak pointer shows exactly when the root lets
    // the clock go.
    clock.reset();
    auto child = Context::CreateChild(*root);
    EXPECT_EQ(&child->Get<Clock>(), watched.lock().get());
    // The child can read the clock but has no ownership to share, so the shared pointer comes back
    // empty.
    EXPECT_FALSE(child->GetShared<Clock>());
    root.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(child->Has<Clock>());
    EXPECT_THROW(child->Get<Clock>(), InjectionError);
}

TEST(ContextTest, ChildrenOfOneParentStartAlikeAndChangeApart) {
    auto root = RootWithInjector();
    auto clock = std::make_shared<Clock>();
    root->Install(clock);
    auto a = Context::CreateChild(*root), b = Context::CreateChild(*root);
    // The removal must touch only this child's entries, although both children began with the same
    // ones.
    a->Uninstall(clock);
    EXPECT_FALSE(a->Has<Clock>());
    EXPECT_THROW(a->Get<Clock>(), InjectionError);
    EXPECT_EQ(&b->Get<Clock>(), clock.get()) << "a sibling keeps what it started with";
    EXPECT_EQ(&root->Get<Clock>(), clock.get());

    Clock own{7};
    a->Install(own);
    auto grandchild = Context::CreateChild(*a);
    EXPECT_EQ(grandchild->Get<Clock>().now, 7) << "a grandchild starts from its parent's entries";
    EXPECT_EQ(&grandchild->Get<Context>(), grandchild.get());
    // Replaces the root's entry for Clock. Children already made keep the entry they started with,
    // and only a child created afterwards sees this one.
    auto later = std::make_shared<Clock>();
    root->Install(later);
    EXPECT_EQ(&b->Get<Clock>(), clock.get()) << "a parent's later change does not reach a child";
    EXPECT_EQ(&Context::CreateChild(*root)->Get<Clock>(), later.get()) << "but does reach the next one";

    // A child injects everything it maps, inherited or its own, in the order first registered.
    struct Reader : Injection::Injectable {
        std::vector<std::string>* log = nullptr;
        std::string name;
        // Logs instead of injecting, so the log shows the order in which the container visits its
        // entries.
        void InjectFields(Injection::Injector&) override { log->push_back(name); }
    };
    // A separate type, so that it stands beside the inherited Reader entry in the child instead of
    // replacing it.
    struct Second : Reader {};
    std::vector<std::string> log;
    auto first = std::make_shared<Reader>();
    first->log = &log, first->name = "first";
    root->Install(first);
    auto child = Context::CreateChild(*root);
    Second second;
    second.log = &log, second.name = "second";
    // The child gets an injector bound to itself in place of the one inherited from the root.
    // Reader came with the root's entries and so precedes Second, which is registered here.
    child->Install(std::make_shared<Injector>(child), second);
    child->ApplyInstall();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(ContextTest, DisposeRunsInRegistrationOrderAndReferredObjectsGoQuietly) {
    std::vector<std::string> log;
    auto root = RootWithInjector();
    auto a = std::make_shared<Disposer>();
    auto b = std::make_shared<Disposer2>();
    a->log = b->log = &log;
    a->name = "a";
    b->name = "b";
    root->Install(a, b);
    // This puts b in the place of a under the Disposer type. The entries are now Disposer to b and
    // Disposer2 to b, so the log reads "b", "b" and a is never disposed by the container.
    root->InstallByType<Disposer>(b);  // one object under two types is disposed twice
    // Deriving from engine::Object is what lets the container notice that an object it only refers
    // to has been destroyed.
    struct SceneThing : engine::Object {};
    {
        SceneThing scoped;
        root->Install(scoped);
        EXPECT_TRUE(root->Has<SceneThing>());
    }
    EXPECT_FALSE(root->Has<SceneThing>()) << "a referred object that is gone reads as unmapped";
    // The dead SceneThing entry is still registered, and disposing has to pass over it without
    // touching the object.
    root->Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b"}));
}

struct Recorder {
    std::vector<std::string> log;
};
// Both fields are used as soon as the state is entered, so a state has to be injected before its
// Initialize runs.
struct Traced : State {
    void InjectFields(Injection::Injector& inject) override { inject(_recorder, _machine); }
    void Initialize() override { _recorder->log.push_back(Name() + " in"); }
    void Dispose() override { _recorder->log.push_back(Name() + " out"); }
    virtual std::string Name() const = 0;
    Inject<Recorder> _recorder;
    Inject<StateManager<Traced>> _machine;
};
struct Second final : Traced {
    std::string Name() const override { return "second"; }
};
struct First final : Traced {
    std::string Name() const override { return "first"; }
    void Initialize() override {
        Traced::Initialize();
        _machine->SwitchToState(std::make_shared<Second>());  // leaves from inside its own Initialize
        // Runs after this state has been disposed and replaced, so the state object and its
        // injected fields must outlive the nested switch.
        _recorder->log.push_back("first still running");
    }
};
struct Listener : std::enable_shared_from_this<Listener> {
    std::vector<std::string> seen;
    void OnChange(Traced& state) { seen.push_back(state.Name()); }
};

TEST(StateManagerTest, ASwitchFromInsideInitializeCompletesFirstAndTypedStatesAreKept) {
    auto root = RootWithInjector();
    auto recorder = std::make_shared<Recorder>();
    auto machine = std::make_shared<StateManager<Traced>>();
    EXPECT_THROW(machine->SwitchToState<First>(), InjectionError) << "a machine never injected cannot switch";
    root->Install(recorder, machine);
    // Install only maps the objects. ApplyInstall injects them, and the machine cannot switch
    // before that.
    root->ApplyInstall();
    auto listener = std::make_shared<Listener>();
    machine->CHANGE_STATE.Add(engine::Delegate<Traced&>::Bind(listener.get(), &Listener::OnChange));

    machine->SwitchToState<First>();
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"first in", "first out", "second in", "first still running"}));
    // Two switches were made, so there are two notices. The nested one is raised first; the outer
    // one follows when First's Initialize returns, and by then the current state is already
    // Second.
    EXPECT_EQ(listener->seen, (std::vector<std::string>{"second", "second"}));
    EXPECT_EQ(machine->Current()->Name(), "second");

    recorder->log.clear();
    // The current Second was passed in as an object, not created by type. This call leaves it for
    // the machine's own instance, and the next call leaves and re-enters that same instance, which
    // gives the four log lines below.
    machine->SwitchToState<Second>();
    Traced* kept = machine->Current();
    machine->SwitchToState<Second>();
    EXPECT_EQ(machine->Current(), kept) << "one instance per type";
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"second out", "second in", "second out", "second in"}));

    machine->Dispose();
    EXPECT_EQ(machine->Current(), nullptr);
    EXPECT_EQ(recorder->log.back(), "second out");
    // Two notices came from the first switch and one from each of the two after it, which makes 4.
    // Dispose leaves the current state without adding a fifth.
    EXPECT_EQ(listener->seen.size(), 4u) << "disposing raises nothing";
}

}  // namespace
}  // namespace Game::Core
