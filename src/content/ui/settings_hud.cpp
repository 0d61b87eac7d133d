// The settings card, laid out to fit the narrowest screen (4:3 leaves 1440 reference pixels): a title, two rows
// with a drop-down each, two rows with a slider between - and + and its bounds under its ends, and the buttons.
#include "content/ui/settings_hud.h"

#include <string>

#include "content/palette.h"
#include "content/ui/hud_icons.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "hud/settings/settings_hud_view.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::ItemIPointBtn;
using Game::UI::Hud::SettingManager;
using Game::UI::Hud::SettingsHudView;

namespace {

// Title, rows and buttons share the card's height. The rows start at 112 and take 112 + 14 + 112 +
// 14 + 196 + 14 + 196, so they end at 770; the buttons begin at 960 - 36 - 104 = 820. Only 50
// units are left between them, so another row or a taller one needs a taller card.
constexpr Vec2 kCard{1120, 960};
// Leaves 48 on each side, the same inset as the buttons at the foot of the card.
constexpr float kInner = kCard.x - 96;  // rows' width
constexpr float kChoiceRow = 112;
constexpr float kSliderRow = 196;
constexpr float kGap = 14;
constexpr Vec2 kDropdown{440, 92};
constexpr float kItem = 92;
constexpr Color kDim = Color(0.12f, 0.09f, 0.06f, 0.55f);

// The card's own sprites: row grounds, the drop-downs' field and their list rows.
struct Looks {
    engine::RoundedSprite row, field, item;
};

// Builds the three sprites once per card, so that all its rows and drop-downs share them. Rows and
// list items lie flat, without a shadow; only the field has a border and a shadow, which make it
// stand out as something to press.
Looks MakeLooks() {
    engine::RoundedRectStyle row;
    row.radius = 24;
    row.shadowBlur = 0;
    engine::RoundedRectStyle field;
    field.radius = 22;
    field.shadowBlur = 8;
    field.shadowOffset = {0, -4};
    field.shadowColor = p::kShadow;
    field.borderWidth = 3;
    field.borderColor = p::kTileAccent;
    engine::RoundedRectStyle item;
    item.radius = 18;
    item.shadowBlur = 0;
    return {engine::MakeRoundedRectSprite(row, "settings/row"), engine::MakeRoundedRectSprite(field, "settings/field"),
            engine::MakeRoundedRectSprite(item, "settings/item")};
}

// Adds one line of text at a point of `parent`. The same anchor serves as minimum and maximum, so
// `size` is the absolute size of the box and does not follow the parent's. Returns the label so
// that callers can chain SetBold or keep the pointer.
engine::Label& TextIn(const Theme& theme, engine::Node& parent, const std::string& name, const std::string& text,
                      Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size, float fontSize, Color color,
                      engine::TextAnchor align) {
    engine::Node& node = theme.Label(parent, name, text, fontSize, color, align);
    node.GetComponent<engine::RectTransform>()->Set(anchor, anchor, pivot, offset, size);
    auto& label = *node.GetComponent<engine::Label>();
    label.SetWrap(false);
    return label;
}

// A row's ground, placed `top` below the card's title.
engine::Node& RowAt(const Theme& theme, const Looks& looks, engine::Node& card, const std::string& name, float top,
                    float height) {
    engine::Node& row = theme.Box(card, name, {kInner, height});
    // `top` counts downwards but offsets run upwards, hence the minus sign.
    Theme::Place(row, {0.5f, 1}, {0.5f, 1}, {0, -top});
    PlainBack(row, looks.row, p::kCream);
    return row;
}

// A drop-down: its caption and a chevron on a button face; its list opens under it (over it near the bottom).
engine::Dropdown& BuildDropdown(const Theme& theme, const Looks& looks, const engine::UiSystem& ui, engine::Node& row,
                                const std::string& name) {
    engine::Node& node = theme.Box(row, name, kDropdown);
    Theme::Place(node, {1, 0.5f}, {1, 0.5f}, {-18, 0});
    engine::Image& face = PlainBack(node, looks.field, p::kPaper);
    // The face is the drop-down's click area, so it has to take raycasts; the arrow over it gives
    // them up, so that a press on the arrow still reaches the face.
    face.SetRaycastTarget(true);
    auto& dropdown = node.AddComponent<engine::Dropdown>();
    dropdown.targetGraphic = &face;
    // The caption starts empty. Its box runs from 28 to 348 of the 440 units and the arrow from
    // 376 to 410, so a caption that fits its box stays clear of the arrow.
    dropdown.captionText = &TextIn(theme, node, "Label", "", {0, 0.5f}, {0, 0.5f}, {28, 0}, {kDropdown.x - 120, 70},
                                   kBodyText, p::kInk, engine::TextAnchor::MiddleLeft);
    engine::Node& chevron = theme.Box(node, "Arrow", {34, 34});
    Theme::Place(chevron, {1, 0.5f}, {1, 0.5f}, {-30, -2});
    auto& arrow = chevron.AddComponent<engine::Image>();
    arrow.SetSprite(GlyphSprite(ui, "icons", 0xE5C5, 60));  // arrow_drop_down
    arrow.SetPreserveAspect(true);
    arrow.SetColor(p::kSageDark);
    arrow.SetRaycastTarget(false);

    // The list: a panel with one row per option, the chosen one shown by the drop-down's caption.
    engine::Node& list = theme.Panel(node, "Template", {0, 3 * (kItem + 8) + 24});
    // Anchored to the field's bottom edge with its pivot at its own top, so the list hangs 10
    // units below. The anchors span the field's full width, which is why the width here is 0: it
    // is added to the span.
    list.GetComponent<engine::RectTransform>()->Set({0, 0}, {1, 0}, {0.5f, 1}, {0, -10}, {0, 3 * (kItem + 8) + 24});
    engine::Node& content = Theme::FullScreen(list, "Content");
    auto& column = content.AddComponent<engine::VerticalLayout>();
    column.padding = {12, 12, 12, 12};
    column.spacing = 8;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    // The column sets the row widths, so every option fills the list between the paddings. Heights
    // are not stretched, and a row keeps its kItem height.
    column.controlChildWidth = true;
    column.childForceExpandWidth = true;
    column.childForceExpandHeight = false;
    engine::Node& item = theme.Box(content, "Item", {kDropdown.x - 24, kItem});
    engine::Image& itemFace = PlainBack(item, looks.item, p::kCream);
    itemFace.SetRaycastTarget(true);
    // The chosen option carries a tick.
    auto& toggle = item.AddComponent<engine::Toggle>();
    // The toggle needs both graphics: the row's face as its target and the tick as the mark of the
    // checked state. The tick ignores raycasts, so pressing it counts as pressing the row.
    toggle.targetGraphic = &itemFace;
    engine::Node& tick = theme.Box(item, "Tick", {44, 44});
    Theme::Place(tick, {1, 0.5f}, {1, 0.5f}, {-20, 0});
    auto& tickImage = tick.AddComponent<engine::Image>();
    tickImage.SetSprite(GlyphSprite(ui, "icons", 0xE5CA, 44));  // check
    tickImage.SetColor(p::kSageDark);
    tickImage.SetRaycastTarget(false);
    toggle.checkGraphic = &tickImage;
    TextIn(theme, item, "Text", "", {0, 0.5f}, {0, 0.5f}, {24, 0}, {kDropdown.x - 72, 70}, kBodyText, p::kInk,
           engine::TextAnchor::MiddleLeft);
    // The template is switched off once it is complete, so no open list shows when the card
    // appears.
    list.SetActive(false);
    dropdown.listTemplate = &list;
    // Must follow the column's padding and spacing. Three rows give 3 * 92 + 40 = 316: 24 for the
    // top and bottom padding and 16 for two gaps. A list with another number of options has
    // another number of gaps.
    dropdown.listPadding = 24 + 2 * 8;  // the column's padding and the gaps between three rows
    return dropdown;
}

// What a slider row hands back for the manager to be wired with. The pointers are borrowed: the
// components belong to the row's nodes and live as long as those do.
struct SliderParts {
    engine::Slider* slider;
    engine::Label *current, *min, *max;
    ItemIPointBtn *sub, *add;
};

// A named slider row: the name and the value on top; -, the slider with its bounds under its ends, and +.
SliderParts BuildSliderRow(const Theme& theme, engine::Node& row, const std::string& prefix, const std::string& title) {
    // `prefix` starts the names of the row's value, buttons, slider and bounds, as in CameraSlider
    // or VolumeSubButton, so the two slider rows differ in their node names.
    SliderParts parts{};
    TextIn(theme, row, "Title", title, {0, 1}, {0, 1}, {32, -14}, {500, 56}, kBodyText, p::kInk,
           engine::TextAnchor::MiddleLeft)
        .SetBold(true);
    engine::Node& value = theme.Badge(row, prefix + "Value", "00");
    Theme::Place(value, {1, 1}, {1, 1}, {-32, -16});
    // A fixed size in place of the badge's own, so the box stays the same whatever value is shown.
    // The lookups of Back and Text below depend on the child names the theme gives a badge.
    value.GetComponent<engine::RectTransform>()->SetSizeDelta({110, 56});
    // A value, not an alert: the card's green rather than the badge's red.
    value.Find("Back")->GetComponent<engine::Image>()->SetColor(p::kSageDark);
    auto* valueLabel = value.Find("Text")->GetComponent<engine::Label>();
    valueLabel->SetFontSize(kBodyText);
    valueLabel->SetBold(true);
    parts.current = valueLabel;

    const float line = 52;  // centre of the slider line above the row's bottom
    // `x` is both the anchor and the choice of side: 0 puts the button 24 in from the left edge, 1
    // puts it 24 in from the right. The pivot has to name the same side. Taking 48, half the
    // button's height, from `line` centres it on the slider line.
    auto button = [&](const std::string& name, const char* face, float x, Vec2 pivot) {
        engine::Node& b = theme.Button(row, name, face, {96, 96}, Tone::Primary);
        Theme::Place(b, {x, 0}, pivot, {x == 0 ? 24.f : -24.f, line - 48});
        b.Find("Text")->GetComponent<engine::Label>()->SetFontSize(kTitleText + 6);
        return b.GetComponent<ItemIPointBtn>();
    };
    parts.sub = button(prefix + "SubButton", "\xE2\x88\x92", 0, {0, 0});  // minus sign
    parts.add = button(prefix + "AddButton", "+", 1, {1, 0});
    // On each side, 24 of margin, 96 of button and 44 of gap: 1024 - 328 = 696. The gap also makes
    // room for the bounds, whose boxes reach out past the track's ends.
    const float trackWidth = kInner - 2 * (24 + 96 + 44);
    engine::Node& slider = theme.Slider(row, prefix + "Slider", {trackWidth, 88});
    Theme::Place(slider, {0.5f, 0}, {0.5f, 0.5f}, {0, line + 6});
    parts.slider = slider.GetComponent<engine::Slider>();
    // Centred 10 units inside the track's end. Its box spans 129 to 219 from the row's left, which
    // clears the button that ends at 120. `max` mirrors it.
    parts.min = &TextIn(theme, row, prefix + "Min", "", {0.5f, 0}, {0.5f, 0.5f}, {-trackWidth / 2 + 10, line - 34},
                        {90, 36}, kSmallText, p::kInkSoft, engine::TextAnchor::MiddleCenter);
    parts.max = &TextIn(theme, row, prefix + "Max", "", {0.5f, 0}, {0.5f, 0.5f}, {trackWidth / 2 - 10, line - 34},
                        {90, 36}, kSmallText, p::kInkSoft, engine::TextAnchor::MiddleCenter);
    return parts;
}

}  // namespace

// Builds the whole card, wires each control into the manager and returns the view. The view sits
// on the full-screen root and the manager on the card. The labels for values and bounds and the
// drop-down captions hold no real text yet; filling them is left to the code that uses the
// manager.
SettingsHudView& BuildSettingsHudView(const Theme& theme, const engine::UiSystem& ui, engine::Node& screens) {
    engine::Node& root = Theme::FullScreen(screens, "SettingsHud");
    engine::Node& card = theme.Modal(root, "SettingPopup", kCard, kDim);
    const Looks looks = MakeLooks();
    auto& view = root.AddComponent<SettingsHudView>();
    auto& manager = card.AddComponent<SettingManager>();
    view.settingManager = &manager;
    manager._settingPopup = &card;

    TextIn(theme, card, "Title", "Settings", {0.5f, 1}, {0.5f, 1}, {0, -26}, {kCard.x - 80, 68}, kTitleText + 4,
           p::kInk, engine::TextAnchor::MiddleCenter)
        .SetBold(true);

    // Running distance from the card's top to the next row. Each row must add its own height and
    // the gap before the next one is placed.
    float top = 112;
    engine::Node& graphics = RowAt(theme, looks, card, "GraphicsRow", top, kChoiceRow);
    TextIn(theme, graphics, "Title", "Graphics", {0, 0.5f}, {0, 0.5f}, {32, 0}, {480, 64}, kBodyText, p::kInk,
           engine::TextAnchor::MiddleLeft)
        .SetBold(true);
    manager._graphics1Dropdown = &BuildDropdown(theme, looks, ui, graphics, "GraphicsDropdown");
    top += kChoiceRow + kGap;
    engine::Node& resolution = RowAt(theme, looks, card, "ResolutionRow", top, kChoiceRow);
    TextIn(theme, resolution, "Title", "Resolution", {0, 0.5f}, {0, 0.5f}, {32, 0}, {480, 64}, kBodyText, p::kInk,
           engine::TextAnchor::MiddleLeft)
        .SetBold(true);
    manager._graphics2Dropdown = &BuildDropdown(theme, looks, ui, resolution, "ResolutionDropdown");
    top += kChoiceRow + kGap;

    SliderParts camera =
        BuildSliderRow(theme, RowAt(theme, looks, card, "CameraRow", top, kSliderRow), "Camera", "Look speed");
    manager._cameraSlider = camera.slider;
    manager._textCameraSenCurrent = camera.current;
    manager._textMinCameraSen = camera.min;
    manager._textMaxCameraSen = camera.max;
    manager._subCameraSenBtn = camera.sub;
    manager._addCameraSenBtn = camera.add;
    top += kSliderRow + kGap;
    SliderParts volume =
        BuildSliderRow(theme, RowAt(theme, looks, card, "VolumeRow", top, kSliderRow), "Volume", "Volume");
    manager._volumeSlider = volume.slider;
    manager._textVolumeCurrent = volume.current;
    manager._textMinVolume = volume.min;
    manager._textMaxVolume = volume.max;
    manager._subVolumeBtn = volume.sub;
    manager._addVolumeBtn = volume.add;

    // Privacy on the left, shown only when the consent service asks for it; Cancel and OK on the right.
    engine::Node& privacyGroup = theme.Box(card, "PrivacyGroup", {300, 104});
    Theme::Place(privacyGroup, {0, 0}, {0, 0}, {48, 36});
    engine::Node& privacy = theme.Button(privacyGroup, "PrivacyButton", "Privacy", {300, 104}, Tone::Quiet);
    Theme::Place(privacy, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    manager._privacyBtn = privacy.GetComponent<ItemIPointBtn>();
    // The manager gets the group as well as the button, because the group is what is switched off
    // below; activating the button alone would not show it.
    manager.parentPrivacy = &privacyGroup;
    privacyGroup.SetActive(false);
    engine::Node& ok = theme.Button(card, "OkButton", "OK", {240, 104}, Tone::Primary);
    Theme::Place(ok, {1, 0}, {1, 0}, {-48, 36});
    manager._okBtn = ok.GetComponent<ItemIPointBtn>();
    engine::Node& cancel = theme.Button(card, "CancelButton", "Cancel", {240, 104}, Tone::Quiet);
    // Counted from the card's right edge: the margin of 48, OK's 240 and a gap of 24, so Cancel
    // sits to the left of OK. A change to OK's width has to be repeated here.
    Theme::Place(cancel, {1, 0}, {1, 0}, {-48 - 240 - 24, 36});
    manager._cancelBtn = cancel.GetComponent<ItemIPointBtn>();

    // Only the root is switched off, after all the wiring. Activating it brings back the card,
    // while the privacy group and the option lists stay hidden by their own flags.
    root.SetActive(false);
    return view;
}

}  // namespace content::ui
