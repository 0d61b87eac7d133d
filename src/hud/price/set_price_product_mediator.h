// The set-price HUD: made at each show for one product type, it finds or creates the player's price entry for the
// product (a new one at the default price, saved at once), binds it to the view and opens the panel at that price.
// The panel's OK writes the price into the entry (the racks' price tags redraw), saves, counts the quest and hides
// this HUD.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "foundation/config/catalogue_enums.h"
#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "foundation/domain/save_records.h"
#include "hud/base/base_hud.h"
#include "hud/price/set_price_product_container.h"

namespace Game::Config {
class EnegyConfig;
class ProductConfig;
}  // namespace Game::Config
namespace Game::Managers {
class GameManager;
}

namespace Game::UI::Hud {

class HudManager;

// The persistent view of the panel, bound to the price entry being edited.
class SetPriceProductHudView final
    : public engine::ComponentOf<SetPriceProductHudView, BaseHudWithModel<Domain::ProductPriceModel>> {
public:
    engine::Weak<Hud::SetPriceProductContainer> _setPriceProductContainer;

    Hud::SetPriceProductContainer* SetPriceProductContainer() const { return _setPriceProductContainer.Get(); }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(_setPriceProductContainer); }

protected:
    // The panel draws itself; the entry only needs to be held.
    void OnModelChanged(Domain::ProductPriceModel&) override {}
};

class SetPriceProductMediator final : public Core::UI::MediatorOf<SetPriceProductHudView> {
public:
    explicit SetPriceProductMediator(Level::Entity::ProductType productType) : _productType(productType) {}

    void InjectFields(Injection::Injector& inject) override;

    Level::Entity::ProductType ProductType() const { return _productType; }
    // True from the show until the price is first written.
    bool IsOkClick() const { return _isOkClick; }
    const std::shared_ptr<Domain::ProductPriceModel>& ProductPriceModel() const { return _productPriceModel; }

    // ---- the panel's hooks
    // Spends `enegySub`, saves, counts the quest and hides this HUD.
    void OnSetPriceButtonClick(int enegySub);
    // Writes `value` dollars into the entry and tells its observers.
    void OnPriceSliderValueChanged(float value);
    int GetEnegyNeedChangePrice(float ratioPrice) const;
    bool IsEnoughEnegyChangePrice(int enegyNeed) const;
    void AnswerIsEnoughEnegy(int enegyNeed, bool& answer) { answer = IsEnoughEnegyChangePrice(enegyNeed); }

protected:
    void Show() override;
    void Hide() override;

private:
    Injection::Inject<Config::ProductConfig> _productConfig;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<HudManager> _hudManager;
    Injection::Inject<Config::EnegyConfig> _enegyConfig;

    Level::Entity::ProductType _productType;
    std::shared_ptr<Domain::ProductPriceModel> _productPriceModel;
    bool _isOkClick = false;
    bool _opened = false;  // this show opened the panel (it was not open already)
};

}  // namespace Game::UI::Hud
