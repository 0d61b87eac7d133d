// Press feedback for the game's buttons: the target shrinks while pressed and springs back on release. One element
// of the whole game can be pressed at a time (`StageItemIPoint`), so a second finger gets no feedback.
#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Button;
}

namespace Game::UI {

enum class StageItemIPoint { NORMAL = 0, DOWN = 1 };

class ItemIPoint : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerExitHandler,
                   public engine::PointerUpHandler {
public:
    engine::Weak<engine::Node> objTargetScale;  // optional: the object that shrinks
    engine::Vec3 scaleDefault{1};

    // The press state shared by every element of this game.
    StageItemIPoint GetStageItemIPoint() const;
    void SetStageItemIPoint(StageItemIPoint stage) const;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(objTargetScale); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ScaleTo(engine::Vec3 scale);
    engine::Tween _scaleTween;
};

// Gives a UI button its click handlers, added and removed by the screen that owns it.
class ClickHandlers {
public:
    using Action = engine::Delegate<>;
    ClickHandlers() = default;
    // A copied button starts with no handlers of its own.
    ClickHandlers(const ClickHandlers&) {}
    ClickHandlers& operator=(const ClickHandlers&) = delete;
    // `owner` is the component holding these handlers: the button stops calling them once it is gone.
    void Register(engine::Button* button, const Action& action, const engine::Object& owner);
    void UnRegister(const Action& action);
    void RemoveAll();

private:
    void Raise();
    std::vector<Action> _actions;
    int _connection = 0;
    engine::Weak<engine::Button> _connectedTo;
};

class ItemIPointBtn final : public engine::ComponentOf<ItemIPointBtn, ItemIPoint> {
public:
    engine::Weak<engine::Button> button;

    // A null action is ignored.
    void RegisterOnClick(const engine::Delegate<>& action) { _clicks.Register(button.Get(), action, *this); }
    void UnRegisterOnClick(const engine::Delegate<>& action) { _clicks.UnRegister(action); }
    void RemoveAllEventOnClick() { _clicks.RemoveAll(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    ClickHandlers _clicks;
};

// A button that also tells its owner of press, release and leave (the hold-to-act button).
class Item2IPointBtn final : public engine::ComponentOf<Item2IPointBtn, ItemIPoint> {
public:
    engine::Weak<engine::Button> button;
    std::vector<engine::Delegate<>> ON_BUTTON_CLICK_DOWN;
    std::vector<engine::Delegate<>> ON_BUTTON_CLICK_UP;
    std::vector<engine::Delegate<>> ON_BUTTON_CLICK_EXIT;

    void RegisterOnClick(const engine::Delegate<>& action) { _clicks.Register(button.Get(), action, *this); }
    void UnRegisterOnClick(const engine::Delegate<>& action) { _clicks.UnRegister(action); }
    void RemoveAllEventOnClick() { _clicks.RemoveAll(); }

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    ClickHandlers _clicks;
};

}  // namespace Game::UI
