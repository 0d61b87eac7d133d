// Turns touches into pointer events: press, release and click, enter and exit, drags and the wheel.
#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_system_impl.h"

namespace engine {

namespace {

// The live handlers of type H on one node, collected first: a handler may add or remove components.
template <class H>
std::vector<std::pair<H*, std::weak_ptr<const void>>> HandlersOn(Node& node) {
    // Each raw pointer travels with its component's life token, so Execute can tell whether the
    // component still exists when its turn comes.
    std::vector<std::pair<H*, std::weak_ptr<const void>>> out;
    for (auto& c : node.AllComponents())
        if (c->IsActiveAndEnabled() && !c->IsDestroying())
            if (H* h = dynamic_cast<H*>(c.get())) out.push_back({h, c->LifeToken()});
    return out;
}

// Runs the handlers of type H on exactly this node; false when it has none.
template <class H, class F>
bool Execute(World& world, Node* node, F&& call) {
    if (!node) return false;
    auto handlers = HandlersOn<H>(*node);
    for (auto& [h, life] : handlers)
        if (!life.expired()) world.Guard("pointer event", [&, &h = h] { call(*h); });
    // True means handlers were found when the list was made, even if an expired token kept one
    // from running.
    return !handlers.empty();
}

// The nearest node from `start` up that has a handler of type H.
template <class H>
Node* HandlerNode(Node* start) {
    // A node whose handlers are all disabled or being destroyed is passed over, and the search
    // goes on to its parent.
    for (Node* n = start; n; n = n->Parent())
        if (!HandlersOn<H>(*n).empty()) return n;
    return nullptr;
}

// Runs only the nearest node that handles H and returns it, or null when there is none; nodes
// above it don't get the event.
template <class H, class F>
Node* ExecuteHierarchy(World& world, Node* start, F&& call) {
    Node* n = HandlerNode<H>(start);
    if (n) Execute<H>(world, n, call);
    return n;
}

bool SelfOrAncestor(const Node* ancestor, const Node* node) {
    for (; node; node = node->Parent())
        if (node == ancestor) return true;
    return false;
}

}  // namespace

// Touches come first, then the wheel, then typing, so a press that moves the focus takes effect
// before this frame's text is delivered.
void UiSystem::Impl::ProcessInput() {
    for (const Touch& t : input.Touches()) {
        if (t.fingerId == kMouseFinger) lastMouse = t.position;
        switch (t.phase) {
            case TouchPhase::Began: {
                PointerState& p = pointers[t.fingerId];
                // Clears whatever an earlier touch with the same finger id left behind.
                p = PointerState{};
                p.data.pointerId = t.fingerId;
                Press(p, t.position);
                break;
            }
            case TouchPhase::Moved: {
                auto it = pointers.find(t.fingerId);
                // A finger with no recorded press is ignored.
                if (it != pointers.end()) Move(it->second, t.position, t.deltaPosition);
                break;
            }
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: {
                auto it = pointers.find(t.fingerId);
                if (it == pointers.end()) break;
                it->second.data.position = t.position;
                // A cancelled touch takes the same path with `click` false: pointer up and end
                // drag still arrive, but no click.
                Release(it->second, t.phase == TouchPhase::Ended);
                pointers.erase(t.fingerId);
                break;
            }
        }
    }
    if (input.WheelDelta() != 0) {
        Vec2 at = input.HasMousePosition() ? input.MousePosition() : lastMouse;
        Scroll(at, input.WheelDelta());
    }
    if (TextField* field = focused.Get()) {
        // A field that became inactive while focused loses the focus and gets none of this frame's
        // typing.
        if (!field->IsActiveAndEnabled())
            self.SetFocusedField(nullptr);
        else
            world.Guard("text entry", [&] { field->ProcessTyping(input.TypedText(), input.PressedKeys()); });
    }
}

// The press and drag targets are looked up separately from the same hit node, so a child can take
// the press while a node above it is remembered for dragging.
void UiSystem::Impl::Press(PointerState& p, Vec2 position) {
    PointerEventData& d = p.data;
    d.position = d.pressPosition = position;
    d.delta = Vec2(0);
    d.eligibleForClick = true;
    d.dragging = false;
    d.used = false;
    RaycastResult hit = TopHit(position);
    d.currentRaycast = d.pressRaycast = hit;
    p.onUi = hit.node != nullptr;
    // A press anywhere but on the field being edited ends its editing.
    if (TextField* field = focused.Get(); field && !SelfOrAncestor(&field->GetNode(), hit.node))
        self.SetFocusedField(nullptr);
    EnterExit(p, hit.node);
    Node* press =
        ExecuteHierarchy<PointerDownHandler>(world, hit.node, [&](PointerDownHandler& h) { h.OnPointerDown(d); });
    // With no down handler on the way up, the nearest click handler becomes the press target, so
    // Release can still match a click to it.
    if (!press) press = HandlerNode<PointerClickHandler>(hit.node);
    d.pointerPress = press;
    Node* drag = HandlerNode<DragHandler>(hit.node);
    d.pointerDrag = drag;
    // The drag target hears of the press at once, before any movement.
    Execute<InitializePotentialDragHandler>(world, drag,
                                            [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void UiSystem::Impl::Move(PointerState& p, Vec2 position, Vec2 delta) {
    PointerEventData& d = p.data;
    d.position = position;
    d.delta = delta;
    d.currentRaycast = TopHit(position);
    EnterExit(p, d.currentRaycast.node);
    Node* drag = d.pointerDrag.Get();
    if (!drag) return;
    // The distance is measured from the press, not the last move, so slow movement adds up: with a
    // threshold of 10, steps of 6 and 5 in one direction start the drag at 11.
    if (!d.dragging && glm::length(position - d.pressPosition) >= self.DragThreshold()) {
        Execute<BeginDragHandler>(world, drag, [&](BeginDragHandler& h) { h.OnBeginDrag(d); });
        // Set after the call, so OnBeginDrag handlers still see `dragging` as false; OnDrag
        // follows within this same move.
        d.dragging = true;
    }
    if (!d.dragging) return;
    // The drag takes over from a press elsewhere: that press ends without a click.
    if (Node* press = d.pointerPress.Get(); press && press != drag) {
        Execute<PointerUpHandler>(world, press, [&](PointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        // Keeps Release from sending a second pointer up. A drag handled by the pressed node
        // itself skips this block and keeps its press.
        d.pointerPress = nullptr;
    }
    // Read again because the handlers run above may have changed the target.
    if ((drag = d.pointerDrag.Get())) Execute<DragHandler>(world, drag, [&](DragHandler& h) { h.OnDrag(d); });
}

// The order is pointer up, click, end drag, then exit; the targets are cleared only after the
// handlers that read them.
void UiSystem::Impl::Release(PointerState& p, bool click) {
    PointerEventData& d = p.data;
    d.delta = Vec2(0);
    d.currentRaycast = TopHit(d.position);
    Node* press = d.pointerPress.Get();
    Execute<PointerUpHandler>(world, press, [&](PointerUpHandler& h) { h.OnPointerUp(d); });
    Node* clickNode = HandlerNode<PointerClickHandler>(d.currentRaycast.node);
    // The press must survive its own pointer up, and the release point must lead to the same node:
    // pressing button A and lifting over button B makes `clickNode` B, so neither is clicked.
    if (click && press && d.pointerPress.Get() == press && clickNode == press && d.eligibleForClick)
        Execute<PointerClickHandler>(world, press, [&](PointerClickHandler& h) { h.OnPointerClick(d); });
    if (Node* drag = d.pointerDrag.Get(); drag && d.dragging)
        Execute<EndDragHandler>(world, drag, [&](EndDragHandler& h) { h.OnEndDrag(d); });
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
    EnterExit(p, nullptr);  // a lifted finger is over nothing
}

// Only the branches that differ are told. Going from C in A/B/C to D in A/D exits C, then B, and
// enters D; A, which holds both, hears nothing.
void UiSystem::Impl::EnterExit(PointerState& p, Node* now) {
    PointerEventData& d = p.data;
    Node* old = d.pointerEnter.Get();
    if (old == now) return;
    // Exit from the old node up to (not including) the first node that also holds the new one.
    Node* common = nullptr;
    for (Node* n = old; n; n = n->Parent()) {
        // With `now` null no node qualifies, so the exits run all the way to the root.
        if (now && SelfOrAncestor(n, now)) {
            common = n;
            break;
        }
        Execute<PointerExitHandler>(world, n, [&](PointerExitHandler& h) { h.OnPointerExit(d); });
    }
    // Changed between the two loops: exit handlers still see the old node here, enter handlers the
    // new one.
    d.pointerEnter = now;
    for (Node* n = now; n && n != common; n = n->Parent())
        Execute<PointerEnterHandler>(world, n, [&](PointerEnterHandler& h) { h.OnPointerEnter(d); });
}

// Uses an event of its own, so turning the wheel leaves the state of a held pointer alone.
void UiSystem::Impl::Scroll(Vec2 position, float lines) {
    PointerEventData d;
    d.pointerId = kMouseFinger;
    d.position = d.pressPosition = position;
    d.scrollDelta = Vec2(0, lines);
    d.currentRaycast = TopHit(position);
    ExecuteHierarchy<ScrollHandler>(world, d.currentRaycast.node, [&](ScrollHandler& h) { h.OnScroll(d); });
}

}  // namespace engine
