#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Remove(*this);
    _group = group;
    if (group) {
        group->Add(*this);
        if (_isOn) group->TurnedOn(*this);
    }
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(checkGraphic);
    map.Remap(_group);
    if (ToggleGroup* g = _group.Get()) g->Add(*this);
}

void Toggle::OnUiEnable() {
    Selectable::OnUiEnable();
    ShowCheck();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    ToggleGroup* g = _group.Get();
    if (_isOn && g && !g->allowSwitchOff) return;  // the last one on stays on
    SetIsOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    ShowCheck();
    if (on)
        if (ToggleGroup* g = _group.Get()) g->TurnedOn(*this);
    if (notify) onValueChanged(on);
}

void Toggle::ShowCheck() {
    if (Graphic* g = checkGraphic.Get()) g->SetEnabled(_isOn);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : _toggles.value)
        if (Toggle* toggle = t.Get(); toggle && toggle->IsOn()) out.push_back(toggle);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    for (auto& t : _toggles.value)
        if (Toggle* toggle = t.Get()) toggle->SetIsOn(false);
}

void ToggleGroup::Add(Toggle& t) {
    auto& list = _toggles.value;
    if (std::find(list.begin(), list.end(), Weak<Toggle>(&t)) == list.end()) list.push_back(&t);
}

void ToggleGroup::Remove(Toggle& t) { std::erase(_toggles.value, Weak<Toggle>(&t)); }

void ToggleGroup::TurnedOn(Toggle& on) {
    auto list = _toggles.value;  // a copy: turning others off may call back
    for (auto& t : list)
        if (Toggle* other = t.Get(); other && other != &on) other->SetIsOn(false);
}

}  // namespace engine
