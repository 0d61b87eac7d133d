// The box-holding HUD: while the player carries a box it offers what fits the box and what the player looks at:
// place one product on the rack looked at, take one back from it, throw the box, open or close it. It never changes
// the box or the rack itself: each button raises an event that the box's in-hand state handles. Opening a furniture
// or decoration box takes the piece out (the player then places it with the furniture-holding HUD); closing the
// box puts it back.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "foundation/core/observable.h"
#include "hud/base/base_hud.h"
#include "hud/widgets/item_ipoint.h"
#include "world/hub/event.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
namespace Game::Config {
class ProductConfig;
}
namespace Game::Domain {
struct ProductBoxModel;
}
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Level {
class LevelView;
namespace Modules {
class GOPoolModule;
}
}  // namespace Game::Level
namespace Game::Level::Entity {
class ProductBoxController;
class ReplaceableEntityController;
class ShelfRackController;
}  // namespace Game::Level::Entity

namespace Game::UI::Hud {

class HudManager;

class HoldingProductBoxHudView final : public engine::ComponentOf<HoldingProductBoxHudView, BaseHud> {
public:
    engine::Weak<ItemIPointBtn> _buttonNone;  // stands where Place is while Place is not offered
    engine::Weak<ItemIPointBtn> _buttonPlace, _buttonThrow, _buttonTakeBack, _buttonOpen, _buttonClose;
    engine::Weak<engine::Node> _messageGroup;
    engine::Weak<engine::Label> _messageText;
    engine::Weak<engine::Node> _gamePadGroup;  // the carrying game pad

    ItemIPointBtn* ButtonNone() const { return _buttonNone.Get(); }
    ItemIPointBtn* ButtonPlace() const { return _buttonPlace.Get(); }
    ItemIPointBtn* ButtonThrow() const { return _buttonThrow.Get(); }
    ItemIPointBtn* ButtonTakeBack() const { return _buttonTakeBack.Get(); }
    ItemIPointBtn* ButtonOpen() const { return _buttonOpen.Get(); }
    ItemIPointBtn* ButtonClose() const { return _buttonClose.Get(); }
    engine::Node* MessageGroup() const { return _messageGroup.Get(); }
    engine::Label* MessageText() const { return _messageText.Get(); }
    engine::Node* GamePadGroup() const { return _gamePadGroup.Get(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
};

class HoldingProductBoxMediator final : public Core::UI::MediatorOf<HoldingProductBoxHudView>, public Core::IObserver {
public:
    static constexpr const char* kMessageEmpty = "Box is empty. Throw it in the trash bin.";

    explicit HoldingProductBoxMediator(const std::shared_ptr<Level::Entity::ProductBoxController>& box);
    ~HoldingProductBoxMediator() override;

    Managers::Event<Level::Entity::ShelfRackController&> PLACE_PRODUCT_ON_SHELF_RACK;
    Managers::Event<Level::Entity::ShelfRackController&> TAKE_BACK_PRODUCT_FROM_SHELF_RACK;
    Managers::Event<> THROW_PRODUCT_BOX, OPEN_BOX, CLOSE_BOX;

    void InjectFields(Injection::Injector& inject) override;

    // None once the box is gone.
    std::shared_ptr<Level::Entity::ProductBoxController> ProductBoxController() const { return _box.lock(); }
    // The message line (a rack's refusal, the place hint).
    void SetMessage(const std::string& message);
    void ChangeStateHoldingBoxGamePad(bool active);
    // The furniture-holding state shows Throw again once the piece is placed, and hides it meanwhile.
    void ShowThrowButton(bool show);
    void OnObjectChanged(Core::Observable& observable) override;

    void OnPlaceButtonClicked();
    void OnThrowButtonClicked();
    void OnTakeBackButtonClicked();
    void OnOpenBoxBtnClicked();
    void OnCloseBoxBtnClicked();
    void OnTick();

protected:
    void Show() override;
    void Hide() override;

private:
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<Config::ProductConfig> _productConfig;
    Injection::Inject<Level::Modules::GOPoolModule> _goPoolModule;
    Injection::Inject<Level::LevelView> _levelView;
    Injection::Inject<HudManager> _hudManager;

    // Weak: the box's container holds the HUD manager, which holds this mediator while it shows.
    std::weak_ptr<Level::Entity::ProductBoxController> _box;
    std::shared_ptr<Domain::ProductBoxModel> _model;
    std::string _messagePlaceProduct;
    bool _isHoldingReplaceableItemBox = false;
    std::shared_ptr<Level::Entity::ReplaceableEntityController> _tempReplaceableEntityController;
};

}  // namespace Game::UI::Hud
