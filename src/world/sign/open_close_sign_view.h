// The sign on the store's door: one model shown while the store is open, another while it is closed, and a
// glowing part that turns very dark green or red. It follows the hub's sign events through its level module; the
// open flag itself lives in the saved game. The glow colours are the sign's own, not authored.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class MeshRenderer;
class Node;
}  // namespace engine

namespace Game::Level::Modules {

class OpenCloseSignView final : public engine::ComponentOf<OpenCloseSignView> {
public:
    static constexpr engine::Color kCloseSignEmissionColor{191 / 255.f, 12 / 255.f, 12 / 255.f, 1};
    static constexpr engine::Color kOpenSignEmissionColor{3 / 255.f, 29 / 255.f, 1 / 255.f, 1};

    // ---- authored (all optional)
    engine::Weak<engine::MeshRenderer> signMeshRenderer;  // the glowing part
    engine::Weak<engine::Node> openSignDoorModel;         // shown while open
    engine::Weak<engine::Node> closeSignDoorModel;        // shown while closed

    void OnOPEN_SIGN_DOOR() { Show(true); }
    void OnCLOSE_SIGN_DOOR() { Show(false); }

    // The renderer's own copy of its material, whose glow the sign sets; none without a renderer or a material
    // on it. Read afresh each time, as the renderer may be given another material.
    engine::Material* SignMaterial() const;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Takes the renderer's own copy, so the glow never changes a material that other objects share.
    void Start() override { SignMaterial(); }

private:
    void Show(bool isOpen);
};

}  // namespace Game::Level::Modules
