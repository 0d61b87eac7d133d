// One row of the bank tab: a reward (cash or skip tickets) with one button. While the player holds skip tickets
// the button pays BankConfig.TicketSkipAd of them at once; with none it asks for a rewarded ad, and the reward is
// given only when the ad is watched to its end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "foundation/config/ads_config.h"

namespace engine {
class Image;
class Label;
class Node;
struct Sprite;
}  // namespace engine

namespace Game::UI {
class IndicatorView;
class ItemIPointBtn;
}  // namespace Game::UI

namespace Game::UI::Shop {

class BankContent;

class ItemBankingUI final : public engine::ComponentOf<ItemBankingUI> {
public:
    static constexpr const char* kNotEnoughTicket = "Not enough ticket";

    // ---- set in the scene
    engine::Weak<IndicatorView> _indicatorIcon;
    engine::Weak<engine::Label> _textPrice, _textReward, _textDescription;
    engine::Weak<engine::Label> _textTicketPrice;  // the ticket face: "Use {TicketSkipAd} <ticket>"
    engine::Weak<engine::Image> _colorButton;
    engine::Weak<engine::Node> _avtCash, _avtEnegy, _avtWatchAd, _avtWatchAdCash, _avtWatchAdEnergy;
    std::shared_ptr<engine::Sprite> DefaultImage, WatchAdImage;
    engine::Weak<ItemIPointBtn> _btnClick;
    engine::Weak<engine::Node> _handleFreeButton, _handleSkipAds;  // the ad face and the ticket face

    void InitLoad(BankContent& tab, const Config::BankingData& data, const Config::AdsConfig* ads);
    // The button with no tickets held: a rewarded ad, the reward when it completes.
    void OnClickItem();
    // The button with tickets held: pays them and gives the reward at once.
    void OnSkipAdClick();
    void CheckAndShowButton();
    void RegistButton();
    bool IsTypeWatch(const std::vector<Config::TypeBankReward>& types) const;

    const Config::BankingData& Data() const { return bankingData; }
    float ValueAd() const { return valueAd; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnAdWatched();
    void RefreshButton();
    void ShowDot(bool show);

    Config::TypeItemBank _typeItemBank = Config::TypeItemBank::None;
    Config::BankingData bankingData;
    engine::Weak<BankContent> _bankContent;
    float valueAd = 0;
};

}  // namespace Game::UI::Shop
