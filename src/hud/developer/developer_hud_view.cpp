/*
 * Feeds strings into the decoration drop-down and reads back the chosen row; each method that uses
 * the drop-down looks it up through its weak reference and does without it when it is gone.
 */
#include "hud/developer/developer_hud_view.h"

namespace Game::UI::Hud {

void DeveloperHudView::SetDecorationOptions(const std::vector<std::string>& options) {
    engine::Dropdown* dropdown = _decorationDropdown.Get();
    if (!dropdown) return;
    dropdown->options.clear();
    for (const std::string& text : options) dropdown->options.push_back({text, nullptr});
    dropdown->SetValueWithoutNotify(dropdown->Value());  // brought into range, caption redrawn
}

void DeveloperHudView::ClearDecorationOptions() {
    if (engine::Dropdown* dropdown = _decorationDropdown.Get()) {
        dropdown->Hide();
        dropdown->options.clear();
        dropdown->RefreshShownValue();
    }
}

// A 0 can also be the first row, so the result alone doesn't tell a missing drop-down from a first
// choice.
int DeveloperHudView::DecorationValue() const {
    engine::Dropdown* dropdown = _decorationDropdown.Get();
    return dropdown ? dropdown->Value() : 0;
}

void DeveloperHudView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_closeButton);
    map.Remap(_addProductBoxButton);
    map.Remap(_decorationDropdown);
}

}  // namespace Game::UI::Hud
