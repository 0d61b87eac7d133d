// The style preview's persistent view: only the confirm box, over the store.
#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "hud/base/base_hud.h"
#include "hud/decor/decor_tex_confirm_container.h"

namespace Game::UI::Hud {

class DecorTexContainerHudView final : public engine::ComponentOf<DecorTexContainerHudView, BaseHud> {
public:
    engine::Weak<Hud::DecorTexConfirmContainer> DecorTexConfirmContainer;

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(DecorTexConfirmContainer); }
};

}  // namespace Game::UI::Hud
