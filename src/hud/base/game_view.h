// The root of the HUD views: every view of the game, set when the screens are built. Its order decides which
// view a mediator gets when two have the same type (the first). When it wakes it hides every view, so each is
// seen only through a show.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "hud/base/base_hud.h"

namespace engine {
class Node;
}

namespace Game::UI::Hud {

class GameView final : public engine::ComponentOf<GameView> {
public:
    engine::Weak<engine::Node> Player;
    engine::Weak<engine::Node> StartPlayerPosition;
    std::vector<engine::Weak<BaseHud>> Huds;
    // The on-screen joystick and the camera follower: switched off when play ends.
    engine::Weak<engine::Component> Joystick;
    engine::Weak<engine::Component> CameraController;

    // The live entries of Huds in order; a fresh list each call.
    std::vector<IHud*> AllHuds() const;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Game::UI::Hud
