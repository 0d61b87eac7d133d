/*
 * Collects pointers to the finished level's parts and hands them to one LevelView on the root.
 * Parts the caller already holds come through LevelParts, and the rest are found by node name. The
 * names used here therefore have to match those given by the builders, and a part built later is
 * not picked up.
 */
#include "content/level/level_view.h"

#include <string>
#include <utility>

#include "characters/player/first_person_controller.h"
#include "characters/player/player_view.h"
#include "content/level/shop_fixtures.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"
#include "world/box/preview_box_view.h"
#include "world/checkout/checkout_view.h"
#include "world/entity/item_view.h"
#include "world/level/level_view.h"
#include "world/machine/checkout_machine_view.h"

namespace content::level {

namespace {

// Gives null both when no node has the name and when the node lacks a T, so the component must sit
// on the named node itself.
template <class T>
T* FindOn(const engine::Node& root, const std::string& name) {
    engine::Node* node = root.FindDescendant(name);
    return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

Game::Level::LevelView& BuildLevelView(engine::Node& root, const LevelParts& parts) {
    Game::Level::LevelView::References refs;
    refs.inputView = &parts.inputLayer;
    refs.playerView = &parts.player;
    // Searched by name below the player only; the checkout's camera carries MainCamera as its tag,
    // not its name.
    refs.mainCamera = FindOn<engine::Camera>(parts.player.GetNode(), "MainCamera");
    refs.basketTakingPosition = root.FindDescendant("BasketTakingPosition");
    refs.firstPersonController = parts.player.GetFirstPersonController();
    refs.uiVirtualJoystick = parts.inputLayer.FindDescendant("UiVirtualJoystick");
    refs.yShelfOffset = kShelfHoldHeight;
    refs.signOpenCloseView = &parts.fixtures.sign;
    refs.light = FindOn<engine::Light>(root, "Sun");
    // The shop's ceiling lamps, numbered from 0.
    for (int i = 0;; ++i) {
        // The first gap ends the list: with lamps 0, 1 and 3, only 0 and 1 are taken.
        engine::Light* lamp = FindOn<engine::Light>(root, "ShopLamp" + std::to_string(i));
        if (!lamp) break;
        refs.storeLights.emplace_back(lamp);
    }
    refs.lightSwitchView = &parts.fixtures.lightSwitch;
    refs.checkoutView = FindOn<Game::Level::Entity::CheckoutView>(root, "CheckoutDesk");
    refs.checkoutMachineView = FindOn<Game::Level::Entity::CheckoutMachineView>(root, "CheckoutMachine");
    refs.trashCanItemView = &parts.fixtures.trashCan;
    refs.laptopItemView = &parts.fixtures.laptop;
    refs.previewBoxView = &parts.previewBox;
    return root.AddComponent<Game::Level::LevelView>(std::move(refs));
}

}  // namespace content::level
