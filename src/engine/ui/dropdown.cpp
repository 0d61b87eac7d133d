/*
 * Keeps the index of the chosen option, shows that option in a caption and opens a popup to choose
 * another. Show builds two nodes, a blocker under the root canvas and a copy of the template under
 * this node, and remembers both through weak references until Hide destroys them. An item's
 * handler calls SetValue and then Hide, while the blocker only hides. Items are made from
 * `options` when the list opens, so later edits appear at the next Show.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace engine {

void Dropdown::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(captionText);
    map.Remap(captionImage);
    map.Remap(listTemplate);
}

void Dropdown::Set(int value, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. With none the index is 0, which the
    // caption shows as empty.
    value = options.empty() ? 0 : std::clamp(value, 0, int(options.size()) - 1);
    bool changed = value != _value;
    _value = value;
    // The caption is refreshed even for an unchanged index, since the option behind it may have
    // been edited. The signal comes last, so listeners already see the new value and caption.
    RefreshShownValue();
    if (changed && notify) onValueChanged(value);
}

void Dropdown::RefreshShownValue() {
    // `options` is public and may have shrunk since the index was set, so the index is checked
    // again here.
    const Option* o = _value < int(options.size()) ? &options[std::size_t(_value)] : nullptr;
    if (Label* l = captionText.Get()) l->SetText(o ? o->text : std::string());
    if (Image* i = captionImage.Get()) {
        i->SetSprite(o ? o->sprite : nullptr);
        i->SetEnabled(o && o->sprite);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Show();
}

void Dropdown::OnUiDisable() {
    Selectable::OnUiDisable();
    Hide();
}

void Dropdown::Show() {
    Node* source = listTemplate.Get();
    if (_list || !source || !IsActiveAndEnabled()) return;
    World& world = GetWorld();
    Node& self = GetNode();
    RectTransform* selfRect = GetRectTransform();
    Canvas* rootCanvas = selfRect ? selfRect->RootCanvas() : nullptr;
    if (!rootCanvas) return;

    // A full-screen catcher just below the list: a tap on it closes the list.
    RectTransform& blocker = AddUiNode(rootCanvas->GetNode(), "Blocker");
    blocker.Stretch();
    Canvas& blockerCanvas = blocker.GetNode().AddComponent<Canvas>();
    blockerCanvas.SetOverrideSorting(true);
    blockerCanvas.SetSortingOrder(listSortingOrder - 1);
    blocker.GetNode().AddComponent<Image>().SetColor({0, 0, 0, 0});
    blocker.GetNode().AddComponent<Button>().onClick.Connect(LifeToken(), [this] { Hide(); });
    _blocker = &blocker.GetNode();

    Node& list = world.Instantiate(*source, &self);
    list.SetName("Dropdown List");
    Canvas* listCanvas = list.GetComponent<Canvas>();
    if (!listCanvas) listCanvas = &list.AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(listSortingOrder);
    _list = &list;

    Node* item = list.FindDescendant("Item");
    RectTransform* listRect = list.GetComponent<RectTransform>();
    if (item && item->Parent()) {
        float itemHeight = 0;
        // Each copy is made from the same pattern item, which is hidden only after the loop.
        for (int i = 0; i < int(options.size()); ++i) {
            Node& copy = world.Instantiate(*item, item->Parent());
            copy.SetName("Item " + std::to_string(i) + ": " + options[std::size_t(i)].text);
            copy.SetActive(true);
            if (Label* label = copy.GetComponentInChildren<Label>(true)) label->SetText(options[std::size_t(i)].text);
            if (Node* imageNode = copy.FindDescendant("Item Image"))
                if (Image* image = imageNode->GetComponent<Image>()) image->SetSprite(options[std::size_t(i)].sprite);
            if (Toggle* toggle = copy.GetComponent<Toggle>()) {
                // The mark is set without notifying and before the handler is connected, so
                // showing the current choice does not count as making one.
                toggle->SetIsOnWithoutNotify(i == _value);
                // The toggle's new state is ignored: tapping the option already chosen switches
                // its toggle off, yet still closes the list. Set then sees an equal index and
                // sends no signal.
                toggle->onValueChanged.Connect(LifeToken(), [this, i](bool) {
                    SetValue(i);
                    Hide();
                });
            } else {
                Button* button = copy.GetComponent<Button>();
                if (!button) button = &copy.AddComponent<Button>();
                button->onClick.Connect(LifeToken(), [this, i] {
                    SetValue(i);
                    Hide();
                });
            }
            if (RectTransform* r = copy.GetComponent<RectTransform>()) itemHeight = r->SizeDelta().y;
        }
        item->SetActive(false);
        if (listRect && itemHeight > 0) {
            // The template's height is the upper limit. With items 40 high and padding 16, three
            // options need 136, so a 200 high template shrinks to 136; ten would need 416 and stay
            // at 200.
            float height = std::min(listRect->SizeDelta().y, float(options.size()) * itemHeight + listPadding);
            listRect->SetSizeDelta({listRect->SizeDelta().x, height});
        }
    }
    list.SetActive(true);
    // Open upward when there is no room below.
    if (listRect && selfRect) {
        Rect own = selfRect->CanvasRect();
        float height = listRect->SizeDelta().y;
        // A box from y 100 to 140 with a list 200 high lacks room below (-100) but fits above
        // (340) on a canvas 1080 high. When neither side fits, the list keeps opening downward.
        if (own.min.y - height < 0 && own.Max().y + height <= rootCanvas->CanvasSize().y) {
            // Anchoring to the top edge, putting the pivot at the list's bottom and negating the
            // offset mirrors the template's placement: an offset of -2 becomes 2.
            listRect->SetAnchors({listRect->AnchorMin().x, 1}, {listRect->AnchorMax().x, 1});
            listRect->SetPivot({listRect->Pivot().x, 0});
            listRect->SetAnchoredPosition({listRect->AnchoredPosition().x, -listRect->AnchoredPosition().y});
        }
    }
}

void Dropdown::Hide() {
    if (Node* list = _list.Get()) list->Destroy();
    if (Node* blocker = _blocker.Get()) blocker->Destroy();
    // Clearing the references makes IsExpanded false at once and lets Show build a new list; a
    // second Hide finds nothing to do.
    _list.Reset();
    _blocker.Reset();
}

}  // namespace engine
