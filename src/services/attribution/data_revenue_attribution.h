// One ad revenue as the attribution service records it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Game::Analytics {

struct DataRevenueAttribution {
    std::string MonetizationNetWork;
    std::string MediationNetworkType;
    double EventRevenue = 0;
    std::string RevenueCurrency;
    std::string Country, AdUnit, AdType, Placement;

    // "country", "ad_unit", "ad_type", "placement" (each only when not empty), then the quantity "1".
    std::vector<std::pair<std::string, std::string>> GetAdditionalParameters() const;
};

}  // namespace Game::Analytics
