// A simpler on-screen joystick that follows the first touch; the game view holds one and nothing reads its axes.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Game::Level::Player {

class Joystick : public engine::ComponentOf<Joystick>,
                 public engine::PointerDownHandler,
                 public engine::DragHandler,
                 public engine::PointerUpHandler {
public:
    // Both the knob's furthest reach and the divisor that scales the axes.
    static constexpr float kRadius = 85;  // pixels

    engine::Weak<engine::Node> _background;
    engine::Weak<engine::Node> _handle;
    // Set at the first followed movement and cleared on release; while set, the background is not
    // moved again.
    bool IsTouched = false;
    // From -1 to 1: a knob 42.5 pixels right of the centre gives 0.5.
    float Horizontal = 0;
    float Vertical = 0;

    // Press and drag share one path, as Follow itself waits for the touch to move.
    void OnPointerDown(engine::PointerEventData& event) override { Follow(event); }
    void OnDrag(engine::PointerEventData& event) override { Follow(event); }
    void OnPointerUp(engine::PointerEventData& event) override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;

private:
    void Follow(const engine::PointerEventData& event);
    engine::Vec2 _touchPosition{0};
    engine::Touch _oneTouch;
};

// Adds no behaviour, only a component type of its own.
class FixedJoystick final : public engine::ComponentOf<FixedJoystick, Joystick> {};

}  // namespace Game::Level::Player
