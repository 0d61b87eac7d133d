/*
 * Turns the descriptive fields of one ad revenue into the key and text pairs sent with it.
 */
#include "services/attribution/data_revenue_attribution.h"

#include "services/attribution/attribution_manager.h"

namespace Game::Analytics {

std::vector<std::pair<std::string, std::string>> DataRevenueAttribution::GetAdditionalParameters() const {
    std::vector<std::pair<std::string, std::string>> parameters;
    // The pairs hold references, so empty fields are skipped without copying. With only Country
    // set to "US" the result is country = US, quantity = 1.
    for (auto& [key, value] : {std::pair<const char*, const std::string&>{"country", Country},
                               {"ad_unit", AdUnit},
                               {"ad_type", AdType},
                               {"placement", Placement}})
        if (!value.empty()) parameters.emplace_back(key, value);
    parameters.emplace_back(AttributionManager::kQuantityParameter, "1");
    return parameters;
}

}  // namespace Game::Analytics
