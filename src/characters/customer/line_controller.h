// The checkout line: fixed places laid out in the scene from the head (next to the desk) backwards, each held by
// one customer or free. A finished shopper reserves the first free place; the desk serves the head; after each
// desk checkout everyone moves one place forward, so taken places always run unbroken from the head.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace Game::Level::Unit {

class CustomerController;

// The points of a route, in order, as authored.
class RouteView final : public engine::ComponentOf<RouteView> {
public:
    std::vector<engine::Weak<engine::Node>> _points;
    const std::vector<engine::Weak<engine::Node>>& Points() const { return _points; }
    void RemapReferences(const engine::CloneMap& map) override;
};

class LineController {
public:
    using Place = std::pair<engine::Weak<engine::Node>, std::shared_ptr<CustomerController>>;

    // One free place per point of `route`; throws for a point listed twice.
    explicit LineController(const RouteView& route);

    // Places in route order, each with its customer or none. A shopper reserves a place by writing its entry.
    std::vector<Place>& PlaceUnitMap() { return _placeUnitMap; }
    // Index of the first free place in route order; -1 when all are taken.
    int GetAvailablePlace() const;
    // The customer holding the head place, or none.
    std::shared_ptr<CustomerController> GetFirstCustomer() const;
    // Everyone one place forward; the head's customer leaves the map.
    void RearrangeCustomersLine();
    int Count() const { return int(_placeUnitMap.size()); }

private:
    std::vector<Place> _placeUnitMap;
};

}  // namespace Game::Level::Unit
