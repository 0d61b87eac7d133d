/*
 * Enabling and disabling both mark the box's parts cache stale and ask for a layout before the
 * subclass hook runs; on a node without a box those two steps do nothing and the hook still runs.
 */
#include "engine/ui/ui_behaviour.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

RectTransform* UiBehaviour::GetRectTransform() const { return GetNode().GetComponent<RectTransform>(); }
UiSystem* UiBehaviour::Ui() const { return GetWorld().GetSystem<UiSystem>(); }

void UiBehaviour::OnEnable() {
    PartsChanged();
    SetLayoutDirty();
    OnUiEnable();
}

void UiBehaviour::OnDisable() {
    PartsChanged();
    SetLayoutDirty();
    OnUiDisable();
}

void UiBehaviour::SetLayoutDirty() const {
    if (RectTransform* rt = GetRectTransform()) rt->MarkDirty();
}

void UiBehaviour::PartsChanged() const {
    if (RectTransform* rt = GetRectTransform()) rt->_partsFresh.value = false;
}

}  // namespace engine
