// The loading screen's five steps, the privacy question and the loading events, over a whole start.
#include "services/loading/loading_fixture.h"

namespace loading_test {
namespace {

using Game::Services::LoadingScreenContainer;

class LoadingSteps : public LoadingFixture {};

TEST_F(LoadingSteps, AStoredAnswerSkipsTheQuestionAndTheFiveStepsCloseTheScreen) {
    AllowPrivacy();
    BuildScreen();
    StartUp();
    EXPECT_TRUE(screen->IsConsendFinish());
    EXPECT_FALSE(Shown("Consent"));
    EXPECT_EQ(screen->versiontext->Text(), "Version 0.1.0");

    // The bar's first target varies between runs, so the value is checked against a range and the
    // text is computed from the value actually read.
    Seconds(1.05);  // the bar's first run: somewhere from half to four fifths, the text following
    const float first = screen->slider->Value();
    EXPECT_GE(first, 0.5f);
    EXPECT_LE(first, 0.8f);
    EXPECT_EQ(screen->loadingtext->Text(), LoadingScreenContainer::LoadingText(first));
    EXPECT_EQ(Game::Config::RemoteConfigService::Instance().isFinishFetching, false);

    Seconds(1.5);  // then 0.9, where the fetch starts; no remote-config.json is an empty, successful fetch
    Frame(3);
    EXPECT_FLOAT_EQ(screen->slider->Value(), 0.9f);
    EXPECT_EQ(screen->loadingtext->Text(), "Loading...90%");
    EXPECT_TRUE(Game::Config::RemoteConfigService::Instance().isFinishFetching);
    EXPECT_TRUE(screen->IsFetchFinish());
    EXPECT_TRUE(screen->IsVersionFinish());
    EXPECT_FALSE(Shown("Update"));
    EXPECT_TRUE(screen->IsAdsFinish());  // the ad service started once the ad settings arrived
    EXPECT_TRUE(Shown("LoadingScreen"));

    // The bar holds at 0.9 until the game scene is in. Play ends the scene step, the last one
    // open, and only then does the text reach 100%.
    Play();
    EXPECT_TRUE(screen->IsFinishLoading());
    EXPECT_FALSE(Shown("LoadingScreen"));
    EXPECT_EQ(screen->loadingtext->Text(), "Loading...100%");

    // The steps report in the order they ended; those before play carry the previous loading number.
    std::vector<std::string> loading;
    for (auto& e : Events()) {
        const std::string name = e["event"];
        // Matching at position 0 keeps the step events and drops others such as screen_view and
        // StartLoading. Four names remain for five steps, as the privacy step sends no such event
        // here.
        if (name.rfind("Loading_", 0) == 0)
            loading.push_back(name + " " + e["params"]["id_loading"].get<std::string>());
    }
    EXPECT_EQ(loading, (std::vector<std::string>{"Loading_RemoteConfig DEVICE42_0", "Loading_UpdateVer DEVICE42_0",
                                                 "Loading_AOA DEVICE42_0", "Loading_Scene DEVICE42_1"}));
    EXPECT_EQ(Event("screen_view")["params"]["screen_name"], "normal");
    // The saved version is already the current one, so neither of the two events about an update
    // is sent.
    EXPECT_TRUE(Event("StartLoading").is_null());
    EXPECT_TRUE(Event("EndLoading").is_null());
    // The stored counter is the number at the end of id_loading: it went from 0 to 1 when play
    // started, which is why only Loading_Scene carries 1.
    EXPECT_EQ(settings.GetInt("LoadingId"), 1);
}

TEST_F(LoadingSteps, TheScreenStaysUpWhileTheAdsStepIsOpen) {
    // With this network in place the ads step does not end by itself, which leaves it as the one
    // open step.
    SilentAdNetwork silent;
    World().SetSystem<engine::online::AdNetwork>(&silent);
    AllowPrivacy();
    BuildScreen();
    StartUp();
    Seconds(3);
    Play();
    // The other four steps are checked as done, so the ads step alone must be what keeps the
    // screen up.
    EXPECT_TRUE(screen->IsConsendFinish() && screen->IsFetchFinish() && screen->IsVersionFinish() &&
                screen->IsLoadScene());
    EXPECT_FALSE(screen->IsAdsFinish());
    EXPECT_FALSE(screen->IsFinishLoading());
    EXPECT_TRUE(Shown("LoadingScreen"));
    // The callback ends the ads step and, as the last one open, closes the screen within the same
    // call, with no frame in between.
    screen->CallBackShowOpenAd();
    EXPECT_FALSE(Shown("LoadingScreen"));
}

// The ad service's start ends the ads step whatever its consent or start said.
struct AdOutcome {
    const char* name;
    std::string infoError;  // the consent information update's error
    bool canRequestAds;
    bool startHasStatus;
};

// Plays both the consent service and the ad network from one outcome. Each callback runs before
// its method returns, so the cases differ only in what is answered, not in when.
struct ScriptedAds final : engine::online::AdConsent, engine::online::AdNetwork {
    AdOutcome outcome;
    void RequestInfoUpdate(const engine::online::ConsentRequest&, std::function<void(std::string)> done) override {
        done(outcome.infoError);
    }
    void LoadAndShowFormIfRequired(std::function<void(std::string)> dismissed) override { dismissed({}); }
    void ShowPrivacyOptionsForm(std::function<void(std::string)> dismissed) override { dismissed({}); }
    bool CanRequestAds() const override { return outcome.canRequestAds; }
    // The status stays Required in every case; whether ads may be requested is decided by
    // canRequestAds alone.
    engine::online::ConsentStatus Status() const override { return engine::online::ConsentStatus::Required; }
    engine::online::PrivacyOptionsRequirement PrivacyOptions() const override {
        return engine::online::PrivacyOptionsRequirement::Required;
    }
    void SetTestDevices(const std::vector<std::string>&) override {}
    void Start(std::function<void(bool)> done) override { done(outcome.startHasStatus); }
};

class AdsStep : public LoadingFixture, public ::testing::WithParamInterface<AdOutcome> {};

TEST_P(AdsStep, EndsWhateverTheAdConsentOrStartSaid) {
    ScriptedAds ads;
    ads.outcome = GetParam();
    // The same object is registered under both interfaces, before the screen is built and started.
    World().SetSystem<engine::online::AdConsent>(&ads);
    World().SetSystem<engine::online::AdNetwork>(&ads);
    AllowPrivacy();
    BuildScreen();
    StartUp();
    Seconds(3);
    Play();
    EXPECT_TRUE(screen->IsAdsFinish());
    EXPECT_FALSE(Shown("LoadingScreen"));
}

// The last two cases both forbid ad requests and differ only in whether the consent update
// reported an error. In the second case the network starts but reports no status.
INSTANTIATE_TEST_SUITE_P(Outcomes, AdsStep,
                         ::testing::Values(AdOutcome{"Started", "", true, true},
                                           AdOutcome{"StartedWithoutAStatus", "", true, false},
                                           AdOutcome{"ConsentRefused", "", false, true},
                                           AdOutcome{"ConsentFailed", "no consent service", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Answer {
    // Names the button to tap and also the test case, so it must be a valid test name.
    const char* button;
    int stored;
    // Whether loading events may be recorded after this answer.
    bool journals;
};
class PrivacyQuestion : public LoadingFixture, public ::testing::WithParamInterface<Answer> {};

TEST_P(PrivacyQuestion, IsAskedOnceAndEitherAnswerPlays) {
    const Answer answer = GetParam();
    BuildScreen();
    StartUp();
    EXPECT_TRUE(Shown("Consent"));
    EXPECT_FALSE(screen->IsConsendFinish());
    // The question does not hold up the fetch, only the closing of the screen. Steps therefore end
    // before the player has answered, and their events must wait for the answer too.
    Seconds(3);  // the fetch goes on meanwhile; the screen waits for the answer
    EXPECT_TRUE(screen->IsFetchFinish());
    EXPECT_TRUE(Shown("LoadingScreen"));

    Tap(answer.button);
    EXPECT_FALSE(Shown("Consent"));
    EXPECT_TRUE(screen->IsConsendFinish());
    // On disk at once: a start that goes no further still never asks again.
    engine::Settings stored(folder.File("settings.json"));
    // A second Settings object reads the file itself, not the running game's memory. The default
    // of -1 tells an answer that was not saved from a stored refusal, which is 0.
    EXPECT_EQ(stored.GetInt("IsAllowPrivacy", -1), answer.stored);

    Play();
    EXPECT_FALSE(Shown("LoadingScreen"));
    EXPECT_EQ(!Event("Loading_Scene").is_null(), answer.journals);
    if (!answer.journals) {
        // A refusal also covers the steps that ended before it: the fetch had finished by then,
        // yet nothing at all is recorded.
        EXPECT_TRUE(EventNames().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, PrivacyQuestion,
                         ::testing::Values(Answer{"Allow", 1, true}, Answer{"NoThanks", 0, false}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
}  // namespace loading_test
