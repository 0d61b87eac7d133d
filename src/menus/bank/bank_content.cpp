/*
 * Builds the bank tab's rows from the configs, slides the tab in and out, and keeps the rows in
 * step with limits and tickets. A row hands its reward to OnClickRewardAd, which passes it to the
 * window's callback and then refreshes the whole list. Rows are held weakly, and the list
 * functions skip those that are gone.
 */
#include "menus/bank/bank_content.h"

#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "menus/bank/item_banking_ui.h"
#include "menus/shop/shop_container.h"
#include "services/analytics/analytics_manager.h"

namespace Game::UI::Shop {

using Config::TypeBankReward;

// Appends to the list without clearing it, so a second call would add a second set of rows.
void MBankingUI::CreateListItemBanking(BankContent& tab, const Config::BankConfig& bank, const Config::AdsConfig* ads) {
    engine::Node* parent = containerCreate.Get();
    engine::Node* rowTemplate = itemBanking.Get();
    if (!parent || !rowTemplate) return;
    for (const Config::BankingData& data : bank.WatchAdData) {
        ItemBankingUI* row = ShopContainer::CreateItemUI<ItemBankingUI>(*parent, *rowTemplate);
        if (!row) continue;
        row->InitLoad(tab, data, ads);
        lstItemBankWatchAd.emplace_back(row);
    }
    RefreshItemUIWatchAd(tab);
}

// Collects the used-up kinds, then switches the matching rows. If the cash request answers false
// and the other is unbound, usedUp holds only Cash: cash rows hide and ticket rows show.
void MBankingUI::RefreshItemUIWatchAd(const BankContent& tab) {
    std::vector<TypeBankReward> usedUp;
    if (tab.EventIsHasCashAd && !tab.EventIsHasCashAd()) usedUp.push_back(TypeBankReward::Cash);
    if (tab.EventIsHasEnegyAd && !tab.EventIsHasEnegyAd()) usedUp.push_back(TypeBankReward::Enegy);
    // Rows of another item type are left as they are, so a None row hidden by InitLoad isn't shown
    // again.
    for (auto& weak : lstItemBankWatchAd)
        if (ItemBankingUI* row = weak.Get(); row && row->Data().TypeItemBank == Config::TypeItemBank::WatchAd)
            row->GetNode().SetActive(!row->IsTypeWatch(usedUp));
}

void MBankingUI::RefreshUseTicket() {
    for (auto& weak : lstItemBankWatchAd)
        if (ItemBankingUI* row = weak.Get()) {
            row->CheckAndShowButton();
            row->RegistButton();
        }
}

void MBankingUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(containerCreate);
    map.Remap(itemBanking);
    for (auto& row : lstItemBankWatchAd) map.Remap(row);
}

void BankContent::InitLoadContent(const DataConfigScriptsTable& config) {
    // Both configs are stored before the rows are built, since each row reads its ticket price
    // back through Bank().
    _bankConfig = config.Get<Config::BankConfig>(ConfigShopContent::Banking_Content);
    _adsConfig = config.Get<Config::AdsConfig>(ConfigShopContent::Ads_Content);
    if (_bankConfig) parentBanking.CreateListItemBanking(*this, *_bankConfig, _adsConfig);
    // Falls back to the size delta when the rect has no width yet. The result is the distance of
    // both slides.
    if (auto* rect = rectTransformCurrent.Get())
        width = rect->GetRect().size.x > 0 ? rect->GetRect().size.x : rect->SizeDelta().x;
}

void BankContent::ResetVisual() {
    if (auto* rect = rectTransformCurrent.Get()) rect->SetAnchoredPosition({0, 0});
}

void BankContent::OnActiveContent(bool isActive) {
    engine::RectTransform* rect = rectTransformCurrent.Get();
    // The tween callbacks hold the rect weakly, so a step after its destruction reads 0 and writes
    // nothing.
    engine::Weak<engine::RectTransform> weakRect = rect;
    auto getX = [weakRect] { return weakRect ? weakRect->AnchoredPosition().x : 0.f; };
    auto setX = [weakRect](float x) {
        if (auto* r = weakRect.Get()) r->SetAnchoredPosition({x, r->AnchoredPosition().y});
    };
    if (isActive) {
        Analytics::AnalyticsManager::EventOpenBanking();
        // A closing slide still under way must be stopped, or its completion would deactivate the
        // tab just opened.
        SequenceOff.Kill();
        SequenceOff = {};
        GetNode().SetActive(true);
        if (!rect) return;
        // Starts one width to the left: with a width of 800, x runs from -800 to 0 in 0.3 s.
        setX(-width);
        _slideIn.Kill();
        _slideIn = engine::To<float>(*rect, getX, setX, 0.f, kSlideSeconds);
        return;
    }
    _slideIn.Kill();
    if (!rect) {
        GetNode().SetActive(false);
        return;
    }
    engine::Weak<BankContent> self = this;
    // The node stays active until the slide ends, because deactivating it first would hide the
    // movement.
    SequenceOff =
        engine::To<float>(*rect, getX, setX, -width, kSlideSeconds).SetEase(engine::Ease::OutSine).OnComplete([self] {
            if (!self) return;
            self->GetNode().SetActive(false);
            self->SequenceOff = {};
        });
}

void BankContent::OnClickRewardAd(const Config::BankingData& data) {
    // The reward goes out before the refreshes, so the limits and tickets they read can already
    // include it.
    if (EventBankRewardAd) EventBankRewardAd(data.TypeReward, data.Value);
    parentBanking.RefreshItemUIWatchAd(*this);
    // Tickets changed: every row's face follows, not only the one pressed.
    parentBanking.RefreshUseTicket();
}

void BankContent::RemapReferences(const engine::CloneMap& map) {
    parentBanking.RemapReferences(map);
    map.Remap(rectTransformCurrent);
}

}  // namespace Game::UI::Shop
