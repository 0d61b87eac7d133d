// A switch: on or off, showing its check graphic while on. Toggles in one group are exclusive: turning one on
// turns the others off (and, unless the group allows it, the last one on cannot be turned off by a tap).
#pragma once

#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle final : public ComponentOf<Toggle, Selectable>, public PointerClickHandler {
public:
    // Shown while on; none shows nothing.
    Weak<Graphic> checkGraphic;
    Signal<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& event) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnUiEnable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheck();
    bool _isOn = false;
    Weak<ToggleGroup> _group;
};

class ToggleGroup final : public ComponentOf<ToggleGroup, UiBehaviour> {
public:
    bool allowSwitchOff = false;
    // The toggles of the group that are on.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Add(Toggle& t);
    void Remove(Toggle& t);
    void TurnedOn(Toggle& t);
    Transient<std::vector<Weak<Toggle>>> _toggles;
};

}  // namespace engine
