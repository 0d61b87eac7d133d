/*
 * Sequences the consent question, the start of the ad network and the release of the loading
 * screen. Init leads through the consent manager to InitSDK; success, failure and refusal meet in
 * FinishAdsStep, which gives the stored action its one run. _isInit guards the start request and
 * _isAdsStepFinished records the released screen, and the step can end without a start having been
 * asked for. Callbacks hold the service weakly, which works only while a shared_ptr owns it.
 */
#include "services/ads/mobile_ads_service.h"

#include "engine/core/log.h"
#include "engine/online/ad_consent.h"
#include "foundation/core/per_run.h"
#include "services/analytics/service_access.h"

namespace Game::Services {

MobileAdsService::MobileAdsService() : _adsConsentManager(std::make_shared<AdsConsentManager>()) {}

MobileAdsService* MobileAdsService::Instance() {
    return Core::IsRunning() ? &Core::PerRun<MobileAdsService>() : nullptr;
}

engine::online::AdNetwork* MobileAdsService::Service() { return FindService<engine::online::AdNetwork>(); }

const std::vector<std::string>& MobileAdsService::TestDeviceIds() {
    static const std::vector<std::string> kDevices{"SIMULATOR"};
    return kDevices;
}

// With consent kept from an earlier run the network starts first and the consent flow still runs;
// a `true` from it reaches InitSDK again and stops at _isInit. Test devices are set before either
// path can start the network.
void MobileAdsService::Init() {
    if (_isInit) return;
    if (IsSetDevicesTest)
        if (auto* network = Service()) network->SetTestDevices(TestDeviceIds());
    // Consent given in an earlier run: no need to wait for this run's answer.
    if (_adsConsentManager->IsCanRequestAds()) InitSDK();
    std::weak_ptr<MobileAdsService> weak = weak_from_this();
    _adsConsentManager->StartConsent([weak](bool canRequestAds) {
        if (auto self = weak.lock()) self->OnConsentFinished(canRequestAds);
    });
}

void MobileAdsService::OnConsentFinished(bool canRequestAds) {
    if (canRequestAds) {
        InitSDK();
        return;
    }
    // No ads this run, but the loading screen must not wait for them.
    engine::CurrentLog().Warning("[Consent]: ads may not be requested; the ads step ends without them");
    FinishAdsStep();
}

void MobileAdsService::InitSDK() {
    if (_isInitialized.has_value() || _isInit) return;
    // Set before the service lookup, so a build without the service ends the step here and is not
    // tried again.
    _isInit = true;
    engine::online::AdNetwork* network = Service();
    if (!network) {
        engine::CurrentLog().Warning("no mobile-ads service in this build");
        FinishAdsStep();
        return;
    }
    std::weak_ptr<MobileAdsService> weak = weak_from_this();
    network->Start(OnMainThread<bool>([weak](bool hasStatus) {
        if (auto self = weak.lock()) self->OnStarted(hasStatus);
    }));
}

void MobileAdsService::OnStarted(bool hasStatus) {
    if (hasStatus) {
        engine::CurrentLog().Info("Mobile ads started");
        _isInitialized = true;
    } else {
        engine::CurrentLog().Warning("Mobile ads start ended without a status");
        // A start without a status leaves no value rather than false; _isInit stays true, so
        // InitSDK does not ask again.
        _isInitialized.reset();
    }
    FinishAdsStep();
}

void MobileAdsService::RegisterEventActionLoadScreen(std::function<void()> action) {
    if (_isAdsStepFinished) {
        // Too late to wait for: run it from the frame loop rather than never.
        if (action) OnMainThread<>(std::move(action))();
        return;
    }
    _eventActionLoadingScreen = std::move(action);
}

void MobileAdsService::ForceShowAppOpenAd() { FinishAdsStep(); }

void MobileAdsService::FinishAdsStep() {
    // The flag comes first, so an action that registers another one while it runs gets that one
    // posted to the frame loop. A later call, such as OnStarted after ForceShowAppOpenAd, finds no
    // action left to run.
    _isAdsStepFinished = true;
    std::function<void()> action = std::move(_eventActionLoadingScreen);
    _eventActionLoadingScreen = nullptr;
    if (action) action();
}

void MobileAdsService::FetchBannerRemoteConfig() {
    if (!_isInit) Init();
}

void MobileAdsService::OpenPrivacy() { _adsConsentManager->OpenPrivacyOptions(); }

bool MobileAdsService::IsShowBtnPrivacyPolice() const { return _adsConsentManager->IsShowButtonPrivacy(); }

}  // namespace Game::Services
