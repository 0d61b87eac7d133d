// The card is 1400 x 880: it fits the 1440-wide reference screen of 4:3. Rows are 940 x 112 in a scrolling
// column; the summary and the instant delivery stand in a 344-wide column on the right.
#include "content/ui/cart_hud.h"

#include "content/palette.h"
#include "content/ui/shop_widgets.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/cart/cart_hud_view.h"
#include "menus/cart/item_product_cart_ui.h"
#include "menus/store/store_content.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::ItemIPointBtn;
using namespace shop;

namespace {

// Positions inside the card are measured from its top left corner with y running down, and the
// rest of the layout follows from these sizes. The rows span y 132 to 720 (132 + 588), which
// leaves the strip below 720 for Clear and Buy. A change to the height of the list has to be
// matched in the right column and in those two buttons.
constexpr Vec2 kCard{1400, 880};
constexpr float kPad = 44;
constexpr Vec2 kList{940, 588};
constexpr Vec2 kRow{940, 112};
constexpr float kSideX = kPad + kList.x + 28;
// What is left of the card after the list, a gap of 28 and the right padding: kSideX = 44 + 940 +
// 28 = 1012, so kSideW = 1400 - 1012 - 44 = 344. Widening the list or the padding narrows this
// column, and the texts and buttons in it shrink along.
constexpr float kSideW = kCard.x - kSideX - kPad;
constexpr Color kDim = Color(0.12f, 0.09f, 0.06f, 0.6f);
constexpr Color kPrice = Color::Hex(0x2f7d45);
// Material Icons.
constexpr const char* kIconRemove = "\xEE\x85\x9B";
constexpr const char* kIconAdd = "\xEE\x85\x85";
constexpr const char* kIconClose = "\xEE\x97\x8D";
constexpr const char* kIconPlay = "\xEE\x80\xB7";
constexpr const char* kIconCart = "\xEE\xA3\x8C";

ItemIPointBtn* ButtonOf(engine::Node& node) { return node.GetComponent<ItemIPointBtn>(); }

// Builds the one row that the view keeps as its prefab. Texts that depend on the product start
// empty, and their labels are stored on the item for it to fill. The columns are fixed x ranges
// that must not run into each other: tile 14-102, name 118-380, unit price 388-516, minus 526-614,
// amount 614-678, plus 678-766, total 776-922.
Game::UI::Hud::ItemProductCartUI& RowTemplate(const Theme& theme, engine::Node& parent) {
    engine::Node& row = theme.Row(parent, "CartRow", kRow);
    auto& item = row.AddComponent<Game::UI::Hud::ItemProductCartUI>();
    item.iconOf = CatalogueIcon;
    engine::Node& tile = At(theme, row, "IconTile", {14, 12}, {88, 88});
    Tile(tile, p::kCream, 18);
    engine::Node& iconNode = At(theme, tile, "Icon", {6, 6}, {76, 76});
    auto& icon = iconNode.AddComponent<engine::Image>();
    icon.SetPreserveAspect(true);
    // The picture ignores touches, so it does not get in the way of whatever lies behind it, such
    // as a drag that scrolls the list.
    icon.SetRaycastTarget(false);
    item._icon = &icon;
    item._txtName = &TextAt(theme, row, "Name", {118, 0}, {262, kRow.y}, "", kBodyText, p::kInk);
    item._txtName->SetBold(true);
    item._txtUnitPrice = &TextAt(theme, row, "UnitPrice", {388, 14}, {128, 46}, "", kSmallText, p::kInk,
                                 engine::TextAnchor::MiddleCenter);
    TextAt(theme, row, "Each", {388, 58}, {128, 40}, "each", kSmallText - 2, p::kInkSoft,
           engine::TextAnchor::MiddleCenter);
    item._btnSubAmount = ButtonOf(ButtonAt(theme, row, "BtnSub", {526, 12}, {88, 88}, kIconRemove, Tone::Quiet, 52));
    item._txtAmount =
        &TextAt(theme, row, "Amount", {614, 12}, {64, 88}, "", kTitleText, p::kInk, engine::TextAnchor::MiddleCenter);
    item._txtAmount->SetBold(true);
    item._btnAddAmount = ButtonOf(ButtonAt(theme, row, "BtnAdd", {678, 12}, {88, 88}, kIconAdd, Tone::Quiet, 52));
    // The width is worked out from the row, 940 - 776 - 18 = 146, so the right-aligned totals end
    // 18 short of the row's edge.
    item._txtTotal = &TextAt(theme, row, "Total", {776, 0}, {kRow.x - 776 - 18, kRow.y}, "", kBodyText, kPrice,
                             engine::TextAnchor::MiddleRight);
    item._txtTotal->SetBold(true);
    // The template lies at the same place as the list, so left active it would show on top of the
    // first row.
    row.SetActive(false);
    return item;
}

// Adds a fixed caption with its value below and returns the value's label, which is the part that
// changes. One block is 76 high (the value starts at y + 32 and is 44 high), so callers step y by
// 78: 8, 86 and 164, the last one ending at 240 in a tile of 250.
engine::Label& Figure(const Theme& theme, engine::Node& parent, const std::string& name, const std::string& caption,
                      float y) {
    TextAt(theme, parent, name + "Caption", {24, y}, {kSideW - 48, 34}, caption, kSmallText - 2, p::kInkSoft);
    engine::Label& value = TextAt(theme, parent, name, {24, y + 32}, {kSideW - 48, 44}, "", kBodyText + 2, p::kInk,
                                  engine::TextAnchor::MiddleRight);
    value.SetBold(true);
    return value;
}

}  // namespace

Game::UI::Hud::CartHudView& BuildCartHudView(const Theme& theme, const engine::UiSystem&, engine::Node& screens,
                                             Game::UI::Shop::StoreContent& store) {
    engine::Node& root = Theme::FullScreen(screens, "CartHud");
    auto& view = root.AddComponent<Game::UI::Hud::CartHudView>();
    // The store window is built elsewhere and handed in. The view keeps its content and its node,
    // so the store has to exist before this panel is built.
    view._storeContent = &store;
    view._contentList = &store.GetNode();
    engine::Node& overlay = Theme::FullScreen(root, "Overlay");
    view._imgOverlay = &Theme::Backdrop(overlay, kDim);
    engine::Node& card = theme.Panel(root, "PanelCart", kCard);
    // Centred, then moved 20 down, since y runs up in Place.
    Theme::Place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20});
    view._panelCart = &card;

    // ---- title and close
    engine::Label& title = TextAt(theme, card, "Title", {kPad, 34}, {700, 66}, "Your cart", kTitleText + 4, p::kInk);
    title.SetBold(true);
    view._btnClose =
        ButtonOf(ButtonAt(theme, card, "BtnClose", {kCard.x - kPad - 96, 24}, {96, 96}, kIconClose, Tone::Quiet, 56));

    // ---- the rows
    engine::Node& list = At(theme, card, "Rows", {kPad, 132}, kList);
    Tile(list, p::kCream, 24);
    // Alpha 0 keeps the cream tile below as the visible background.
    Theme::Backdrop(list, Color(0, 0, 0, 0));
    list.AddComponent<engine::RectMask>();
    engine::Node& content = list.AddChild("Content");
    auto& contentRect = content.AddComponent<engine::RectTransform>();
    // Anchored across the top edge of the list with the pivot at the top, so the content grows
    // downwards as rows are added and the first row stays put.
    contentRect.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& column = content.AddComponent<engine::VerticalLayout>();
    column.spacing = 10;
    column.padding = {0, 0, 10, 10};
    column.childAlignment = engine::TextAnchor::UpperCenter;
    // Without forced expansion a short cart keeps its rows at 112 high instead of spreading them
    // over the column.
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    // The content takes its height from its rows, and that height decides whether there is
    // anything to scroll. Four rows need 4 * 112 + 3 * 10 + 20 = 498 and fit in 588; five need 620
    // and scroll.
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    auto& scroll = list.AddComponent<engine::ScrollView>();
    scroll.content = &contentRect;
    view._parent = &content;
    engine::Node& templates = At(theme, card, "Templates", {kPad, 132}, kRow);
    view._productCartPfb = &RowTemplate(theme, templates);

    // ---- the figures
    engine::Node& figures = At(theme, card, "Figures", {kSideX, 132}, {kSideW, 250});
    Tile(figures, p::kCream, 24);
    view._txtItemsAmount = &Figure(theme, figures, "ItemsAmount", "Items", 8);
    view._txtTotal = &Figure(theme, figures, "Total", "Total", 86);
    view._txtBalance = &Figure(theme, figures, "Balance", "Balance after paying", 164);

    // ---- the instant delivery
    engine::Node& instant = At(theme, card, "InstantDelivery", {kSideX, 400}, {kSideW, 320});
    Tile(instant, Color::Hex(0xfbe3b0), 24);
    engine::Label& instantTitle = TextAt(theme, instant, "Title", {20, 10}, {kSideW - 40, 40}, "INSTANT DELIVERY",
                                         kSmallText, p::kWoodDark, engine::TextAnchor::MiddleCenter);
    instantTitle.SetBold(true);
    view._txtInstantDelivery = &TextAt(theme, instant, "Products", {20, 48}, {kSideW - 40, 44}, "", kBodyText, p::kInk,
                                       engine::TextAnchor::MiddleCenter);
    view._instantContainer = &instant;
    // Both buttons sit in a node of their own, so the view can hide them together while the title
    // and the product text stay. The height is two buttons of 96 and a gap of 16, 208 in all.
    engine::Node& buttons = At(theme, instant, "Buttons", {16, 100}, {kSideW - 32, 208});
    view._instantButtons = &buttons;
    view._btnInstantDelivery = ButtonOf(ButtonAt(theme, buttons, "BtnInstantAd", {0, 0}, {kSideW - 32, 96},
                                                 std::string(kIconPlay) + " Watch ad", Tone::Secondary));
    // Built without a caption because it carries two labels of its own: the left one spans x
    // 16-166, and the right one, 130 wide, ends at 296, 16 short of the button's edge.
    engine::Node& tickets =
        ButtonAt(theme, buttons, "BtnInstantTicket", {0, 112}, {kSideW - 32, 96}, "", Tone::Primary);
    view._btnSkipAd = ButtonOf(tickets);
    view._txtInstantButton = &TextAt(theme, tickets, "Instant", {16, 0}, {150, 96}, "INSTANT", kBodyText, p::kPaper);
    view._txtInstantButton->SetBold(true);
    view._txtTicket = &TextAt(theme, tickets, "Ticket", {166, 0}, {kSideW - 32 - 182, 96}, "", kSmallText, p::kCream,
                              engine::TextAnchor::MiddleRight);

    // ---- clear and buy
    view._btnClear = ButtonOf(ButtonAt(theme, card, "BtnClear", {kPad, 748}, {240, 96}, "Clear", Tone::Quiet));
    // The right edge lies at 1400 - 44 = 1356, in line with the side column and the Close button.
    engine::Node& buy = ButtonAt(theme, card, "BtnBuy", {kCard.x - kPad - 420, 740}, {420, 108},
                                 std::string(kIconCart) + "  Buy", Tone::Primary, kTitleText + 4);
    view._btnBuy = ButtonOf(buy);

    // Each of the three is switched off by itself, so activating the root alone shows neither the
    // overlay nor the card. Whatever opens the panel has to activate those as well.
    overlay.SetActive(false);
    card.SetActive(false);
    root.SetActive(false);
    return view;
}

}  // namespace content::ui
