/*
 * Makes the themed building blocks the screens are put together from: panels, buttons, tabs, rows,
 * badges, sliders, a number pad and a joystick. A typical builder makes a sized Box, puts a
 * stretched "Back" image behind it and a "Text" label on top, then returns the outer node for the
 * caller to place. The white rounded sprites behind them are drawn once per run, shared by every
 * Theme made in it, and coloured by the image's tint. Other code finds the children by name, so
 * "Back", "Text" and "Handle" can't be renamed here alone.
 */
#include "content/ui/theme.h"

#include "content/palette.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "foundation/core/per_run.h"
#include "hud/widgets/item_ipoint.h"

namespace content::ui {

using engine::Color;
using engine::Vec2;
namespace p = content::palette;

namespace {
// The fill is white so that an image's tint gives the final colour and one sprite serves every
// tone. `shadowDrop` is a distance downwards, hence the minus in the offset.
engine::RoundedRectStyle Style(float radius, float shadowBlur, float shadowDrop, float border = 0,
                               Color borderColor = Color(0, 0, 0, 0)) {
    engine::RoundedRectStyle s;
    s.radius = radius;
    s.fill = Color(1, 1, 1, 1);
    s.shadowBlur = shadowBlur;
    s.shadowOffset = {0, -shadowDrop};
    s.shadowColor = p::kShadow;
    s.borderWidth = border;
    s.borderColor = borderColor;
    return s;
}

Color ToneColor(Tone tone) {
    switch (tone) {
        case Tone::Primary:
            return p::kSageDark;
        case Tone::Secondary:
            return p::kHoney;
        case Tone::Danger:
            return p::kTomato;
        case Tone::Quiet:
            return p::kPaper;
    }
    // Reached only by a value outside the enumerators; it then looks like Primary.
    return p::kSageDark;
}

// The two light tones get dark text and the others paper-coloured text, so a new tone has to be
// considered here as well as in ToneColor.
Color ToneText(Tone tone) { return tone == Tone::Quiet || tone == Tone::Secondary ? p::kInk : p::kPaper; }

// Reuses the node's rectangle if it has one, so a node never ends up with two, and changes nothing
// but the size.
engine::RectTransform& RectOf(engine::Node& node, Vec2 size) {
    auto* rect = node.GetComponent<engine::RectTransform>();
    if (!rect) rect = &node.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return *rect;
}
}  // namespace

// The results come back in the order of this list and are picked out by index below, so an entry
// inserted in the middle shifts every sprite after it.
std::shared_ptr<const Theme::Sprites> Theme::MakeSprites() {
    // One texture for them all, so that a screen's panels, buttons and badges draw together.
    const std::vector<engine::RoundedSprite> made = engine::MakeRoundedRectSprites({
        {Style(34, 26, 8), "panel"},
        {Style(26, 10, 5), "button"},
        {Style(22, 6, 3), "tab"},
        {Style(20, 0, 0, 3, Color::Hex(0xeadfcb)), "row"},
        {Style(22, 4, 2), "badge"},
        {Style(12, 0, 0), "track"},
        {Style(60, 10, 4), "circle"},
        {Style(120, 0, 0, 10, Color(1, 1, 1, 0.85f)), "ring"},
    });
    return std::make_shared<const Sprites>(Sprites{
        .panel = made[0],
        .button = made[1],
        .tab = made[2],
        .row = made[3],
        .badge = made[4],
        .track = made[5],
        .circle = made[6],
        .ring = made[7],
    });
}

// Returns the run's one set of sprites, making it on the first call. Each Theme holds a shared
// pointer, so the set lives as long as any theme that uses it.
std::shared_ptr<const Theme::Sprites> Theme::SharedSprites() {
    // The start-up screens, the level and the services each make a theme: one set of textures serves them all.
    struct PerRunSprites {
        std::shared_ptr<const Sprites> sprites;
    };
    // Outside a run there is no per-run store to keep them in, so each such call makes a set of
    // its own.
    if (!Game::Core::IsRunning()) return MakeSprites();
    auto& shared = Game::Core::PerRun<PerRunSprites>();
    if (!shared.sprites) shared.sprites = MakeSprites();
    return shared.sprites;
}

Theme::Theme(engine::UiSystem& ui) : _ui(ui), _sprites(SharedSprites()) {}

// Both anchors are set to the same point, so the node keeps its own size wherever the parent's
// edges go. `offset` runs from that point to the pivot with y upwards: anchor and pivot {0.5, 1}
// with {0, -8} hang a node 8 below the middle of the top edge. A node without a RectTransform is
// left as it is.
void Theme::Place(engine::Node& node, Vec2 anchor, Vec2 pivot, Vec2 offset) {
    auto* rect = node.GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(offset);
}

engine::Node& Theme::ScreenCanvas(engine::Node& parent, const std::string& name, int sortingOrder) const {
    engine::Node& node = parent.AddChild(name);
    node.AddComponent<engine::RectTransform>();
    auto& canvas = node.AddComponent<engine::Canvas>();
    // Matching by height alone means the scale follows the screen's height, and a wider screen
    // shows more reference units across.
    canvas.SetScreenMatch(engine::Canvas::ScreenMatch::Match, 1.0f);  // landscape: keep the height
    canvas.SetSortingOrder(sortingOrder);
    return node;
}

engine::Node& Theme::Box(engine::Node& parent, const std::string& name, Vec2 size) const {
    engine::Node& node = parent.AddChild(name);
    RectOf(node, size);
    return node;
}

// The sprite's picture is larger than its body by `margin`, room for the shadow. Stretching by
// negative insets pushes that margin outside the node, so the visible body matches the node's own
// rectangle. Whether the back takes touches is left to the caller.
engine::Node& Theme::Back(engine::Node& node, const engine::RoundedSprite& sprite, Color tint) const {
    engine::Node& back = node.AddChild("Back");
    auto& rect = back.AddComponent<engine::RectTransform>();
    engine::Padding grow = sprite.margin;
    rect.Stretch({-grow.left, -grow.right, -grow.top, -grow.bottom});
    auto& image = back.AddComponent<engine::Image>();
    image.SetSprite(sprite.sprite);
    image.SetType(engine::Image::Type::Sliced);
    image.SetColor(tint);
    return back;
}

// The same growth as Theme::Back for code that has no Theme at hand; the child's name is the
// caller's choice and touches pass through.
engine::Image& PlainBack(engine::Node& node, const engine::RoundedSprite& sprite, Color tint, const char* name) {
    engine::Node& back = node.AddChild(name);
    const engine::Padding grow = sprite.margin;
    back.AddComponent<engine::RectTransform>().Stretch({-grow.left, -grow.right, -grow.top, -grow.bottom});
    auto& image = back.AddComponent<engine::Image>();
    image.SetSprite(sprite.sprite);
    image.SetType(engine::Image::Type::Sliced);
    image.SetColor(tint);
    image.SetRaycastTarget(false);
    return image;
}

engine::Node& Theme::FullScreen(engine::Node& parent, const std::string& name) {
    engine::Node& node = parent.AddChild(name);
    node.AddComponent<engine::RectTransform>().Stretch();
    return node;
}

// The image goes on the node itself, not on a child. A fully transparent colour still takes
// touches, which is how covers and scroll areas catch them unseen.
engine::Image& Theme::Backdrop(engine::Node& node, Color color) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(true);
    return image;
}

// The dimming goes on `parent`, so the parent has to be a node made for this window; its image
// stops touches from reaching what lies behind.
engine::Node& Theme::Modal(engine::Node& parent, const std::string& name, Vec2 size, Color dim) const {
    Backdrop(parent, dim);
    engine::Node& panel = Panel(parent, name, size);
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    return panel;
}

engine::Node& Theme::Panel(engine::Node& parent, const std::string& name, Vec2 size) const {
    engine::Node& node = Box(parent, name, size);
    // A panel swallows taps.
    Back(node, _sprites->panel, p::kPaper).GetComponent<engine::Image>()->SetRaycastTarget(true);
    return node;
}

engine::Node& Theme::Label(engine::Node& parent, const std::string& name, const std::string& text, float size,
                           Color color, engine::TextAnchor align) const {
    engine::Node& node = parent.AddChild(name);
    node.AddComponent<engine::RectTransform>().Stretch();
    auto& label = node.AddComponent<engine::Label>();
    label.SetText(text);
    // Sizes below kSmallText - 2 are raised to it, so text stays readable whatever the caller asks
    // for.
    label.SetFontSize(std::max(size, kSmallText - 2));
    label.SetColor(color);
    label.SetAlignment(align);
    // A caption that took touches would block the button or tab it is written on.
    label.SetRaycastTarget(false);
    return node;
}

// The hit area is the "Back" image, the button tints that image, and ItemIPointBtn scales the
// whole node, caption included. Code that needs the click reaches the button through
// ItemIPointBtn.
engine::Node& Theme::Button(engine::Node& parent, const std::string& name, const std::string& text, Vec2 size,
                            Tone tone) const {
    // Each side is raised separately, so a wide but flat button only gains height. Callers that
    // align to the requested size must allow for this.
    engine::Node& node = Box(parent, name, glm::max(size, Vec2(kMinTouch)));
    engine::Node& back = Back(node, _sprites->button, ToneColor(tone));
    auto& image = *back.GetComponent<engine::Image>();
    image.SetRaycastTarget(true);
    auto& button = node.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    auto& feedback = node.AddComponent<Game::UI::ItemIPointBtn>();
    feedback.button = &button;
    feedback.objTargetScale = &node;
    // An empty caption leaves the button without a "Text" child, so a lookup of that name gives
    // null.
    if (!text.empty()) Label(node, "Text", text, kBodyText, ToneText(tone));
    return node;
}

// Works like a button but carries a Toggle, which keeps its on or off state; the caption is always
// made, even from an empty text.
engine::Node& Theme::Tab(engine::Node& parent, const std::string& name, const std::string& text, Vec2 size) const {
    engine::Node& node = Box(parent, name, glm::max(size, Vec2(kMinTouch)));
    engine::Node& back = Back(node, _sprites->tab, p::kCream);
    auto& image = *back.GetComponent<engine::Image>();
    image.SetRaycastTarget(true);
    auto& toggle = node.AddComponent<engine::Toggle>();
    toggle.targetGraphic = &image;
    toggle.tints.normal = Color::Hex(0xe9dcc4);
    toggle.tints.pressed = Color::Hex(0xd8c8aa);
    Label(node, "Text", text, kBodyText, p::kInk);
    return node;
}

engine::Node& Theme::Row(engine::Node& parent, const std::string& name, Vec2 size) const {
    engine::Node& node = Box(parent, name, glm::max(size, Vec2(kMinTouch)));
    Back(node, _sprites->row, p::kPaper);
    return node;
}

engine::Node& Theme::Badge(engine::Node& parent, const std::string& name, const std::string& text) const {
    // The width grows by 26 a character from a minimum of 56: "1" gives 56, "12" gives 82 and
    // "100" gives 108. The size counts bytes, so a character outside ASCII widens the badge more
    // than once.
    engine::Node& node = Box(parent, name, {std::max(56.f, 26.f * float(text.size()) + 30), 52});
    Back(node, _sprites->badge, p::kTomato);
    Label(node, "Text", text, kSmallText, p::kPaper);
    return node;
}

engine::Node& Theme::Slider(engine::Node& parent, const std::string& name, Vec2 size) const {
    // The node is at least kMinTouch high so that it is easy to grab, while the track drawn in its
    // middle is only 22 thick.
    engine::Node& node = Box(parent, name, {size.x, std::max(size.y, kMinTouch)});
    engine::Node& track = node.AddChild("Track");
    track.AddComponent<engine::RectTransform>().Set({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 22});
    auto& trackImage = track.AddComponent<engine::Image>();
    trackImage.SetSprite(_sprites->track.sprite);
    trackImage.SetType(engine::Image::Type::Sliced);
    trackImage.SetColor(Color::Hex(0xe6dac4));
    trackImage.SetRaycastTarget(true);
    engine::Node& fill = track.AddChild("Fill");
    // The fill is a child of the track, so its extent is measured along the track's length; the
    // slider sets it from the value.
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect.Stretch();
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.SetSprite(_sprites->track.sprite);
    fillImage.SetType(engine::Image::Type::Sliced);
    fillImage.SetColor(p::kSage);
    engine::Node& knob = node.AddChild("Handle");
    knob.AddComponent<engine::RectTransform>().SetSizeDelta({60, 60});
    auto& knobImage = knob.AddComponent<engine::Image>();
    knobImage.SetSprite(_sprites->circle.sprite);
    knobImage.SetColor(p::kPaper);
    auto& slider = node.AddComponent<engine::Slider>();
    slider.targetGraphic = &knobImage;
    slider.fillRect = &fillRect;
    slider.handleRect = knob.GetComponent<engine::RectTransform>();
    // Has to follow the assignments of fillRect and handleRect, or there would be nothing to move
    // to the middle.
    slider.SetNormalizedValue(0.5f);  // places the fill and the knob
    return node;
}

engine::Node& Theme::Numpad(engine::Node& parent, const std::string& name, float keySize) const {
    const float gap = 16;
    // Three columns and four rows with the gaps between them: keys of 120 give 3 * 120 + 2 * 16 =
    // 392 by 4 * 120 + 3 * 16 = 528, exactly what the twelve cells fill.
    engine::Node& node = Box(parent, name, {3 * keySize + 2 * gap, 4 * keySize + 3 * gap});
    auto& grid = node.AddComponent<engine::GridLayout>();
    grid.cellSize = {keySize, keySize};
    grid.spacing = {gap, gap};
    grid.constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    // Each pair is the face and the node's name. The grid fills row by row in this order, so the
    // last row reads dot, zero, delete.
    const std::pair<const char*, const char*> keys[] = {
        {"1", "Key1"}, {"2", "Key2"},   {"3", "Key3"}, {"4", "Key4"},
        {"5", "Key5"}, {"6", "Key6"},   {"7", "Key7"}, {"8", "Key8"},
        {"9", "Key9"}, {".", "KeyDot"}, {"0", "Key0"}, {"\xEE\x85\x8A", "KeyDelete"}};  // Material Icons backspace
    for (auto [face, keyName] : keys) {
        // Button takes the name first and the caption second, the reverse of the pair.
        engine::Node& key = Button(node, keyName, face, {keySize, keySize}, Tone::Quiet);
        if (auto* label = key.Find("Text"); label) label->GetComponent<engine::Label>()->SetFontSize(kTitleText);
    }
    return node;
}

// Three layers: an area that takes the touch, a ring inside it and a knob inside the ring. The
// knob is the ring's child, so moving the ring carries it along.
engine::Node& Theme::JoystickArea(engine::Node& parent, const std::string& name, float areaSize, float ringSize) const {
    engine::Node& area = Box(parent, name, {areaSize, areaSize});
    auto& hit = area.AddComponent<engine::Image>();
    hit.SetColor(Color(1, 1, 1, 0));  // invisible, but takes the thumb
    hit.SetRaycastTarget(true);
    engine::Node& ring = area.AddChild("Background");
    ring.AddComponent<engine::RectTransform>().SetSizeDelta({ringSize, ringSize});
    auto& ringImage = ring.AddComponent<engine::Image>();
    ringImage.SetSprite(_sprites->ring.sprite);
    ringImage.SetType(engine::Image::Type::Sliced);
    ringImage.SetColor(Color(1, 1, 1, 0.75f));
    // Ring and knob let touches through, so a press on either still lands on the area, which
    // remains the only target.
    ringImage.SetRaycastTarget(false);
    engine::Node& knob = ring.AddChild("Handle");
    // The knob is 44 percent of the ring: a ring of 200 gets a knob of 88.
    knob.AddComponent<engine::RectTransform>().SetSizeDelta({ringSize * 0.44f, ringSize * 0.44f});
    auto& knobImage = knob.AddComponent<engine::Image>();
    knobImage.SetSprite(_sprites->circle.sprite);
    knobImage.SetType(engine::Image::Type::Sliced);
    knobImage.SetColor(Color(1, 0.98f, 0.94f, 0.95f));
    knobImage.SetRaycastTarget(false);
    return area;
}

}  // namespace content::ui
