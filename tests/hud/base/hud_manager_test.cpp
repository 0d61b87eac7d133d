// Showing, finding and hiding HUDs by mediator type, and the views' start state and model binding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "hud/base/hud_manager.h"

namespace Game::UI::Hud {
namespace {

// Builds two PanelViews and one OtherView under a sleeping root, lists them in a GameView and
// drives the HudManager taken from the injection context. Views and mediators append to this one
// log, so a test can compare the exact order of wake, show and hide steps. The log is global and
// outlives each fixture, so SetUp empties it before building and again after the first frame.
std::vector<std::string> gLog;

struct PanelView final : engine::ComponentOf<PanelView, BaseHud> {
protected:
    void OnEnable() override { gLog.push_back("view on"); }
    void OnDisable() override { gLog.push_back("view off"); }
};
struct OtherView final : engine::ComponentOf<OtherView, BaseHud> {};

struct PanelMediator : Core::UI::MediatorOf<PanelView> {
    explicit PanelMediator(std::string name = "panel") : _name(std::move(name)) {}
    // Show follows _hudManager without a null check, so this has to have run by then.
    void InjectFields(Injection::Injector& inject) override { inject(_hudManager); }
    Injection::Inject<HudManager> _hudManager;
    std::string _name;
    // Starts true so that the test's false proves Show ran and looked itself up in vain.
    bool foundSelfInShow = true;

protected:
    void Show() override {
        gLog.push_back(_name + " show");
        foundSelfInShow = _hudManager->GetHUD<PanelMediator>() != nullptr;
    }
    void Hide() override { gLog.push_back(_name + " hide"); }
};
struct SelfHiding final : Core::UI::MediatorOf<OtherView> {
    bool HidesItself() const override { return true; }
    // Hides from inside the mediator and never calls the manager, so the last test can still find
    // it through GetHUD.
    void Close() { InternalHide(); }

protected:
    void Show() override {}
    void Hide() override {}
};
// Asks for BaseHud itself, which PanelView and OtherView both derive from. A lookup that accepted
// derived views would find one, and the expected throw would not come.
struct Orphan final : Core::UI::MediatorOf<BaseHud> {
protected:
    void Show() override {}
    void Hide() override {}
};

struct HudFixture : ::testing::Test {
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    // Initialised from engine, so it must stay declared after it.
    engine::Scene& scene = engine.GetWorld().CreateScene("screens");
    std::shared_ptr<Injection::Context> root = Injection::Context::Create();
    GameView* gameView = nullptr;
    PanelView* first = nullptr;
    PanelView* second = nullptr;

    void SetUp() override {
        gLog.clear();
        engine::Node& rootNode = scene.CreateNode("GameView");
        rootNode.SetActive(false);  // filled before it wakes, as the screens are built
        // The pointer argument only carries the component type for deduction; its null value is
        // never followed.
        auto makeView = [&](const char* name, auto* type) -> decltype(type) {
            engine::Node& node = scene.CreateNode(name);
            node.SetParent(&rootNode);
            return &node.AddComponent<std::remove_pointer_t<decltype(type)>>();
        };
        first = makeView("first", static_cast<PanelView*>(nullptr));
        second = makeView("second", static_cast<PanelView*>(nullptr));
        OtherView* other = makeView("other", static_cast<OtherView*>(nullptr));
        GameView& view = rootNode.AddComponent<GameView>();
        // Order matters: the tests expect a PanelMediator to be paired with first, not second.
        view.Huds = {first, second, other};
        gameView = &view;
        rootNode.SetActive(true);
        root->Install(std::make_shared<Injection::Injector>(root), std::make_shared<HudManager>());
        root->Install(view);
        root->ApplyInstall();
        engine.Frame();  // the view root wakes and hides every view
        // Drops what the views logged while waking and being hidden, so each test's log starts
        // with its own calls.
        gLog.clear();
    }
    HudManager& Huds() { return root->Get<HudManager>(); }
};

TEST_F(HudFixture, ViewsStartHiddenAndShowPairsTheFirstViewOfTheExactType) {
    EXPECT_FALSE(first->IsActive());
    auto a = Huds().ShowAdditional<PanelMediator>("a");
    EXPECT_EQ(gLog, (std::vector<std::string>{"view on", "a show"})) << "the view wakes before Show runs";
    EXPECT_FALSE(a->foundSelfInShow) << "listed only after its Show";
    EXPECT_EQ(a->PairedView(), first);
    EXPECT_TRUE(Huds().IsHUDShowing<PanelMediator>());
    EXPECT_THROW(Huds().ShowAdditional<Orphan>(), std::logic_error) << "no view of exactly that type";
    EXPECT_EQ(Huds().OpenCount(), 1u);
}

TEST_F(HudFixture, HidingATypeClosesEveryOneNewestFirstAndOnlyOnce) {
    auto a = Huds().ShowAdditional<PanelMediator>("a");
    auto b = Huds().ShowAdditional<PanelMediator>("b");
    EXPECT_EQ(Huds().GetHUD<PanelMediator>(), a) << "the earliest shown is found";
    EXPECT_EQ(b->PairedView(), first) << "two mediators drive the same view";
    gLog.clear();
    Huds().HideAdditional<PanelMediator>();
    // Two mediators but a single "view off": they share the first view, which is already inactive
    // when a's turn comes, so OnDisable does not run again.
    EXPECT_EQ(gLog, (std::vector<std::string>{"view off", "b hide", "a hide"}));
    EXPECT_EQ(Huds().OpenCount(), 0u);
    EXPECT_EQ(a->PairedView(), nullptr);
    Huds().HideAdditional<PanelMediator>();  // none open: nothing
    EXPECT_FALSE(Huds().IsHUDShowing<PanelMediator>());
}

TEST_F(HudFixture, AMediatorThatHidesItselfStaysListedButNotShowing) {
    auto splash = Huds().ShowAdditional<SelfHiding>();
    EXPECT_TRUE(Huds().IsHUDShowing<SelfHiding>());
    splash->Close();
    EXPECT_EQ(Huds().GetHUD<SelfHiding>(), splash);
    EXPECT_FALSE(Huds().IsHUDShowing<SelfHiding>());
}

}  // namespace
}  // namespace Game::UI::Hud
