// What is on screen, for the test driver: visible labels, and widgets found by text or name.
#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system_impl.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The node a touch there would reach: the nearest one, from `node` up, that takes presses or clicks.
const Node* Receiver(const Node* node) {
    for (const Node* n = node; n; n = n->Parent())
        for (auto& c : n->AllComponents())
            if (dynamic_cast<const PointerDownHandler*>(c.get()) || dynamic_cast<const PointerClickHandler*>(c.get()))
                return n;
    return nullptr;
}

// Whether a touch meant for `a` that lands on `b` reaches the same thing: one holds the other, or both belong
// to one widget (a button's label over its own background).
bool Related(const Node* a, const Node* b) {
    for (const Node* n = b; n; n = n->Parent())
        if (n == a) return true;
    for (const Node* n = a; n; n = n->Parent())
        if (n == b) return true;
    const Node* receiver = Receiver(a);
    return receiver && receiver == Receiver(b);
}

// The part of an entry's box that shows: inside its masks and the screen, in screen pixels.
Rect VisibleRect(const CanvasTree& tree, const TreeEntry& e, Vec2 screen) {
    Canvas* root = tree.root.Get();
    Rect box = e.rect->ScreenRect();
    Rect clip = Rect::FromMinMax(Vec2(e.clip.x, e.clip.y), Vec2(e.clip.z, e.clip.w));
    if (e.clip.x > -1e8f) {
        Vec3 lo = root->CanvasToScreen(Vec3(clip.min, 0)), hi = root->CanvasToScreen(Vec3(clip.Max(), 0));
        box = box.Intersect(Rect::FromMinMax(glm::min(Vec2(lo), Vec2(hi)), glm::max(Vec2(lo), Vec2(hi))));
    }
    return box.Intersect(Rect{Vec2(0), screen});
}

}  // namespace

std::vector<VisibleLabel> UiSystem::VisibleLabels() {
    _impl->Refresh();
    std::vector<VisibleLabel> out;
    Vec2 screen(_impl->ScreenInfo().size);
    for (OrderedList& ol : _impl->DrawOrder())
        for (const DrawItem& item : ol.list->items) {
            auto* label = dynamic_cast<Label*>(item.graphic);
            if (!label || item.alpha <= 0.01f || label->GetColor().a <= 0.01f) continue;
            std::string_view text = Trim(label->PlainText());
            if (text.empty()) continue;
            Rect r = VisibleRect(*ol.tree, ol.tree->entries[std::size_t(item.entry)], screen);
            if (r.Empty()) continue;
            out.push_back({std::string(text), label->GetNode().Name(), r});
        }
    return out;
}

WidgetLookup UiSystem::FindWidget(std::string_view query) {
    _impl->Refresh();
    query = Trim(query);
    Vec2 screen(_impl->ScreenInfo().size);
    struct Candidate {
        const CanvasTree* tree;
        const TreeEntry* entry;
    };
    std::vector<Candidate> exact, contains, named;
    for (auto& tree : _impl->trees)
        for (const TreeEntry& e : tree->entries) {
            Node& node = e.rect->GetNode();
            if (auto* label = dynamic_cast<Label*>(e.parts.graphic)) {
                std::string_view text = Trim(label->PlainText());
                if (text == query)
                    exact.push_back({tree.get(), &e});
                else if (!query.empty() && text.find(query) != std::string_view::npos)
                    contains.push_back({tree.get(), &e});
            }
            if (node.Name() == query) named.push_back({tree.get(), &e});
        }
    auto judge = [&](const Candidate& c) {
        WidgetLookup w;
        w.node = &c.entry->rect->GetNode();
        if (c.entry->alpha <= 0.01f) {
            w.visibility = WidgetVisibility::Hidden;
            return w;
        }
        w.screenRect = VisibleRect(*c.tree, *c.entry, screen);
        if (w.screenRect.Empty()) {
            w.visibility = WidgetVisibility::OffScreen;
            return w;
        }
        w.tapPoint = w.screenRect.Center();
        RaycastResult top = _impl->TopHit(w.tapPoint);
        if (top.node && !Related(w.node, top.node)) {
            w.visibility = WidgetVisibility::Covered;
            w.coveredBy = top.node;
        } else {
            w.visibility = WidgetVisibility::Visible;
        }
        return w;
    };
    for (auto* list : {&exact, &contains, &named}) {
        if (list->empty()) continue;
        WidgetLookup first;
        for (const Candidate& c : *list) {
            WidgetLookup w = judge(c);
            if (w.visibility == WidgetVisibility::Visible) return w;
            if (!first.node) first = w;
        }
        return first;
    }
    // Not in any laid-out canvas: it may be under an inactive node.
    for (auto& tree : _impl->trees) {
        Canvas* root = tree->root.Get();
        if (!root) continue;
        Node* found = root->GetNode().Name() == query ? &root->GetNode() : root->GetNode().FindDescendant(query);
        if (!found)
            for (Label* l : root->GetNode().GetComponentsInChildren<Label>(true))
                if (Trim(l->PlainText()) == query) {
                    found = &l->GetNode();
                    break;
                }
        if (found) {
            WidgetLookup w;
            w.node = found;
            w.visibility = WidgetVisibility::Hidden;
            return w;
        }
    }
    return {};
}

}  // namespace engine
