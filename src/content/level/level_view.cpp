#include "content/level/level_view.h"

#include <string>
#include <utility>

#include "characters/player/first_person_controller.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"
#include "world/level/level_view.h"

namespace content::level {

namespace {

template <class T>
T* FindOn(const engine::Node& root, const std::string& name) {
    engine::Node* node = root.FindDescendant(name);
    return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

Game::Level::LevelView& BuildLevelView(engine::Node& root) {
    Game::Level::LevelView::References refs;
    refs.mainCamera = FindOn<engine::Camera>(root, "MainCamera");
    refs.firstPersonController = FindOn<Game::Level::Player::FirstPersonController>(root, "Player");
    refs.uiVirtualJoystick = root.FindDescendant("UiVirtualJoystick");
    refs.light = FindOn<engine::Light>(root, "Sun");
    // The shop's ceiling lamps, numbered from 0.
    for (int i = 0;; ++i) {
        engine::Light* lamp = FindOn<engine::Light>(root, "ShopLamp" + std::to_string(i));
        if (!lamp) break;
        refs.storeLights.emplace_back(lamp);
    }
    return root.AddComponent<Game::Level::LevelView>(std::move(refs));
}

}  // namespace content::level
