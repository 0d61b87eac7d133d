/*
 * Swaps a decoration's materials for the length of a move. Awake pairs each renderer's own
 * material with a darkened copy made once, StartReplace puts the copies on, and StopReplace puts
 * the originals back. The renderer and material lists share one index, so they must grow together.
 */
#include "world/replace/decoration_item_view.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace Game::Level::Entity {

namespace {

constexpr float kDarken = 0.7f;

// A darker copy without glow, so a piece on the move reads as not yet placed.
std::shared_ptr<engine::Material> Darkened(const engine::Material& material) {
    auto copy = material.Clone();
    const engine::Color c = material.BaseColor();
    // Alpha is scaled along with the colour: a base of (1, 0.5, 0, 1) becomes (0.7, 0.35, 0, 0.7).
    copy->SetBaseColor({c.r * kDarken, c.g * kDarken, c.b * kDarken, c.a * kDarken});
    copy->SetEmission({0, 0, 0, 1});
    return copy;
}

}  // namespace

void DecorationItemView::Awake() {
    ReplaceableEntityView::Awake();
    _childMeshRenderers.clear();
    initMatColor.clear();
    for (engine::MeshRenderer* renderer : GetNode().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        InitMat mats;
        if (const auto& own = renderer->SharedMaterial()) {
            mats.DefaultMats.push_back(own);
            mats.newMats.push_back(Darkened(*own));
        }
        // Added even when the renderer has no material; its empty entry keeps later indexes
        // aligned.
        _childMeshRenderers.emplace_back(renderer);
        initMatColor.push_back(std::move(mats));
    }
}

void DecorationItemView::StartReplace(bool isRepair) {
    ReplaceableEntityView::StartReplace(isRepair);
    // Renderers are held weakly, so one destroyed since Awake is skipped, as is one without a
    // material.
    for (std::size_t i = 0; i < _childMeshRenderers.size(); ++i)
        if (engine::MeshRenderer* renderer = _childMeshRenderers[i].Get(); renderer && !initMatColor[i].newMats.empty())
            renderer->SetSharedMaterial(initMatColor[i].newMats.front());
}

void DecorationItemView::StopReplace() {
    ReplaceableEntityView::StopReplace();
    ResetColor();
}

void DecorationItemView::ResetColor() {
    for (std::size_t i = 0; i < _childMeshRenderers.size(); ++i)
        if (engine::MeshRenderer* renderer = _childMeshRenderers[i].Get();
            renderer && !initMatColor[i].DefaultMats.empty())
            renderer->SetSharedMaterial(initMatColor[i].DefaultMats.front());
}

}  // namespace Game::Level::Entity
