// The loading screen's arithmetic, the newer-version events, the cloud-services start and the layout by banner
// position.
#include <thread>

#include "engine/ui/rect_transform.h"
#include "foundation/config/game_config.h"
#include "hud/layout/top_ui.h"
#include "services/loading/loading_fixture.h"

namespace loading_test {
namespace {

using Game::Services::CloudServicesInit;
using Game::Services::LoadingScreenContainer;

// A value that lands exactly between two percents goes to the even one. 0.625f gives 62.5 and
// drops to 62, while 0.635f gives about 63.5 and climbs to 64; rounding halves up would turn the
// first into 63.
TEST(LoadingTexts, PercentRoundsHalvesToEven) {
    const std::pair<float, const char*> cases[] = {{0, "Loading...0%"},       {0.625f, "Loading...62%"},
                                                   {0.635f, "Loading...64%"}, {0.9f, "Loading...90%"},
                                                   {0.004f, "Loading...0%"},  {1, "Loading...100%"}};
    for (auto [value, text] : cases) EXPECT_EQ(LoadingScreenContainer::LoadingText(value), text) << value;
}

// Parts are compared as numbers, so 1.10.0 is newer than 1.9.9 although it sorts lower as text.
// Only the current version's positions count: 1.2.0 has a third part that 1.2 lacks and is newer,
// but 1.2 is not newer than 1.2.0. A saved part that is no number, as in 0.x.0, also makes the
// current version newer.
TEST(LoadingVersions, NewerComparesThePositionsOfTheCurrentVersion) {
    struct Case {
        const char* current;
        const char* saved;
        bool newer;
    };
    const Case cases[] = {
        {"1.2.0", "1.2", true},    {"1.2", "1.2.0", false},    {"1.2.3", "1.2.3", false},
        {"1.10.0", "1.9.9", true}, {"1.9.9", "1.10.0", false}, {"2.0", "1.99", true},
        {"0.1.0", "", true},       {"0.1.0", "0.x.0", true},   {"", "1.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadingScreenContainer::IsNewerVersion(c.current, c.saved), c.newer)
            << c.current << " after " << c.saved;
}

// Each part weighs ten times the one to its right, and a part above 9 spills into the next weight:
// 1.10.3 is 1*100 + 10*10 + 3 = 203.
TEST(LoadingVersions, BundleCodeWeighsThePartsFromTheRight) {
    EXPECT_EQ(LoadingScreenContainer::GetVersionBundleCode("1.2.3"), 123);
    EXPECT_EQ(LoadingScreenContainer::GetVersionBundleCode("1.10.3"), 203);
    EXPECT_EQ(LoadingScreenContainer::GetVersionBundleCode("0.1.0"), 10);
    // A part that is no number throws here, unlike in IsNewerVersion, which takes such a saved
    // version as older.
    EXPECT_THROW(LoadingScreenContainer::GetVersionBundleCode("1.b.3"), std::invalid_argument);
    EXPECT_EQ(LoadingScreenContainer::GetVersionSplit("1.2.10"), (std::vector<std::string>{"1", "2", "10"}));
}

// ---- a start after an update

class NewVersion : public LoadingFixture {};

TEST_F(NewVersion, OnlyTheFirstStartAfterAnUpdateReportsItAndRecordsTheVersion) {
    AllowPrivacy();
    BuildScreen();
    auto model = Game::Domain::GameModel::Load(*Game::Config::GameConfig::Load());
    // A new game has the current version already: it reports nothing.
    EXPECT_EQ(model->GameData().VersionPreviousGameStr, "0.1.0");
    // The saved version is kept twice, as text and as its bundle code, so both are set back
    // together: 0.0.9 weighs 9. The start must bring both up to date, to 0.1.0 and 10.
    model->GameData().VersionPreviousGameStr = "0.0.9";
    model->GameData().VersionPreviousGame = 9;
    StartUp();
    Seconds(3);
    Seconds(0.5);  // the start takes its time; "EndLoading" says how long
    Play(model);
    EXPECT_FALSE(Shown("LoadingScreen"));

    const engine::Json start = Event("StartLoading");
    const engine::Json end = Event("EndLoading");
    ASSERT_FALSE(start.is_null());
    ASSERT_FALSE(end.is_null());
    // The number after the underscore goes up when play starts. Both version events are raised
    // after that and carry 1, while the ads step ended earlier and still carries 0.
    EXPECT_EQ(start["params"]["id_loading"], "DEVICE42_1");  // raised as play started
    EXPECT_EQ(end["params"]["id_loading"], "DEVICE42_1");
    EXPECT_EQ(Event("Loading_AOA")["params"]["id_loading"], "DEVICE42_0");  // sent before
    EXPECT_GE(end["params"]["screen_duration"].get<double>(), 0.0);
    EXPECT_EQ(model->GameData().VersionPreviousGameStr, "0.1.0");
    EXPECT_EQ(model->GameData().VersionPreviousGame, 10);
    // With the version recorded, the same question now says no, which keeps the next start from
    // reporting the update again.
    EXPECT_FALSE(screen->IsNewVersionV2());
}

// ---- cloud services

struct CloudCase {
    const char* name;
    // Plays the provider's side of the start. It is handed the completion callback and may call it
    // at once, call it from another thread, or throw without calling it.
    std::function<void(std::function<void(std::string)>)> answer;
    bool succeeds;
};

struct ScriptedCloud final : engine::online::CloudCore {
    std::function<void(std::function<void(std::string)>)> answer;
    void Initialize(std::function<void(std::string)> done) override { answer(std::move(done)); }
};

class CloudStart : public LoadingFixture, public ::testing::WithParamInterface<CloudCase> {};

// Whether the provider answers, fails, throws or uses another thread, the caller must get exactly
// one callback, on the thread that runs the frames, and the service must count as started.
TEST_P(CloudStart, EveryOutcomeEndsTheWaitOnTheFrameLoop) {
    ScriptedCloud scripted;
    scripted.answer = GetParam().answer;
    // The provider is put in place before the screen is built, so the start finds the scripted
    // one.
    World().SetSystem<engine::online::CloudCore>(&scripted);
    BuildScreen();
    auto* cloud = CloudServicesInit::Instance();
    ASSERT_NE(cloud, nullptr);
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> said;
    // The success callback notes its thread in the text: a call from the worker would record "ok
    // off-thread" and fail the comparison below.
    cloud->InitServices([&] { said.push_back(std::this_thread::get_id() == mainThread ? "ok" : "ok off-thread"); },
                        [&](const std::string& error) { said.push_back("error " + error); });
    // An answer from another thread can only be delivered by a frame, so frames have to run before
    // the outcome is read.
    Frame(2);
    EXPECT_TRUE(cloud->IsInit());
    // Comparing the whole list also rules out a second callback, or both of them. In the Throws
    // case the text "broken" comes from the exception, so a throw is reported like an ordinary
    // error.
    EXPECT_EQ(said, std::vector<std::string>{GetParam().succeeds ? "ok" : "error broken"});
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CloudStart,
                         ::testing::Values(CloudCase{"Success", [](auto done) { done(""); }, true},
                                           CloudCase{"Failure", [](auto done) { done("broken"); }, false},
                                           CloudCase{"Throws", [](auto) { throw std::runtime_error("broken"); }, false},
                                           CloudCase{"FromAWorker",
                                                     [](auto done) {
                                                         std::thread worker([done] { done(""); });
                                                         // Joining here means the worker has already answered
                                                         // when Initialize returns, so the case does not
                                                         // depend on thread timing.
                                                         worker.join();
                                                     },
                                                     true}),
                         [](const auto& info) { return std::string(info.param.name); });

// This is a plain test on a parameterized fixture, so GetParam has no value here and must not be
// called.
TEST_F(CloudStart, WithoutAProviderTheStartStillEnds) {
    World().SetSystem<engine::online::CloudCore>(nullptr);
    BuildScreen();
    std::string error;
    // The success callback may be null when the start fails. The error arrives before InitServices
    // returns, as no frame runs before the checks.
    CloudServicesInit::Instance()->InitServices(nullptr, [&](const std::string& e) { error = e; });
    EXPECT_TRUE(CloudServicesInit::Instance()->IsInit());
    EXPECT_FALSE(error.empty());
}

// ---- layout by banner position

class BannerLayout : public LoadingFixture {
protected:
    engine::RectTransform* popup = nullptr;
    engine::RectTransform* change = nullptr;
    engine::RectTransform* joystick = nullptr;
    Game::UI::Hud::LayoutController* layout = nullptr;

    // The screen comes first because it supplies the root that the panels hang from. All three
    // panels start out filling their parent, so a later change in their anchors comes from the
    // layout. The joystick is not handed over here, since the tests do that in different ways.
    void BuildPanels() {
        BuildScreen();
        layout = root->GetComponent<Game::UI::Hud::LayoutController>();
        popup = &engine::AddUiNode(*root, "Popups");
        change = &engine::AddUiNode(*root, "Change");
        joystick = &engine::AddUiNode(*root, "Joystick");
        for (auto* rect : {popup, change, joystick}) rect->Stretch();
        layout->_rectPopupPanel = popup;
        layout->__rectChangePanel = change;
    }
};

TEST_F(BannerLayout, TheRemotePositionFitsThePanelsWhenTheFetchEnds) {
    WriteRemoteFile(R"({"RemoteLayoutConfig": {"BannerPosition": "BottomCenter"}})");
    AllowPrivacy();
    BuildPanels();
    // The layout has to remember a joystick that arrives before the position is known: it is left
    // alone now and fitted together with the other panels when the fetch ends.
    layout->SetRectJoystick(*joystick);  // before the fetch: nothing to lay out by yet
    EXPECT_EQ(joystick->AnchorMin(), engine::Vec2(0, 0));
    StartUp();
    Seconds(3);
    for (auto* rect : {popup, change, joystick}) {
        // A banner at the bottom takes the lowest fifth, so every panel, the popups included,
        // starts at 0.2 of the height and still reaches the top.
        EXPECT_EQ(rect->AnchorMin(), engine::Vec2(0, 0.2f));
        EXPECT_EQ(rect->AnchorMax(), engine::Vec2(1, 1));
    }
}

TEST_F(BannerLayout, TopRightKeepsTheTopOfTheChangePanelAndJoystickFree) {
    BuildPanels();
    layout->_rectJoystickPanel = joystick;
    // Called directly, without a fetch. Only the change panel and the joystick give up the top
    // tenth and end at 0.9; the popup panel keeps the full height.
    layout->SetupLayout(Game::Config::BannerPositionType::TopRight);
    EXPECT_EQ(popup->AnchorMin(), engine::Vec2(0, 0));
    EXPECT_EQ(popup->AnchorMax(), engine::Vec2(1, 1));
    for (auto* rect : {change, joystick}) {
        EXPECT_EQ(rect->AnchorMin(), engine::Vec2(0, 0));
        EXPECT_EQ(rect->AnchorMax(), engine::Vec2(1, 0.9f));
    }
    layout->SetupLayout(std::nullopt);  // a setting that names no position changes nothing
    EXPECT_EQ(change->AnchorMax(), engine::Vec2(1, 0.9f));
}

TEST_F(BannerLayout, TheMoneyDisplayStaysOutOfTheBannersWay) {
    BuildScreen();
    auto& top = root->AddComponent<Game::UI::Hud::TopUI>();
    engine::Node& right = root->AddChild("TopRight");
    engine::Node& left = root->AddChild("TopLeft");
    top._parentTopRight = &right;
    top._parentTopLeft = &left;
    top._cashTextTopRight = &right.AddChild("Cash").AddComponent<engine::Label>();
    top._btnOpenBankTopRight = AddButton(right, "Bank").GetComponent<Game::UI::ItemIPointBtn>();
    top._cashTextTopLeft = &left.AddChild("Cash").AddComponent<engine::Label>();
    top._btnOpenBankTopLeft = AddButton(left, "Bank").GetComponent<Game::UI::ItemIPointBtn>();

    // SetupLayout shows one of the two money displays, hides the other and returns the label and
    // button of the one shown, so callers update what the player sees. A bottom banner leaves the
    // right corner free.
    auto chosen = top.SetupLayout(Game::Config::BannerPositionType::BottomCenter);
    EXPECT_TRUE(right.ActiveSelf());
    EXPECT_FALSE(left.ActiveSelf());
    EXPECT_EQ(chosen.cashText, top._cashTextTopRight.Get());
    EXPECT_EQ(chosen.btnOpenBank, top._btnOpenBankTopRight.Get());

    // A second call on the same object must also hide the display chosen before. With the banner
    // at the top right, the money moves to the left.
    chosen = top.SetupLayout(Game::Config::BannerPositionType::TopRight);
    EXPECT_FALSE(right.ActiveSelf());
    EXPECT_TRUE(left.ActiveSelf());
    EXPECT_EQ(chosen.cashText, top._cashTextTopLeft.Get());
    EXPECT_EQ(chosen.btnOpenBank, top._btnOpenBankTopLeft.Get());
}

}  // namespace
}  // namespace loading_test
