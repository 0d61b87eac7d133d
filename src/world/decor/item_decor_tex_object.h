// One repaintable surface of the store (a floor, a stretch of wall, a ceiling): which surface it is, and the
// renderer whose material a floor, wall or ceiling style replaces.
#pragma once

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "foundation/config/catalogue_enums.h"

namespace Game::Level::Decor {

class ItemDecorTexObject final : public engine::ComponentOf<ItemDecorTexObject> {
public:
    // ---- authored
    Config::IdDecor IdDecor = Config::IdDecor::None;
    // When left unset, the renderer on the same object is taken as the surface wakes.
    engine::Weak<engine::MeshRenderer> MeshRenderer;

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(MeshRenderer); }

protected:
    void Awake() override;
};

}  // namespace Game::Level::Decor
