/*
 * Shows, hides and slides the parts of the tutorial panel, which share one sliding box, and keeps
 * the panel's height and draw order up to date. The step text and the guide come in through Shown
 * and SlideIn and leave through SlideOut, whose end hides the part and then refits or closes the
 * panel. The timed tip does not slide; it has its own countdown and a flag that admits one tip at
 * a time. SequenceOff ties the paths together: it holds the running slide-out, so both slides kill
 * it before they start.
 */
#include "hud/tutorial/tut_system_container.h"

#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "hud/gameplay/projection_container.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

namespace {
constexpr float kSlideIn = 0.35f, kSlideOut = 0.4f;

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
}  // namespace

TutSystemContainer::TutSystemContainer() { WantCallbacks(engine::kLateUpdate); }

void TutSystemContainer::LateUpdate() {
    engine::Canvas* canvas = _canvas.Get();
    if (!canvas) return;
    const int order = Managers::GameManager::IsStoreUI() ? orderOverShop : orderUnderHuds;
    // Compared first, so the order is written only when the store flag has changed the choice.
    if (canvas->SortingOrder() != order) canvas->SetSortingOrder(order);
}

std::string TutSystemContainer::BreakLines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound is tested before the next character is read, so a lone backslash at the end is
        // copied as it is. The four characters a, backslash, n, b come out as three: a, line
        // break, b.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void TutSystemContainer::SetLabel(const engine::Weak<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(BreakLines(text));
}

void TutSystemContainer::SetX(float x) {
    if (engine::RectTransform* rect = rectTransformCurrent.Get())
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void TutSystemContainer::SlideIn() {
    // Killed before the box moves: a slide-out still running would keep pulling it away, and its
    // end could hide the part just shown.
    SequenceOff.Kill();
    SequenceOff = engine::Tween();
    SetX(-width);
    if (engine::RectTransform* rect = rectTransformCurrent.Get())
        engine::Value<float>(*rect, -width, 0.f, kSlideIn, [this](float x) { SetX(x); });
}

bool TutSystemContainer::AnyPartShown() const {
    for (const auto* part : {&_parent, &_parentCustom, &_parentMessageNoti})
        if (part->Get() && (*part)->ActiveSelf()) return true;
    return false;
}

void TutSystemContainer::FitHeight() {
    engine::RectTransform* panel = GetNode().GetComponent<engine::RectTransform>();
    engine::RectTransform* slide = rectTransformCurrent.Get();
    if (!panel || !slide) return;
    const auto* column = slide->GetNode().GetComponent<engine::VerticalLayout>();
    float height = 0;
    int shown = 0;
    for (const auto* part : {&_parent, &_parentCustom, &_parentMessageNoti}) {
        engine::Node* node = part->Get();
        if (!node || !node->ActiveSelf()) continue;
        if (auto* rect = node->GetComponent<engine::RectTransform>()) height += rect->SizeDelta().y;
        ++shown;
    }
    // Gaps lie only between parts: two shown parts of 100 and 60 with a spacing of 10 give 170,
    // and a single part gets no gap.
    if (column && shown > 1) height += column->spacing * float(shown - 1);
    panel->SetSizeDelta({panel->SizeDelta().x, height});
}

void TutSystemContainer::Shown(engine::Node* part) {
    // The panel may have been switched off by an earlier slide-out. FitHeight comes last because
    // it counts active parts only.
    GetNode().SetActive(true);
    SetShown(part, true);
    FitHeight();
}

void TutSystemContainer::SlideOut(engine::Node* part, bool withPanel) {
    // Held weakly because the node may be gone when the tween ends; SetShown accepts the null.
    engine::Weak<engine::Node> weakPart = part;
    // The parts share one sliding box: a part that stays is brought back, and the panel goes only when empty.
    auto finish = [this, weakPart, withPanel] {
        // Hidden before AnyPartShown is asked, or the leaving part would count as one that stays.
        SetShown(weakPart.Get(), false);
        SequenceOff = engine::Tween();
        if (AnyPartShown()) {
            SetX(0);
            FitHeight();
        } else if (withPanel) {
            GetNode().SetActive(false);
        }
    };
    engine::RectTransform* rect = rectTransformCurrent.Get();
    SequenceOff.Kill();
    // With nothing to slide, the end state is reached at once.
    if (!rect) return finish();
    // Starts from the present position, so a slide-out begun halfway through a slide-in does not
    // jump.
    SequenceOff =
        engine::Value<float>(*rect, rect->AnchoredPosition().x, -width, kSlideOut, [this](float x) { SetX(x); })
            .SetEase(engine::Ease::OutQuart)
            .OnComplete(finish);
}

void TutSystemContainer::OnActiveTutorial(bool active, const std::string& content) {
    if (active) {
        Shown(_parent.Get());
        SlideIn();
    } else {
        SlideOut(_parent.Get(), true);
    }
    if (!content.empty()) SetLabel(_textContentTut, content);
}

void TutSystemContainer::OnActiveGuideSetPrice(bool active, const std::string& content) {
    if (active) {
        Shown(_parentCustom.Get());
        SlideIn();
        if (!content.empty()) SetLabel(_textContentTutCustom, content);
        return;
    }
    if (content.empty()) return;
    SlideOut(_parentCustom.Get(), false);
    SetLabel(_textContentTutCustom, content);
}

void TutSystemContainer::OnShowMessageCustom(bool active, float seconds, const std::string& content, bool slider,
                                             std::function<void()> onSlideComplete) {
    if (active) {
        // A dropped tip leaves the text, bar and countdown of the current one alone, and its
        // onSlideComplete does not run.
        if (_isCooldownTips) return;
        _isCooldownTips = true;
        _tipCountdown.Kill();
        Shown(_parentMessageNoti.Get());
        // A slide-out in progress keeps the box; its end finds the tip shown and brings the box
        // back to 0.
        if (!SequenceOff.IsActive()) SetX(0);  // the tip does not slide: it shows where the box rests
        engine::Slider* bar = _sliderTime.Get();
        if (bar) bar->GetNode().SetActive(slider);
        if (slider && bar) {
            // The floor of 0.01 keeps the range from being empty when `seconds` is 0 or less.
            bar->SetRange(0, std::max(seconds, 0.01f));
            bar->SetValueWithoutNotify(seconds);
            // Kept by the completion callback, which outlives this call and its parameter.
            auto done = std::move(onSlideComplete);
            _tipCountdown = engine::Value<float>(*bar, seconds, 0.f, seconds,
                                                 [this](float v) {
                                                     if (engine::Slider* s = _sliderTime.Get())
                                                         s->SetValueWithoutNotify(v);
                                                 })
                                .SetEase(engine::Ease::Linear)
                                .OnComplete([this, done] {
                                    SetShown(_parentMessageNoti.Get(), false);
                                    FitHeight();
                                    // Flag and tween are cleared before `done` runs, so the
                                    // callback can show the next tip at once without having its
                                    // countdown wiped here.
                                    _isCooldownTips = false;
                                    _tipCountdown = engine::Tween();
                                    if (done) done();
                                });
        }
    } else if (!slider) {
        // Only a hide with `slider` false comes here. One with `slider` true passes both branches
        // and leaves the countdown to end the tip, though a text given is still set below.
        _tipCountdown.Kill();
        _tipCountdown = engine::Tween();
        SetShown(_parentMessageNoti.Get(), false);
        FitHeight();
        _isCooldownTips = false;
    }
    if (!content.empty()) SetLabel(_textContentMessageNoti, content);
}

// A weak reference added to the class belongs in this list too, so that a cloned panel refers to
// its own parts.
void TutSystemContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_projectionContainer);
    map.Remap(_parent);
    map.Remap(_textContentTut);
    map.Remap(_parentCustom);
    map.Remap(_textContentTutCustom);
    map.Remap(_parentMessageNoti);
    map.Remap(_textContentMessageNoti);
    map.Remap(_sliderTime);
    map.Remap(rectTransformCurrent);
    map.Remap(_canvas);
}

}  // namespace Game::UI::Hud
