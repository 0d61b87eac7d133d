// The rewarded-ad service: starts once, loads one ad of a unit at a time, shows it full-screen and reports what
// happens through its listener. An ad grants its reward (OnReward) only when watched to its end; the close
// (OnHidden) always follows a display. A provider may answer on any thread; the game brings every answer back
// to the frame loop itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::online {

// The revenue of one impression, as the service reports it.
struct AdImpression {
    std::string adUnit;
    std::string networkName;       // the network that served the ad
    std::string networkPlacement;  // the network's own placement
    std::string placement;
    std::string adFormat;
    double revenue = 0;  // US dollars
};

struct RewardedAdListener {
    std::function<void(const std::string& adUnit)> onLoaded;
    std::function<void(const std::string& adUnit, const std::string& error)> onLoadFailed;
    std::function<void(const std::string& adUnit)> onDisplayed;
    std::function<void(const std::string& adUnit, const std::string& error)> onDisplayFailed;
    std::function<void(const std::string& adUnit)> onClicked;
    std::function<void(const std::string& adUnit)> onHidden;
    std::function<void(const std::string& adUnit)> onReward;
    std::function<void(const std::string& adUnit, const AdImpression& impression)> onRevenuePaid;
};

class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    // `initialised` answers once the service can load ads.
    virtual void Start(const std::string& key, bool verbose, std::function<void()> initialised) = 0;
    // Replaces the listener; events before that are not kept.
    virtual void SetListener(RewardedAdListener listener) = 0;
    virtual void Load(const std::string& adUnit) = 0;
    virtual bool IsReady(const std::string& adUnit) const = 0;
    virtual void Show(const std::string& adUnit) = 0;
    // The country of the service's configuration; none before start or when it has none.
    virtual std::optional<std::string> CountryCode() const = 0;
};

}  // namespace engine::online
