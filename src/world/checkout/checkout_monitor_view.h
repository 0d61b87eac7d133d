// The screen on the checkout desk, bound to the desk's CheckoutModel: the running total while idle and while
// scanning (with the income bonus the customer will pay on top), then the card page or the cash page with the
// money received, the change due and the change counted out so far (green once it matches to the cent).
#pragma once

#include <string>

#include "engine/core/object.h"
#include "foundation/core/behaviour.h"
#include "world/checkout/checkout_model.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Game::Level::Entity {

class CheckoutMonitorView final
    : public engine::ComponentOf<CheckoutMonitorView, Core::BehaviourWithModel<CheckoutModel>> {
public:
    CheckoutMonitorView() = default;
    CheckoutMonitorView(const CheckoutMonitorView& other) = default;

    // ---- authored
    engine::Weak<engine::Node> _parentTotal;  // the total while idle and scanning
    engine::Weak<engine::Label> _totalText;
    engine::Weak<engine::Node> _parentPayment;  // the cash page
    engine::Weak<engine::Label> _titleTxt;
    engine::Weak<engine::Node> _receivedParent;
    engine::Weak<engine::Node> _changeParent;
    engine::Weak<engine::Node> _givingParent;
    engine::Weak<engine::Label> _receivedValueTxt;
    engine::Weak<engine::Label> _totalValueTxt;
    engine::Weak<engine::Label> _changeValueTxt;
    engine::Weak<engine::Label> _givingValueTxt;
    engine::Weak<engine::Node> _discriptionCardParent;
    engine::Weak<engine::Node> _parentScanItem;  // the card page
    engine::Weak<engine::Label> _totalValueScanTxt;
    engine::Weak<engine::Label> _bonusValueTxt;
    engine::Weak<engine::Label> _moreValueTxt;
    // The title and total of both payment pages (none: they sit with the pages).
    engine::Weak<engine::Node> _parentHeader;

    // The bonus percentage line, " {0} %" (the timed income offer calls it when it starts or ends).
    void RefreshUI(float bonus);
    // The store's bonus percent above the base 100 (never negative), from the running game's hub.
    static float StoreBonusPercent();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnModelChanged(CheckoutModel& model) override;
};

}  // namespace Game::Level::Entity
