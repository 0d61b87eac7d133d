/*
 * Clears the checkout figures and turns an income percent into a bonus ratio.
 */
#include "world/checkout/checkout_model.h"

#include <algorithm>

#include "services/analytics/analytics_manager.h"

namespace Game::Level::Entity {

void CheckoutModel::Reset() {
    CheckoutType = Entity::CheckoutType::None;
    CurrentGive = Give = Received = TotalPrice = 0;
    Analytics::AnalyticsManager::SetProductScanCheckOut(0);
    // Comes last, so observers are notified once the figures are zero.
    SetChanged();
}

float CheckoutModel::BonusOf(float incomePercent) { return std::max(0.f, incomePercent - 100.f) / 100.f; }

}  // namespace Game::Level::Entity
