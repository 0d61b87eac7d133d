// The install-attribution service: where the player came from, the first open and ad revenue. A provider may
// answer on any thread; the game brings every answer back to the frame loop itself.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::online {

using TextParameters = std::vector<std::pair<std::string, std::string>>;

// What the service delivers about the install; texts are JSON objects, errors plain text.
struct AttributionListener {
    std::function<void(const std::string& conversionData)> onConversionDataSuccess;
    std::function<void(const std::string& error)> onConversionDataFail;
    std::function<void(const std::string& attributionData)> onAppOpenAttribution;
    std::function<void(const std::string& error)> onAppOpenAttributionFailure;
};

struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    double revenue = 0;
    std::string currency;
    TextParameters parameters;
};

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SetDebug(bool debug) = 0;
    // No listener (all empty): conversion data is not asked for.
    virtual void Initialize(const std::string& devKey, const std::string& appId, AttributionListener listener) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void Start() = 0;
    virtual std::string Version() const = 0;
    virtual void StartAdRevenue() = 0;
    virtual void LogEvent(const std::string& name, const TextParameters& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace engine::online
