// The tutorial's side panel in the gameplay HUD's column: the running step's text, the set-price guide and a timed
// tip with a countdown. The side-panel queue decides when each part is on screen; the gameplay HUD turns the
// tutorial's text events into queue entries and calls these when an entry shows or is taken away.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Canvas;
class Label;
class RectTransform;
class Slider;
}  // namespace engine

namespace Game::UI::Hud {

class ProjectionContainer;

class TutSystemContainer final : public engine::ComponentOf<TutSystemContainer> {
public:
    engine::Weak<ProjectionContainer> _projectionContainer;
    engine::Weak<engine::Node> _parent;  // the step text part
    engine::Weak<engine::Label> _textContentTut;
    engine::Weak<engine::Node> _parentCustom;  // the set-price guide part
    engine::Weak<engine::Label> _textContentTutCustom;
    engine::Weak<engine::Node> _parentMessageNoti;  // the timed tip part
    engine::Weak<engine::Label> _textContentMessageNoti;
    engine::Weak<engine::Slider> _sliderTime;                  // seconds left of the tip
    engine::Weak<engine::RectTransform> rectTransformCurrent;  // what slides
    float width = 440;                                         // slide distance, reference pixels
    // The panel's own canvas: drawn over the HUDs while the shop window is open, so that the steps pointing into
    // it still read, and under them otherwise, so that the cards a step opens keep their faces.
    engine::Weak<engine::Canvas> _canvas;
    int orderOverShop = 0, orderUnderHuds = 0;

    TutSystemContainer();
    void LateUpdate() override;

    engine::Node* ParentTut() const { return _parent.Get(); }
    engine::Node* ParentGuideSetPrice() const { return _parentCustom.Get(); }
    engine::Node* ParentMarketPrice() const { return _parentMessageNoti.Get(); }
    bool IsCooldownTips() const { return _isCooldownTips; }
    bool IsSlidingOut() const { return SequenceOff.IsActive(); }

    // Slides the step text in, or out (after which the panel goes). A text given replaces the label's; the two
    // characters backslash and n break the line.
    void OnActiveTutorial(bool active, const std::string& content);
    // The same for the guide; hiding with no text leaves the guide as it is.
    void OnActiveGuideSetPrice(bool active, const std::string& content);
    // One tip at a time: a second is dropped. With the slider the tip counts down `seconds`, then goes and runs
    // `onSlideComplete`, and a hide meanwhile is ignored; without, it stays until hidden.
    void OnShowMessageCustom(bool active, float seconds, const std::string& content, bool slider,
                             std::function<void()> onSlideComplete);

    void RemapReferences(const engine::CloneMap& map) override;

    // Each two-character backslash-n of `text` as a line break.
    static std::string BreakLines(const std::string& text);

private:
    void SetX(float x);
    bool AnyPartShown() const;
    // The panel is as tall as its shown parts, so the panels under it in the column close up.
    void FitHeight();
    void Shown(engine::Node* part);
    void SlideIn();
    void SlideOut(engine::Node* part, bool withPanel);
    static void SetLabel(const engine::Weak<engine::Label>& label, const std::string& text);

    engine::Tween SequenceOff;  // the running slide-out
    engine::Tween _tipCountdown;
    bool _isCooldownTips = false;
};

}  // namespace Game::UI::Hud
