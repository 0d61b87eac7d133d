// The base of a product box's states: each is injected from the box's child container and reaches the box through
// it. The states themselves are in product_box_states.h (loose) and product_box_hand_states.h (carried).
#pragma once

#include "foundation/core/injection.h"
#include "foundation/core/sound/sound_ids.h"
#include "foundation/core/state.h"

namespace Game::Level::Entity {

class ProductBoxController;

// The box sounds; nothing without a sound manager.
void PlayBoxSound(Core::SoundFXID id);

class ProductBoxState : public Core::State {
public:
    void InjectFields(Injection::Injector& inject) override;

protected:
    // Locks or unlocks the box's item and tells its view.
    void SetLocked(bool locked);

    Injection::Inject<ProductBoxController> _productBoxController;
};

}  // namespace Game::Level::Entity
