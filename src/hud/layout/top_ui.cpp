/*
 * Switches between two prepared widget sets by activating one parent node and deactivating the
 * other, then returns raw pointers to the widgets of the active set. A pointer is null where its
 * weak reference is unset or its widget is gone, so callers must check each one.
 */
#include "hud/layout/top_ui.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "hud/layout/layout_controller.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::UI::Hud {

TopUI::Widgets TopUI::SetupLayout() { return SetupLayout(LayoutController::RemoteBannerPosition()); }

TopUI::Widgets TopUI::SetupLayout(std::optional<BannerPositionType> position) {
    // An empty position compares unequal to BottomCenter, so without a known setting the top-left
    // set shows.
    const bool topRight = position == BannerPositionType::BottomCenter;
    if (auto* parent = _parentTopRight.Get()) parent->SetActive(topRight);
    if (auto* parent = _parentTopLeft.Get()) parent->SetActive(!topRight);
    if (topRight)
        return {_cashTextTopRight.Get(), _enegyTextTopRight.Get(), _btnOpenBankTopRight.Get(),
                _btnOpenBank2TopRight.Get()};
    return {_cashTextTopLeft.Get(), _enegyTextTopLeft.Get(), _btnOpenBankTopLeft.Get(), _btnOpenBank2TopLeft.Get()};
}

void TopUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_cashTextTopRight);
    map.Remap(_enegyTextTopRight);
    map.Remap(_btnOpenBankTopRight);
    map.Remap(_btnOpenBank2TopRight);
    map.Remap(_parentTopRight);
    map.Remap(_cashTextTopLeft);
    map.Remap(_enegyTextTopLeft);
    map.Remap(_btnOpenBankTopLeft);
    map.Remap(_btnOpenBank2TopLeft);
    map.Remap(_parentTopLeft);
}

}  // namespace Game::UI::Hud
