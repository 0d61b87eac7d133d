/*
 * Turns one pointer's position over a background into an input vector of length 1 at most, moves
 * the handle to match and reports the vector through EventSetInput. DragStep measures and
 * HandleInput applies the dead zone and the limit. Moving or showing the background sets
 * _backgroundMoved, which makes the next drag step refresh the layout before it measures.
 */
#include "characters/player/joysticks/joystick2.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace Game::Level::Player {

using engine::Vec2;

void Joystick2::RemapReferences(const engine::CloneMap& map) {
    map.Remap(background);
    map.Remap(handle);
    map.Remap(baseRect);
    map.Remap(canvas);
}

void Joystick2::Start() {
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = GetComponent<engine::RectTransform>();
    canvas = GetNode().GetComponentInParent<engine::Canvas>();
    if (!canvas) GetWorld().GetLog().Error("The Joystick is not placed inside a canvas");
    if (auto* bg = background.Get()) bg->SetPivot({0.5f, 0.5f});
    if (auto* h = handle.Get()) {
        // Centred anchors and pivot make anchored position (0, 0) the middle of the background, as
        // DragStep and OnPointerUp rely on.
        h->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        h->SetPivot({0.5f, 0.5f});
        h->SetAnchoredPosition({0, 0});
    }
}

void Joystick2::OnPointerDown(engine::PointerEventData& event) {
    // Pointers other than the current one are ignored, so a second finger cannot pull the stick.
    if (event.pointerId != PointIdCurrent) return;
    DragStep(event);
}

void Joystick2::OnDrag(engine::PointerEventData& event) { DragStep(event); }

void Joystick2::DragStep(const engine::PointerEventData& event) {
    if (event.pointerId != PointIdCurrent) return;
    engine::Canvas* c = canvas.Get();
    engine::RectTransform* bg = background.Get();
    if (!c || !bg) return;
    if (_backgroundMoved) {
        // The screen rectangle read below would still be the old one without this; the flag saves
        // a layout pass on other steps.
        if (auto* ui = GetWorld().GetSystem<engine::UiSystem>()) ui->UpdateLayout();
        _backgroundMoved = false;
    }
    // Screen canvases draw without a camera; world canvases would use the main one.
    engine::Camera* cam =
        c->GetRenderMode() == engine::Canvas::RenderMode::WorldSpace ? engine::Camera::Main(GetWorld()) : nullptr;
    Vec2 radius = bg->Size() * 0.5f;
    Vec2 centre = bg->ScreenRect().Center();
    // Size is in canvas units and the pointer in pixels. A background 200 wide at scale 2 has a
    // radius of 200 pixels, so a pointer 100 pixels right of the centre gives 0.5.
    Vec2 scaled = radius * c->ScaleFactor();
    input = Vec2(scaled.x > 0 ? (event.position.x - centre.x) / scaled.x : 0,
                 scaled.y > 0 ? (event.position.y - centre.y) / scaled.y : 0);
    // The unused axis is cleared before the length is taken, so it cannot lift the input out of
    // the dead zone.
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
    float magnitude = glm::length(input);
    HandleInput(magnitude, magnitude > 0 ? input / magnitude : Vec2(0), radius, cam);
    // Placed after HandleInput, which may have changed the input, so the handle shows the value
    // that was reported.
    if (auto* h = handle.Get()) h->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick2::PlaceBackground(Vec2 anchoredPosition) {
    engine::RectTransform* bg = background.Get();
    // An unchanged position leaves the flag alone and costs no layout pass.
    if (!bg || bg->AnchoredPosition() == anchoredPosition) return;
    bg->SetAnchoredPosition(anchoredPosition);
    _backgroundMoved = true;
}

void Joystick2::ShowBackground(bool show) {
    engine::RectTransform* bg = background.Get();
    if (!bg || bg->GetNode().ActiveSelf() == show) return;
    bg->GetNode().SetActive(show);
    _backgroundMoved = true;
}

void Joystick2::HandleInput(float magnitude, Vec2 normalised, Vec2, engine::Camera*) {
    // At or below the dead zone the input is zero; above it the value passes without rescaling,
    // and beyond 1 it keeps only its direction: (1.5, 2) becomes (0.6, 0.8).
    if (magnitude > deadZone) {
        if (magnitude > 1) input = normalised;
    } else {
        input = Vec2(0);
    }
    EventSetInput(input);
}

void Joystick2::OnPointerUp(engine::PointerEventData&) {
    input = Vec2(0);
    if (auto* h = handle.Get()) h->SetAnchoredPosition({0, 0});
    // Reports the zero too, or a listener would be left with the last drag's vector.
    EventSetInput(input);
}

void Joystick2::FormatInput() {
    if (axisOptions == AxisOptions::Horizontal)
        input.y = 0;
    else if (axisOptions == AxisOptions::Vertical)
        input.x = 0;
}

float Joystick2::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return value;
    auto sign = [](float v) { return v > 0 ? 1.f : v < 0 ? -1.f : 0.f; };
    if (axisOptions != AxisOptions::Both) return sign(value);
    float angle = 0;
    if (glm::length(input) > 0) {
        // The angle is taken from straight up: 0 is up, 90 sideways, 180 down. An input of (0.3,
        // 0.9) lies about 18 degrees off, so the horizontal axis snaps to 0 and the vertical one
        // to 1.
        float c = glm::dot(glm::normalize(input), Vec2(0, 1));
        // Rounding can push the cosine slightly past 1, where acos gives no number.
        angle = glm::degrees(std::acos(std::fmax(-1.f, std::fmin(1.f, c))));
    }
    if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0 : sign(value);
    if (snapAxis == AxisOptions::Vertical) return angle > 67.5f && angle < 112.5f ? 0 : sign(value);
    return value;
}

Vec2 Joystick2::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
    engine::RectTransform* base = baseRect.Get();
    engine::RectTransform* bg = background.Get();
    Vec2 local;
    if (!base || !bg || !base->ScreenToLocal(screenPoint, local)) return Vec2(0);
    Vec2 size = base->Size();
    // Moves the origin from the base's pivot to the background's anchor: with a 400 by 200 base, a
    // centred pivot and an anchor at (0, 0), local (0, 0) becomes (200, 100).
    return local + base->Pivot() * size - bg->AnchorMax() * size;
}

}  // namespace Game::Level::Player
