// How the tutorial outlines and points at a scene object.
#pragma once

namespace engine {
class Node;
}

namespace Game::Level::Entity {

class ITutorialObject {
public:
    virtual ~ITutorialObject() = default;
    // Where the tutorial's arrow aims.
    virtual engine::Node& CenterPoint() = 0;
    // The tutorial takes the outline over and switches it.
    virtual void ActiveOutLine(bool enable) = 0;
    // The tutorial lets go of the outline, which goes off until the object's own state next shows it.
    virtual void FinishTutorial(bool finish) = 0;
};

}  // namespace Game::Level::Entity
