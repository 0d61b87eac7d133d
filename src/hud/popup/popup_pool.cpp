#include "hud/popup/popup_pool.h"

#include "engine/loop/engine.h"
#include "engine/scene/node.h"

namespace Game::UI {

void PopupPool::Awake() {
    // The first pool of the run stays the one everybody uses.
    if (!Instance()) Core::Singleton<PopupPool>::Awake();
}

void PopupPool::AddToPool(engine::Node& popup, std::function<void()> show) {
    _poolPopup.push_back({engine::Weak<engine::Node>(&popup), std::move(show)});
}

engine::Node* PopupPool::GetLastPopup() const {
    if (auto* current = engine::Engine::Current()) current->GetLog().Info("_poolPopup.Count: {}", _poolPopup.size());
    return _poolPopup.empty() ? nullptr : _poolPopup.back().popup.Get();
}

engine::Node* PopupPool::PopLastPopup() {
    // A front entry whose object is gone is dropped too: it can never close itself.
    if (!_poolPopup.empty()) _poolPopup.erase(_poolPopup.begin());
    while (!_poolPopup.empty() && !_poolPopup.front().popup) _poolPopup.erase(_poolPopup.begin());
    return _poolPopup.empty() ? nullptr : _poolPopup.front().popup.Get();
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
    if (!next || next == &popup) return;
    // Copied: the show may queue again.
    std::function<void()> show = pool->_poolPopup.front().show;
    if (show)
        show();
    else
        next->SetActive(true);
}

void PopupPool::RemapReferences(const engine::CloneMap& map) {
    for (auto& entry : _poolPopup) map.Remap(entry.popup);
}

}  // namespace Game::UI
