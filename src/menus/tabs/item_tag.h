// Tab buttons that stay pressed while their page shows: the shop window's tabs (ItemTabBtn, icon and label) and
// the sub-tabs inside a tab (ItemTagBtn, label only). A pressed tab ignores taps until its owner releases it; the
// owner releases every other tab of the group when one is pressed, so exactly one is pressed.
#pragma once

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "hud/widgets/item_ipoint.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Game::UI {

class ItemTag : public engine::Component {
public:
    engine::Weak<engine::Image> imageBG;  // the highlight, shown only while pressed
    bool IsActiveColor = false;
    bool IsCanClick = false;  // false until first released
    // Shared by both kinds of tab.
    engine::Weak<engine::RectTransform> rectTranformTarget;
    engine::Weak<engine::Button> button;
    engine::Delegate<> actionClick;  // the owner's handler

    void OnActiveColor(bool active);
    // A tap: pressed, the highlight on, then the owner's handler; nothing while already pressed.
    virtual void OnClick();
    // Released: taps count again, the highlight off.
    virtual void ResetClick();
    void ResetBtn() { ResetClick(); }
    // Keeps `callback` as the handler and lets the button's taps reach OnClick; ignored without a callback or
    // a button.
    void RegisterOnClick(const engine::Delegate<>& callback);
    void UnRegisterOnClick(const engine::Delegate<>& callback);
    void RemoveAllEventOnClick();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    // Colours the icon and label for the pressed or released look.
    virtual void Paint(bool pressed) = 0;

private:
    ClickHandlers _clicks;
    bool _listening = false;
};

class ItemTabBtn final : public engine::ComponentOf<ItemTabBtn, ItemTag> {
public:
    engine::Color colorIconDefault, colorIconOnActive;
    engine::Weak<engine::Image> iconTab;
    engine::Weak<engine::Label> textTab;

    // The pressed look without running the handler (a window opening on this tab).
    void ForceClickVisual();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Paint(bool pressed) override;
};

class ItemTagBtn final : public engine::ComponentOf<ItemTagBtn, ItemTag> {
public:
    engine::Vec2 anchorMin{0}, anchorMax{0};  // remembered when it wakes
    engine::Color colorTextDefault, colorTextOnActive;
    engine::Weak<engine::Label> tagText;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Paint(bool pressed) override;
};

}  // namespace Game::UI
