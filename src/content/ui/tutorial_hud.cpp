#include "content/ui/tutorial_hud.h"

#include "content/palette.h"
#include "content/ui/hud_icons.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/slider.h"
#include "hud/gameplay/projection_container.h"
#include "hud/tutorial/tut_system_container.h"
#include "hud/tutorial/tutorial_hud_view.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;

namespace {

constexpr Color kPill = Color(0.204f, 0.188f, 0.169f, 0.9f);  // the delivery panel's ground
constexpr float kPanelWidth = 420;
constexpr float kHandSize = 120;

engine::RoundedSprite Rounded(float radius, float blur, const char* name) {
    engine::RoundedRectStyle s;
    s.radius = radius;
    s.shadowBlur = blur;
    s.shadowOffset = {0, -blur * 0.3f};
    s.shadowColor = p::kShadow;
    return engine::MakeRoundedRectSprite(s, name);
}

// Wrapped text filling `part` inside `inset`, shrinking to 26 before it would spill.
engine::Label& PartText(const Theme& theme, engine::Node& part, Color ink, engine::Padding inset) {
    engine::Node& node = theme.Label(part, "Text", "", kBodyText, ink, engine::TextAnchor::MiddleLeft);
    node.GetComponent<engine::RectTransform>()->Stretch(inset);
    auto& label = *node.GetComponent<engine::Label>();
    label.SetWrap(true);
    label.SetBestFit(true, 26, kBodyText);
    return label;
}

engine::Node& Part(const Theme& theme, engine::Node& slide, const char* name, float height,
                   const engine::RoundedSprite& ground, Color color) {
    engine::Node& part = theme.Box(slide, name, {kPanelWidth, height});
    PlainBack(part, ground, color);
    part.SetActive(false);
    return part;
}

}  // namespace

Game::UI::Hud::TutorialHudView& BuildTutorialHudView(const Theme& theme, const engine::UiSystem& ui,
                                                     engine::Node& root) {
    engine::Node& canvas = theme.ScreenCanvas(root, "TutorialCanvas", kTutorialHandOrder);
    engine::Node& hud = Theme::FullScreen(canvas, "TutorialHud");
    auto& view = hud.AddComponent<Game::UI::Hud::TutorialHudView>();

    // The root sits on the target's pivot; the hand's fingertip is its own pivot, at the hand offset from there.
    engine::Node& hand = theme.Box(hud, "Tut2D", {2, 2});
    Theme::Place(hand, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    engine::Node& pulse = theme.Box(hand, "Pulse", {2, 2});
    Theme::Place(pulse, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    engine::Node& image = theme.Box(pulse, "Hand", {kHandSize, kHandSize});
    image.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.42f, 0.96f}, {23, -13},
                                                     {kHandSize, kHandSize});
    auto& picture = image.AddComponent<engine::Image>();
    picture.SetSprite(GlyphSprite(ui, "emoji", U'\U0001F446', 128));  // a hand pointing up at the button
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    hand.SetActive(false);

    view._parentTut2D = &hand;
    view._tut2DContainer = &pulse;
    view._tut2DHand = &image;
    hud.SetActive(false);
    return view;
}

void BuildTutorialPanel(const Theme& theme, engine::Node& column, Game::UI::Hud::ProjectionContainer& panels) {
    const engine::RoundedSprite pill = Rounded(30, 14, "hud/tutorial-pill");
    const engine::RoundedSprite bar = Rounded(7, 0, "hud/tutorial-bar");

    engine::Node& node = theme.Box(column, "TutSystemContainer", {kPanelWidth, 0});
    auto& panel = node.AddComponent<Game::UI::Hud::TutSystemContainer>();
    // Laid out in the column, drawn on its own so that it can lie over the shop window; it takes no touch, so
    // the window keeps its own.
    auto& canvas = node.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kTutorialPanelOrder);
    panel._canvas = &canvas;
    panel.orderOverShop = kTutorialPanelOverShopOrder;
    panel.orderUnderHuds = kTutorialPanelOrder;
    // The parts share one box that slides in from the edge; they stack in it, and the panel is as tall as they are.
    engine::Node& slide = theme.Box(node, "Slide", {kPanelWidth, 0});
    slide.GetComponent<engine::RectTransform>()->Set({0, 0}, {0, 1}, {0, 1}, {0, 0}, {kPanelWidth, 0});
    auto& stack = slide.AddComponent<engine::VerticalLayout>();
    stack.spacing = 12;
    stack.childForceExpandWidth = false;
    stack.childForceExpandHeight = false;

    // The step: cream words on the dark ground of the other side panels, with a honey edge that says "do this".
    engine::Node& step = Part(theme, slide, "TutText", 150, pill, kPill);
    engine::Node& edge = theme.Box(step, "Edge", {12, 110});
    Theme::Place(edge, {0, 0.5f}, {0, 0.5f}, {14, 0});
    PlainBack(edge, bar, p::kHoney);
    engine::Label& stepText = PartText(theme, step, p::kPaper, {40, 22, 14, 14});

    // The price guide on honey, as the price card's own tutorial note.
    engine::Node& guide = Part(theme, slide, "GuidePrice", 150, pill, p::kHoney);
    engine::Label& guideText = PartText(theme, guide, p::kInk, {26, 22, 14, 14});

    // The tip: words over a thin bar that empties as its seconds run out.
    engine::Node& tip = Part(theme, slide, "MessageNoti", 170, pill, p::kSageDark);
    engine::Label& tipText = PartText(theme, tip, p::kPaper, {26, 22, 14, 40});
    engine::Node& time = theme.Box(tip, "SliderTime", {kPanelWidth - 52, 14});
    Theme::Place(time, {0.5f, 0}, {0.5f, 0}, {0, 20});
    PlainBack(time, bar, Color(1, 1, 1, 0.25f), "Track");
    engine::Node& fill = time.AddChild("Fill");
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect.Stretch();
    PlainBack(fill, bar, p::kHoney, "FillBack");
    auto& slider = time.AddComponent<engine::Slider>();
    slider.fillRect = &fillRect;
    slider.SetInteractable(false);  // it only shows time; the finger goes through to the store
    slider.SetNormalizedValue(1);

    panel._projectionContainer = &panels;
    panel._parent = &step;
    panel._textContentTut = &stepText;
    panel._parentCustom = &guide;
    panel._textContentTutCustom = &guideText;
    panel._parentMessageNoti = &tip;
    panel._textContentMessageNoti = &tipText;
    panel._sliderTime = &slider;
    panel.rectTransformCurrent = slide.GetComponent<engine::RectTransform>();
    panel.width = kPanelWidth + 40;  // out past the shadow
    panels.tutSystemContainer = &panel;
    node.SetActive(false);
}

}  // namespace content::ui
