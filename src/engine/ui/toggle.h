// A switch: on or off, showing its check graphic while on; a tap turns it over.
#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Toggle final : public ComponentOf<Toggle, Selectable>, public PointerClickHandler {
public:
    // Shown while on; none shows nothing.
    Weak<Graphic> checkGraphic;
    Signal<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(PointerEventData& event) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnUiEnable() override;

private:
    void Set(bool on, bool notify);
    void ShowCheck();
    bool _isOn = false;
};

}  // namespace engine
