// What the HUD layer needs of a HUD view: the view's own active flag (writing it activates or deactivates the
// view object, running its enable or disable handler at once) and its scene object.
#pragma once

namespace engine {
class Node;
}

namespace Game::UI {

class IHud {
public:
    virtual ~IHud() = default;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    virtual engine::Node& GameObject() const = 0;
};

}  // namespace Game::UI
