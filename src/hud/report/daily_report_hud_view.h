// The daily report's view: the day, income, supply cost, profit, customers, products, tax and the balance after
// tax; the tax can be waived for a rewarded ad or skip tickets, or accepted; an auto toggle goes straight on to
// the next day. Coloured figures are rich-text colour tags in the labels.
#pragma once

#include <chrono>
#include <string>

#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "hud/base/base_hud.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::UI::Hud {

class DailyReportHudView final : public engine::ComponentOf<DailyReportHudView, BaseHud> {
public:
    engine::Weak<ItemIPointBtn> _btnClose, _btnNextDay, _btnAdsReward, _btnSkipAd, _btnNoThank;
    engine::Weak<engine::Toggle> _toggleSkip;  // on: go on to the next day at once
    engine::Weak<engine::Label> _txtDayId, _txtIncome, _txtSupplyCost, _txtProfit, _txtTotalCustomer, _txtTotalProduct,
        _txtTax, _txtBalance, _txtGetMoreButton, _txtTicketButton;
    engine::Weak<engine::Node> _notificationContainer;
    engine::Weak<engine::Label> _notificationText;
    std::chrono::milliseconds NotificationShowTime{3000};

    // A timed line over the report, as the gameplay HUD's.
    void SetNotification(const std::string& text);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Task AutoHide(engine::Weak<engine::Node> container, std::chrono::milliseconds wait,
                          engine::CancelToken cancel);
    engine::CancelSource _notificationTokenSource;
};

}  // namespace Game::UI::Hud
