/*
 * Shows or hides the printed node each late update, by the side of the sign the main camera is on.
 */
#include "content/level/one_sided_sign.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace content::level {

OneSidedSign::OneSidedSign() { WantCallbacks(engine::kLateUpdate); }

void OneSidedSign::LateUpdate() {
    engine::Node* printed = face.Get();
    engine::Camera* camera = engine::Camera::Main(GetNode().GetWorld());
    if (!printed || !camera) return;
    // Measured in the sign's own space, so it may be turned freely.
    const bool inFront = GetNode().InverseTransformPoint(camera->GetNode().Position()).z < 0;
    if (printed->ActiveSelf() != inFront) printed->SetActive(inFront);
}

void OneSidedSign::RemapReferences(const engine::CloneMap& map) { map.Remap(face); }

}  // namespace content::level
