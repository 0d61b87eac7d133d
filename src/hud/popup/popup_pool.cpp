#include "hud/popup/popup_pool.h"

#include "engine/loop/engine.h"
#include "engine/scene/node.h"

namespace Game::UI {

void PopupPool::Awake() {
    // The first pool of the run stays the one everybody uses.
    if (!Instance()) Core::Singleton<PopupPool>::Awake();
}

void PopupPool::AddToPool(engine::Node& popup) { _poolPopup.emplace_back(&popup); }

engine::Node* PopupPool::GetLastPopup() const {
    if (auto* current = engine::Engine::Current()) current->GetLog().Info("_poolPopup.Count: {}", _poolPopup.size());
    return _poolPopup.empty() ? nullptr : _poolPopup.back().Get();
}

engine::Node* PopupPool::PopLastPopup() {
    // A front entry whose object is gone is dropped too: it can never close itself.
    if (!_poolPopup.empty()) _poolPopup.erase(_poolPopup.begin());
    while (!_poolPopup.empty() && !_poolPopup.front()) _poolPopup.erase(_poolPopup.begin());
    return _poolPopup.empty() ? nullptr : _poolPopup.front().Get();
}

void PopupPool::Enqueue(engine::Node& popup) {
    PopupPool* pool = Instance();
    if (!pool) return;
    if (pool->GetLastPopup()) popup.SetActive(false);
    pool->AddToPool(popup);
}

void PopupPool::HandOn(engine::Node& popup) {
    PopupPool* pool = Instance();
    if (!pool) return;
    engine::Node* next = pool->PopLastPopup();
    if (next && next != &popup) next->SetActive(true);
}

void PopupPool::RemapReferences(const engine::CloneMap& map) {
    for (auto& entry : _poolPopup) map.Remap(entry);
}

}  // namespace Game::UI
