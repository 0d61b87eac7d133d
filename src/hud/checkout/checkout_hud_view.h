// The overlay shown while the player serves at the checkout desk: the Leave button and the two payment games,
// the cash drawer and the card numpad. It lives in the scene for the whole run; both games stay hidden until a
// payment opens one.
#pragma once

#include "engine/core/object.h"
#include "hud/base/base_hud.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::UI::Hud {

class CashContainer;
class CreditContainer;

class CheckoutHudView final : public engine::ComponentOf<CheckoutHudView, BaseHud> {
public:
    // ---- authored
    engine::Weak<ItemIPointBtn> _buttonLeave;
    engine::Weak<Hud::CashContainer> _cashContainer;
    engine::Weak<Hud::CreditContainer> _creditContainer;

    ItemIPointBtn* ButtonLeave() const { return _buttonLeave.Get(); }
    Hud::CashContainer* CashContainer() const { return _cashContainer.Get(); }
    Hud::CreditContainer* CreditContainer() const { return _creditContainer.Get(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Fills a missing container from the first of its kind below, and hides both games.
    void Awake() override;
};

}  // namespace Game::UI::Hud
