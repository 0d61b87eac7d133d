// The level scene's reference holder: the player, the main camera, the input layers, the fixed interactable
// objects, the lights and the box information panel, as the level's author set them. The level-load state
// registers it in the root container; the game only reads it, and switches the store lights through it.
// A reference the level lacks, or whose object is gone, reads as none.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Animation;
class Camera;
class Light;
class Node;
}  // namespace engine

namespace Game::Level::Player {
class FirstPersonController;
class PlayerView;
}  // namespace Game::Level::Player

namespace Game::Level::Entity {
class CheckoutMachineView;
class CheckoutView;
class ItemView;
class PreviewBoxView;
}  // namespace Game::Level::Entity

namespace Game::Level {

class LevelView final : public engine::ComponentOf<LevelView> {
public:
    struct References {
        engine::Weak<engine::Node> inputView;  // the on-screen input layer
        engine::Weak<Player::PlayerView> playerView;
        engine::Weak<engine::Camera> mainCamera;          // all screen-space work
        engine::Weak<engine::Node> basketTakingPosition;  // where a new shopper walks first
        engine::Weak<Player::FirstPersonController> firstPersonController;
        engine::Weak<engine::Node> uiVirtualJoystick;  // the movement joystick
        float yShelfOffset = 0.7f;  // metres: height of a shelf taken out of its box before it is moved
        engine::Weak<Entity::ItemView> signOpenCloseView;
        engine::Weak<engine::Light> light;                     // the main light, coloured by the day clock
        std::vector<engine::Weak<engine::Light>> storeLights;  // switched by SetStoreLightOnOff
        engine::Weak<Entity::ItemView> lightSwitchView;        // its object's animation plays the switch clips
        engine::Weak<Entity::CheckoutView> checkoutView;
        engine::Weak<Entity::ItemView> trashCanItemView;
        engine::Weak<Entity::ItemView> laptopItemView;
        engine::Weak<Entity::CheckoutMachineView> checkoutMachineView;
        engine::Weak<Entity::PreviewBoxView> previewBoxView;  // the box information panel
    };

    LevelView() = default;
    explicit LevelView(References references) : _refs(std::move(references)) {}

    engine::Node* InputView() const { return _refs.inputView.Get(); }
    Player::PlayerView* PlayerView() const { return _refs.playerView.Get(); }
    engine::Camera* MainCamera() const { return _refs.mainCamera.Get(); }
    engine::Node* BasketTakingPosition() const { return _refs.basketTakingPosition.Get(); }
    Player::FirstPersonController* FirstPersonController() const { return _refs.firstPersonController.Get(); }
    engine::Node* UIVirtualJoystick() const { return _refs.uiVirtualJoystick.Get(); }
    float YShelfOffset() const { return _refs.yShelfOffset; }
    Entity::ItemView* SignOpenCloseView() const { return _refs.signOpenCloseView.Get(); }
    engine::Light* Light() const { return _refs.light.Get(); }
    const std::vector<engine::Weak<engine::Light>>& StoreLights() const { return _refs.storeLights; }
    Entity::ItemView* LightSwitchView() const { return _refs.lightSwitchView.Get(); }
    Entity::CheckoutView* CheckoutView() const { return _refs.checkoutView.Get(); }
    Entity::ItemView* TrashCanItemView() const { return _refs.trashCanItemView.Get(); }
    Entity::ItemView* LaptopItemView() const { return _refs.laptopItemView.Get(); }
    Entity::CheckoutMachineView* CheckoutMachineView() const { return _refs.checkoutMachineView.Get(); }
    Entity::PreviewBoxView* PreviewBoxView() const { return _refs.previewBoxView.Get(); }

    bool IsLightOn() const { return _isLightOn; }
    void SetIsLightOn(bool isOn) { _isLightOn = isOn; }
    // Enables (or disables) every store light in order, remembers the state, and plays "LightSwitch_On" (or
    // "LightSwitch_Off") on the light switch's animation when its object has one; again when already so.
    void SetStoreLightOnOff(bool isOn);

private:
    References _refs;
    engine::Weak<engine::Animation> _lightSwitchAnimation;  // found on first use
    bool _isLightOn = false;
};

}  // namespace Game::Level
