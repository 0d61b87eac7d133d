// A start-up world for the loading screen: an engine on a simulated 60 Hz clock with routines, tweens and the
// main-thread queue; a real data folder, stored settings and analytics journal; the local consent and ad
// network; and scripted remote configuration, reachability and link opener. The loading screen is built as the
// content builds it (bar, texts, consent panel, two popups), without its look; buttons are clicked as taps do.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/loop/routines.h"
#include "engine/online/device.h"
#include "engine/online/journal.h"
#include "engine/online/local_services.h"
#include "engine/online/main_thread.h"
#include "engine/online/remote_config.h"
#include "engine/platform/links.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/domain/game_model.h"
#include "hud/layout/layout_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "services/ads/mobile_ads_service.h"
#include "services/analytics/analytics_manager.h"
#include "services/loading/cloud_services_init.h"
#include "services/loading/loading_screen_container.h"

namespace loading_test {

// Answers each fetch with the next scripted outcome; with none left, a successful fetch of the last document.
struct ScriptedRemote final : engine::online::RemoteConfig {
    // Used from the front, one for each fetch. With a single failure queued, the first fetch fails
    // and the second succeeds.
    std::deque<engine::online::FetchStatus> outcomes;
    std::string document;
    int fetches = 0;
    // The answer is given before Fetch returns, so the caller's callback runs inside its own call,
    // with no frame in between.
    void Fetch(std::function<void(engine::online::FetchResult)> done) override {
        ++fetches;
        engine::online::FetchResult result;
        result.status = engine::online::FetchStatus::Success;
        if (!outcomes.empty()) {
            result.status = outcomes.front();
            outcomes.pop_front();
        }
        if (result.status != engine::online::FetchStatus::Success) result.error = "offline";
        done(result);
    }
    void Activate(std::function<void(bool)> done) override { done(true); }
    // The document is looked up at the time of the call, so a test may change it between fetches.
    // Any other key gives an empty string.
    std::string GetString(std::string_view key) const override {
        return key == Game::Config::RemoteConfigService::kRemoteConfigsKey ? document : std::string();
    }
};

struct ScriptedReachability final : engine::online::Reachability {
    // A test can switch this in the middle of a run to lose or regain the connection.
    bool reachable = true;
    bool IsReachable() const override { return reachable; }
};

struct RecordedLinks final : engine::LinkOpener {
    std::vector<std::string> opened;
    // Records the address and reports success; nothing is opened.
    bool Open(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
};

// An ad network whose start never answers: the ads step stays open.
struct SilentAdNetwork final : engine::online::AdNetwork {
    void SetTestDevices(const std::vector<std::string>&) override {}
    // The callback is dropped rather than kept, so no later step of a test can answer it.
    void Start(std::function<void(bool)>) override {}
};

// The process id keeps test programs running side by side apart, and the counter keeps the tests
// of one program apart. Anything left under the same name is removed, so a test cannot read old
// settings. The folder itself is not created here.
inline std::filesystem::path FreshDir() {
    static int count = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("quorvel-loading-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::remove_all(dir);
    return dir;
}

class LoadingFixture : public ::testing::Test {
protected:
    using Container = Game::Services::LoadingScreenContainer;

    LoadingFixture()
        : _dir(FreshDir()),
          folder(_dir),
          settings(folder.File("settings.json")),
          journal(folder.File(engine::online::Journal::kFileName), settings) {
        // The engine takes ownership of the clock, so a plain pointer is kept before the move to
        // let Frame advance it.
        auto owned = std::make_unique<engine::SimulatedClock>(0);
        clock = owned.get();
        engine = std::make_unique<engine::Engine>(std::move(owned), 7);
        // The systems are plain pointers to members of the fixture. No remote configuration is
        // installed here; a test that wants the scripted one calls UseScriptedRemote.
        engine::World& w = engine->GetWorld();
        w.SetSystem<engine::DataFolder>(&folder);
        w.SetSystem<engine::Settings>(&settings);
        w.SetSystem<engine::online::Analytics>(&journal);
        w.SetSystem<engine::online::CrashLog>(&journal);
        w.SetSystem<engine::online::AdConsent>(&adConsent);
        w.SetSystem<engine::online::AdNetwork>(&adConsent);
        w.SetSystem<engine::online::CloudCore>(&cloud);
        w.SetSystem<engine::online::Reachability>(&reach);
        w.SetSystem<engine::online::DeviceInfo>(&device);
        w.SetSystem<engine::LinkOpener>(&links);
        engine->AddSystem(std::make_unique<engine::online::MainThread>());
        engine->AddSystem(std::make_unique<engine::Routines>(*engine));
        engine->AddSystem(std::make_unique<engine::Tweens>(*engine));
    }
    ~LoadingFixture() override {
        // The engine would be destroyed first among the members anyway, but that happens after
        // this body. It is released here so that nothing in it is still running when the folder is
        // removed.
        engine.reset();
        std::filesystem::remove_all(_dir);
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(1.0 / 60);
            engine->Frame();
        }
    }
    // Rounds to the nearest whole frame: 1.51 s is 90.6 frames and runs 91. Anything under half a
    // frame runs none.
    void Seconds(double seconds) { Frame(int(std::lround(seconds * 60))); }
    engine::World& World() { return engine->GetWorld(); }

    // Fetches go to the scripted remote instead of the data folder's remote-config.json.
    void UseScriptedRemote() { World().SetSystem<engine::online::RemoteConfig>(&remote); }
    void WriteRemoteFile(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return. Earlier content is replaced.
        std::ofstream(folder.File(Game::Config::RemoteConfigService::kLocalFileName)) << text;
    }

    // ---- the screen
    engine::Node* root = nullptr;
    // Null until BuildScreen has run; StartUp, Play and Tap need it to have been called.
    Container* screen = nullptr;
    engine::Node* bar = nullptr;

    // The button and its feedback component share one node: the screen's fields point to the
    // feedback, while Tap finds the button by the name of the node.
    static engine::Button& AddButton(engine::Node& parent, const std::string& name) {
        engine::Node& node = parent.AddChild(name);
        auto& button = node.AddComponent<engine::Button>();
        auto& feedback = node.AddComponent<Game::UI::ItemIPointBtn>();
        feedback.button = &button;
        return button;
    }

    void BuildScreen() {
        root = &World().CreateScene("Startup", 0).CreateNode("GameStart");
        // The tree stays off while it is put together, so the screen first becomes active with all
        // its references filled in. Switching it on earlier would let components run with fields
        // still unset.
        root->SetActive(false);
        root->AddComponent<Game::Services::CloudServicesInit>();
        root->AddComponent<Game::UI::Hud::LayoutController>();
        engine::Node& node = root->AddChild("LoadingScreen");
        screen = &node.AddComponent<Container>();
        bar = &node.AddChild("Bar");
        screen->slider = &bar->AddComponent<engine::Slider>();
        screen->loadingtext = &bar->AddChild("LoadingText").AddComponent<engine::Label>();
        screen->versiontext = &node.AddChild("Version").AddComponent<engine::Label>();

        engine::Node& consentNode = node.AddChild("Consent");
        auto& consent = consentNode.AddComponent<Game::Services::ConsentLoadingScreen>();
        consent._btnOk = AddButton(consentNode, "Allow").GetComponent<Game::UI::ItemIPointBtn>();
        consent._btnClose = AddButton(consentNode, "NoThanks").GetComponent<Game::UI::ItemIPointBtn>();
        // Switched off after wiring, so the panel stays hidden when the root is switched on, until
        // something shows it.
        consentNode.SetActive(false);
        screen->_consentLoadingScreen = &consent;

        engine::Node& updateNode = node.AddChild("Update");
        auto& update = updateNode.AddComponent<Game::Services::PopupUpdateVersion>();
        // The Later button has a holder of its own, so hiding the holder removes that choice and
        // leaves UpdateNow in place.
        engine::Node& holder = updateNode.AddChild("CancelHolder");
        update.parentCancel = &holder;
        update.btnCancel = AddButton(holder, "Later").GetComponent<Game::UI::ItemIPointBtn>();
        update.btnUpdate = AddButton(updateNode, "UpdateNow").GetComponent<Game::UI::ItemIPointBtn>();
        updateNode.SetActive(false);
        screen->_popupUpdateVersion = &update;

        engine::Node& networkNode = node.AddChild("Network");
        auto& network = networkNode.AddComponent<Game::Services::PopupConnectNetwork>();
        engine::Node& panel = networkNode.AddChild("Popup");
        network.parent = &panel;
        network.Slider = bar;
        network.btnTryConnect = AddButton(panel, "TryAgain").GetComponent<Game::UI::ItemIPointBtn>();
        // Here the inner panel is hidden and not the node with the component, so the popup's
        // component stays on an active node while nothing of it is shown.
        panel.SetActive(false);
        screen->_popupConnectNetwork = &network;

        root->SetActive(true);
        Frame();
    }

    // The name must exist in the tree, since the result is dereferenced without a check.
    engine::Node& Find(const std::string& name) const { return *root->FindDescendant(name); }
    // A node counts as shown when its parents are active too: TryAgain is not shown while Popup is
    // off, whatever its own state.
    bool Shown(const std::string& name) const { return Find(name).ActiveInHierarchy(); }
    // Taps a button, which must be on screen.
    void Tap(const std::string& name) {
        engine::Node& node = Find(name);
        // A failure here leaves Tap but not the test that called it, so the test goes on without
        // the click.
        ASSERT_TRUE(node.ActiveInHierarchy()) << name << " is not on screen";
        // Clicks the component directly, with no pointer position involved. The frame after it
        // lets the effects of the click run before the test looks.
        node.GetComponent<engine::Button>()->Click();
        Frame();
    }

    // What the start-up sequence does up to its wait for the remote configuration.
    void StartUp() {
        // Analytics must have finished starting before the screen and the consent step begin; the
        // two frames give its answer time to arrive. If it has not, the assertion returns and the
        // screen is not started.
        Game::Analytics::AnalyticsManager::Instance().Init();
        Frame(2);
        ASSERT_TRUE(Game::Analytics::AnalyticsManager::IsInitProcessFinished());
        screen->ActiveLoadingScreen();
        screen->StartQuestConsent();
    }
    // The start-up sequence after the fetch, then the level-load and gameplay states.
    void Play(const std::shared_ptr<Game::Domain::GameModel>& model = nullptr) {
        // Without an ads service this step is skipped and the rest still runs.
        if (auto* ads = Game::Services::MobileAdsService::Instance()) ads->Init();
        Frame(2);
        screen->LoadGameModel(model);
        screen->CallBackFinishLoadScene();
        Frame();
    }
    // Stores the consent answer directly, without the panel or a tap.
    void AllowPrivacy() { settings.SetInt("IsAllowPrivacy", 1); }

    // The journal's events, in order, with their parameters.
    std::vector<engine::Json> Events() const {
        // Reads the journal file afresh on each call, one JSON record per line. A file that does
        // not exist gives an empty list.
        std::vector<engine::Json> out;
        std::ifstream in(_dir / engine::online::Journal::kFileName);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(engine::Json::parse(line));
        return out;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (auto& e : Events()) names.push_back(e["event"].get<std::string>());
        return names;
    }
    // The first event of that name; null when none.
    engine::Json Event(const std::string& name) const {
        // The records are temporary, so the match is returned as a copy.
        for (auto& e : Events())
            if (e["event"] == name) return e;
        return nullptr;
    }

    // The order of these members matters: the folder is built from the path, the settings from the
    // folder, and the journal from both. They are initialised in the order declared here, whatever
    // the constructor's list says.
    std::filesystem::path _dir;
    engine::DataFolder folder;
    engine::Settings settings;
    engine::online::Journal journal;
    engine::online::LocalAdConsent adConsent;
    engine::online::LocalCloudCore cloud;
    engine::online::DeviceInfo device{"DEVICE42"};
    ScriptedReachability reach;
    ScriptedRemote remote;
    RecordedLinks links;
    // Owned by the engine and valid only as long as the engine lives.
    engine::SimulatedClock* clock = nullptr;
    // Declared last, so it is built after everything its world points to and goes before it.
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace loading_test
