// The furniture-holding HUD: while the player moves a piece of furniture or a decoration it offers Place, Rotate
// left, Rotate right, Cancel and Put to storage. It does nothing with the piece: each button raises its event to the
// player's furniture-holding state, which shows this HUD, handles the events and picks which buttons show.
#pragma once

#include "engine/core/object.h"
#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "hud/base/base_hud.h"
#include "hud/widgets/item_ipoint.h"
#include "world/hub/event.h"

namespace engine {
class Label;
}
namespace Game::Managers {
class GameManager;
}

namespace Game::UI::Hud {

class HudManager;

class HoldingShelfHudView final : public engine::ComponentOf<HoldingShelfHudView, BaseHud> {
public:
    engine::Weak<ItemIPointBtn> _buttonPlace, _buttonRotateLeft, _buttonRotateRight, _buttonCancel, _buttonPutToStorage;
    engine::Weak<engine::Node> _bottomGroup;  // holds Put to storage
    engine::Weak<engine::Node> _messageGroup;
    engine::Weak<engine::Label> _messageText;

    ItemIPointBtn* ButtonPlace() const { return _buttonPlace.Get(); }
    ItemIPointBtn* ButtonRotateLeft() const { return _buttonRotateLeft.Get(); }
    ItemIPointBtn* ButtonRotateRight() const { return _buttonRotateRight.Get(); }
    ItemIPointBtn* ButtonCancel() const { return _buttonCancel.Get(); }
    ItemIPointBtn* ButtonPutToStorage() const { return _buttonPutToStorage.Get(); }
    engine::Node* BottomGroup() const { return _bottomGroup.Get(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
};

class HoldingShelfMediator final : public Core::UI::MediatorOf<HoldingShelfHudView> {
public:
    Managers::Event<> PLACE_SHELF, ROTATE_SHELF_LEFT, ROTATE_SHELF_RIGHT, CANCEL_MOVE_SHELF, PUT_TO_STOREAGE;

    void InjectFields(Injection::Injector& inject) override;

    void OnPlaceButtonClicked() { PLACE_SHELF.Invoke(); }
    void OnRotateLeftButtonClicked() { ROTATE_SHELF_LEFT.Invoke(); }
    void OnRotateRightButtonClicked() { ROTATE_SHELF_RIGHT.Invoke(); }
    void OnCancelButtonClicked() { CANCEL_MOVE_SHELF.Invoke(); }
    void OnPutToStorageButtonClicked() { PUT_TO_STOREAGE.Invoke(); }

protected:
    void Show() override;
    void Hide() override;

private:
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<HudManager> _hudManager;
};

}  // namespace Game::UI::Hud
