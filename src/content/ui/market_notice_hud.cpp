// The market notice card: a title, a scrolling column of product rows and "Got it". A row reads left to right:
// icon, name, old price (muted), an arrow up or down, the new price (green up, red otherwise), on a dark ink
// ground so the game's own price colours read.
#include "content/ui/market_notice_hud.h"

#include <string>

#include "content/models/products.h"
#include "content/palette.h"
#include "content/ui/hud_icons.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/utilities/enum_utils.h"
#include "hud/market/market_price_noti_hud_view.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::Hud::ItemMarketPrice;
using Game::UI::Hud::MarketPriceNotiHudView;

namespace {

// The height is a budget: the rows end 160 + 540 = 700 below the top and the button starts at 860
// - 36 - 104 = 720, leaving 20 between them.
constexpr Vec2 kCard{1000, 860};
constexpr float kRow = 96;
constexpr Color kDim = Color(0.12f, 0.09f, 0.06f, 0.55f);
constexpr Color kRowGround = Color::Hex(0x3a3530);
constexpr const char* kIconPrefix = "icon/product/";

// Maps an icon name to a product's icon by cutting the prefix and parsing the rest as a
// ProductType. Null comes back for another prefix, an unknown type or None.
std::shared_ptr<engine::Sprite> ProductIconNamed(const std::string& icon) {
    const std::string_view name(icon);
    // substr clamps its length, so a name shorter than the prefix just fails the comparison. Past
    // this check the second substr starts within the name, though it may be empty.
    if (name.substr(0, std::string_view(kIconPrefix).size()) != kIconPrefix) return nullptr;
    const auto type =
        Game::Core::EnumUtils::TryParse<models::ProductType>(name.substr(std::string_view(kIconPrefix).size()));
    if (!type || *type == models::ProductType::None) return nullptr;
    return models::ProductIcon(*type);
}

engine::RoundedSprite Rounded(float radius, const char* name) {
    engine::RoundedRectStyle style;
    style.radius = radius;
    style.shadowBlur = 0;
    return engine::MakeRoundedRectSprite(style, name);
}

// One text cell of a row, centred vertically. The pivot is on the left, so x is the cell's left
// edge even when its text is aligned right. Cells are 12 shorter than the row, which leaves 6
// above and below.
engine::Label& Cell(const Theme& theme, engine::Node& row, const std::string& name, float x, float width, float size,
                    Color color, engine::TextAnchor align) {
    engine::Node& node = theme.Label(row, name, "", size, color, align);
    node.GetComponent<engine::RectTransform>()->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {width, kRow - 12});
    auto& label = *node.GetComponent<engine::Label>();
    label.SetWrap(false);
    // A long name or price shrinks towards 26 on its single line instead of wrapping.
    label.SetBestFit(true, 26, size);
    return label;
}

}  // namespace

// Builds the whole card once, hidden, with one row as a template, and hands the view pointers to
// the parts it drives. The nodes hang under `screens`, and the returned reference is to a
// component on one of them.
MarketPriceNotiHudView& BuildMarketNoticeHudView(const Theme& theme, const engine::UiSystem& ui,
                                                 engine::Node& screens) {
    engine::Node& root = Theme::FullScreen(screens, "MarketPriceNotiHud");
    engine::Node& card = theme.Modal(root, "Card", kCard, kDim);
    auto& view = root.AddComponent<MarketPriceNotiHudView>();

    engine::Node& title = theme.Label(card, "Title", "New market prices", kTitleText + 4, p::kInk);
    title.GetComponent<engine::RectTransform>()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -36}, {kCard.x - 80, 68});
    title.GetComponent<engine::Label>()->SetBold(true);
    engine::Node& subtitle =
        theme.Label(card, "Subtitle", "Prices moved overnight. Check yours!", kSmallText, p::kSageDark);
    subtitle.GetComponent<engine::RectTransform>()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -104}, {kCard.x - 80, 40});

    // The rows scroll when there are many.
    engine::Node& scroll = theme.Box(card, "Scroll", {kCard.x - 80, 540});
    Theme::Place(scroll, {0.5f, 1}, {0.5f, 1}, {0, -160});
    // Rows scrolled out are cut at its edges, and a drag between rows still scrolls.
    Theme::Backdrop(scroll, Color(0, 0, 0, 0));
    scroll.AddComponent<engine::RectMask>();
    auto& scrollView = scroll.AddComponent<engine::ScrollView>();
    engine::Node& content = theme.Box(scroll, "Content", {kCard.x - 80, 0});
    // Anchored along the top edge and stretched sideways, so a zero width means as wide as the
    // scroll area. The top pivot makes added height grow downwards, keeping the first row in
    // place.
    content.GetComponent<engine::RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& column = content.AddComponent<engine::VerticalLayout>();
    column.spacing = 10;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    // Rows keep their own 920 by 96 instead of being stretched to share out spare room.
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    // The height follows the rows, which gives the scroll view its range: five need 5 * 96 + 4 *
    // 10 = 520 and fit in 540, six need 626 and scroll.
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    scrollView.content = content.GetComponent<engine::RectTransform>();
    scrollView.horizontal = false;
    view._root = &content;

    // The row template.
    engine::Node& row = theme.Box(content, "ItemMarketPrice", {kCard.x - 80, kRow});
    PlainBack(row, Rounded(22, "market/row"), kRowGround);
    auto& item = row.AddComponent<ItemMarketPrice>();
    engine::Node& iconNode = theme.Box(row, "Icon", {76, 76});
    Theme::Place(iconNode, {0, 0.5f}, {0, 0.5f}, {14, 0});
    auto& icon = iconNode.AddComponent<engine::Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    item._icon = &icon;
    // The row gets the lookup as a function, so it can turn icon names into sprites itself; the
    // result may be null.
    item.iconOf = ProductIconNamed;
    item._txtNameProduct = &Cell(theme, row, "Name", 108, 380, kBodyText, p::kPaper, engine::TextAnchor::MiddleLeft);
    item._txtCurPrice = &Cell(theme, row, "OldPrice", 500, 160, kBodyText, p::kPaper, engine::TextAnchor::MiddleRight);
    // Both arrows are built on the same spot, so they would overlap if shown together.
    auto arrow = [&](const char* name, char32_t glyph, Color tint) {
        engine::Node& node = theme.Box(row, name, {60, 60});
        Theme::Place(node, {0, 0.5f}, {0, 0.5f}, {676, 0});
        auto& image = node.AddComponent<engine::Image>();
        image.SetSprite(GlyphSprite(ui, "icons", glyph, 60));
        image.SetColor(tint);
        image.SetRaycastTarget(false);
        return &node;
    };
    item._arrowUp = arrow("ArrowUp", 0xE5D8, Color::Hex(0x10B82B));
    item._arrowDown = arrow("ArrowDown", 0xE5DB, Color::Hex(0xFF5A4A));
    item._txtMarketPrice =
        &Cell(theme, row, "MarketPrice", 746, 160, kBodyText + 2, p::kPaper, engine::TextAnchor::MiddleRight);
    item._txtMarketPrice->SetBold(true);
    // Hidden so that the blank template does not appear as a row of its own.
    row.SetActive(false);
    view._itemTemplate = &item;

    engine::Node& close = theme.Button(card, "BtnClose", "Got it", {340, 104}, Tone::Primary);
    Theme::Place(close, {0.5f, 0}, {0.5f, 0}, {0, 36});
    // The view takes the ItemIPointBtn that theme.Button put on the node, so the button has to be
    // made there.
    view._btnClose = close.GetComponent<Game::UI::ItemIPointBtn>();

    root.SetActive(false);
    return view;
}

}  // namespace content::ui
