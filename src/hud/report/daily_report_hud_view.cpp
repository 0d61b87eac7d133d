/*
 * Shows a short notice over the daily report and hides it again after NotificationShowTime. Each
 * new text cancels the running timer and starts its own.
 */
#include "hud/report/daily_report_hud_view.h"

#include "engine/scene/node.h"

namespace Game::UI::Hud {

void DailyReportHudView::SetNotification(const std::string& text) {
    engine::Node* container = _notificationContainer.Get();
    if (text.empty()) {
        if (container) container->SetActive(false);
        return;
    }
    if (engine::Label* label = _notificationText.Get()) label->SetText(text);
    if (container) container->SetActive(true);
    // Without this, a text shown 2000 ms after another would vanish after 1000 ms, when the first
    // 3000 ms timer ran out.
    _notificationTokenSource.Cancel();
    // A cancelled source stays cancelled, so the new timer needs a fresh one.
    _notificationTokenSource = engine::CancelSource();
    AutoHide(_notificationContainer, NotificationShowTime, _notificationTokenSource.Token());
}

// The arguments are taken by value because the coroutine goes on after its caller has returned;
// the weak reference covers a container destroyed meanwhile.
engine::Task DailyReportHudView::AutoHide(engine::Weak<engine::Node> container, std::chrono::milliseconds wait,
                                          engine::CancelToken cancel) {
    co_await engine::Delay(wait, cancel);
    if (engine::Node* node = container.Get()) node->SetActive(false);
}

void DailyReportHudView::RemapReferences(const engine::CloneMap& map) {
    for (auto* button : {&_btnClose, &_btnNextDay, &_btnAdsReward, &_btnSkipAd, &_btnNoThank}) map.Remap(*button);
    for (auto* label : {&_txtDayId, &_txtIncome, &_txtSupplyCost, &_txtProfit, &_txtTotalCustomer, &_txtTotalProduct,
                        &_txtTax, &_txtBalance, &_txtGetMoreButton, &_txtTicketButton, &_notificationText})
        map.Remap(*label);
    map.Remap(_toggleSkip);
    map.Remap(_notificationContainer);
}

}  // namespace Game::UI::Hud
