/*
 * Shows a stick under the first touch once it moves, keeps the knob within a fixed radius and
 * turns its offset into two axes. Follow does the work for both press and drag, and OnPointerUp
 * hides the stick so the next touch places it afresh. Distances are measured in screen pixels,
 * while the nodes are placed in world positions, so each step converts through the root canvas.
 */
#include "characters/player/joysticks/joystick.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Game::Level::Player {

namespace {
// Nodes on a canvas stand in canvas units around the root canvas's pivot, not in screen pixels: these map a
// screen point to the world position of that point on the canvas and back, through the root canvas's box.
engine::RectTransform* RootBox(const engine::Node& node) {
    auto* canvas = node.GetComponentInParent<engine::Canvas>();
    engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    return root ? root->GetNode().GetComponent<engine::RectTransform>() : nullptr;
}

bool ScreenToWorld(const engine::RectTransform& root, engine::Vec2 screen, engine::Vec3& world) {
    engine::Vec2 local;
    if (!root.ScreenToLocal(screen, local)) return false;
    world = root.GetNode().TransformPoint({local, 0});
    return true;
}

engine::Vec2 WorldToScreen(const engine::RectTransform& root, engine::Vec3 world) {
    engine::Vec3 local = root.GetNode().InverseTransformPoint(world);
    // Local points count from the pivot and canvas points from the box's lower corner: with a
    // minimum of (-960, -540), local (0, 0) becomes (960, 540).
    engine::Vec2 canvasPoint = engine::Vec2(local) - root.GetRect().min;
    return engine::Vec2(root.RootCanvas()->CanvasToScreen({canvasPoint, 0}));
}
}  // namespace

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
    // A touch that has landed but not moved shows nothing yet.
    if (first.phase != engine::TouchPhase::Moved) return;
    _oneTouch = first;
    _touchPosition = first.position;
    engine::Node* background = _background.Get();
    engine::Node* handle = _handle.Get();
    engine::RectTransform* root = background ? RootBox(*background) : nullptr;
    if (!background || !handle || !root || !root->RootCanvas()) return;
    // Runs once per touch: the background stays where the finger was first followed, and later
    // offsets are measured from there.
    if (!IsTouched) {
        engine::Vec3 at;
        if (!ScreenToWorld(*root, _touchPosition, at)) return;
        IsTouched = true;
        background->SetActive(true);
        handle->SetActive(true);
        background->SetPosition(at);
        handle->SetPosition(at);
    }
    // In screen pixels, as the radius is.
    engine::Vec2 centre = WorldToScreen(*root, background->Position());
    engine::Vec2 offset = _touchPosition - centre;
    // An offset of (170, 0) is cut to (85, 0), so Horizontal reads 1 and the knob stops at the
    // rim.
    if (glm::length(offset) > kRadius) offset = glm::normalize(offset) * kRadius;
    engine::Vec3 knob;
    if (ScreenToWorld(*root, centre + offset, knob)) handle->SetPosition(knob);
    Horizontal = offset.x / kRadius;
    Vertical = offset.y / kRadius;
}

void Joystick::OnPointerUp(engine::PointerEventData&) {
    IsTouched = false;
    if (auto* b = _background.Get()) b->SetActive(false);
    if (auto* h = _handle.Get()) h->SetActive(false);
}

}  // namespace Game::Level::Player
