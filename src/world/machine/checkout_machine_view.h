// The scene side of the self-checkout machine: its item (tagged and typed by the scene), where a customer stands
// to use it, where each product is held while it is scanned, the screen's text, and the renderer of the trim that
// glows in the machine's tint (active while it has checkouts left, disabled otherwise), with the two tints.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "world/entity/entity_view.h"

namespace engine {
class Label;
class Material;
class MeshRenderer;
class Node;
}  // namespace engine

namespace Game::Level::Entity {

class CheckoutMachineView final : public engine::ComponentOf<CheckoutMachineView, EntityView> {
public:
    CheckoutMachineView() { entityType = Entity::EntityType::CheckoutMachine; }

    // ---- authored
    engine::Weak<engine::Node> _customerPosition;
    engine::Weak<engine::Node> _productToCheckoutPosition;
    engine::Weak<engine::Label> _monitorText;
    engine::Weak<engine::MeshRenderer> _parentMeshRender;  // the trim the tint colours
    // The two tints: their base and emission colours are copied onto the trim's own material.
    std::shared_ptr<engine::Material> _activeTint, _disabledTint;

    engine::Node* CustomerPosition() const { return _customerPosition.Get(); }
    engine::Node* ProductToCheckoutPosition() const { return _productToCheckoutPosition.Get(); }
    engine::Label* MonitorText() const { return _monitorText.Get(); }
    engine::MeshRenderer* ParentMeshRender() const { return _parentMeshRender.Get(); }

    // The screen's text; nothing without a screen.
    void SetMonitorText(const std::string& text);
    // Colours the trim with the active or the disabled tint; nothing without the trim or that tint.
    void SetTint(bool active);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Replaces the entity view's step: the item's tag and kind come from the scene.
    void Awake() override;
};

}  // namespace Game::Level::Entity
