// Starts the mobile-ads service once the player's ad consent has been asked, and tells the loading screen when
// its ads step is done. One per running game (Instance).
//
// The ads step ends exactly once, on the frame loop, in every case: when the service has started (with or
// without a status), when consent failed or did not allow ads, or when ForceShowAppOpenAd releases it. An action
// registered after the step ended runs at once (on the next frame-loop pass), so the loading screen never waits
// for ever. IsAdsStepFinished says the same as a flag.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/ads_consent_manager.h"

namespace engine::online {
class AdNetwork;
}

namespace Game::Services {

class MobileAdsService final : public std::enable_shared_from_this<MobileAdsService> {
public:
    // The running game's service, or none when no game runs.
    static MobileAdsService* Instance();

    // Asks consent (once per run) and starts the service when consent allows it. Nothing once IsInit.
    void Init();
    void InitSDK();
    // The start of the service has been asked for.
    bool IsInit() const { return _isInit; }
    // No value until the start has ended; true when it ended with a status.
    std::optional<bool> IsInitialized() const { return _isInitialized; }

    // The loading screen's ads-step action, kept until it runs once; replaces an earlier one.
    void RegisterEventActionLoadScreen(std::function<void()> action);
    bool IsAdsStepFinished() const { return _isAdsStepFinished; }
    // Ends the ads step now (the remote configuration could not be fetched and play goes on offline).
    void ForceShowAppOpenAd();
    // The remote configuration's ad settings arrived: start unless started.
    void FetchBannerRemoteConfig();

    void OpenPrivacy();
    bool IsShowBtnPrivacyPolice() const;
    AdsConsentManager& ConsentManager() { return *_adsConsentManager; }

    // Apply TestDeviceIds to ad requests (a setting of the build).
    bool IsSetDevicesTest = false;
    static const std::vector<std::string>& TestDeviceIds();

    MobileAdsService();

private:
    void OnConsentFinished(bool canRequestAds);
    void OnStarted(bool hasStatus);
    void FinishAdsStep();
    static engine::online::AdNetwork* Service();

    std::shared_ptr<AdsConsentManager> _adsConsentManager;
    std::function<void()> _eventActionLoadingScreen;
    std::optional<bool> _isInitialized;
    bool _isInit = false;
    bool _isAdsStepFinished = false;
};

}  // namespace Game::Services
