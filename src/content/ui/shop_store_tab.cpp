// Cards are 548 x 280 in a grid of as many columns as the window takes (two at 4:3, three at 16:9, four at 20:9); the
// grid scrolls between the sub-tabs on top and the cart bar at the bottom. Every button is at least 88 reference pixels
// and every text at least 26.
#include "content/ui/shop_store_tab.h"

#include "content/palette.h"
#include "content/ui/shop_widgets.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/store/item_furniture_ui.h"
#include "menus/store/item_product_ui.h"
#include "menus/store/store_content.h"
#include "menus/store/store_lists.h"
#include "menus/tabs/item_tag.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::ItemIPointBtn;
using namespace shop;

namespace {

// The width is used up by the bottom row: 18 + 88 + 72 + 88 + 18 = 284, then 246 for the cart
// button and 18 of margin. A narrower card takes its loss from the cart button.
constexpr Vec2 kCard{548, 280};
constexpr float kTabBar = 104;
// The grids stop 16 above the cart bar, so 144 is kept free at the bottom.
constexpr float kCartBar = 128;
constexpr float kPad = 18;
constexpr float kIcon = 136;
// 18 + 136 + 18 = 172, which leaves 548 - 172 - 18 = 358 for the texts beside the icon.
constexpr float kInfoX = kPad + kIcon + 18;
constexpr float kInfoW = kCard.x - kInfoX - kPad;
// 280 - 18 - 88 = 174, measured from the bottom. The icon tile ends at 154 and the texts have to
// end above 174 too.
constexpr float kButtonsY = kCard.y - kPad - 88;
constexpr Color kPrice = Color::Hex(0x2f7d45);  // reads on the paper card
constexpr Color kLockVeil = Color(0.21f, 0.19f, 0.17f, 0.9f);
// Material Icons.
constexpr const char* kIconRemove = "\xEE\x85\x9B";
constexpr const char* kIconAdd = "\xEE\x85\x85";
constexpr const char* kIconLock = "\xEE\xA2\x97";
constexpr const char* kIconCart = "\xEE\xA3\x8C";

ItemIPointBtn* ButtonOf(engine::Node& node) { return node.GetComponent<ItemIPointBtn>(); }

// The icon on a cream tile, as on the set-price card.
engine::Image& IconTile(const Theme& theme, engine::Node& card) {
    // Makes the tile and an empty picture 8 inside it, so 120 x 120. No sprite is set here: the
    // caller stores the image in its row next to `iconOf`, which finds the sprite.
    engine::Node& tile = At(theme, card, "IconTile", {kPad, kPad}, {kIcon, kIcon});
    Tile(tile, p::kCream);
    engine::Node& node = At(theme, tile, "Icon", {8, 8}, {kIcon - 16, kIcon - 16});
    auto& icon = node.AddComponent<engine::Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    icon.SetColor(Color(1, 1, 1, 1));
    return icon;
}

// The red dot on the card's top-right corner.
Game::UI::IndicatorView& Dot(const Theme& theme, engine::Node& card, const std::string& layer) {
    engine::Node& dot = theme.Box(card, "Dot", {30, 30});
    // The dot's centre is 14 inside the corner and its radius 15, so it sticks out by 1.
    Theme::Place(dot, {1, 1}, {0.5f, 0.5f}, {-14, -14});
    auto& image = dot.AddComponent<engine::Image>();
    image.SetColor(p::kTomato);
    image.SetRaycastTarget(false);
    Tile(dot, p::kTomato, 15);
    // The last colour set is the one that stays: the image held by the view ends up clear, and the
    // tile gives the red.
    image.SetColor(Color(0, 0, 0, 0));
    auto& view = dot.AddComponent<Game::UI::IndicatorView>();
    view.Icon = &image;
    view.Data.LayerName = layer;
    return view;
}

// Minus, the amount and plus on the card's bottom-left; then the add-to-cart button filling the rest.
struct AmountRow {
    // Plain pointers into the card's nodes, which the card owns. The struct only carries them from
    // Amounts to the row and is dropped after that.
    ItemIPointBtn *sub, *add, *addToCart;
    engine::Label* amount;
};
// Shared by the product and furniture cards, so both have the same bottom row and a change here
// moves both. The amount reads "1" until the row writes its own.
AmountRow Amounts(const Theme& theme, engine::Node& card) {
    AmountRow row{};
    engine::Node& sub = ButtonAt(theme, card, "BtnSub", {kPad, kButtonsY}, {88, 88}, kIconRemove, Tone::Quiet, 52);
    row.sub = ButtonOf(sub);
    row.amount = &TextAt(theme, card, "Amount", {kPad + 88, kButtonsY}, {72, 88}, "1", kTitleText, p::kInk,
                         engine::TextAnchor::MiddleCenter);
    row.amount->SetBold(true);
    engine::Node& add = ButtonAt(theme, card, "BtnAdd", {kPad + 160, kButtonsY}, {88, 88}, kIconAdd, Tone::Quiet, 52);
    row.add = ButtonOf(add);
    // 248 is the two 88 wide buttons and the 72 wide amount between them; with margin and gap the
    // cart button starts at 284. Widen any of the three and this sum must grow as well.
    const float cartX = kPad + 248 + 18;
    engine::Node& toCart = ButtonAt(theme, card, "BtnAddToCart", {cartX, kButtonsY}, {kCard.x - cartX - kPad, 88},
                                    "Add to cart", Tone::Primary, kBodyText);
    row.addToCart = ButtonOf(toCart);
    return row;
}

// Builds the card that BuildStoreTab keeps as the product template. Texts and icon start empty,
// with their pointers in the row, and the lock is on from the start.
Game::UI::Shop::ItemProductUI& ProductCard(const Theme& theme, engine::Node& parent) {
    engine::Node& card = theme.Row(parent, "ProductCard", kCard);
    auto& row = card.AddComponent<Game::UI::Shop::ItemProductUI>();
    row.iconOf = CatalogueIcon;
    row._iconAvt = &IconTile(theme, card);
    row._nameProduct = &TextAt(theme, card, "Name", {kInfoX, kPad - 4}, {kInfoW - 20, 46}, "", kBodyText + 2, p::kInk);
    row._nameProduct->SetBold(true);
    row._tagProduct = &TextAt(theme, card, "Tag", {kInfoX, kPad + 40}, {kInfoW, 34}, "", kSmallText, p::kSageDark);
    row._storageProduct =
        &TextAt(theme, card, "Storage", {kInfoX, kPad + 72}, {212, 34}, "", kSmallText - 2, p::kInkSoft);
    // Right-aligned in 386 to 424, so that one and two digit counts both end 8 before "per box",
    // which starts at 432. The storage text must end before 386; its box stops at 384.
    row._countItem = &TextAt(theme, card, "Count", {kInfoX + 214, kPad + 72}, {38, 34}, "", kSmallText - 2, p::kInk,
                             engine::TextAnchor::MiddleRight);
    TextAt(theme, card, "PerBox", {kInfoX + 260, kPad + 72}, {kInfoW - 260, 34}, "per box", kSmallText - 2,
           p::kInkSoft);
    TextAt(theme, card, "BoxCaption", {kInfoX, kPad + 106}, {70, 40}, "Box", kSmallText - 2, p::kInkSoft);
    row._cost = &TextAt(theme, card, "Cost", {kInfoX + 70, kPad + 106}, {120, 40}, "", kSmallText, p::kInk);
    // The line is shared by three boxes: the caption from 172 to 242, the box price up to 362, and
    // the total over the remaining 168, aligned to the card's right margin. It ends at 166, 8
    // above the buttons.
    row._total = &TextAt(theme, card, "Total", {kInfoX + 190, kPad + 102}, {kInfoW - 190, 46}, "", kBodyText, kPrice,
                         engine::TextAnchor::MiddleRight);
    row._total->SetBold(true);
    const AmountRow amounts = Amounts(theme, card);
    row._btnSub = amounts.sub;
    row._btnAdd = amounts.add;
    row._btnAddToCart = amounts.addToCart;
    row._amount = amounts.amount;
    row._indicatorIcon = &Dot(theme, card, "Store_Product");

    // The lock covers the whole card and takes its touches.
    engine::Node& lock = Theme::FullScreen(card, "Lock");
    Theme::Backdrop(lock, Color(0, 0, 0, 0));
    Tile(lock, kLockVeil, 20);
    // As wide as the card, so the centred icon needs no x of its own. It covers 46 to 136 and the
    // licence text 150 to 210.
    engine::Node& padlock = At(theme, lock, "Padlock", {0, 46}, {kCard.x, 90});
    Line(theme, padlock, "Icon", kIconLock, 76, p::kHoney, engine::TextAnchor::MiddleCenter);
    row._textLicenseActive = &TextAt(theme, lock, "License", {kPad, 150}, {kCard.x - 2 * kPad, 60}, "", kBodyText,
                                     p::kPaper, engine::TextAnchor::MiddleCenter);
    row._lockContainer = &lock;
    return row;
}

// Like the product card but with neither lock nor tag nor storage line. The total has a line to
// itself and so gets the full 358.
Game::UI::Shop::ItemFurnitureUI& FurnitureCard(const Theme& theme, engine::Node& parent) {
    engine::Node& card = theme.Row(parent, "FurnitureCard", kCard);
    auto& row = card.AddComponent<Game::UI::Shop::ItemFurnitureUI>();
    row.iconOf = CatalogueIcon;
    row._iconAvt = &IconTile(theme, card);
    row._nameFurniture =
        &TextAt(theme, card, "Name", {kInfoX, kPad - 4}, {kInfoW - 20, 46}, "", kBodyText + 2, p::kInk);
    row._nameFurniture->SetBold(true);
    TextAt(theme, card, "EachCaption", {kInfoX, kPad + 50}, {80, 40}, "Each", kSmallText - 2, p::kInkSoft);
    row._unitPrice =
        &TextAt(theme, card, "UnitPrice", {kInfoX + 80, kPad + 50}, {kInfoW - 80, 40}, "", kSmallText, p::kInk);
    row._total = &TextAt(theme, card, "Total", {kInfoX, kPad + 100}, {kInfoW, 46}, "", kBodyText, kPrice,
                         engine::TextAnchor::MiddleRight);
    row._total->SetBold(true);
    const AmountRow amounts = Amounts(theme, card);
    row._btnSub = amounts.sub;
    row._btnAdd = amounts.add;
    row._btnAddToCart = amounts.addToCart;
    row._amount = amounts.amount;
    row._indicatorIcon = &Dot(theme, card, "Store_Furniture");
    return row;
}

}  // namespace

// Builds both grids and the cart bar under one root and stores their pointers in its StoreContent,
// whose two list objects must exist as soon as the component is added. The root is left on;
// whoever shows the window decides when it is seen.
Game::UI::Shop::StoreContent& BuildStoreTab(const Theme& theme, const engine::UiSystem&, engine::Node& parent) {
    engine::Node& root = Theme::FullScreen(parent, "StoreContent");
    auto& store = root.AddComponent<Game::UI::Shop::StoreContent>();

    // ---- the sub-tabs
    engine::Node& bar = root.AddChild("TabBar");
    bar.AddComponent<engine::RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kTabBar});
    // Starts selected, in step with the product grid, which is the one left on. The tabs are 280
    // wide and 300 apart, so 20 lies between them.
    store.tagProducts = &SubTab(theme, bar, "TagProducts", "Products", 0, true, 280);
    store.tagFurniture = &SubTab(theme, bar, "TagFurniture", "Furniture", 300, false, 280);

    // ---- the two grids
    engine::Node& area = root.AddChild("Lists");
    // The insets free the sub-tabs at the top, 104 + 8 = 112, and the cart bar at the bottom, 128
    // + 16 = 144. The grids scroll in what is left at any window height.
    area.AddComponent<engine::RectTransform>().Stretch({0, 0, kTabBar + 8, kCartBar + 16});
    engine::Node* productList = nullptr;
    engine::Node& products = CardGrid(area, "ProductList", kCard, 0, &productList);
    // The list works with two nodes: the outer one for its rectTransform and for being hidden, the
    // inner one as the parent of the cards and their template.
    store.parentProduct->rectTransform = productList->GetComponent<engine::RectTransform>();
    store.parentProduct->containerCreate = &products;
    store.parentProduct->itemProduct = &ProductCard(theme, products);
    engine::Node* furnitureList = nullptr;
    engine::Node& furniture = CardGrid(area, "FurnitureList", kCard, 0, &furnitureList);
    store.parentFurnitire->rectTransform = furnitureList->GetComponent<engine::RectTransform>();
    store.parentFurnitire->containerCreate = &furniture;
    store.parentFurnitire->itemFurnitire = &FurnitureCard(theme, furniture);
    // Both grids cover the same area, so one has to start hidden.
    furnitureList->SetActive(false);

    // ---- the cart bar
    engine::Node& cart = root.AddChild("CartBar");
    // Anchored to both bottom corners: the width follows the window, the height is fixed.
    cart.AddComponent<engine::RectTransform>().Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kCartBar});
    Tile(cart, p::kCream, 28);
    engine::Node& count = theme.Box(cart, "ItemsAmount", {420, 52});
    Theme::Place(count, {0, 1}, {0, 1}, {32, -12});
    store.textCount = &Line(theme, count, "Text", "Items amount: 0", kSmallText, p::kInkSoft);
    engine::Node& cost = theme.Box(cart, "Total", {560, 60});
    Theme::Place(cost, {0, 0}, {0, 0}, {32, 10});
    store.textCost = &Line(theme, cost, "Text", "Total: $ 0.00", kTitleText, p::kInk);
    store.textCost->SetBold(true);
    engine::Node& buy = theme.Button(cart, "BtnBuy", std::string(kIconCart) + "  Buy", {360, 104}, Tone::Primary);
    Theme::Place(buy, {1, 0.5f}, {1, 0.5f}, {-14, 0});
    // Counts on the theme's button having a child named "Text" with the label on it.
    buy.Find("Text")->GetComponent<engine::Label>()->SetFontSize(kTitleText + 4);
    store.btnBuy = ButtonOf(buy);
    engine::Node& clear = theme.Button(cart, "BtnClear", "Clear", {220, 96}, Tone::Quiet);
    // Both buttons hang from the bar's right edge. This one sits 14 + 360 + 24 = 398 in, where 360
    // is the width of Buy given above, so the two numbers must change together.
    Theme::Place(clear, {1, 0.5f}, {1, 0.5f}, {-14 - 360 - 24, 0});
    store.btnClear = ButtonOf(clear);
    return store;
}

}  // namespace content::ui
