// The developer card: deliberately plain, in the game's own kit. The drop-down is a cream field with the chosen
// name and an arrow; its list opens under it as a scrolling column of rows, five in sight at a time.
#include "content/ui/developer_hud.h"

#include "content/palette.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "hud/developer/developer_hud_view.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::Hud::DeveloperHudView;

namespace {

constexpr Vec2 kCard{1000, 560};
constexpr float kPad = 52;
constexpr float kField = 104;       // the drop-down's height
constexpr float kListHeight = 440;  // five rows and the border
constexpr float kItem = 88;
constexpr Color kDim = Color(0.12f, 0.09f, 0.06f, 0.55f);
constexpr const char* kIconClose = "\xEE\x97\x8D";
constexpr const char* kIconArrow = "\xEE\x97\x85";  // a small triangle pointing down

// The border is off by default, as the list's rows use it; the field and the list panel ask for 3.
// The name differs for each shape made here.
engine::RoundedSprite Rounded(float radius, const char* name, float border = 0, Color borderColor = p::kInk) {
    engine::RoundedRectStyle style;
    style.radius = radius;
    style.shadowBlur = 0;
    style.borderWidth = border;
    style.borderColor = borderColor;
    return engine::MakeRoundedRectSprite(style, name);
}

// `at` is measured down and to the right from the parent's top-left corner. Anchors and pivot all
// sit in that corner and y is negated, so {52, 236} becomes the position (52, -236).
engine::Node& TopLeft(const Theme& theme, engine::Node& parent, const char* name, Vec2 at, Vec2 size) {
    engine::Node& node = theme.Box(parent, name, size);
    node.GetComponent<engine::RectTransform>()->Set({0, 1}, {0, 1}, {0, 1}, {at.x, -at.y}, size);
    return node;
}

// The list the drop-down copies when it opens: a panel with a scrolling column holding the row template.
void BuildList(const Theme& theme, engine::Node& field, engine::Dropdown& dropdown) {
    engine::Node& list = field.AddChild("Template");
    // Anchored along the field's bottom edge with the pivot at its own top, the list hangs 10
    // below the field. The zero width is added to the stretched anchors, so it is exactly as wide
    // as the field.
    list.AddComponent<engine::RectTransform>().Set({0, 0}, {1, 0}, {0.5f, 1}, {0, -10}, {0, kListHeight});
    engine::Image& ground = PlainBack(list, Rounded(26, "developer/list", 3, p::kTileLine), p::kPaper, "Ground");
    ground.SetRaycastTarget(true);  // a tap between rows stays in the list

    engine::Node& scroll = list.AddChild("Scroll");
    // The inset of 12 on each side keeps the rows off the panel's border and rounded corners.
    scroll.AddComponent<engine::RectTransform>().Stretch({12, 12, 12, 12});
    Theme::Backdrop(scroll, Color(0, 0, 0, 0));
    // Clips the rows that are scrolled out of sight; without it the column would run on past the
    // panel.
    scroll.AddComponent<engine::RectMask>();
    auto& scrollView = scroll.AddComponent<engine::ScrollView>();
    scrollView.horizontal = false;
    engine::Node& content = scroll.AddChild("Content");
    // Pinned to the top and stretched across, with no height of its own: the fitter below supplies
    // that from the rows, so the column grows downwards as rows are added.
    content.AddComponent<engine::RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& column = content.AddComponent<engine::VerticalLayout>();
    column.spacing = 6;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    column.childForceExpandWidth = true;
    // Rows keep their own height of 88 instead of being spread out over the column.
    column.childForceExpandHeight = false;
    // The scroll view needs the content's true height to know how far it can go, and this keeps it
    // in step with the number of rows.
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    scrollView.content = content.GetComponent<engine::RectTransform>();

    // The width is 1000 - 2 * 52 - 24 = 872: the field's 896 less the 12 inset at either side.
    // Change the inset and this has to follow.
    engine::Node& item = theme.Box(content, "Item", {kCard.x - 2 * kPad - 24, kItem});
    engine::Image& back = PlainBack(item, Rounded(20, "developer/row"), p::kCream);
    back.SetRaycastTarget(true);
    // Each row is a button of its own, with its ground as the graphic that darkens under a press.
    auto& button = item.AddComponent<engine::Button>();
    button.targetGraphic = &back;
    button.tints.pressed = Color::Hex(0xe4d3b4);
    engine::Node& text = theme.Label(item, "Text", "", kBodyText, p::kInk, engine::TextAnchor::MiddleLeft);
    text.GetComponent<engine::RectTransform>()->Stretch({30, 30, 0, 0});
    // A long name stays on one line, so the row's height holds.
    text.GetComponent<engine::Label>()->SetWrap(false);
    // The template itself stays hidden, as it serves only as the pattern for the list that opens.
    list.SetActive(false);
    dropdown.listTemplate = &list;
}

}  // namespace

DeveloperHudView& BuildDeveloperHudView(const Theme& theme, const engine::UiSystem&, engine::Node& screens) {
    engine::Node& root = Theme::FullScreen(screens, "DeveloperHud");
    engine::Node& card = theme.Modal(root, "Card", kCard, kDim);
    // On the root and not the card, so that the view and the dimmed ground are switched together.
    auto& view = root.AddComponent<DeveloperHudView>();

    // 110 narrower than the subtitle, to leave the top-right corner to the close button.
    engine::Node& title = TopLeft(theme, card, "Title", {kPad, 36}, {kCard.x - 2 * kPad - 110, 72});
    engine::Node& titleText =
        theme.Label(title, "Text", "Developer tools", kTitleText + 4, p::kInk, engine::TextAnchor::MiddleLeft);
    titleText.GetComponent<engine::Label>()->SetBold(true);
    engine::Node& subtitle = TopLeft(theme, card, "Subtitle", {kPad, 108}, {kCard.x - 2 * kPad, 40});
    theme.Label(subtitle, "Text", "Free boxes for trying things out. Nothing is charged.", kSmallText, p::kSageDark,
                engine::TextAnchor::MiddleLeft);
    engine::Node& close = theme.Button(card, "BtnClose", kIconClose, {kMinTouch, kMinTouch}, Tone::Quiet);
    Theme::Place(close, {1, 1}, {1, 1}, {-28, -28});
    view._closeButton = close.GetComponent<Game::UI::ItemIPointBtn>();

    engine::Node& caption = TopLeft(theme, card, "DecorationCaption", {kPad, 184}, {kCard.x - 2 * kPad, 44});
    theme.Label(caption, "Text", "Decoration", kBodyText, p::kWoodDark, engine::TextAnchor::MiddleLeft);

    // The field: the chosen decoration and an arrow, the whole of it a touch target.
    engine::Node& field = TopLeft(theme, card, "DecorationDropdown", {kPad, 236}, {kCard.x - 2 * kPad, kField});
    engine::Image& fieldBack = PlainBack(field, Rounded(26, "developer/field", 3, p::kTileLine), p::kCream);
    fieldBack.SetRaycastTarget(true);
    auto& dropdown = field.AddComponent<engine::Dropdown>();
    // The field's ground is what shows the press, in the same tint as the rows of the list.
    dropdown.targetGraphic = &fieldBack;
    dropdown.tints.pressed = Color::Hex(0xe4d3b4);
    engine::Node& chosen = theme.Label(field, "Caption", "", kBodyText, p::kInk, engine::TextAnchor::MiddleLeft);
    // The right inset of 110 keeps a long name clear of the arrow, which takes up 88 + 16 = 104
    // from that edge.
    chosen.GetComponent<engine::RectTransform>()->Stretch({32, 110, 0, 0});
    chosen.GetComponent<engine::Label>()->SetWrap(false);
    // The label is built empty; the drop-down is given it here to show the chosen entry.
    dropdown.captionText = chosen.GetComponent<engine::Label>();
    engine::Node& arrow = theme.Label(field, "Arrow", kIconArrow, 72, p::kWoodDark);
    arrow.GetComponent<engine::RectTransform>()->Set({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {88, 88});
    // Comes after the drop-down component is added, since BuildList hangs the template under the
    // field and stores it in that component.
    BuildList(theme, field, dropdown);
    view._decorationDropdown = &dropdown;

    engine::Node& add = theme.Button(card, "BtnAddProductBox", "Add box", {360, 104}, Tone::Primary);
    // Centred 44 above the card's bottom edge, so its top is at 560 - 44 - 104 = 412, which leaves
    // 72 free under the field's end at 340.
    Theme::Place(add, {0.5f, 0}, {0.5f, 0}, {0, 44});
    view._addProductBoxButton = add.GetComponent<Game::UI::ItemIPointBtn>();

    // The screen starts hidden and is switched on by whoever shows the view.
    root.SetActive(false);
    return view;
}

}  // namespace content::ui
