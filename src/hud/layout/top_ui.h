// The money display of the gameplay HUD: two ready-made sets of cash and ticket labels with their bank buttons,
// one at the top right and one at the top left. The banner position picks one: BottomCenter leaves the top
// right free, so the set there is used; any other position uses the top-left set. The gameplay HUD lays it out
// once when it shows and hands the chosen widgets to its view (SetTextComponent), before it binds its bank
// buttons and model.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "foundation/config/remote_defaults.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::UI::Hud {

using Config::BannerPositionType;

class TopUI final : public engine::ComponentOf<TopUI> {
public:
    // The four live widgets of the chosen set.
    struct Widgets {
        engine::Label* cashText = nullptr;
        engine::Label* enegyText = nullptr;
        ItemIPointBtn* btnOpenBank = nullptr;
        ItemIPointBtn* btnOpenBank2 = nullptr;
    };

    engine::Weak<engine::Label> _cashTextTopRight, _enegyTextTopRight;
    engine::Weak<ItemIPointBtn> _btnOpenBankTopRight, _btnOpenBank2TopRight;
    engine::Weak<engine::Node> _parentTopRight;
    engine::Weak<engine::Label> _cashTextTopLeft, _enegyTextTopLeft;
    engine::Weak<ItemIPointBtn> _btnOpenBankTopLeft, _btnOpenBank2TopLeft;
    engine::Weak<engine::Node> _parentTopLeft;

    // Shows the set for the remote configuration's banner position, hides the other and returns the shown one.
    Widgets SetupLayout();
    Widgets SetupLayout(std::optional<BannerPositionType> position);

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Game::UI::Hud
