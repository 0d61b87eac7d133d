/*
 * Maps growth keys to section blocks and opens them in two ways: silently at start for keys in the
 * saved game, or with a clip on request. Both go through BlockOf, which gives null for a missing
 * view, dictionary or block, so callers test its result and otherwise do nothing. Initialize reads
 * the game model, so the fields have to be injected before it runs.
 */
#include "world/expand/expand_store_module.h"

#include "foundation/domain/game_model.h"
#include "world/decor/item_decor_tex_object.h"
#include "world/hub/game_manager.h"

namespace Game::Level::Modules {

ExpandStoreModule* ExpandStoreModule::_instance = nullptr;

void ExpandStoreModuleView::RemapReferences(const engine::CloneMap& map) {
    if (BlockStoreDictionary) BlockStoreDictionary->RemapReferences(map);
    for (auto& wall : Tuongs) map.Remap(wall);
}

ExpandStoreModule::~ExpandStoreModule() {
    // A module initialized while another held the pointer never took it, so its end must not clear
    // the other's.
    if (_instance == this) _instance = nullptr;
}

void ExpandStoreModule::InjectFields(Injection::Injector& inject) { inject(_gameManager); }

void ExpandStoreModule::Initialize() {
    if (!_instance) _instance = this;
    const auto& owned = _gameManager->Model->GameData().GrowthKeysActive;
    ExpandStoreModuleView* view = View();
    if (!owned || owned->empty() || !view || !view->BlockStoreDictionary) return;
    for (int key : *owned)
        if (StoreBlockHelper* block = BlockOf(key)) block->SetUnLockBlock();
}

void ExpandStoreModule::Dispose() {
    if (_instance == this) _instance = nullptr;
}

StoreBlockHelper* ExpandStoreModule::BlockOf(int key) const {
    ExpandStoreModuleView* view = View();
    return view && view->BlockStoreDictionary ? view->BlockStoreDictionary->Find(key) : nullptr;
}

void ExpandStoreModule::PlayAnimationUnlock(int key) {
    if (StoreBlockHelper* block = BlockOf(key)) block->PlayAnimationUnlock(key);
}

void ExpandStoreModule::PlayAnimationUnlockAfter(std::chrono::milliseconds delay, int key) { UnlockLater(delay, key); }

engine::Task ExpandStoreModule::UnlockLater(std::chrono::milliseconds delay, int key) {
    co_await engine::Delay(delay);
    // The block is looked up after the wait, so one destroyed meanwhile is found as null.
    PlayAnimationUnlock(key);
}

const std::vector<engine::Weak<Decor::ItemDecorTexObject>>& ExpandStoreModule::GetListTuongs() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<engine::Weak<Decor::ItemDecorTexObject>> kNone;
    ExpandStoreModuleView* view = View();
    return view ? view->Tuongs : kNone;
}

}  // namespace Game::Level::Modules
