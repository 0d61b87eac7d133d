#include "hud/market/market_price_noti_hud_mediator.h"

#include "foundation/config/product_config.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "hud/popup/popup_pool.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

void MarketPriceNotiHudMediator::InjectFields(Injection::Injector& inject) {
    inject(_hudManager, _gameManager, _productConfig);
}

void MarketPriceNotiHudMediator::Show() {
    if (ItemIPointBtn* close = View().BtnClose()) {
        close->RemoveAllEventOnClick();
        close->RegisterOnClick(engine::Delegate<>::Bind(this, &MarketPriceNotiHudMediator::OnCloseBtnClick));
    }
    Init();
}

void MarketPriceNotiHudMediator::Init() {
    MarketPriceNotiHudView& view = View();
    PopupPool::Enqueue(view.GetNode());
    view.ShowInfo(_gameManager->Model->GetProductMarketPriceChanged(), *_productConfig);
}

void MarketPriceNotiHudMediator::OnCloseBtnClick() {
    auto self = shared_from_this();  // the hide drops this mediator
    MarketPriceNotiHudView& view = View();
    // The next popup opens as it would have at once; the notice's own view queued again (a second notice) waits
    // for this hide, which would close it.
    PopupPool::HandOn(view.GetNode());
    _hudManager->HideAdditional<MarketPriceNotiHudMediator>();
}

}  // namespace Game::UI::Hud
