// The style preview over the store: an owned floor, wall or ceiling style is shown at once on its surfaces and a
// confirm box asks whether to use it. Equip swaps the old style's bonus stats for the new one's and saves the key;
// Cancel paints the saved style back and reopens the shop window on its manager tab. While it is open the desk's
// Leave button and the action pads make way for the box.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "foundation/config/decoration_item_config.h"
#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "foundation/domain/money.h"
#include "hud/decor/decor_tex_container_hud_view.h"

namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Modules {
class DecorTexModule;
class TutSystemModule;
}  // namespace Game::Level::Modules

namespace Game::UI::Hud {

class HudManager;
class CheckoutHudMediator;

class DecorTexContainerHudMediator final : public Core::UI::MediatorOf<DecorTexContainerHudView> {
public:
    void InjectFields(Injection::Injector& inject) override;

    // Called by the opener right after the show: keeps the style and the callback (run after an equip), shows
    // the style on its surfaces unsaved and writes the question.
    void InitLoadDataConfirm(const Config::DecorationItemData& item, std::function<void()> callBackEquip);

    void OnClickEquip();
    void OnClickCancel();
    // The shop window again, on its manager tab.
    void OpenManager();

    // ---- buying a style here with cash (nothing offers it yet)
    void BuyDecorTex(std::string_view key);
    bool IsCanEnoughCondition(const Domain::Money& price, int level) const;
    // 0 both met, 1 too little cash, 2 level too low, 3 neither.
    int IsCanEnoughConditionIntKey(const Domain::Money& price, int level) const;

    const Config::DecorationItemData& Item() const { return _decorationItemData; }

protected:
    void Show() override;
    void Hide() override;

private:
    void AfterClose();

    Injection::Inject<HudManager> _hudManager;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Level::Modules::DecorTexModule> _decorTexModule;
    Injection::Inject<Config::DecorationItemConfig> _decorationItemConfig;
    Injection::Inject<Level::Modules::TutSystemModule> _tutSystemModule;

    engine::Weak<DecorTexConfirmContainer> _decorTexConfirmContainer;
    Config::DecorationItemData _decorationItemData;
    std::function<void()> _callBackEquip;
    std::weak_ptr<CheckoutHudMediator> _checkoutHudMediator;
    Domain::Money _money;
};

}  // namespace Game::UI::Hud
