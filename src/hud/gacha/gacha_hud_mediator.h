// The mystery box over the store. The roll button is free for the first roll of a day and then costs the remote
// price base, doubling with each further roll; the ad button rolls for a watched rewarded ad a few times a day, with
// a saved cooldown between two. A roll puts its prize in the saved game at once and then runs a five-second strip of
// icons that stops on the prize under the reward popup; the controls stay locked until it stops. From the popup
// the player goes to the shop window's decoration list.
#pragma once

#include <functional>
#include <optional>

#include "foundation/config/decoration_item_config.h"
#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "hud/gacha/gacha_hud_view.h"
#include "hud/gacha/gacha_roll.h"

namespace Game::Config {
class GachaDecorationConfig;
}
namespace Game::Core {
class Timer;
}
namespace Game::Domain {
class GameModel;
}
namespace Game::Managers {
class GameManager;
}

namespace Game::UI::Hud {

class HudManager;

class GachaHudMediator final : public Core::UI::MediatorOf<GachaHudView> {
public:
    static constexpr float kStripSeconds = 5;
    static constexpr const char* kNotEnoughMoney = "Not enough money";
    static constexpr const char* kNothingToWin = "Nothing to win right now";
    // The roll buttons' backs: the paid roll green, the ad roll blue, a locked one grey.
    static constexpr engine::Color kRollColor = engine::Color::Hex(0x0DC26A);
    static constexpr engine::Color kAdColor = engine::Color::Hex(0x2CA8EE);
    static constexpr engine::Color kLockedColor = engine::Color::Hex(0xD4D4D4);

    void InjectFields(Injection::Injector& inject) override;

    void OnClickCloseButton();
    void OnClickGachaButton();
    void OnClickGachaWatchAd();
    void OnClickGoToDecoration();
    void OnClickPopupReward();

    // ---- the parts, for the handlers and tests
    float CurrentPrice() const;
    void ResetPriceButton();
    void UpdateFreeGachaButton();
    void CheckNextTimeGacha();
    bool IsReadyGachaFree() const { return readyGachaFree; }
    int LocalGachaRewardInterval() const { return _localGachaRewardInterval; }
    // The strip is running: the controls are locked.
    bool IsRolling() const { return _rolling; }
    const std::optional<Config::DecorationItemData>& CurrentDecorationItemData() const {
        return currentDecorationItemData;
    }

    // Called with the decoration won when the player goes on to the decorations; empty unless someone sets it.
    std::function<void(const Config::DecorationItemData&)> OnGachaSuccess = [](const Config::DecorationItemData&) {};

protected:
    void Show() override;
    void Hide() override;

private:
    // Draws and grants; none (and nothing granted) when the tables give nothing.
    std::optional<GachaRoll::Prize> GachaRun();
    void ShowReward(const GachaRoll::Prize& prize);
    void ShowRandom();
    // Every random cell of the strip gets the icon of a decoration drawn from the whole table.
    void FillStrip();
    void ActiveShowReward();
    void LockControls();
    void OnAdWatched();
    void UpdateCountDownGachaFree();
    void SeeIndicator(IndicatorView* dot);
    void SetDot(IndicatorView* dot, bool shown);
    void Bind(bool bind);
    int RateUniqueList() const;
    bool IsAdOff() const;

    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<HudManager> _hudManager;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Config::DecorationItemConfig> _decorationItemConfig;
    Injection::Inject<Config::GachaDecorationConfig> _gachaDecorationConfig;

    Domain::GameModel* _gameModel = nullptr;
    int _gachaRewardInterval = 0;
    int _localGachaRewardInterval = 0;
    bool readyGachaFree = false;
    bool _ticking = false;
    bool _rolling = false;
    engine::Vec2 RandomBarPos{0};
    std::optional<Config::DecorationItemData> currentDecorationItemData;
};

}  // namespace Game::UI::Hud
