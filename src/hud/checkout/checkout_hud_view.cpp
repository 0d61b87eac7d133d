/*
 * Hides both payment games when the view wakes, after looking up a container that was left unset.
 * RemapReferences passes the view's weak references through the clone map.
 */
#include "hud/checkout/checkout_hud_view.h"

#include "hud/checkout/cash_container.h"
#include "hud/checkout/credit_container.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::UI::Hud {

void CheckoutHudView::Awake() {
    if (!_cashContainer) _cashContainer = GetNode().GetComponentInChildren<Hud::CashContainer>(true);
    if (!_creditContainer) _creditContainer = GetNode().GetComponentInChildren<Hud::CreditContainer>(true);
    if (auto* cash = _cashContainer.Get()) cash->ActiveContainer(false);
    // Going through ActiveContainer clears the terminal's IsActive along with its node, so OK does
    // nothing until a game is loaded.
    if (auto* credit = _creditContainer.Get()) credit->ActiveContainer(false);
}

void CheckoutHudView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_buttonLeave);
    map.Remap(_cashContainer);
    map.Remap(_creditContainer);
}

}  // namespace Game::UI::Hud
