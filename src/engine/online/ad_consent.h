// The ad consent service (what the player allowed, and the forms that ask) and the ad network it guards.
// A provider may answer on any thread; the game brings every answer back to the frame loop itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::online {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
enum class PrivacyOptionsRequirement { Unknown, Required, NotRequired };

struct ConsentRequest {
    // Devices that see the debug geography; empty in normal play.
    std::vector<std::string> testDevices;
    bool debugGeographyEea = false;
};

class AdConsent {
public:
    virtual ~AdConsent() = default;

    // Refreshes the consent information; `done(error)`, the error empty on success.
    virtual void RequestInfoUpdate(const ConsentRequest& request, std::function<void(std::string error)> done) = 0;
    // Shows the consent form when one is required; `dismissed(error)` also when none was needed.
    virtual void LoadAndShowFormIfRequired(std::function<void(std::string error)> dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(std::function<void(std::string error)> dismissed) = 0;

    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus Status() const = 0;
    virtual PrivacyOptionsRequirement PrivacyOptions() const = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void SetTestDevices(const std::vector<std::string>& devices) = 0;
    // `done(hasStatus)`: false when the start ended without telling how it went.
    virtual void Start(std::function<void(bool hasStatus)> done) = 0;
};

const char* ToString(ConsentStatus status);
const char* ToString(PrivacyOptionsRequirement requirement);

}  // namespace engine::online
