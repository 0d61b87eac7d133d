// The market price notice of a new day whose market prices were rolled. It takes its turn in the popup queue:
// it waits hidden behind a popup already queued, and on closing hands the screen to the next one.
#pragma once

#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "hud/market/market_price_noti_hud_view.h"

namespace Game::Config {
class ProductConfig;
}
namespace Game::Managers {
class GameManager;
}

namespace Game::UI::Hud {

class HudManager;

class MarketPriceNotiHudMediator final : public Core::UI::MediatorOf<MarketPriceNotiHudView> {
public:
    void InjectFields(Injection::Injector& inject) override;

    void Init();
    void OnCloseBtnClick();

protected:
    void Show() override;
    void Hide() override {}

private:
    Injection::Inject<HudManager> _hudManager;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Config::ProductConfig> _productConfig;
};

}  // namespace Game::UI::Hud
