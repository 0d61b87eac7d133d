// A screen marker that follows a tutorial target: it takes the target's anchored position. Kept for screens that
// lay a marker beside a button of the same parent; the running tutorial points with its own hand instead.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Game::Level::Modules {

class TutView2D final : public engine::ComponentOf<TutView2D> {
public:
    engine::Weak<engine::RectTransform> itemParent;  // the marker that is moved

    // Copies the target's anchored position to the marker; nothing for no target or no marker.
    void SetPositionTut2D(const engine::RectTransform* target) {
        engine::RectTransform* marker = itemParent.Get();
        if (target && marker) marker->SetAnchoredPosition(target->AnchoredPosition());
    }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(itemParent); }
};

}  // namespace Game::Level::Modules
