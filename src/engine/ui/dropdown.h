// A choice among options. A tap opens a list above everything else (its own canvas, sorted on top) built
// from `listTemplate`: an inactive node whose descendant named "Item" is copied once per option, with the
// option's text in the first Label under it (and its sprite in an Image named "Item Image", if any). The list
// closes on a choice or on a tap anywhere outside it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace engine {

class Dropdown final : public ComponentOf<Dropdown, Selectable>, public PointerClickHandler {
public:
    struct Option {
        std::string text;
        std::shared_ptr<Sprite> sprite;
    };

    std::vector<Option> options;
    Weak<Label> captionText;
    Weak<Image> captionImage;
    Weak<Node> listTemplate;
    // Height added to the items' heights for the list's own border, canvas units.
    float listPadding = 16;
    // Sorting order of the open list (the blocker that catches outside taps sits just below).
    int listSortingOrder = 30000;
    Signal<int> onValueChanged;

    int Value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // Shows the chosen option in the caption (after changing `options`).
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return bool(_list); }
    // The open list's node, for tests and the driver; none when closed.
    Node* ListNode() const { return _list.Get(); }

    void OnPointerClick(PointerEventData& event) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnUiDisable() override;

private:
    void Set(int value, bool notify);
    int _value = 0;
    Weak<Node> _list, _blocker;
};

}  // namespace engine
