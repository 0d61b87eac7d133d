// The bills and coins the player hands out in the cash drawer, shown as small objects at the desk that slide from
// a start point into a landing area. One pool per denomination, copied from the authored templates; objects only
// go in and out of use (active while in use) and are never destroyed. Purely visual: no money is counted here.
#pragma once

#include <array>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace Game::Level::Entity {

// The ten denominations: 0 to 4 coins, 5 to 9 bills.
enum class ObjectChangeType {
    Cent1 = 0,
    Cent5 = 1,
    Cent10 = 2,
    Cent25 = 3,
    Cent50 = 4,
    Dollar1 = 5,
    Dollar5 = 6,
    Dollar10 = 7,
    Dollar20 = 8,
    Dollar50 = 9,
};
inline constexpr int kObjectChangeTypeCount = 10;
inline constexpr bool IsBill(ObjectChangeType type) { return int(type) >= int(ObjectChangeType::Dollar1); }

// On every template and copy: the order in which overlapping pieces draw (newer above older).
class ItemObjChange final : public engine::ComponentOf<ItemObjChange> {
public:
    int sortingOrder = 0;
};

class ChangeCashCoinManager final : public engine::ComponentOf<ChangeCashCoinManager> {
public:
    static constexpr float kSlideTime = 0.3f;      // seconds
    static constexpr float kStartJitter = 0.005f;  // metres up or down at the start point
    using Pool = std::vector<engine::Weak<ItemObjChange>>;

    // ---- authored
    engine::Weak<engine::Node> ContainerParent;  // parent of every copy
    engine::Weak<engine::Node> PositionStart;
    engine::Weak<engine::Node> PositionEnd;  // centre of the landing area
    float RangeEnd = 2;                      // metres: radius of the landing area
    // The template of each denomination (none: that denomination shows nothing).
    std::array<engine::Weak<engine::Node>, kObjectChangeTypeCount> templates;

    // The template of `type`, or none.
    engine::Node* GetChangeObj(ObjectChangeType type) const { return templates[std::size_t(type)].Get(); }
    // Shows one piece of `type` sliding into the landing area.
    void ChangeAPI(ObjectChangeType type);
    // Frees every piece and restarts the drawing order.
    void ResetChangeAPI();

    const Pool& PoolOf(ObjectChangeType type) const { return _poolChange[std::size_t(type)]; }
    int LayerCurrent() const { return layerCurrent; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Fills the pools with one copy of each template.
    void Awake() override;

private:
    ItemObjChange* GetObj(ObjectChangeType type);
    ItemObjChange* MakeCopy(ObjectChangeType type);

    int layerCurrent = 0;
    std::array<Pool, kObjectChangeTypeCount> _poolChange;
};

}  // namespace Game::Level::Entity
