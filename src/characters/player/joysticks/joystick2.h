// The base of the on-screen movement joysticks: a ring (`background`) with a knob (`handle`) that a finger
// drags; the output is a 2-vector inside the unit circle, raised through EventSetInput after every change.
#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Canvas;
class Camera;
class RectTransform;
}  // namespace engine

namespace Game::Level::Player {

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

class Joystick2 : public engine::Component,
                  public engine::PointerDownHandler,
                  public engine::DragHandler,
                  public engine::PointerUpHandler {
public:
    float handleRange = 1;  // in background radii
    float deadZone = 0;     // input lengths up to this count as zero
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    engine::Weak<engine::RectTransform> background;
    engine::Weak<engine::RectTransform> handle;
    engine::Vec2 input{0};
    std::int32_t PointIdCurrent = 0;
    bool IsJoytickMode = false;
    engine::Signal<engine::Vec2> EventSetInput;

    float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
    engine::Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value) { handleRange = std::abs(value); }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value) { deadZone = std::abs(value); }

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Zeroes the axis that axisOptions leaves out.
    void FormatInput();
    float SnapFloat(float value, AxisOptions snapAxis) const;

protected:
    void Start() override;
    virtual void HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius, engine::Camera* cam);
    // A screen point in the background's anchored space; zero when it misses.
    engine::Vec2 ScreenPointToAnchoredPosition(engine::Vec2 screenPoint) const;
    void DragStep(const engine::PointerEventData& event);
    // Moves the ring to an anchored position, or shows or hides it. The next drag step lays the canvas out
    // first, so that it measures from where the ring now stands rather than where it was last drawn.
    void PlaceBackground(engine::Vec2 anchoredPosition);
    void ShowBackground(bool show);

    engine::Weak<engine::RectTransform> baseRect;
    engine::Weak<engine::Canvas> canvas;

private:
    bool _backgroundMoved = false;
};

}  // namespace Game::Level::Player
