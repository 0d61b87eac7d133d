/*
 * Keeps the checkout line as a vector in route order, where an entry without a customer is a free
 * place.
 */
#include "characters/customer/line_controller.h"

#include <stdexcept>

#include "characters/customer/customer_controller.h"
#include "characters/unit/unit_states.h"
#include "engine/scene/node.h"

namespace Game::Level::Unit {

void RouteView::RemapReferences(const engine::CloneMap& map) {
    for (auto& point : _points) map.Remap(point);
}

LineController::LineController(const RouteView& route) {
    for (const auto& point : route.Points()) {
        // Compares the nodes themselves, so two points that both resolve to no node also count as
        // a duplicate.
        for (const auto& place : _placeUnitMap)
            if (place.first.Get() == point.Get()) throw std::invalid_argument("a line place is listed twice");
        _placeUnitMap.emplace_back(point, nullptr);
    }
}

int LineController::GetAvailablePlace() const {
    for (std::size_t i = 0; i < _placeUnitMap.size(); ++i)
        if (!_placeUnitMap[i].second) return int(i);
    return -1;
}

std::shared_ptr<CustomerController> LineController::GetFirstCustomer() const {
    return _placeUnitMap.empty() ? nullptr : _placeUnitMap.front().second;
}

// Runs one step past the last index so that the tail place is emptied: A, B, C becomes B, C, none.
void LineController::RearrangeCustomersLine() {
    // Copied first: a customer's new walk may reserve or free places while the line moves.
    const std::vector<Place> places = _placeUnitMap;
    const std::size_t n = places.size();
    for (std::size_t i = 1; i <= n; ++i) {
        std::shared_ptr<CustomerController> customer = i < n ? places[i].second : nullptr;
        // The entry is written before the walk starts, and also when the place has no node; then
        // the customer moves up in the map without being sent walking.
        _placeUnitMap[i - 1].second = customer;
        engine::Node* point = places[i - 1].first.Get();
        if (!customer || !point) continue;
        customer->SwitchToState(std::make_shared<UnitWalkState>(point->Position(), point->Rotation(), nullptr, true));
    }
}

}  // namespace Game::Level::Unit
