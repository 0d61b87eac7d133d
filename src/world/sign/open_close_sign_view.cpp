/*
 * Switches the door sign between its open and closed looks. Both event handlers end in Show, which
 * swaps the two models and sets the glow; each part is optional and skipped when absent.
 */
#include "world/sign/open_close_sign_view.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace Game::Level::Modules {

engine::Material* OpenCloseSignView::SignMaterial() const {
    engine::MeshRenderer* renderer = signMeshRenderer.Get();
    // The shared material is checked first, so a renderer with none on it is never asked for its
    // own copy.
    return renderer && renderer->SharedMaterial() ? &renderer->Material() : nullptr;
}

void OpenCloseSignView::Show(bool isOpen) {
    if (engine::Node* open = openSignDoorModel.Get()) open->SetActive(isOpen);
    // Always the opposite of the open model, so the two are not shown together.
    if (engine::Node* close = closeSignDoorModel.Get()) close->SetActive(!isOpen);
    // The sign may switch before its first frame (the saved state is shown while play starts).
    if (engine::Material* material = SignMaterial())
        material->SetEmission(isOpen ? kOpenSignEmissionColor : kCloseSignEmissionColor);
}

void OpenCloseSignView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(signMeshRenderer);
    map.Remap(openSignDoorModel);
    map.Remap(closeSignDoorModel);
}

}  // namespace Game::Level::Modules
