/*
 * Picks the desk monitor's page whenever the model changes and rewrites its texts. A zero total
 * gives the idle page; otherwise the payment type decides, none yet meaning scanning, then card or
 * cash. Nothing resets the screen between pages, so a branch has to hide or overwrite what an
 * earlier page left. Texts and visibility go through helpers that skip missing objects and
 * unchanged values.
 */
#include "world/checkout/checkout_monitor_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "foundation/domain/money.h"
#include "progression/stats/store_stat_data.h"
#include "world/hub/game_manager.h"

namespace Game::Level::Entity {

namespace {

using Domain::Money;

void Show(const engine::Weak<engine::Node>& node, bool show) {
    if (engine::Node* n = node.Get(); n && n->ActiveSelf() != show) n->SetActive(show);
}
void Write(const engine::Weak<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get(); l && l->Text() != text) l->SetText(text);
}
std::string Dollars(const Money& money) { return "$" + money.GetInfoMoneyShow(); }
std::string Dollars(float value) { return Dollars(Money::ConvertToMoney(value)); }
// 15 shows as 15 and 12.5 as 12.5; float noise below a hundredth is not shown.
std::string Percent(float value) { return fmt::format(" {:g} %", std::round(value * 100.f) / 100.f); }

}  // namespace

// BonusOf gives a ratio, so it is scaled back to percent: 115 gives 0.15, returned as 15. Without
// a hub or its stats the result is 0.
float CheckoutMonitorView::StoreBonusPercent() {
    Managers::GameManager* hub = Managers::GameManager::Instance();
    if (!hub || !hub->StoreStatData) return 0;
    return CheckoutModel::BonusOf(hub->StoreStatData->BonusIncomePercent) * 100.f;
}

void CheckoutMonitorView::RefreshUI(float bonus) { Write(_bonusValueTxt, Percent(bonus)); }

void CheckoutMonitorView::OnModelChanged(CheckoutModel& model) {
    const Money total = Money::ConvertToMoney(model.TotalPrice);
    // The exact test works because Reset assigns a literal zero. It comes before the type tests,
    // so a zero total shows the idle page whatever the payment type.
    if (model.TotalPrice == 0) {
        Show(_parentTotal, true);
        for (auto* node : {&_parentPayment, &_parentScanItem, &_receivedParent, &_discriptionCardParent, &_changeParent,
                           &_givingParent, &_parentHeader})
            Show(*node, false);
        Write(_totalText, "$0.00");
        for (auto* label : {&_titleTxt, &_receivedValueTxt, &_changeValueTxt, &_givingValueTxt}) Write(*label, "");
        Write(_totalValueTxt, "$0.00");
        Write(_totalValueScanTxt, "$0.00");
        // Reset leaves the last checkout's Bonus in the model, so the idle page shows the store's
        // current percent instead.
        RefreshUI(StoreBonusPercent());
        Write(_moreValueTxt, "$0.00");
        return;
    }
    if (model.CheckoutType == CheckoutType::None) {
        Show(_parentTotal, true);
        Show(_parentPayment, false);
        Show(_parentHeader, false);
        // While scanning, TotalPrice is still without the bonus, so the extra is worked out apart
        // and added to a copy: $10.00 at 0.15 shows $1.50 more and $11.50 in all.
        const Money bonus = total.GetMoneyWithBonus(model.Bonus);
        Money withBonus = total;
        withBonus.AddMoney(bonus);
        Write(_totalText, Dollars(total));
        Write(_totalValueScanTxt, Dollars(withBonus));
        RefreshUI(model.Bonus * 100.f);
        Write(_moreValueTxt, Dollars(bonus));
        return;
    }
    if (model.CheckoutType == CheckoutType::Card) {
        Show(_parentScanItem, true);
        Show(_discriptionCardParent, true);
        Show(_parentHeader, true);
        Show(_parentTotal, false);
        Show(_parentPayment, false);
        // TotalPrice already holds the bonus here; adding it again would count it twice.
        Write(_totalValueTxt, Dollars(total));
        Write(_titleTxt, "Card Payment");
        for (auto* label : {&_receivedValueTxt, &_changeValueTxt, &_givingValueTxt}) Write(*label, "");
        return;
    }
    for (auto* node : {&_parentPayment, &_receivedParent, &_changeParent, &_givingParent, &_parentHeader})
        Show(*node, true);
    Show(_parentTotal, false);
    Show(_parentScanItem, false);
    Write(_totalValueTxt, Dollars(total));
    Write(_titleTxt, "Cash Payment");
    Write(_receivedValueTxt, Dollars(model.Received));
    const std::string give = Money::ConvertToMoney(model.Give).GetInfoMoneyShow();
    const std::string counted = Money::ConvertToMoney(model.CurrentGive).GetInfoMoneyShow();
    Write(_changeValueTxt, "<color=yellow>$" + give + "</color>");
    // Compares the formatted texts, not the floats, so noise from adding up coins does not keep a
    // matching amount red.
    Write(_givingValueTxt, fmt::format("<color={}>${}</color>", counted == give ? "green" : "red", counted));
}

// Copying the component copies its weak references unchanged, so a new node or label field must be
// added to these lists.
void CheckoutMonitorView::RemapReferences(const engine::CloneMap& map) {
    for (auto* node : {&_parentTotal, &_parentPayment, &_receivedParent, &_changeParent, &_givingParent,
                       &_discriptionCardParent, &_parentScanItem, &_parentHeader})
        map.Remap(*node);
    for (auto* label : {&_totalText, &_titleTxt, &_receivedValueTxt, &_totalValueTxt, &_changeValueTxt,
                        &_givingValueTxt, &_totalValueScanTxt, &_bonusValueTxt, &_moreValueTxt})
        map.Remap(*label);
}

}  // namespace Game::Level::Entity
