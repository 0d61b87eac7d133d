// Reports the install to the attribution service: starts it with the game's keys, files the player's UserID,
// sends the first open once per install, passes the conversion data it delivers to analytics and records the
// revenue of each rewarded-ad impression. One per running game (Instance); start-up calls Init once.
#pragma once

#include <memory>
#include <string>

#include "services/attribution/data_revenue_attribution.h"

namespace engine::online {
class Attribution;
}

namespace Game::Analytics {

class AttributionManager final : public std::enable_shared_from_this<AttributionManager> {
public:
    // The running game's manager, or none when no game runs.
    static AttributionManager* Instance();

    void Init();
    bool IsStarted() const { return _isStarted; }

    // Conversion data and app-open attribution, delivered by the service (JSON texts).
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    void OnAdRevenue(const DataRevenueAttribution& record);
    static void FirstOpen(const std::string& deviceId);

    // Settings of the build.
    std::string devKey = "QVlocalAttribution2027";
    std::string appID = "quorvel.market";
    bool isDebug = true;
    bool getConversionData = true;

    // The service's names for what this class sends and stores.
    static constexpr const char* kFirstOpenEvent = "first_open";
    static constexpr const char* kDeviceIdParameter = "device_id";
    static constexpr const char* kQuantityParameter = "quantity";
    static constexpr const char* kFirstRunKey = "AttributionFirstOpen";
    static constexpr const char* kMediationNetwork = "house_mediation";

private:
    static engine::online::Attribution* Service();

    bool _isStarted = false;
};

}  // namespace Game::Analytics
