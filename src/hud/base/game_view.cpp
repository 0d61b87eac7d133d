/*
 * Lists the live HUD views, hides them when the root wakes and passes the root's references
 * through a clone map.
 */
#include "hud/base/game_view.h"

#include "engine/scene/node.h"

namespace Game::UI::Hud {

std::vector<IHud*> GameView::AllHuds() const {
    std::vector<IHud*> all;
    all.reserve(Huds.size());
    for (auto& hud : Huds)
        if (BaseHud* view = hud.Get()) all.push_back(view);
    return all;
}

void GameView::Awake() {
    for (auto& hud : Huds)
        if (BaseHud* view = hud.Get()) view->GetNode().SetActive(false);
}

// A reference field added to the class must be added here too, or the map never handles it.
void GameView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(Player);
    map.Remap(StartPlayerPosition);
    for (auto& hud : Huds) map.Remap(hud);
    map.Remap(Joystick);
    map.Remap(CameraController);
}

}  // namespace Game::UI::Hud
