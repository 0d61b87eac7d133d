/*
 * Fills one bank row and runs its button, which either shows a rewarded ad or spends tickets.
 * InitLoad copies the entry, sets the reward amount and dresses the row; the ticket count then
 * decides both the visible face and the registered click handler. Both ways of paying end in the
 * tab's OnClickRewardAd with the row's bankingData. The count can change at any time, so face and
 * handler are worked out again after a click or a reward.
 */
#include "menus/bank/item_banking_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/core/sound/sound_manager.h"
#include "foundation/domain/game_model.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/bank/bank_content.h"
#include "menus/shop/shop_statics.h"
#include "services/analytics/analytics_manager.h"
#include "services/mediation/mediation_manager.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Shop {

using Analytics::AnalyticsManager;
using Config::TypeBankReward;
using Config::TypeItemBank;

namespace {

constexpr float kSoundVolume = 0.7f;

Domain::GameModel* Model() {
    auto* hub = Managers::GameManager::Instance();
    return hub && hub->Model ? hub->Model.get() : nullptr;
}
// No hub or no model reads as zero tickets, which leaves the row on its ad face.
int Tickets() {
    auto* model = Model();
    return model ? model->GameData().Ticket : 0;
}
void SetShown(const engine::Weak<engine::Node>& node, bool shown) {
    // Skips the call when the node's own active flag already matches.
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}
void SetText(const engine::Weak<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void ItemBankingUI::InitLoad(BankContent& tab, const Config::BankingData& data, const Config::AdsConfig* ads) {
    auto* dots = NotificationController::Instance();
    if (dots && _indicatorIcon) dots->Initialized(IndicatorType::Shop, *_indicatorIcon);
    // A copy, so the amount written below changes this row and not the shared config.
    bankingData = data;
    _bankContent = &tab;
    _typeItemBank = data.TypeItemBank;
    RegistButton();
    if (_typeItemBank == TypeItemBank::WatchAd && ads) {
        // The amount comes from the ads config and replaces the entry's own value, so text and
        // reward agree: a CashRewardAd of 500 shows "$500" and hands 500 to the window.
        if (data.TypeReward == TypeBankReward::Cash) valueAd = float(ads->CashRewardAd);
        if (data.TypeReward == TypeBankReward::Enegy) valueAd = float(ads->EnegyRewardAd);
        bankingData.Value = valueAd;
        CheckAndShowButton();
    }
    if (_typeItemBank == TypeItemBank::None) {
        GetNode().SetActive(false);
        return;
    }
    // Everything is switched off first, then only the pictures for this reward come on, so a row
    // made from a template keeps none of the template's state.
    for (auto* avatar : {&_avtCash, &_avtEnegy, &_avtWatchAd, &_avtWatchAdCash, &_avtWatchAdEnergy})
        SetShown(*avatar, false);
    SetShown(_avtWatchAd, true);
    const Domain::GameModel* model = Model();
    const auto* flags = model ? model->GameData().NotificationModel.get() : nullptr;
    const bool adReady = Mediation::MediationManager::Instance().IsRewardedReady();
    // The general number format: no separators, no fixed decimals (500, 2.5).
    const std::string amount = fmt::format("{}", valueAd);
    if (data.TypeReward == TypeBankReward::Cash) {
        // The dot needs both the model's flag and a loaded ad; with no model it stays off.
        ShowDot(flags && flags->IsBankCashReward && adReady);
        SetText(_textReward, "$" + amount);
        SetShown(_avtWatchAdCash, true);
    } else if (data.TypeReward == TypeBankReward::Enegy) {
        ShowDot(flags && flags->IsBankEnergyReward && adReady);
        SetText(_textReward, amount + " Skip Ticket");
        SetShown(_avtWatchAdEnergy, true);
    }
    SetText(_textPrice, "<sprite name=\"WatchAd\"> FREE");
    SetText(_textDescription, "Watch Video");
    if (_colorButton && WatchAdImage) _colorButton->SetSprite(WatchAdImage);
    if (const Config::BankConfig* bank = tab.Bank())
        SetText(_textTicketPrice, fmt::format("Use {} <sprite=1>", bank->TicketSkipAd));
}

void ItemBankingUI::ShowDot(bool show) {
    auto* dots = NotificationController::Instance();
    if (!dots || !_indicatorIcon) return;
    // A dot that stays off leaves its tab's dot to the others.
    if (show)
        dots->ON_CHANGED.Invoke(_indicatorIcon.Get(), true, true);
    else
        dots->ON_CHANGED_CUSTOM.Invoke(_indicatorIcon.Get(), false);
}

void ItemBankingUI::CheckAndShowButton() {
    // The same threshold as in RegistButton, so face and handler agree: 0 tickets means the ad, 1
    // or more the tickets. The price isn't looked at here; with a price of 3 and 2 tickets held,
    // the ticket face shows and OnSkipAdClick turns the click down.
    const bool free = Tickets() <= 0;
    SetShown(_handleFreeButton, free);
    SetShown(_handleSkipAds, !free);
}

void ItemBankingUI::RegistButton() {
    ItemIPointBtn* button = _btnClick.Get();
    if (!button) return;
    const auto ad = engine::Delegate<>::Bind(this, &ItemBankingUI::OnClickItem);
    const auto tickets = engine::Delegate<>::Bind(this, &ItemBankingUI::OnSkipAdClick);
    // Register appends without checking for duplicates, so both handlers are removed first;
    // otherwise repeated refreshes would make one click act several times. Handlers other than
    // these two stay registered.
    button->UnRegisterOnClick(ad);
    button->UnRegisterOnClick(tickets);
    button->RegisterOnClick(Tickets() >= 1 ? tickets : ad);
}

void ItemBankingUI::RefreshButton() {
    CheckAndShowButton();
    RegistButton();
}

// Lets the tab match this row against its list of used-up kinds; an empty list matches nothing.
bool ItemBankingUI::IsTypeWatch(const std::vector<TypeBankReward>& types) const {
    return std::find(types.begin(), types.end(), bankingData.TypeReward) != types.end();
}

void ItemBankingUI::OnClickItem() {
    if (auto* sound = Core::SoundManager::Instance())
        sound->PlaySoundFX(Core::SoundFXID::SOUNDFX_Btn_Shop, kSoundVolume);
    if (_typeItemBank == TypeItemBank::None) return;
    // Names the reward for analytics before the ad is requested.
    AnalyticsManager::SetRewardCurrent(bankingData.TypeReward == TypeBankReward::Cash
                                           ? Analytics::ActionSeeAd::add_cash
                                           : Analytics::ActionSeeAd::add_energy);
    auto& ads = Mediation::MediationManager::Instance();
    if (ads.IsRewardedReady()) {
        // The row may be destroyed while the ad plays, so the callback holds it weakly and does
        // nothing once it is gone.
        engine::Weak<ItemBankingUI> self = this;
        // Only a watched ad rewards: a failed or closed one leaves the day's limit as it was.
        ads.ShowRewardedVideo(
            [self] {
                if (auto* row = self.Get()) row->OnAdWatched();
            },
            [] {}, [] {});
    }
    // Runs right after the request, also when no ad was ready; the refresh that follows a reward
    // is in OnAdWatched.
    RefreshButton();
}

void ItemBankingUI::OnAdWatched() {
    // If the tab is gone, no reward is passed on.
    if (auto* tab = _bankContent.Get()) tab->OnClickRewardAd(bankingData);
    RefreshButton();
}

void ItemBankingUI::OnSkipAdClick() {
    BankContent* tab = _bankContent.Get();
    const Config::BankConfig* bank = tab ? tab->Bank() : nullptr;
    // Without a bank config the price is one ticket.
    const int price = bank ? bank->TicketSkipAd : 1;
    Domain::GameModel* model = Model();
    // Checked before anything is spent. With a price of 3, holding 2 ends here with the notice,
    // while holding 5 goes on and leaves 2.
    if (!model || !tab || _typeItemBank != TypeItemBank::WatchAd || model->GameData().Ticket < price) {
        SetShopNotification(kNotEnoughTicket);
        return;
    }
    // A kind used up today takes no tickets either (its row is on its way out).
    const bool left = bankingData.TypeReward == TypeBankReward::Cash
                          ? (!tab->EventIsHasCashAd || tab->EventIsHasCashAd())
                          : (!tab->EventIsHasEnegyAd || tab->EventIsHasEnegyAd());
    if (!left) {
        // The limit was reached since the row was last refreshed, so the row is hidden and no
        // ticket is taken.
        tab->parentBanking.RefreshItemUIWatchAd(*tab);
        return;
    }
    if (bankingData.TypeReward == TypeBankReward::Cash) AnalyticsManager::SkipTicketAdReward("skipticket_add_cash");
    // Tickets are taken before the reward is given, because OnClickRewardAd refreshes the rows
    // from the current count: spending the last ticket turns them back to the ad face, unless the
    // reward brings new ones.
    model->AddTicket(-price);
    tab->OnClickRewardAd(bankingData);
    RefreshButton();
}

// Points the scene references, and the link to the tab, at their counterparts in a cloned
// hierarchy.
void ItemBankingUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_indicatorIcon);
    for (auto* label : {&_textPrice, &_textReward, &_textDescription, &_textTicketPrice}) map.Remap(*label);
    map.Remap(_colorButton);
    for (auto* node : {&_avtCash, &_avtEnegy, &_avtWatchAd, &_avtWatchAdCash, &_avtWatchAdEnergy, &_handleFreeButton,
                       &_handleSkipAds})
        map.Remap(*node);
    map.Remap(_btnClick);
    map.Remap(_bankContent);
}

}  // namespace Game::UI::Shop
