// The store grows by sections, each known by its growth key. While a section is closed its block walls it off;
// the fourth level module hides, at start, the blocks of every section the saved game owns, and opens the wall
// of a section the player has just bought with its unlock clip. Hiding a block takes its colliders and
// navigation obstacles out of the world, so people walk, and furniture stands, on the new floor.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/loop/task.h"
#include "engine/scene/component.h"
#include "foundation/core/injection.h"
#include "foundation/core/module.h"
#include "world/expand/store_block_helper.h"

namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Decor {
class ItemDecorTexObject;
}

namespace Game::Level::Modules {

class ExpandStoreModuleView final : public engine::ComponentOf<ExpandStoreModuleView> {
public:
    // ---- authored
    // The block of each section; none: the level has no sections.
    std::optional<Modules::BlockStoreDictionary> BlockStoreDictionary;
    // The wall surfaces of the sections, which the wall styles repaint with the store's own walls.
    std::vector<engine::Weak<Decor::ItemDecorTexObject>> Tuongs;

    void RemapReferences(const engine::CloneMap& map) override;
};

class ExpandStoreModule final : public ModuleOf<ExpandStoreModuleView> {
public:
    explicit ExpandStoreModule(ExpandStoreModuleView* view) : ModuleOf(view) {}
    ~ExpandStoreModule() override;

    // The running game's module, from its Initialize to its Dispose; none otherwise.
    static ExpandStoreModule* Instance() { return _instance; }

    void InjectFields(Injection::Injector& inject) override;
    // Hides, without their clips, the blocks of the owned sections; keys without a block are skipped.
    void Initialize() override;
    void Dispose() override;

    // Opens the section's wall with its clip; a key without a block does nothing.
    void PlayAnimationUnlock(int key);
    // The same once `delay` has passed on the frame loop. The wait is the module's own, so a window that closes
    // meanwhile (and goes with its mediator) cannot lose the opening.
    void PlayAnimationUnlockAfter(std::chrono::milliseconds delay, int key);

    const std::vector<engine::Weak<Decor::ItemDecorTexObject>>& GetListTuongs() const;

private:
    engine::Task UnlockLater(std::chrono::milliseconds delay, int key);
    StoreBlockHelper* BlockOf(int key) const;

    static ExpandStoreModule* _instance;
    Injection::Inject<Managers::GameManager> _gameManager;
};

}  // namespace Game::Level::Modules
