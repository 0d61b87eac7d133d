// The cart panel's mediator, shown with the shop window: it binds the panel's buttons and the store tab's buy
// button, opens the panel on the tab's cart, buys it through the tab, and runs the instant delivery: up to three
// of the cart's items spawn at once for a rewarded ad or for skip tickets, a few times a day. A use of the day is
// spent only when goods are delivered, and everything is paid before the first box appears (each box saves).
#pragma once

#include <memory>
#include <vector>

#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "foundation/domain/item_buy_in_store.h"
#include "menus/cart/cart_hud_view.h"

namespace Game::Config {
class DeliverConfig;
class DecorationItemConfig;
class FurnitureConfig;
class ProductConfig;
}  // namespace Game::Config
namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Modules {
class DeliverModule;
}

namespace Game::UI::Hud {

class HudManager;

class CartHudMediator final : public Core::UI::MediatorOf<CartHudView> {
public:
    using Lines = std::vector<std::shared_ptr<Domain::ItemBuyInStore>>;

    void InjectFields(Injection::Injector& inject) override;

    int InstantDeliveryAmount() const { return _instantDeliveryAmount; }
    void SetInstantDeliveryAmount(int amount) { _instantDeliveryAmount = amount; }
    bool IsInstantDeliveryClick() const { return _isInstantDeliveryClick; }
    // An instant delivery runs (its ad is showing) or ran since the panel opened.
    bool IsClicked() const { return _isClicked; }
    Managers::GameManager& GameManage() const;
    const Config::ProductConfig& ProductConfig() const;
    const Config::FurnitureConfig& FurnitureConfig() const;
    const Config::DecorationItemConfig& DecorationItemConfig() const;
    const Config::DeliverConfig& DeliverConfig() const;

    // ---- the panel's buttons
    void OnClearBtnClick();
    void OnCloseBtnClick();
    void OnInstantDeliveryBtnClick();
    void OnSkipAdClick();
    void OnBuyBtnClick();
    // The store tab's buy button: opens the panel on a cart that has lines.
    void ShowCartView();
    // The instant delivery itself: pays, spends a use of the day, then spawns the lines and buys the rest.
    void Reward(const Lines& lines);
    void ClearAndHide();
    void OnRewardFail() { _isClicked = false; }
    void OnRewardNotReady() { _isClicked = false; }

protected:
    void Show() override;
    void Hide() override;

private:
    void BindButtons(bool bind);
    // All lines of the first InstantDeliveryAmount rows with lines.
    Lines InstantLines() const;
    bool IsCartAffordable() const;
    void ClosePanel();

    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Level::Modules::DeliverModule> _deliverModule;
    Injection::Inject<Config::ProductConfig> _productConfig;
    Injection::Inject<Config::FurnitureConfig> _furnitureConfig;
    Injection::Inject<Config::DecorationItemConfig> _decorationItemConfig;
    Injection::Inject<Config::DeliverConfig> _deliverConfig;
    Injection::Inject<HudManager> _hudManager;

    int _instantDeliveryAmount = 0;
    bool _isInstantDeliveryClick = false;
    bool _isClicked = false;
    float _totalSub = 0;
};

}  // namespace Game::UI::Hud
