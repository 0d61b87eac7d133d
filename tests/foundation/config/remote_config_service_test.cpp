// The remote configuration service over scripted and local providers: completions on the frame loop, the
// no-network wait, offline play with defaults and the player's remote-config.json.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/loop/routines.h"
#include "engine/online/remote_config.h"
#include "engine/storage/data_folder.h"
#include "foundation/config/remote_config_service.h"

namespace Game::Config {
namespace {

using engine::online::FetchStatus;

// Stands in for the online provider and replies from inside Fetch and Activate themselves, so any
// delay the tests see before a completion comes from the service.
struct ScriptedProvider final : engine::online::RemoteConfig {
    std::vector<FetchStatus> answers{FetchStatus::Success};
    std::string document;
    int fetches = 0;

    void Fetch(std::function<void(engine::online::FetchResult)> done) override {
        // The last answer repeats once the list is used up: with {Failure, Success}, fetch 0 fails
        // and fetches 1, 2 and later succeed. The list needs at least one entry, because the index
        // is limited by size() - 1.
        FetchStatus status = answers[std::min<std::size_t>(std::size_t(fetches), answers.size() - 1)];
        ++fetches;
        done({status, status == FetchStatus::Success ? "" : "offline"});
    }
    void Activate(std::function<void(bool)> done) override { done(true); }
    std::string GetString(std::string_view key) const override {
        // Other keys read as an empty text, so a document is delivered solely under the name the
        // service asks for.
        return key == RemoteConfigService::kRemoteConfigsKey ? document : std::string();
    }
};

// Each test gets its own simulated engine, provider and error list. The engine is declared before
// the routines because the latter are created inside it and held here by reference.
struct RemoteServiceTest : ::testing::Test {
    // The test's name is part of the path, which keeps tests of this fixture out of each other's
    // folders.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("qv-remote-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Time moves just when Frames advances this clock, so retry delays pass without real waiting.
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    engine::Routines& routines = engine.AddSystem(std::make_unique<engine::Routines>(engine));
    std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
    std::vector<std::string> errors;
    int done = 0;

    RemoteServiceTest() {
        engine.GetLog().SetEcho(false);
        engine.GetLog().Subscribe([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    ~RemoteServiceTest() override {
        // The error_code overload reports a failure instead of throwing, since an exception
        // leaving a destructor would end the program. Tests that created no folder pass through
        // here too.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    RemoteConfigService& Service() { return RemoteConfigService::Instance(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the frame runs, so that frame already sees the new time; 60
            // frames make one simulated second. The cast holds because the fixture built the
            // engine with a SimulatedClock.
            static_cast<engine::SimulatedClock&>(engine.GetClock()).Advance(1.0 / 60);
            engine.Frame();
        }
    }
    void Fetch() {
        // Counting completions, rather than setting a flag, lets the tests tell one call from
        // several.
        Service().LetGoFetchingRemoteConfig([this] { ++done; });
    }
};

TEST_F(RemoteServiceTest, SuccessArrivesOnALaterFrameWithTheMergedDocument) {
    // The document sets one member of one group and one top-level value; whatever else is read
    // below must come from the shipped defaults.
    provider->document = R"({"RemoteInGameConfig": {"DayInRealTime": 9}, "UserAlias": "cohort_b"})";
    Service().SetProvider(provider);
    float dayMinutes = 0;
    Service().CallBackInGameFinish.push_back(
        [&](const RemoteInGameConfig& group) { dayMinutes = group.DayInRealTime; });
    EXPECT_EQ(Service().RemoteGachaConfig(), nullptr) << "no document before the first completion";
    Fetch();
    // The provider has already replied by now, yet the callback has not run: callers may rely on
    // returning from the call before their completion arrives.
    EXPECT_EQ(done, 0) << "never from inside the call";
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Service().isFinishFetching);
    EXPECT_EQ(dayMinutes, 9);
    EXPECT_EQ(Service().RemoteConfigs()->UserAlias, "cohort_b");
    // Compared with the loaded asset instead of a fixed number, so the check still holds when the
    // shipped value is edited.
    EXPECT_EQ(Service().RemoteGachaConfig()->StoreLevel, GachaConfig::Load()->StoreLevel);
    Frames(3);
    EXPECT_EQ(done, 1) << "completion callbacks run once";
    EXPECT_TRUE(errors.empty());
}

TEST_F(RemoteServiceTest, AnInvalidDocumentIsLoggedAndCountsAsNone) {
    // The outer closing brace is missing, so the whole text is refused, including the
    // complete-looking DayInRealTime value.
    provider->document = R"({"RemoteInGameConfig": {"DayInRealTime": 9)";
    Service().SetProvider(provider);
    Fetch();
    Frames(3);
    // A refused document does not hold up the game: the completion still arrives, with one error
    // logged and the defaults in force.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Service().RemoteInGameConfig()->DayInRealTime, InGameConfig::Load()->DayInRealTime);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Ignoring the remote document"), std::string::npos);
}

TEST_F(RemoteServiceTest, NetworkRequiredWaitsOnThePopupAndRetries) {
    // The service consults the same loaded asset, so setting the flag here decides whether a
    // failed fetch waits or carries on.
    UserConfig::Load()->IsConnectNetwork = true;
    provider->answers = {FetchStatus::Failure, FetchStatus::Success};
    Service().SetProvider(provider);
    std::function<void()> retry;
    // The popup is handed the function that starts the next attempt; the test keeps it and plays
    // the part of the button.
    Service().SetOpenNetworkConnect([&](std::function<void()> again) { retry = std::move(again); });
    Fetch();
    Frames(5);
    // Calling an empty std::function throws, so the test stops here if the popup was not opened.
    ASSERT_TRUE(retry);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(Service().isFinishFetching);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("LastFetchStatus: Failure"), std::string::npos);
    retry();
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Service().isFinishFetching);
    // Two fetches in total: the five frames of waiting started none, so with a popup set the retry
    // is left to the player.
    EXPECT_EQ(provider->fetches, 2);
}

TEST_F(RemoteServiceTest, NetworkRequiredWithoutAPopupRetriesByItself) {
    UserConfig::Load()->IsConnectNetwork = true;
    // Both Failure and Pending count as not fetched, and each leads to another attempt after the
    // delay.
    provider->answers = {FetchStatus::Failure, FetchStatus::Pending, FetchStatus::Success};
    Service().SetProvider(provider);
    Fetch();
    // Three fetches need two delays between them; at 60 frames a second that is 2 * delay * 60
    // frames, and the extra 10 leave room for the completion.
    Frames(int(2 * RemoteConfigService::kRetryDelaySeconds * 60) + 10);
    EXPECT_EQ(provider->fetches, 3);
    EXPECT_EQ(done, 1);
}

TEST_F(RemoteServiceTest, OfflinePlayCarriesOnWithTheDefaults) {
    UserConfig::Load()->IsConnectNetwork = false;
    provider->answers = {FetchStatus::Failure};
    Service().SetProvider(provider);
    int released = 0;
    int adGroups = 0;
    Service().SetReleaseAdStep([&] { ++released; });
    Service().CallBackAdFinish.push_back([&](const RemoteAdConfig&) { ++adGroups; });
    Fetch();
    Frames(3);
    // The ad step is released and the ad group handed out even though the fetch failed, so ads do
    // not depend on a connection when offline play is allowed.
    EXPECT_EQ(released, 1);
    EXPECT_EQ(adGroups, 1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Service().isFinishFetching);
    // The list is emptied once its callbacks have run; a listener that wants the next fetch as
    // well has to be added again.
    EXPECT_TRUE(Service().CallBackAdFinish.empty());
}

TEST_F(RemoteServiceTest, UpdateCheckUsesTheMergedVersion) {
    // Two billion is far above a normal version code and still fits a signed 32-bit integer, whose
    // limit is 2147483647.
    provider->document = R"({"RemoteVersionConfig": {"MinVersion": 2000000000, "LastVersion": 2000000000}})";
    Service().SetProvider(provider);
    TypeUpdateVersion shown = TypeUpdateVersion::None;
    Service().SetOpenUpdateVersion([&](TypeUpdateVersion type) { shown = type; });
    EXPECT_EQ(Service().IsHasUpdateGame(), TypeUpdateVersion::None) << "nothing fetched yet";
    Fetch();
    Frames(3);
    EXPECT_EQ(Service().IsHasUpdateGame(), TypeUpdateVersion::ForceUpdate);
    EXPECT_EQ(shown, TypeUpdateVersion::ForceUpdate);
}

TEST_F(RemoteServiceTest, LocalFileInTheDataFolder) {
    engine::DataFolder folder(dir);
    // No provider is set in this test, so the service takes its values from the file in this
    // folder. The world holds a plain pointer to a local object, hence the reset to null at the
    // end, before the folder is destroyed.
    engine.GetWorld().SetSystem<engine::DataFolder>(&folder);
    // No file: a successful fetch without values, the shipped defaults stand.
    Fetch();
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Service().RemoteLayoutConfig()->BannerPosition, "TopRight");
    EXPECT_TRUE(errors.empty());

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next fetch reads it.
    std::ofstream(folder.File(RemoteConfigService::kLocalFileName))
        << R"({"RemoteLayoutConfig": {"BannerPosition": "BottomCenter"}})";
    // Holding the group across the second fetch shows that a new document brings a new group and
    // does not overwrite the old one in place.
    auto before = Service().RemoteLayoutConfig();
    Fetch();
    Frames(3);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Service().RemoteLayoutConfig()->GetBannerPosition(), BannerPositionType::BottomCenter);
    EXPECT_EQ(before->BannerPosition, "TopRight") << "a group kept from the earlier document keeps its values";
    engine.GetWorld().SetSystem<engine::DataFolder>(nullptr);
}

TEST(LocalRemoteConfig, ReadsTheFileAtEachFetch) {
    auto file = std::filesystem::temp_directory_path() / "qv-local-remote-config.json";
    // A file left by an earlier run would spoil the first check, which needs it to be missing.
    std::filesystem::remove(file);
    engine::online::LocalRemoteConfig local(file, "Remote_Configs");
    engine::online::FetchResult result;
    local.Fetch([&](const engine::online::FetchResult& r) { result = r; });
    // A missing file is a successful fetch that carries no values, not a failure.
    EXPECT_EQ(result.status, FetchStatus::Success);
    // Activate accepts an empty callback, for callers that do not need to know when it is done.
    local.Activate(nullptr);
    EXPECT_EQ(local.GetString("Remote_Configs"), "");
    // Writing the file changes nothing yet: Fetch reads it and Activate then makes it visible, so
    // both steps are needed before GetString returns the new text.
    std::ofstream(file) << "{\"UserAlias\": \"a\"}";
    local.Fetch([&](const engine::online::FetchResult& r) { result = r; });
    EXPECT_EQ(local.GetString("Remote_Configs"), "") << "fetched values wait for activation";
    local.Activate(nullptr);
    EXPECT_EQ(local.GetString("Remote_Configs"), "{\"UserAlias\": \"a\"}");
    // The whole file is served as one value under the name given to the constructor; other names
    // read as empty.
    EXPECT_EQ(local.GetString("Other"), "");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace Game::Config
