#include "world/decor/mosk_decor_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "foundation/core/per_run.h"
#include "world/decor/item_decor_tex_object.h"

namespace Game::Level::Decor {

namespace {
// Never cleared for the run: the level lives as long as the game.
struct Cached {
    engine::Weak<MoskDecorManager> instance;
};
// Whether the node and all above it are switched on: while a scene wakes, a manager later in it counts already,
// though its own wake-up has not come yet.
bool SwitchedOn(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->Parent())
        if (!n->ActiveSelf()) return false;
    return true;
}
}  // namespace

MoskDecorManager* MoskDecorManager::Instance() {
    if (!Core::IsRunning()) return nullptr;
    engine::Weak<MoskDecorManager>& cached = Core::PerRun<Cached>().instance;
    if (!cached)
        for (MoskDecorManager* found : engine::Engine::Current()->GetWorld().FindObjectsOfType<MoskDecorManager>(true))
            if (SwitchedOn(found->GetNode())) {
                cached = found;
                break;
            }
    return cached.Get();
}

void MoskDecorManager::Awake() {
    engine::Weak<MoskDecorManager>& cached = Core::PerRun<Cached>().instance;
    if (!cached) cached = this;
}

void MoskDecorManager::RemapReferences(const engine::CloneMap& map) {
    for (Surfaces* list : {&_sans, &_tuongs, &_trans})
        for (auto& surface : *list) map.Remap(surface);
}

}  // namespace Game::Level::Decor
