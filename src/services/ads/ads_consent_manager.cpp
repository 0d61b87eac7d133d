/*
 * Runs the ad-consent flow as a chain of asynchronous steps: an information update, then the form
 * if one is required, then one report through End. A step that fails goes straight to End with
 * false, so a waiting caller is released. Answers come back through OnMainThread and hold the
 * manager weakly, so one that arrives after its destruction does nothing. The service is looked up
 * afresh at each step, and its absence counts as no consent. The privacy-options form is a
 * separate path that leaves the started and finished flags alone.
 */
#include "services/ads/ads_consent_manager.h"

#include "engine/core/log.h"
#include "engine/online/ad_consent.h"
#include "services/ads/mobile_ads_service.h"
#include "services/analytics/service_access.h"

namespace Game::Services {

engine::online::AdConsent* AdsConsentManager::Service() { return FindService<engine::online::AdConsent>(); }

// A second call returns without touching the stored callback, even while the first flow still
// waits for an answer. With no consent service End runs inside this call, so `finished` may be
// called before StartConsent returns.
void AdsConsentManager::StartConsent(Finished finished) {
    if (_isInitConsent) return;
    _callBackConsentFinish = std::move(finished);
    _isInitConsent = true;
    engine::online::AdConsent* consent = Service();
    if (!consent) {
        engine::CurrentLog().Error("[Consent]: no consent service in this build");
        End(false);
        return;
    }
    engine::online::ConsentRequest request{MobileAdsService::TestDeviceIds(), true};
    std::weak_ptr<AdsConsentManager> weak = weak_from_this();
    consent->RequestInfoUpdate(request, OnMainThread<std::string>([weak](const std::string& error) {
                                   if (auto self = weak.lock()) self->OnInfoUpdated(error);
                               }));
}

void AdsConsentManager::OnInfoUpdated(const std::string& error) {
    engine::online::AdConsent* consent = Service();
    // The service can disappear between request and answer, so an empty error alone is not enough
    // to go on.
    if (!error.empty() || !consent) {
        engine::CurrentLog().Error("[Consent]: {}", error.empty() ? "the consent service went away" : error);
        End(false);
        return;
    }
    std::weak_ptr<AdsConsentManager> weak = weak_from_this();
    consent->LoadAndShowFormIfRequired(OnMainThread<std::string>([weak](const std::string& formError) {
        if (auto self = weak.lock()) self->OnFormDismissed(formError);
    }));
}

void AdsConsentManager::OnFormDismissed(const std::string& error) {
    if (!error.empty()) {
        engine::CurrentLog().Error("[Consent]: {}", error);
        End(false);
        return;
    }
    // A form that closed without an error does not mean the player agreed, so the result is read
    // from the service. The status lines are logged after the callback has run.
    End(IsCanRequestAds());
    LogStatus();
}

void AdsConsentManager::End(bool canRequestAds) {
    if (_isConsentFinished) return;
    // The flag is set and the callback moved out before it is called, so a callback that leads
    // back here finds the flow finished and cannot run twice.
    _isConsentFinished = true;
    Finished finished = std::move(_callBackConsentFinish);
    _callBackConsentFinish = nullptr;
    if (finished) finished(canRequestAds);
}

void AdsConsentManager::LogStatus() const {
    engine::online::AdConsent* consent = Service();
    engine::Log& log = engine::CurrentLog();
    log.Info("[Consent]: CanRequestAds -> {}", IsCanRequestAds() ? "True" : "False");
    log.Info("[Consent]: ConsentStatus -> {}",
             engine::online::ToString(consent ? consent->Status() : engine::online::ConsentStatus::Unknown));
    log.Info("[Consent]: PrivacyOptionsRequirementStatus -> {}",
             engine::online::ToString(consent ? consent->PrivacyOptions()
                                              : engine::online::PrivacyOptionsRequirement::Unknown));
}

void AdsConsentManager::ShowPrivacyOptionsForm(std::function<void(const std::string&)> onError) {
    engine::CurrentLog().Info("Showing privacy options form.");
    engine::online::AdConsent* consent = Service();
    if (!consent) {
        if (onError) onError("no consent service in this build");
        return;
    }
    std::weak_ptr<AdsConsentManager> weak = weak_from_this();
    consent->ShowPrivacyOptionsForm(
        OnMainThread<std::string>([weak, onError = std::move(onError)](const std::string& error) {
            auto self = weak.lock();
            if (!self) return;
            // Called for an empty error too, which tells the caller that the form closed normally.
            if (onError) onError(error);
            self->LogStatus();
            engine::online::AdConsent* again = Service();
            if (!again) return;
            // The player's choice may have changed the status, so the information is requested
            // once more and logged again. An error of this update is only logged and does not
            // reach `onError`.
            again->RequestInfoUpdate({}, OnMainThread<std::string>([weak](const std::string& updateError) {
                                         auto me = weak.lock();
                                         if (!me) return;
                                         engine::CurrentLog().Info("[Consent]: ConsentInformation Update -> {}",
                                                                   updateError);
                                         me->LogStatus();
                                     }));
        }));
}

void AdsConsentManager::OpenPrivacyOptions() {
    ShowPrivacyOptionsForm([](const std::string& message) {
        if (!message.empty()) engine::CurrentLog().Error("Error showing privacy options form with error: {}", message);
    });
}

bool AdsConsentManager::IsCanRequestAds() const {
    engine::online::AdConsent* consent = Service();
    return consent && consent->CanRequestAds();
}

bool AdsConsentManager::IsShowButtonPrivacy() const {
    engine::online::AdConsent* consent = Service();
    return consent && consent->PrivacyOptions() == engine::online::PrivacyOptionsRequirement::Required;
}

}  // namespace Game::Services
