// The shop window as a HUD: the view lives in the scene for the whole run; a mediator is made at each show. Show
// raises the store-UI flag (the store ignores taps meanwhile), builds the tabs at the first show and opens the store
// tab; the mediator pays for the store tab's orders and hands them to delivery. The window's slide-out ending hides
// every open shop mediator. Hide undoes every subscription Show made.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "hud/base/base_hud.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/shop/shop_container.h"

namespace Game::Config {
class AdsConfig;
class BankConfig;
class DecorationItemConfig;
class FurnitureConfig;
class GameConfig;
class GrowthConfig;
class HiringConfig;
class LicenseConfig;
class ProductConfig;
}  // namespace Game::Config
namespace Game::Level::Modules {
class DeliverModule;
class EmployeeModule;
class GOPoolModule;
}  // namespace Game::Level::Modules
namespace Game::Managers {
class GameManager;
}
namespace Game::UI::Hud {
class HudManager;
}
namespace Game::UI {
class ItemTagBtn;
}

namespace Game::UI::Shop {

class ShopContainerHudView final : public engine::ComponentOf<ShopContainerHudView, Hud::BaseHud> {
public:
    engine::Weak<ShopContainer> _shopContainer;
    engine::Weak<ItemIPointBtn> _btnGoGacha;  // opens the mystery box

    ShopContainer* Window() const { return _shopContainer.Get(); }
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(_shopContainer);
        map.Remap(_btnGoGacha);
    }
};

class ShopContainerMediator final : public Core::UI::MediatorOf<ShopContainerHudView> {
public:
    // The open window's mediator, or a newly shown one: openers never pile up mediators.
    static std::shared_ptr<ShopContainerMediator> Open(Hud::HudManager& hudManager);
    // The same with the cart panel beside it, as the laptop and the shop button open it. The cart joins only when
    // the screens hold its view.
    static std::shared_ptr<ShopContainerMediator> OpenWithCart(Hud::HudManager& hudManager);

    void InjectFields(Injection::Injector& inject) override;

    // Shows the window on tab `index` (0 store, 1 manager, 2 bank).
    void OnActiveCustom(int index);
    // Shows the window on the manager tab's hiring list (a tap on a hiring board in the store).
    void OnOpenHiringTag();
    // Shows the window on the manager tab's decoration list (the mystery box's go-to-decoration).
    void OnOpenDecorationTag();
    // The decoration rows again from the saved game.
    void RefreshDecorationUIItem();

    // ---- the window's events
    // Pays for an order and hands it to delivery. An empty order, or one already paid, does nothing.
    void EventBuyStore(const OrderLines& lines);
    void HandleUnLockSectionGrowth(int key);
    // Places owned decorations: one box per line at the drop point. A piece whose box cannot be made goes back to
    // storage.
    void EventBuyDecorItems(const OrderLines& lines);
    // Opens the style preview of an owned style; a style not owned does nothing.
    void HandleShowPreviewDecorTex(const Config::DecorationItemData& data);
    // Opens the mystery box and slides the window out.
    void OnclickGoGacha();
    // The tutorial's anchors in the window, each set once.
    void SetUpObjectTut();
    void SetUpObjectTutdecor();
    // A hire was paid for: the window makes way and the employee comes to work.
    void OnCreateStaff(Config::HiringType type);
    void OnCloseShop();
    // When the slide-in of a show ends: the mystery-box and decoration tutorial steps that opening the window
    // answers.
    void CheckTutExtraOpenShop();

    ShopContainer* Window() const { return _shopContainertemp.Get(); }

protected:
    void Show() override;
    void Hide() override;

private:
    DataConfigScriptsTable MakeTable() const;
    // The window on the manager tab with the sub-tab `tab` clicked.
    void OpenManagerSubTab(ItemTagBtn* (ManagerContent::*tab)() const, const char* log);

    Injection::Inject<Hud::HudManager> _hudManager;
    Injection::Inject<Config::ProductConfig> _productConfig;
    Injection::Inject<Config::FurnitureConfig> _furnitureConfig;
    Injection::Inject<Config::LicenseConfig> _licenseConfig;
    Injection::Inject<Config::GrowthConfig> _growthConfig;
    Injection::Inject<Config::DecorationItemConfig> _decorationItemConfig;
    Injection::Inject<Config::BankConfig> _bankConfig;
    Injection::Inject<Config::AdsConfig> _adsConfig;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Config::GameConfig> _gameConfig;
    Injection::Inject<Config::HiringConfig> _hiringConfig;
    Injection::Inject<Level::Modules::EmployeeModule> _employeeModule;  // none in a level without staff
    Injection::Inject<Level::Modules::GOPoolModule> _goPoolModule;      // none in a level without pools

    engine::Weak<ShopContainer> _shopContainertemp;
    bool _subscribed = false;
    // The lines of the last order paid: the same lines raised again are not paid twice.
    std::vector<std::weak_ptr<Domain::ItemBuyInStore>> _paidLines;
};

}  // namespace Game::UI::Shop
