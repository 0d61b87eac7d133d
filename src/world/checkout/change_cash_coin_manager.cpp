/*
 * Shows change as pieces that slide to a random spot around the landing point, reusing
 * switched-off pieces before copying new ones. Awake seeds each pool through MakeCopy, ChangeAPI
 * takes its piece from GetObj, and ResetChangeAPI switches the pieces off so they can be taken
 * again. Whether a piece is in use is read from its node's own active flag, and one counter shared
 * by all denominations gives the stacking order.
 */
#include "world/checkout/change_cash_coin_manager.h"

#include <cmath>

#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace Game::Level::Entity {

void ChangeCashCoinManager::Awake() {
    layerCurrent = 0;
    for (int i = 0; i < kObjectChangeTypeCount; ++i) {
        _poolChange[std::size_t(i)].clear();
        MakeCopy(ObjectChangeType(i));
    }
}

// The copy starts inactive, which marks it as free, and gets an ItemObjChange if its template has
// none. Without a ContainerParent it hangs under this node.
ItemObjChange* ChangeCashCoinManager::MakeCopy(ObjectChangeType type) {
    engine::Node* source = templates[std::size_t(type)].Get();
    engine::Node* parent = ContainerParent.Get();
    if (!source) return nullptr;
    engine::Node& copy = GetNode().GetWorld().Instantiate(*source, parent ? parent : &GetNode());
    copy.SetActive(false);
    ItemObjChange* piece = copy.GetComponent<ItemObjChange>();
    if (!piece) piece = &copy.AddComponent<ItemObjChange>();
    _poolChange[std::size_t(type)].emplace_back(piece);
    return piece;
}

ItemObjChange* ChangeCashCoinManager::GetObj(ObjectChangeType type) {
    if (int(type) < 0 || int(type) >= kObjectChangeTypeCount) return nullptr;
    // Pieces whose object is gone are skipped, not removed.
    for (const auto& piece : _poolChange[std::size_t(type)])
        if (ItemObjChange* p = piece.Get(); p && !p->GetNode().ActiveSelf()) return p;
    return MakeCopy(type);
}

void ChangeCashCoinManager::ChangeAPI(ObjectChangeType type) {
    ItemObjChange* piece = GetObj(type);
    if (!piece) return;
    engine::Node& node = piece->GetNode();
    engine::Random& random = engine::Engine::Current()->GetRandom();
    if (IsBill(type)) node.SetEulerAngles({0, random.Range(0.f, 360.f), 0});
    piece->sortingOrder = layerCurrent++;
    node.SetActive(true);
    engine::Node* start = PositionStart.Get();
    engine::Node* end = PositionEnd.Get();
    const engine::Vec3 from = start ? start->Position() : GetNode().Position();
    node.SetPosition(from + engine::Vec3(0, random.Range(-kStartJitter, kStartJitter), 0));
    // The random pair is scaled to length 1 to give a direction: (0.3, 0.4) has length 0.5 and
    // becomes (0.6, 0.8), so r = 1 lands 0.6 and 0.8 metres from the centre. A pair too close to
    // zero to divide by lands at the centre.
    float x = random.Range(-1.f, 1.f), y = random.Range(-1.f, 1.f);
    const float length = std::sqrt(x * x + y * y);
    if (length > 0.00001f) {
        x /= length;
        y /= length;
    } else {
        x = y = 0;
    }
    const float r = random.Range(0.f, RangeEnd);
    const engine::Vec3 centre = end ? end->Position() : from;
    // Each newer piece rests a hair above the older ones, so overlapping bills don't flicker.
    const engine::Vec3 landing = centre + engine::Vec3(x * r, 0.0004f * float(piece->sortingOrder), y * r);
    engine::Move(node, landing, kSlideTime).SetEase(engine::Ease::OutSine);
}

void ChangeCashCoinManager::ResetChangeAPI() {
    layerCurrent = 0;
    for (const auto& pool : _poolChange)
        for (const auto& piece : pool)
            if (ItemObjChange* p = piece.Get()) p->GetNode().SetActive(false);
}

void ChangeCashCoinManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(ContainerParent);
    map.Remap(PositionStart);
    map.Remap(PositionEnd);
    for (auto& t : templates) map.Remap(t);
}

}  // namespace Game::Level::Entity
