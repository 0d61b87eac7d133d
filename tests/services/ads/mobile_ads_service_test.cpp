// The ads step of the loading screen ends exactly once, however consent and the start of the service go.
#include "services/ads/mobile_ads_service.h"
#include "services/analytics/scripted_services.h"

using engine::online::PrivacyOptionsRequirement;
using Game::Services::MobileAdsService;

namespace {

struct MobileAdsTest : scripted::ServicesTest {
    MobileAdsService* service = nullptr;
    int steps = 0;

    void SetUp() override {
        ServicesTest::SetUp();
        service = MobileAdsService::Instance();
        service->RegisterEventActionLoadScreen([this] { ++steps; });
    }
    // Runs the consent flow to its end: the update, then the form, each answered with its error (empty: none).
    void AnswerConsent(const std::string& updateError, const std::string& formError = {}) {
        ASSERT_EQ(consent.updates.size(), 1u);
        consent.updates.back()(updateError);
        Frame();
        if (!updateError.empty()) return;
        ASSERT_EQ(consent.forms.size(), 1u);
        consent.forms.back()(formError);
        Frame();
    }
};

TEST_F(MobileAdsTest, ConsentThenStartEndsTheStepOnce) {
    service->Init();
    EXPECT_FALSE(service->IsInit());
    consent.canRequestAds = true;  // the player agreed in the form
    AnswerConsent("");
    ASSERT_EQ(consent.starts.size(), 1u);
    EXPECT_TRUE(service->IsInit());
    EXPECT_EQ(steps, 0);
    consent.starts.back()(true);
    Frame();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(service->IsInitialized(), std::optional<bool>(true));
    service->ForceShowAppOpenAd();
    service->Init();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(consent.starts.size(), 1u);
}

TEST_F(MobileAdsTest, TheStepEndsAlsoWhenConsentOrTheStartGoWrong) {
    struct Case {
        const char* what;
        std::string updateError, formError;
        bool canRequestAds;
        std::optional<bool> startStatus;  // none: not started at all
    };
    const Case cases[] = {
        {"update error", "offline", "", true, std::nullopt},
        {"form error", "", "form failed", true, std::nullopt},
        {"ads refused", "", "", false, std::nullopt},
        {"start without status", "", "", true, false},
    };
    for (const Case& c : cases) {
        consent = {};
        Start();
        steps = 0;
        service = MobileAdsService::Instance();
        service->RegisterEventActionLoadScreen([this] { ++steps; });
        service->Init();
        consent.canRequestAds = c.canRequestAds;
        AnswerConsent(c.updateError, c.formError);
        if (c.startStatus) {
            ASSERT_EQ(consent.starts.size(), 1u) << c.what;
            consent.starts.back()(*c.startStatus);
            Frame();
        } else {
            EXPECT_TRUE(consent.starts.empty()) << c.what;
        }
        EXPECT_EQ(steps, 1) << c.what;
        EXPECT_TRUE(service->IsAdsStepFinished()) << c.what;
        EXPECT_TRUE(service->ConsentManager().IsConsentFinished()) << c.what;
    }
}

TEST_F(MobileAdsTest, AnActionRegisteredAfterTheStepEndedStillRuns) {
    service->ForceShowAppOpenAd();
    EXPECT_EQ(steps, 1);
    int late = 0;
    service->RegisterEventActionLoadScreen([&] { ++late; });
    EXPECT_EQ(late, 0);  // not inside the loading screen's own call
    Frame();
    EXPECT_EQ(late, 1);
}

TEST_F(MobileAdsTest, ConsentFromAnEarlierRunStartsAtOnceAndTheFlowStillRuns) {
    consent.canRequestAds = true;
    service->IsSetDevicesTest = true;
    service->Init();
    EXPECT_EQ(consent.starts.size(), 1u);
    EXPECT_EQ(consent.updates.size(), 1u);
    EXPECT_EQ(consent.testDevices, MobileAdsService::TestDeviceIds());
    AnswerConsent("");
    EXPECT_EQ(consent.starts.size(), 1u);  // its callback finds the start asked for already
    service->Init();                       // and later calls neither start nor ask again
    EXPECT_EQ(consent.updates.size(), 1u);
}

TEST_F(MobileAdsTest, PrivacyButtonShowsOnlyWhenOptionsAreRequired) {
    for (auto [requirement, shown] : {std::pair{PrivacyOptionsRequirement::Required, true},
                                      std::pair{PrivacyOptionsRequirement::NotRequired, false},
                                      std::pair{PrivacyOptionsRequirement::Unknown, false}}) {
        consent.privacy = requirement;
        EXPECT_EQ(service->IsShowBtnPrivacyPolice(), shown);
    }
    service->OpenPrivacy();
    ASSERT_EQ(consent.privacyForms.size(), 1u);
    consent.privacyForms.back()("");
    Frame();
    EXPECT_EQ(consent.updates.size(), 1u);  // the information is refreshed after the form
}

}  // namespace
