// The update popup decided by the remote document, and the no-network popup at boot and in play.
#include "services/loading/check_internet_container.h"
#include "services/loading/loading_fixture.h"

namespace loading_test {
namespace {

using Game::Services::PopupConnectNetwork;

// ---- update

struct UpdateCase {
    const char* name;
    std::string document;
    bool popup;          // the update popup shows
    bool cancel;         // with its Later button
    const char* opened;  // what tapping Update opens (none: the popup offers nothing safe to open)
};

class UpdateCheck : public LoadingFixture, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateCheck, TheRemoteDocumentForcesOrOffersAnUpdate) {
    const UpdateCase& c = GetParam();
    WriteRemoteFile(c.document);
    AllowPrivacy();
    BuildScreen();
    StartUp();
    Seconds(3);
    EXPECT_TRUE(screen->IsFetchFinish());
    EXPECT_EQ(Shown("Update"), c.popup);
    if (c.popup) {
        EXPECT_EQ(Shown("Later"), c.cancel);
        Tap("UpdateNow");
        EXPECT_EQ(links.opened, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
        EXPECT_TRUE(Shown("Update"));  // the store page leaves the popup up
    }
    if (c.cancel) Tap("Later");
    Play();
    const bool goesOn = !c.popup || c.cancel;
    EXPECT_EQ(screen->IsVersionFinish(), goesOn);
    EXPECT_EQ(Shown("LoadingScreen"), !goesOn);  // a forced update never lets the game start
    EXPECT_EQ(Shown("Update"), !goesOn);
}

const std::string kStore = "https://quorvel.example/store/market";

INSTANTIATE_TEST_SUITE_P(
    Documents, UpdateCheck,
    ::testing::Values(
        UpdateCase{"Forced",
                   R"({"RemoteVersionConfig": {"MinVersion": 1000, "LastVersion": 1000, "LinkPlayStore": ")" + kStore +
                       R"("}})",
                   true, false, "https://quorvel.example/store/market"},
        UpdateCase{
            "Offered",
            R"({"RemoteVersionConfig": {"MinVersion": -1, "LastVersion": 1000, "LinkPlayStore": ")" + kStore + R"("}})",
            true, true, "https://quorvel.example/store/market"},
        UpdateCase{"ForcedWithAFileAddress",
                   R"({"RemoteVersionConfig": {"MinVersion": 1000, "LastVersion": 1000,
                       "LinkPlayStore": "file:///etc/passwd"}})",
                   true, false, nullptr},
        UpdateCase{"ForcedWithAShellLine",
                   R"({"RemoteVersionConfig": {"MinVersion": 1000, "LastVersion": 1000,
                       "LinkPlayStore": "https://x.example/; xdg-open /"}})",
                   true, false, nullptr},
        UpdateCase{"UpToDate", R"({"RemoteVersionConfig": {"MinVersion": 5, "LastVersion": 10}})", false, false,
                   nullptr},
        UpdateCase{"NotJson", R"({"RemoteVersionConfig": {"MinVersion": 1000, )", false, false, nullptr},
        UpdateCase{"NotAnObject", R"([{"RemoteVersionConfig": {"MinVersion": 1000}}])", false, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- no network at boot

class NoNetwork : public LoadingFixture {
protected:
    PopupConnectNetwork& Popup() { return *screen->_popupConnectNetwork; }
    // After a failed fetch the requirement comes from the build's defaults (one asset per running game).
    static void RequireNetwork(bool required) { Game::Config::UserConfig::Load()->IsConnectNetwork = required; }
};

TEST_F(NoNetwork, AFailedFetchAsksForTheNetworkAndEachRetryFetchesAgain) {
    UseScriptedRemote();
    remote.outcomes = {engine::online::FetchStatus::Failure, engine::online::FetchStatus::Failure};
    RequireNetwork(true);
    AllowPrivacy();
    BuildScreen();
    StartUp();
    Seconds(3);
    auto& service = Game::Config::RemoteConfigService::Instance();
    EXPECT_EQ(remote.fetches, 1);
    EXPECT_TRUE(Shown("Popup"));
    EXPECT_FALSE(Shown("Bar"));  // the bar makes way for the popup
    EXPECT_FALSE(service.isFinishFetching);
    EXPECT_FALSE(screen->IsAdsFinish());  // the network is required: nothing goes on offline

    Tap("TryAgain");
    EXPECT_FALSE(Shown("Popup"));
    EXPECT_TRUE(Shown("Bar"));
    Seconds(1);
    Popup().OnClickTryConnect();  // a second tap within the wait starts it again
    Seconds(1.5);
    EXPECT_EQ(remote.fetches, 1);
    Seconds(0.6);
    EXPECT_EQ(remote.fetches, 2);  // once, 2 s after the last tap; it fails again
    Frame(2);
    EXPECT_TRUE(Shown("Popup"));

    Tap("TryAgain");
    Seconds(2.2);
    EXPECT_EQ(remote.fetches, 3);
    EXPECT_TRUE(service.isFinishFetching);
    EXPECT_FALSE(Shown("Popup"));
    EXPECT_TRUE(screen->IsFetchFinish());
    Play();
    EXPECT_FALSE(Shown("LoadingScreen"));
}

TEST_F(NoNetwork, WithTheNetworkNotRequiredAFailedFetchPlaysOnTheDefaults) {
    UseScriptedRemote();
    remote.outcomes = {engine::online::FetchStatus::Failure};
    RequireNetwork(false);
    AllowPrivacy();
    BuildScreen();
    StartUp();
    Seconds(3);
    EXPECT_EQ(remote.fetches, 1);
    EXPECT_FALSE(Shown("Popup"));
    EXPECT_TRUE(screen->IsAdsFinish());  // released at once
    EXPECT_TRUE(screen->IsFetchFinish());
    EXPECT_TRUE(screen->IsVersionFinish());
    Play();
    EXPECT_FALSE(Shown("LoadingScreen"));
}

// ---- the network check in play

class NetworkInPlay : public LoadingFixture {
protected:
    void StartAndPlay(const std::string& document) {
        WriteRemoteFile(document);
        AllowPrivacy();
        BuildScreen();
        StartUp();
        Seconds(3);
        Play();
        ASSERT_TRUE(screen->IsFinishLoading());
        ASSERT_FALSE(Shown("LoadingScreen"));
    }
};

TEST_F(NetworkInPlay, ALostConnectionCoversTheGameUntilACheckFindsItAgain) {
    StartAndPlay(R"({"IsConnectNetwork": true})");
    reach.reachable = false;
    Game::Services::LoadingScreenContainer::CheckConnectNetwork();
    EXPECT_TRUE(Shown("LoadingScreen"));
    EXPECT_TRUE(Shown("Popup"));

    Tap("TryAgain");  // the wait runs while the connection comes back
    reach.reachable = true;
    Game::Services::LoadingScreenContainer::CheckConnectNetwork();
    EXPECT_FALSE(Shown("LoadingScreen"));
    Seconds(2.2);  // the retry runs the check again: still online, still hidden
    EXPECT_FALSE(Shown("LoadingScreen"));

    reach.reachable = false;
    Game::Services::LoadingScreenContainer::CheckConnectNetwork();
    Tap("TryAgain");
    Seconds(2.2);  // still offline: the retry's check shows the popup again
    EXPECT_TRUE(Shown("LoadingScreen"));
    EXPECT_TRUE(Shown("Popup"));
}

TEST_F(NetworkInPlay, NothingShowsWhenTheNetworkIsNotRequired) {
    StartAndPlay(R"({"IsConnectNetwork": false})");
    reach.reachable = false;
    Game::Services::LoadingScreenContainer::CheckConnectNetwork();
    EXPECT_FALSE(Shown("LoadingScreen"));
}

// ---- the spare no-network message

TEST_F(NetworkInPlay, TheSpareMessageShowsAgainWhileOfflineAndRunsItsActionOnline) {
    BuildScreen();
    engine::Node& node = root->AddChild("Spare");
    auto& spare = node.AddComponent<Game::Services::CheckInternetContainer>();
    spare.parent = &node.AddChild("Message");
    spare.btnTryConnect = AddButton(*spare.parent, "Retry").GetComponent<Game::UI::ItemIPointBtn>();
    Frame();
    EXPECT_EQ(Game::Services::CheckInternetContainer::Instance(), &spare);
    spare.InitLoad();
    EXPECT_FALSE(Shown("Message"));

    int ran = 0;
    reach.reachable = false;
    EXPECT_FALSE(spare.IsHasNetWork([&] { ++ran; }));
    spare.ActiveMess(true);
    Tap("Retry");
    EXPECT_FALSE(Shown("Message"));
    Seconds(1.1);
    EXPECT_TRUE(Shown("Message"));  // still offline
    reach.reachable = true;
    Tap("Retry");
    EXPECT_EQ(ran, 1);
    spare.CheckTryConnectLoadingScreen();  // the action is used once
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(Shown("Message"));
}

}  // namespace
}  // namespace loading_test
