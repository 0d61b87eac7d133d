// The shop window's bank tab: rows that give cash or skip tickets for a rewarded ad, or for tickets while the player
// holds some. Each kind may be taken a limited number of times a day; a row whose kind is used up is hidden. The
// tab asks the window for the day's limits and hands it the rewards to give.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/config/ads_config.h"
#include "menus/shop/shop_content.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

namespace Game::UI::Shop {

class BankContent;
class ItemBankingUI;

// The tab's row list.
class MBankingUI {
public:
    engine::Weak<engine::Node> containerCreate;  // the rows' parent
    engine::Weak<engine::Node> itemBanking;      // the row template
    std::vector<engine::Weak<ItemBankingUI>> lstItemBankWatchAd;

    // One row per configured entry, in order; then the used-up kinds are hidden.
    void CreateListItemBanking(BankContent& tab, const Config::BankConfig& bank, const Config::AdsConfig* ads);
    // Shows each reward row only while its kind has a reward left today.
    void RefreshItemUIWatchAd(const BankContent& tab);
    // Every row's button face and wiring again, for tickets gained or spent elsewhere.
    void RefreshUseTicket();
    void RemapReferences(const engine::CloneMap& map);
};

class BankContent final : public engine::ComponentOf<BankContent>, public IShopContent {
public:
    static constexpr float kSlideSeconds = 0.3f;

    MBankingUI parentBanking;
    engine::Weak<engine::RectTransform> rectTransformCurrent;  // the tab's box, slid in from the left

    // ---- bound by the window; a missing request counts as "a reward is left"
    std::function<void(Config::TypeBankReward, float)> EventBankRewardAd;
    std::function<bool()> EventIsHasCashAd, EventIsHasEnegyAd;

    void InitLoadContent(const DataConfigScriptsTable& config) override;
    void ResetVisual() override;
    void OnActiveContent(bool isActive) override;

    // Gives a row's reward through the window, then hides the kinds used up.
    void OnClickRewardAd(const Config::BankingData& data);
    const Config::BankConfig* Bank() const { return _bankConfig; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    float width = 0;
    engine::Tween SequenceOff, _slideIn;
    const Config::BankConfig* _bankConfig = nullptr;
    const Config::AdsConfig* _adsConfig = nullptr;
};

}  // namespace Game::UI::Shop
