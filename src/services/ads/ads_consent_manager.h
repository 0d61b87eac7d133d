// The player's ad consent: refreshes what the consent service knows, shows its form when one is required, and
// later its privacy-options form. The flow runs once per run; its end is always reported, whatever happened.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine::online {
class AdConsent;
}

namespace Game::Services {

class AdsConsentManager final : public std::enable_shared_from_this<AdsConsentManager> {
public:
    // `canRequestAds`: false when the flow failed or the player did not allow ads.
    using Finished = std::function<void(bool canRequestAds)>;

    // Runs the flow once per run; a later call keeps the first callback and is ignored. `finished` runs exactly
    // once, on the frame loop.
    void StartConsent(Finished finished);
    bool IsConsentStarted() const { return _isInitConsent; }
    bool IsConsentFinished() const { return _isConsentFinished; }

    // The privacy-options form; `onError` gets the form's error message (empty when there was none).
    void ShowPrivacyOptionsForm(std::function<void(const std::string&)> onError);
    void OpenPrivacyOptions();

    bool IsCanRequestAds() const;
    // The consent service says the privacy options must be offered.
    bool IsShowButtonPrivacy() const;

private:
    void OnInfoUpdated(const std::string& error);
    void OnFormDismissed(const std::string& error);
    void End(bool canRequestAds);
    void LogStatus() const;
    static engine::online::AdConsent* Service();

    Finished _callBackConsentFinish;
    bool _isInitConsent = false;
    bool _isConsentFinished = false;
};

}  // namespace Game::Services
