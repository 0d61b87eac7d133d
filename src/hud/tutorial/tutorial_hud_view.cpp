/*
 * Lays a pulsing hand over a target node and takes it away again. A show or hide request waits for
 * the end of the frame, then switches the root, fits the layout groups to the target, places the
 * hand image and moves the root. The pulse is one endless tween shared by these calls: canAnimate
 * marks it as started, so repeated shows don't stack a second one, and OnDeactiveTut stops it and
 * clears the mark.
 */
#include "hud/tutorial/tutorial_hud_view.h"

#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Game::UI::Hud {

namespace {
constexpr float kPulseFrom = 0.9f, kPulseTo = 1.1f, kPulseSeconds = 0.5f;
}

void TutorialHudView::OnActiveTut2DGlobal(bool active, engine::Node* target, engine::Vec3 offset,
                                          engine::Vec3 handOffset) {
    // The wait outlasts this call, so the target is held weakly: if it is destroyed before the
    // frame ends, Get gives null and Place switches the root without moving it.
    PlaceAtEndOfFrame(active, engine::Weak<engine::Node>(target), offset, handOffset);
}

engine::Task TutorialHudView::PlaceAtEndOfFrame(bool active, engine::Weak<engine::Node> target, engine::Vec3 offset,
                                                engine::Vec3 handOffset) {
    co_await engine::EndOfFrame();
    Place(active, target.Get(), offset, handOffset);
}

void TutorialHudView::Place(bool active, engine::Node* target, engine::Vec3 offset, engine::Vec3 handOffset) {
    engine::Node* root = _parentTut2D.Get();
    if (!root) return;
    root->SetActive(active);
    if (target) {
        auto* targetRect = target->GetComponent<engine::RectTransform>();
        if (targetRect) {
            const engine::Vec2 size = targetRect->Size();
            if (auto* row = _horLayoutGroup.Get()) row->spacing = size.x;
            if (auto* column = _verLayoutGroup.Get()) column->spacing = size.y;
        }
        if (engine::Node* hand = _tut2DHand.Get()) {
            // The test is on the squared length, so an offset shorter than about 0.00001 counts as
            // zero.
            const engine::Vec3 at = glm::dot(handOffset, handOffset) < 1e-10f ? kDefaultHandOffset : handOffset;
            if (auto* rect = hand->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({at.x, at.y});
            else
                hand->SetLocalPosition(at);
        }
        // Onto the target's middle, through the screen, so the target may sit on any screen canvas and be placed
        // by any pivot (a corner-pinned button still gets the hand on its face).
        auto* rootRect = root->GetComponent<engine::RectTransform>();
        auto* parentRect = rootRect ? rootRect->ParentRect() : nullptr;
        engine::Vec2 local{0};
        if (targetRect && parentRect) {
            const engine::Rect screen = targetRect->ScreenRect();
            // A target with screen min (100, 200) and size (80, 40) gives (140, 220), whatever its
            // pivot.
            const engine::Vec2 middle = screen.min + screen.size * 0.5f;
            // When the conversion fails, the root keeps its earlier position.
            if (parentRect->ScreenToLocal(middle, local)) {
                // Local space is relative to the parent's pivot; the root is anchored at that same point.
                rootRect->SetAnchors(parentRect->Pivot(), parentRect->Pivot());
                rootRect->SetAnchoredPosition(local + engine::Vec2(offset.x, offset.y));
            }
        } else {
            // With no rect on the target, or no parent rect for the root, there is no canvas space
            // to convert into, so node positions are used directly.
            root->SetPosition(target->Position() + offset);
        }
    }
    // A hide that comes through here leaves the tween and canAnimate alone; the next show then
    // reuses the same pulse.
    if (active && !canAnimate) {
        if (engine::Node* pulse = _tut2DContainer.Get()) {
            canAnimate = true;
            // The scale set here is the low end of the yoyo: 0.9 to 1.1 in 0.5 s and back again,
            // one beat a second.
            pulse->SetLocalScale(engine::Vec3(kPulseFrom));
            SequenceFxHand = engine::Scale(*pulse, kPulseTo, kPulseSeconds)
                                 .SetEase(engine::Ease::InOutSine)
                                 .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

void TutorialHudView::OnDeactiveTut() {
    engine::Node* root = _parentTut2D.Get();
    if (root) {
        root->SetActive(false);
        if (root->Parent() != &GetNode()) root->SetParent(&GetNode(), false);
    }
    canAnimate = false;
    if (SequenceFxHand.IsActive()) {
        // Killed before the scale is reset, or the tween's next step would overwrite the 1.
        SequenceFxHand.Kill();
        if (engine::Node* pulse = _tut2DContainer.Get()) pulse->SetLocalScale(engine::Vec3(1));
    }
    SequenceFxHand = engine::Tween();
}

void TutorialHudView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_parentTut2D);
    map.Remap(_tut2DContainer);
    map.Remap(_tut2DHand);
    map.Remap(_verLayoutGroup);
    map.Remap(_horLayoutGroup);
}

}  // namespace Game::UI::Hud
