// The states of a carried box. In the player's hands (OnPlayerHand) it is the hub's held box: the box-holding HUD's
// buttons land on Open, Close, Throw, PlaceProductOnShelfRack and TakeBackProductFromShelfRack. In the restocker's
// hands it is opened for the trip and closed again when put down.
#pragma once

#include <memory>

#include "foundation/config/game_config.h"
#include "foundation/config/product_config.h"
#include "world/box/product_box_state.h"

namespace Game::Managers {
class GameManager;
}
namespace Game::UI::Hud {
class HoldingProductBoxMediator;
class HudManager;
}  // namespace Game::UI::Hud

namespace Game::Level::Entity {

class IProductBoxRack;
class ShelfRackController;

class ProductBoxOnPlayerHandState final : public ProductBoxState {
public:
    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    // A carton only (a tray is always open). A furniture or decoration box hides once open: its item is taken out.
    void Open();
    void Close();
    // Out of the hands with a push along the box's forward direction; the box lies loose again.
    void Throw();
    // The box's last product onto `rack`, when the box is open and not empty and the rack takes it.
    void PlaceProductOnShelfRack(IProductBoxRack& rack);
    // The rack's last product back into the box, when the box is open and can hold it; otherwise the rack keeps it
    // untouched.
    void TakeBackProductFromShelfRack(IProductBoxRack& rack);
    // The box-holding HUD's Place and Take back, with the rack looked at.
    void PlaceProductOnShelfRack(ShelfRackController& rack);
    void TakeBackProductFromShelfRack(ShelfRackController& rack);

private:
    bool IsCarton() const;
    void Subscribe(UI::Hud::HoldingProductBoxMediator& hud, bool subscribe);

    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<UI::Hud::HudManager> _hudManager;  // none in a store built without screens
    Injection::Inject<Config::GameConfig> _gameConfig;
    Injection::Inject<Config::ProductConfig> _productConfig;
    std::weak_ptr<UI::Hud::HoldingProductBoxMediator> _holdingProductBoxMediator;  // the HUD manager owns it
};

// Locked (no taps reach it, so the player cannot take it from him) and open for the whole trip.
class ProductBoxOnReStockerHandState final : public ProductBoxState {
public:
    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    // The box's last product onto `rack`: false when the box is closed or empty or the rack refuses it (the
    // product stays in the box, and the player hears nothing of it). A product placed may end the store's
    // emptiness.
    bool PlaceProductOnShelfRack(IProductBoxRack& rack);

private:
    Injection::Inject<Managers::GameManager> _gameManager;
};

}  // namespace Game::Level::Entity
