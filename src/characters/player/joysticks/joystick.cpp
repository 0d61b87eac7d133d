#include "characters/player/joysticks/joystick.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace Game::Level::Player {

void Joystick::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_background);
    map.Remap(_handle);
}

void Joystick::Start() {
    if (auto* b = _background.Get()) b->SetActive(false);
    if (auto* h = _handle.Get()) h->SetActive(false);
}

void Joystick::Follow(const engine::PointerEventData& event) {
    auto* input = GetWorld().GetSystem<engine::Input>();
    if (!input || input->Touches().empty() || event.pointerId != 0) return;
    const engine::Touch& first = input->Touches().front();
    if (first.phase != engine::TouchPhase::Moved) return;
    _oneTouch = first;
    _touchPosition = first.position;
    engine::Node* background = _background.Get();
    engine::Node* handle = _handle.Get();
    if (!background || !handle) return;
    // Screen canvases lie in the plane of screen pixels, so a node's position is a pixel position.
    if (!IsTouched) {
        IsTouched = true;
        background->SetActive(true);
        handle->SetActive(true);
        background->SetPosition({_touchPosition, 0});
        handle->SetPosition({_touchPosition, 0});
    }
    engine::Vec2 centre(background->Position());
    engine::Vec2 offset = _touchPosition - centre;
    if (glm::length(offset) > kRadius) offset = glm::normalize(offset) * kRadius;
    handle->SetPosition({centre + offset, 0});
    Horizontal = offset.x / kRadius;
    Vertical = offset.y / kRadius;
}

void Joystick::OnPointerUp(engine::PointerEventData&) {
    IsTouched = false;
    if (auto* b = _background.Get()) b->SetActive(false);
    if (auto* h = _handle.Get()) h->SetActive(false);
}

}  // namespace Game::Level::Player
