// Base of the canvas components other than the box itself. Becoming active or inactive tells the node's box,
// which keeps a cache of the parts on its node, and asks for a new layout of the canvas.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class RectTransform;
class UiSystem;

class UiBehaviour : public Component {
public:
    // The box on this node; none when the node has no RectTransform (then the component does nothing).
    RectTransform* GetRectTransform() const;
    // The canvas system of this component's world; none when the world has none.
    UiSystem* Ui() const;

protected:
    void OnEnable() final;
    void OnDisable() final;
    virtual void OnUiEnable() {}
    virtual void OnUiDisable() {}
    // Asks for a new layout of the canvas.
    void SetLayoutDirty() const;
    // Tells the box that the parts on its node changed.
    void PartsChanged() const;
};

}  // namespace engine
