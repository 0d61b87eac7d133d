/*
 * Checks scenes, nodes and components through a whole engine whose clock the tests advance by
 * hand. A probe component writes its callbacks into a journal owned by the fixture, and the tests
 * compare that journal with the expected order. Creating or activating things takes effect at
 * once, while destruction and scene loading need frames to finish, so many checks stand on both
 * sides of a frame. A separate test covers the conversion between Euler angles and quaternions.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Records its life cycle into a shared journal.
class Probe final : public ComponentOf<Probe> {
public:
    // The journal is borrowed and must outlive the probe, because OnDestroy still writes to it.
    explicit Probe(std::vector<std::string>* journal, std::string name = "p")
        : _journal(journal), _name(std::move(name)) {
        // Only the per-frame callbacks are asked for here; the other overrides run without being
        // listed.
        WantCallbacks(kUpdate | kLateUpdate);
    }
    Weak<Node> friendNode;
    // Called on a copy so that its handle can be switched to the copied counterpart. A reference
    // the component does not pass to the map cannot be redirected.
    void RemapReferences(const CloneMap& map) override { map.Remap(friendNode); }

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) { _journal->push_back(_name + ":" + what); }
    std::vector<std::string>* _journal;
    std::string _name;
};

struct SceneTest : ::testing::Test {
    std::vector<std::string> journal;  // first, so it outlives the components that write to it
    Engine engine{std::make_unique<SimulatedClock>(0), 1};
    World& world = engine.GetWorld();
    Scene& scene = world.CreateScene("test", 0);
    SimulatedClock& Clock() { return static_cast<SimulatedClock&>(engine.GetClock()); }
    void Frame() {
        // The clock moves only here, so without this step a frame would see no time pass.
        Clock().Advance(1.0 / 60);
        engine.Frame();
    }
};

TEST_F(SceneTest, LifeCycleRunsInOrderAndOnlyWhileActive) {
    Node& node = scene.CreateNode("a");
    node.AddComponent<Probe>(&journal);
    // Awake and OnEnable have run by the time AddComponent returns; Start waits for the first
    // frame, just ahead of the first Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:awake", "p:enable"}));
    Frame();
    Frame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p:awake", "p:enable", "p:start", "p:update", "p:late", "p:update", "p:late"}));
    journal.clear();
    node.SetActive(false);
    // Adds nothing to the journal, since the node is inactive.
    Frame();
    node.SetActive(true);
    // Destruction is put off to the end of the next frame. The node therefore still gets one
    // update and late update before it is disabled and destroyed, and Start does not run a second
    // time after reactivation.
    node.Destroy();
    EXPECT_EQ(journal, (std::vector<std::string>{"p:disable", "p:enable"}));
    Frame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p:disable", "p:enable", "p:update", "p:late", "p:disable", "p:destroy"}));
}

TEST_F(SceneTest, InactiveParentKeepsChildAsleepUntilActivated) {
    Node& parent = scene.CreateNode("parent");
    parent.SetActive(false);
    Node& child = parent.AddChild("child");
    child.AddComponent<Probe>(&journal);
    // Awake is held back too, not just OnEnable: a component added under an inactive parent wakes
    // when the parent is first activated.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:awake", "p:enable"}));
}

TEST_F(SceneTest, WeakHandlesReadAsNoneAfterTheEndOfTheFrame) {
    Node& node = scene.CreateNode("gone");
    Probe& probe = node.AddComponent<Probe>(&journal);
    Weak<Node> weakNode(&node);
    Weak<Probe> weakProbe(&probe);
    node.Destroy();
    EXPECT_TRUE(weakNode);  // still there until the frame ends
    Frame();
    EXPECT_FALSE(weakNode);
    EXPECT_FALSE(weakProbe);
}

TEST_F(SceneTest, TransformsComposeLeftHanded) {
    Node& parent = scene.CreateNode("parent");
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});  // yaw right: forward becomes +X
    Node& child = parent.AddChild("child");
    child.SetLocalPosition({0, 0, 2});
    // The parent's yaw turns the child's local (0, 0, 2) into (2, 0, 0); adding the parent's own
    // (1, 0, 0) gives x = 3.
    EXPECT_NEAR(child.Position().x, 3, 1e-5);
    EXPECT_NEAR(child.Position().z, 0, 1e-5);
    EXPECT_NEAR(parent.Forward().x, 1, 1e-5);
    Node& look = scene.CreateNode("look");
    look.SetLocalEulerAngles({30, 0, 0});  // positive pitch looks down
    EXPECT_LT(look.Forward().y, 0);
    Vec3 e = look.LocalEulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    // With true the world position is kept, so the local position has to change from (0, 0, 2) to
    // make up for the lost parent.
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.Position().x, 3, 1e-5);
    auto version = child.TransformVersion();
    child.SetLocalPosition(child.LocalPosition());
    EXPECT_EQ(version, child.TransformVersion());  // setting what it is costs nothing
}

TEST_F(SceneTest, CopyOfTemplateKeepsInnerReferencesInside) {
    Node& templ = world.TemplateRoot().AddChild("shelf");
    Node& rack = templ.AddChild("rack");
    Probe& p = templ.AddComponent<Probe>(&journal, "t");
    // One reference points inside the copied tree and the other outside it. The first must follow
    // the copy, the second must stay as it is.
    p.friendNode = &rack;
    Node& outside = scene.CreateNode("outside");
    Probe& q = rack.AddComponent<Probe>(&journal, "r");
    q.friendNode = &outside;
    EXPECT_TRUE(journal.empty());  // templates never wake

    Node& copy = world.Instantiate(templ);
    Probe* cp = copy.GetComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    // Compared with the rack of the copy; the template's own rack would mean the handle was copied
    // without remapping.
    EXPECT_EQ(cp->friendNode.Get(), copy.Find("rack"));
    EXPECT_EQ(copy.Find("rack")->GetComponent<Probe>()->friendNode.Get(), &outside);
    // The copy wakes parent first, and a node is both awake and enabled before its child begins.
    EXPECT_EQ(journal, (std::vector<std::string>{"t:awake", "t:enable", "r:awake", "r:enable"}));
}

TEST_F(SceneTest, SiblingOrderAndLookUp) {
    Node& root = scene.CreateNode("root");
    Node& a = root.AddChild("a");
    Node& b = root.AddChild("b");
    b.SetTag("Shelf");
    b.SetAsFirstSibling();
    EXPECT_EQ(&root.Child(0), &b);
    EXPECT_EQ(a.SiblingIndex(), 1);
    EXPECT_EQ(world.FindWithTag("Shelf"), &b);
    b.SetActive(false);
    // Look-up by tag passes over inactive nodes, though the node still exists and keeps its tag.
    EXPECT_EQ(world.FindWithTag("Shelf"), nullptr);
    a.AddComponent<Probe>(&journal);
    EXPECT_NE(world.FindObjectOfType<Probe>(), nullptr);
}

TEST_F(SceneTest, AdditiveLoadReportsProgressAndWakesAtTheEnd) {
    // The scene is built from two separate steps, which lets the load spread over frames. After
    // one frame there is progress, but the probe made by the first step stays asleep until the
    // whole scene is ready.
    world.RegisterScene(
        1, "level",
        {[&](Scene& s) { s.CreateNode("x").AddComponent<Probe>(&journal); }, [&](Scene& s) { s.CreateNode("y"); }});
    int loaded = 0;
    world.SceneLoaded.Connect([&](Scene&) { ++loaded; });
    auto load = world.LoadSceneAdditive(1);
    Frame();
    EXPECT_GT(load->Progress(), 0);
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(journal.empty());
    Frame();
    Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(journal.front(), "p:awake");
    world.UnloadScene(1);
    Frame();
    EXPECT_EQ(world.FindScene(1), nullptr);
}

TEST_F(SceneTest, ExceptionInCallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower final : ComponentOf<Thrower> {
        Thrower() { WantCallbacks(kUpdate); }
        void Update() override { throw std::runtime_error("boom"); }
    };
    scene.CreateNode("t").AddComponent<Thrower>();
    scene.CreateNode("p").AddComponent<Probe>(&journal);
    std::vector<std::string> errors;
    // The error is expected, so it is kept off the console and caught by the subscriber instead.
    engine.GetLog().SetEcho(false);
    engine.GetLog().Subscribe([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) errors.push_back(m);
    });
    Frame();
    // One frame gives exactly one error, and the probe on the other node is still updated in that
    // same frame.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "p:update"), journal.end());
}

}  // namespace

namespace {
TEST(MathTest, AnglesAndEulerRoundTrip) {
    using namespace engine;
    // At 0.1 degrees the cosine of the half angle is about 0.9999996, only a few float steps below
    // 1, so a plain arc cosine would be too coarse here.
    EXPECT_NEAR(AngleBetween(Quat(1, 0, 0, 0), FromEuler({0, 0.1f, 0})), 0.1f, 1e-3f);  // small angles too
    EXPECT_NEAR(AngleBetween(FromEuler({0, 10, 0}), FromEuler({0, 100, 0})), 90.f, 1e-3f);
    for (Vec3 e : {Vec3(30, 45, 0), Vec3(350, 10, 20), Vec3(0, 270, 5)}) {
        Vec3 back = ToEuler(FromEuler(e));
        // The rotations are compared, not the angles, because different triples can mean the same
        // rotation: 350 degrees may come back as -10.
        EXPECT_NEAR(AngleBetween(FromEuler(back), FromEuler(e)), 0.f, 1e-2f) << e.x << " " << e.y << " " << e.z;
    }
}
}  // namespace
