/*
 * Reads the stored day afresh on each call, so a changed setting counts at once: with 3 stored, 3
 * passes and 2 fails.
 */
#include "foundation/core/unlock_system.h"

#include "engine/loop/engine.h"
#include "engine/storage/settings.h"

namespace Game::Core {

bool UnlockSystem::IsRequiredDayInGame(int curDay) {
    engine::Engine* engine = engine::Engine::Current();
    engine::Settings* settings = engine ? engine->GetWorld().GetSystem<engine::Settings>() : nullptr;
    return curDay >= (settings ? settings->GetInt(Key_Day, 0) : 0);
}

}  // namespace Game::Core
