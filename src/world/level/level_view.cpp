/*
 * Switches the store lamps and the wall switch's clip together and records the state.
 */
#include "world/level/level_view.h"

#include "engine/anim/animation.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"
#include "world/entity/item_view.h"

namespace Game::Level {

void LevelView::SetStoreLightOnOff(bool isOn) {
    for (const auto& lamp : _refs.storeLights)
        if (engine::Light* l = lamp.Get()) l->SetEnabled(isOn);
    _isLightOn = isOn;
    // The reference is weak, so an animation that has gone is looked up again. Without one, only
    // the clip is skipped.
    if (!_lightSwitchAnimation)
        if (Entity::ItemView* lightSwitch = _refs.lightSwitchView.Get())
            _lightSwitchAnimation = lightSwitch->GetNode().GetComponent<engine::Animation>();
    if (engine::Animation* animation = _lightSwitchAnimation.Get())
        animation->Play(isOn ? "LightSwitch_On" : "LightSwitch_Off");
}

}  // namespace Game::Level
