/*
 * Shrinks an element while it is pressed and passes button clicks and pointer events on to
 * registered handlers. The press state lives in the world, not in the element, so a press is
 * accepted only while the shared stage is NORMAL, and release, leave or disabling the holder sets
 * it back. ClickHandlers hangs one connection on a button and fans each click out to its own
 * action list.
 */
#include "hud/widgets/item_ipoint.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"

namespace Game::UI {

namespace {
constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.1f;

struct SharedStage {
    StageItemIPoint value = StageItemIPoint::NORMAL;
    // The element whose press set DOWN (for identity only): a disabled element never gets its lift, so it gives
    // the press back itself.
    const ItemIPoint* holder = nullptr;
};

// Because of the copy, a handler removed during the call still runs this time and one added waits
// for the next. The bank rows rely on this: their click handlers rewire the very button being
// raised.
void RaiseAll(const std::vector<engine::Delegate<>>& handlers) {
    auto copy = handlers;  // a handler may change the list
    for (auto& h : copy) h();
}
}  // namespace

StageItemIPoint ItemIPoint::GetStageItemIPoint() const { return GetWorld().Shared<SharedStage>().value; }

void ItemIPoint::SetStageItemIPoint(StageItemIPoint stage) const {
    auto& shared = GetWorld().Shared<SharedStage>();
    shared.value = stage;
    if (stage == StageItemIPoint::NORMAL) shared.holder = nullptr;
}

void ItemIPoint::Awake() {
    // Replaces the default of 1 with the scale set in the scene, which later presses and releases
    // start from.
    if (auto* target = objTargetScale.Get()) scaleDefault = target->LocalScale();
}

void ItemIPoint::ScaleTo(engine::Vec3 scale) {
    engine::Node* target = objTargetScale.Get();
    if (!target) return;
    _scaleTween.Kill();
    _scaleTween = engine::Scale(*target, scale, kPressSeconds).SetEase(engine::Ease::OutQuad);
}

void ItemIPoint::OnPointerDown(engine::PointerEventData&) {
    if (GetStageItemIPoint() != StageItemIPoint::NORMAL) return;
    SetStageItemIPoint(StageItemIPoint::DOWN);
    GetWorld().Shared<SharedStage>().holder = this;
    // Taken from scaleDefault, not the current scale, so quick repeated presses don't compound: a
    // default of 1 gives 0.9 each time.
    ScaleTo(scaleDefault * kPressedScale);
}

void ItemIPoint::OnPointerUp(engine::PointerEventData&) {
    SetStageItemIPoint(StageItemIPoint::NORMAL);
    ScaleTo(scaleDefault);
}

// Frees the shared press only; the scale comes back with OnPointerUp or OnDisable.
void ItemIPoint::OnPointerExit(engine::PointerEventData&) { SetStageItemIPoint(StageItemIPoint::NORMAL); }

void ItemIPoint::OnDisable() {
    // Checked against the holder so that disabling an unpressed element doesn't free a press held
    // by another.
    if (GetWorld().Shared<SharedStage>().holder == this) SetStageItemIPoint(StageItemIPoint::NORMAL);
    _scaleTween.Kill();
    if (auto* target = objTargetScale.Get()) target->SetLocalScale(scaleDefault);
}

// ---- click handlers

void ClickHandlers::Register(engine::Button* button, const Action& action, const engine::Object& owner) {
    if (!action || !button) return;
    // Connects once per button, so further actions only join the list. A different button takes
    // over the connection and the actions already listed. The same action registered twice runs
    // twice.
    if (_connectedTo.Get() != button) {
        if (auto* old = _connectedTo.Get()) old->onClick.Disconnect(_connection);
        _connectedTo = button;
        _connection = button->onClick.Connect(owner.LifeToken(), [this] { Raise(); });
    }
    _actions.push_back(action);
}

void ClickHandlers::UnRegister(const Action& action) {
    if (!action) return;
    // Removes the last equal entry, as a multicast list does.
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it)
        if (*it == action) {
            // erase needs a forward iterator, and base() points one past the reverse one, hence
            // the step first. Removing a from [a, b, a] leaves [a, b].
            _actions.erase(std::next(it).base());
            return;
        }
}

// The connection to the button stays, so a later Register for it only has to add its action.
void ClickHandlers::RemoveAll() { _actions.clear(); }

void ClickHandlers::Raise() { RaiseAll(_actions); }

// ---- the two button kinds

void ItemIPointBtn::RemapReferences(const engine::CloneMap& map) {
    ItemIPoint::RemapReferences(map);
    map.Remap(button);
}

void Item2IPointBtn::RemapReferences(const engine::CloneMap& map) {
    ItemIPoint::RemapReferences(map);
    map.Remap(button);
}

void Item2IPointBtn::OnPointerDown(engine::PointerEventData& event) {
    // The base ignores a press while another is held, but the handlers below are raised either
    // way.
    ItemIPoint::OnPointerDown(event);
    RaiseAll(ON_BUTTON_CLICK_DOWN);
}

void Item2IPointBtn::OnPointerUp(engine::PointerEventData& event) {
    ItemIPoint::OnPointerUp(event);
    RaiseAll(ON_BUTTON_CLICK_UP);
}

void Item2IPointBtn::OnPointerExit(engine::PointerEventData& event) {
    ItemIPoint::OnPointerExit(event);
    RaiseAll(ON_BUTTON_CLICK_EXIT);
}

}  // namespace Game::UI
