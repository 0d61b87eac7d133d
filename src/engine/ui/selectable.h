// Widgets that react to touch: a target graphic tinted for the normal, pressed and disabled looks, and
// whether they take input at all (a CanvasGroup above can forbid it). Button raises onClick.
#pragma once

#include <cstdint>
#include <set>

#include "engine/core/signal.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Selectable : public UiBehaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    struct Tints {
        Color normal{1, 1, 1, 1};
        Color pressed{0.8f, 0.8f, 0.8f, 1};
        Color disabled{0.75f, 0.75f, 0.75f, 0.5f};
    };
    Tints tints;
    // The graphic tinted; none leaves the look alone.
    Weak<Graphic> targetGraphic;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // Interactable here and allowed by every CanvasGroup above.
    bool IsInteractable() const;
    // A finger is down on it and still over it.
    bool IsPressed() const;

    void RemapReferences(const CloneMap& map) override { map.Remap(targetGraphic); }
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    void OnUiEnable() override;
    void OnUiDisable() override;
    // Applies the tint for the current state.
    void UpdateLook();

private:
    bool _interactable = true;
    std::set<std::int32_t> _down, _inside;  // pointers: not copied in spirit, cleared when enabled
};

class Button final : public ComponentOf<Button, Selectable>, public PointerClickHandler {
public:
    Signal<> onClick;
    void OnPointerClick(PointerEventData& event) override;
    // Clicks it as a tap would (when interactable).
    void Click();
};

}  // namespace engine
