// The developer HUD's view: a close button, a drop-down of decorations and a button that adds a box of the chosen
// one to the store.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "hud/base/base_hud.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::UI::Hud {

class DeveloperHudView final : public engine::ComponentOf<DeveloperHudView, BaseHud> {
public:
    engine::Weak<ItemIPointBtn> _closeButton;
    engine::Weak<ItemIPointBtn> _addProductBoxButton;
    engine::Weak<engine::Dropdown> _decorationDropdown;

    // Replaces the drop-down's options; the chosen row stays where it was when it still exists.
    void SetDecorationOptions(const std::vector<std::string>& options);
    void ClearDecorationOptions();
    // The chosen row; 0 without a drop-down.
    int DecorationValue() const;

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Game::UI::Hud
