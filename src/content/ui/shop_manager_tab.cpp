// Laid out in reference pixels inside the window's tab area (1792 x 748 at 1920 x 1080): the sub-tab bar on top, the
// lists below it, each a grid of as many columns as the width takes: licence cards are 576 x 212 (three at 16:9,
// two at 4:3), section cards 860 x 560 and hiring cards 860 x 600 (two at 16:9, one at 4:3). Every button is at least
// 88 pixels and every text at least 26.
#include "content/ui/shop_manager_tab.h"

#include <string>

#include "content/palette.h"
#include "content/ui/decoration_icons.h"
#include "content/ui/hud_icons.h"
#include "content/ui/shop_manager_art.h"
#include "content/ui/shop_widgets.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/manager/decoration_list.h"
#include "menus/manager/item_decoration_ui.h"
#include "menus/manager/item_growth_ui.h"
#include "menus/manager/item_hiring_ui.h"
#include "menus/manager/item_license_ui.h"
#include "menus/manager/manager_content.h"
#include "menus/manager/manager_lists.h"
#include "menus/tabs/item_tag.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::ItemIPointBtn;
using Game::UI::Shop::ItemUnlockUI;
using namespace shop;

namespace {

// The lists start 8 below this bar, so 112 of the tab area's 748 goes to the bar and its gap. The
// 636 left still holds the tallest card, 600, so raising this by more than 36 would cut into the
// hiring cards at 16:9.
constexpr float kTabBar = 104;
constexpr Vec2 kLicenseCard{576, 212};
// Two sections and two roles: narrow enough that each pair stands side by side at 4:3 too.
constexpr Vec2 kSectionCard{640, 560};
// The height drives the poster and the state area, which are both computed from it. The state area
// gets 600 - 308 - 24 = 268, and the two hire buttons need 112 + 24 + 112 = 248, so the card can
// lose no more than 20 before they stick out.
constexpr Vec2 kHiringCard{640, 600};
// The right column is what limits this height: the bonus text ends at 210 and the button, measured
// up from the bottom, starts at 330 - 18 - 96 = 216.
constexpr Vec2 kDecorationCard{576, 330};
// With a gap of 16 the four sub-tabs stand 316 apart and end at 3 * 316 + 300 = 1248, inside the
// 1280 that two 640 wide cards take.
constexpr float kSubTab = 300;
constexpr Color kDecorViolet = p::kViolet;  // the lock leads to the mystery box
constexpr float kPad = 18;
constexpr Color kPrice = Color::Hex(0x2f7d45);  // reads on the paper card
constexpr Color kOwnedTint = Color::Hex(0xe3f0dc);
constexpr Color kLockVeil = Color(0.21f, 0.19f, 0.17f, 0.92f);
constexpr Color kCashierPoster = Color::Hex(0xf7d9a0), kRestockerPoster = Color::Hex(0xcfe3c6);
// Material Icons.
constexpr const char* kIconLock = "\xEE\xA2\x97";
constexpr const char* kIconCheck = "\xEE\x97\x8A";
// Colour emoji.
constexpr char32_t kEmojiVideo = U'\U0001F3AC', kEmojiTicket = U'\U0001F39F', kEmojiSearch = U'\U0001F50D',
                   kEmojiWorking = U'\U00002705', kEmojiCashier = U'\U0001F469', kEmojiRestocker = U'\U0001F477',
                   kEmojiCart = U'\U0001F6D2', kEmojiBox = U'\U0001F4E6', kEmojiGift = U'\U0001F381';

// Puts a picture on a node that has no image yet. The sprite may be null: the cards are built with
// empty pictures and hand the returned image to their row. White keeps the sprite's own colours,
// and with raycasts off the picture takes no touch meant for something behind it.
engine::Image& Picture(engine::Node& node, std::shared_ptr<engine::Sprite> sprite) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetPreserveAspect(true);
    image.SetColor(Color(1, 1, 1, 1));
    image.SetRaycastTarget(false);
    return image;
}

// One size serves both as the side of the square box and as the size the glyph is asked for, so
// the emoji is not scaled. A fractional size is cut to a whole number for the glyph only.
engine::Node& Emoji(const Theme& theme, const engine::UiSystem& ui, engine::Node& parent, const std::string& name,
                    Vec2 at, float size, char32_t glyph) {
    engine::Node& node = At(theme, parent, name, at, {size, size});
    Picture(node, GlyphSprite(ui, "emoji", glyph, int(size)));
    return node;
}

// The red dot on a card's top-right corner, in the group of its sub-tab's dot.
Game::UI::IndicatorView& Dot(const Theme& theme, engine::Node& card, const std::string& layer) {
    // The anchor is the card's top-right corner and the pivot the dot's own centre. The centre
    // sits 14 inside and the radius is 15, so the dot reaches 1 past the card on both sides.
    engine::Node& dot = theme.Box(card, "Dot", {30, 30});
    Theme::Place(dot, {1, 1}, {0.5f, 0.5f}, {-14, -14});
    Tile(dot, p::kTomato, 15);
    // The view needs an Image on the dot's node. This one is fully clear, so the red that shows is
    // the tile's alone.
    auto& image = dot.AddComponent<engine::Image>();
    image.SetColor(Color(0, 0, 0, 0));
    image.SetRaycastTarget(false);
    auto& view = dot.AddComponent<Game::UI::IndicatorView>();
    view.Icon = &image;
    view.Data.LayerName = layer;
    return view;
}

// The purchase button of a licence or section card, holding its two captions and the lock that covers it while
// the store level is short. The lock takes no touch of its own, so a tap still reaches the button and is
// answered; an invisible face keeps the button tappable while its own face is off.
void PurchaseButton(const Theme& theme, engine::Node& card, ItemUnlockUI& row, Vec2 at, Vec2 size, float fontSize) {
    // The button's own caption is empty because the purchase and owned captions are separate
    // labels laid over the same box. The row gets a pointer to each and must show them in turn, or
    // they print over each other.
    engine::Node& button = ButtonAt(theme, card, "BtnPurchase", at, size, "", Tone::Primary, fontSize);
    engine::Node& hit = button.AddChild("Hit");
    hit.AddComponent<engine::RectTransform>().Stretch();
    hit.AddComponent<engine::Image>().SetColor(Color(0, 0, 0, 0));
    // At the back of the button's children the clear face catches taps without lying over the
    // captions. Its raycasts stay on, unlike those of the pictures and dots here.
    hit.SetAsFirstSibling();
    row._btnPurchase = button.GetComponent<ItemIPointBtn>();
    row._textPurchase =
        &Line(theme, button, "TextPurchase", "Purchase", fontSize, p::kPaper, engine::TextAnchor::MiddleCenter);
    row._textPurchase->SetBold(true);
    engine::Node& owned = button.AddChild("Owned");
    owned.AddComponent<engine::RectTransform>().Stretch();
    row._textOwned = &Line(theme, owned, "TextOwned", std::string(kIconCheck) + " Owned", fontSize, p::kSageDark,
                           engine::TextAnchor::MiddleCenter);
    row._textOwned->SetBold(true);
    // The wrapper stays on and the label's node inside it is the switch, so showing the owned
    // caption takes one change, on the node of `_textOwned`. Turning the wrapper off as well would
    // keep the caption hidden whatever the label says.
    owned.SetActive(true);
    row._textOwned->GetNode().SetActive(false);

    // Added after both captions, so its veil draws over whichever of them is on.
    engine::Node& lock = button.AddChild("Lock");
    lock.AddComponent<engine::RectTransform>().Stretch();
    Tile(lock, kLockVeil, 22);
    // Centred by height: 12 from the top on the licence card's 88 high button, 24 on the section
    // card's 112 high one.
    engine::Node& padlock = At(theme, lock, "Padlock", {14, (size.y - 64) / 2}, {64, 64});
    Line(theme, padlock, "Icon", kIconLock, 52, p::kHoney, engine::TextAnchor::MiddleCenter);
    // The text starts at 84, 6 past the padlock's right edge at 78, and ends 16 short of the
    // button's right edge. On a licence card's 346 wide button that leaves 246 for the level.
    engine::Node& level = At(theme, lock, "Level", {84, 0}, {size.x - 100, size.y});
    row._textRequiredStoreLevel =
        &Line(theme, level, "TextLevel", "", fontSize, p::kPaper, engine::TextAnchor::MiddleCenter);
    row._textRequiredStoreLevel->SetBold(true);
    row._backLooked = &lock;
    lock.SetActive(false);
}

// The owned look: a soft green over the card, under its contents.
void OwnedBack(engine::Node& card, ItemUnlockUI& row) {
    // Layering comes from the sibling index and not from the order of the calls, but the card must
    // already have its face as child 0. The row keeps the node itself and switches it as a whole.
    engine::Node& back = card.AddChild("BackOwned");
    back.AddComponent<engine::RectTransform>().Stretch();
    Tile(back, kOwnedTint, 26);
    back.SetSiblingIndex(1);  // over the card's face, under the rest
    row._backOnActive = &back;
    back.SetActive(false);
}

// Builds one card inside the grid and returns its row, which BuildManagerTab stores as the list's
// template. Texts and picture start empty; the row gets pointers to them and `avatarOf`, which
// turns a picture name into a sprite.
Game::UI::Shop::ItemLicenseUI& LicenseCard(const Theme& theme, engine::Node& parent) {
    engine::Node& card = theme.Row(parent, "LicenseCard", kLicenseCard);
    auto& row = card.AddComponent<Game::UI::Shop::ItemLicenseUI>();
    row.avatarOf = ManagerPicture;
    OwnedBack(card, row);
    // The picture tile is a square as high as the card allows: 212 - 2 * 18 = 176.
    constexpr float kPic = kLicenseCard.y - 2 * kPad;
    engine::Node& tile = At(theme, card, "PictureTile", {kPad, kPad}, {kPic, kPic});
    Tile(tile, p::kCream);
    row._avatar = &Picture(At(theme, tile, "Picture", {6, 6}, {kPic - 12, kPic - 12}), nullptr);
    // The text column starts at 36 + 176 = 212 and is 576 - 212 - 18 = 346 wide. The title gives
    // up 24 of that so that a long name stays clear of the dot in the corner.
    constexpr float x = kPad * 2 + kPic, w = kLicenseCard.x - x - kPad;
    row._textTitle = &TextAt(theme, card, "Title", {x, kPad - 2}, {w - 24, 50}, "", kBodyText + 2, p::kInk);
    row._textTitle->SetBold(true);
    row._textCost = &TextAt(theme, card, "Cost", {x, kPad + 50}, {w, 44}, "", kBodyText, kPrice);
    row._textCost->SetBold(true);
    PurchaseButton(theme, card, row, {x, kLicenseCard.y - kPad - 88}, {w, 88}, kBodyText);
    row._indicatorIcon = &Dot(theme, card, "Licenses_Row");
    return row;
}

// Picture on top, name and price at the bottom left, button at the bottom right. It fills the same
// unlock fields as the licence card, so OwnedBack and PurchaseButton serve both.
Game::UI::Shop::ItemGrowthUI& SectionCard(const Theme& theme, engine::Node& parent) {
    engine::Node& card = theme.Row(parent, "SectionCard", kSectionCard);
    auto& row = card.AddComponent<Game::UI::Shop::ItemGrowthUI>();
    row.avatarOf = ManagerPicture;
    OwnedBack(card, row);
    // The tile is 640 - 36 - 12 = 592 wide and runs from 24 to 364. The picture keeps 12 free on
    // each side, which gives 568 x 316; change the tile's 340 and the picture's 316 together.
    engine::Node& tile = At(theme, card, "PictureTile", {kPad + 6, kPad + 6}, {kSectionCard.x - 2 * kPad - 12, 340});
    Tile(tile, p::kPaper);
    row._avatar = &Picture(At(theme, tile, "Picture", {12, 12}, {kSectionCard.x - 2 * kPad - 36, 316}), nullptr);
    constexpr float y = kPad + 370, kButtonW = 300;
    // This is 640 - 36 - 24 - 300 - 12 = 268. The texts run from 30 to 298 and the button from 310
    // to 610, so the last 12 is the gap between them. A wider button narrows the texts by the same
    // amount.
    constexpr float kTextW = kSectionCard.x - 2 * kPad - 24 - kButtonW - 12;  // the name and price, left of the button
    row._textTitle = &TextAt(theme, card, "Title", {kPad + 12, y}, {kTextW, 60}, "", kTitleText, p::kInk);
    row._textTitle->SetBold(true);
    row._textCost = &TextAt(theme, card, "Cost", {kPad + 12, y + 66}, {kTextW, 56}, "", kTitleText - 4, kPrice);
    row._textCost->SetBold(true);
    PurchaseButton(theme, card, row, {kSectionCard.x - kPad - 12 - kButtonW, y + 14}, {kButtonW, 112}, kBodyText + 4);
    row._indicatorIcon = &Dot(theme, card, "Growth_Row");
    return row;
}

// A label box that wraps its text.
engine::Label& Wrapped(const Theme& theme, engine::Node& parent, const std::string& name, Vec2 at, Vec2 size,
                       float fontSize, Color color) {
    // The box fixes the place and size, the label inside it wraps. Best fit lets a long text
    // shrink from `fontSize` down to 26, the smallest size this tab uses, so `fontSize` is the
    // upper end and not a fixed size.
    engine::Node& box = At(theme, parent, name, at, size);
    engine::Node& node = theme.Label(box, "Text", "", fontSize, color, engine::TextAnchor::UpperLeft);
    auto& label = *node.GetComponent<engine::Label>();
    label.SetWrap(true);
    label.SetBestFit(true, 26, fontSize);
    return label;
}

// A mark in the state area: an emoji and one line of text on a tile.
engine::Node& Mark(const Theme& theme, const engine::UiSystem& ui, engine::Node& parent, const std::string& name,
                   char32_t glyph, const std::string& text, Color tint, Vec2 size) {
    // Placed at the origin of the state area and sized by the caller to cover both hire buttons.
    // It starts hidden and is returned so that the row can hold the node and show it in the
    // buttons' place. The icon ends at 100, the text starts at 120 and stops 20 before the right
    // edge.
    engine::Node& mark = At(theme, parent, name, {0, 0}, size);
    Tile(mark, tint, 26);
    Emoji(theme, ui, mark, "Icon", {28, (size.y - 72) / 2}, 72, glyph);
    TextAt(theme, mark, "Text", {120, 0}, {size.x - 140, size.y}, text, kBodyText + 2, p::kInk).SetBold(true);
    mark.SetActive(false);
    return mark;
}

// Builds one finished card for one role; the caller picks the role's colour, person and tool. The
// right side has one region for two cases: the text on the missing store level, or the state area
// with its two buttons and two marks.
Game::UI::Shop::ItemHiringUI& HiringCard(const Theme& theme, const engine::UiSystem& ui, engine::Node& parent,
                                         const std::string& name, Color posterTint, char32_t person, char32_t tool) {
    engine::Node& card = theme.Row(parent, name, kHiringCard);
    auto& row = card.AddComponent<Game::UI::Shop::ItemHiringUI>();
    const char32_t glyph = person;
    // The name asked for is ignored, since the card has one role and so one face. The glyph is
    // copied into the function, but `ui` is held by reference: the UI system must outlive the row.
    row.avatarOf = [&ui, glyph](const std::string&) { return GlyphSprite(ui, "emoji", glyph, 220); };

    // ---- the poster
    constexpr Vec2 kPoster{220, kHiringCard.y - 2 * kPad - 12};
    engine::Node& poster = At(theme, card, "Poster", {kPad + 6, kPad + 6}, kPoster);
    Tile(poster, posterTint, 30);
    // The poster is 600 - 36 - 12 = 552 high, so the pale band covers 432 to 552. The 96 wide tool
    // starts at 444, which leaves 12 above and below it in the band, and its x of 220 / 2 - 48
    // centres it.
    engine::Node& band = At(theme, poster, "Band", {0, kPoster.y - 120}, {kPoster.x, 120});
    Tile(band, Color(1, 1, 1, 0.55f), 30);
    row._avatarHiring = &Picture(At(theme, poster, "Avatar", {20, 110}, {180, 180}), nullptr);
    Emoji(theme, ui, poster, "Tool", {kPoster.x / 2 - 48, kPoster.y - 108}, 96, tool);

    // ---- the role
    constexpr float x = kPad + 6 + kPoster.x + 28, w = kHiringCard.x - x - kPad - 12;
    // The column starts at 18 + 6 + 220 + 28 = 272 and is 640 - 272 - 18 - 12 = 338 wide. As on
    // the other cards the name stops 24 short because of the dot.
    row._textName = &TextAt(theme, card, "Name", {x, kPad + 4}, {w - 24, 64}, "", kTitleText + 4, p::kInk);
    row._textName->SetBold(true);
    row._textDiscription = &Wrapped(theme, card, "Description", {x, kPad + 80}, {w, 124}, kBodyText - 2, p::kInkSoft);
    row._textDuration = &TextAt(theme, card, "Duration", {x, kPad + 218}, {w, 50}, "", kBodyText, p::kInk);

    // ---- locked: what the store still needs
    row._textRequireStoreLevel =
        &Wrapped(theme, card, "RequireLevel", {x, kPad + 330}, {w, 120}, kTitleText - 4, p::kInk);
    row._textRequireStoreLevel->SetBold(true);

    // ---- unlocked: the two ways to hire, or a mark
    constexpr Vec2 kState{w, kHiringCard.y - (kPad + 290) - kPad - 6};
    // Spans 308 to 576, and the level text above lies inside that, from 348 to 468. The two must
    // not be on together, so the area starts hidden.
    engine::Node& state = At(theme, card, "State", {x, kPad + 290}, kState);
    row._parentButtonState = &state;
    constexpr float kButtonH = 112;
    engine::Node& ad = ButtonAt(theme, state, "BtnHireAd", {0, 0}, {w, kButtonH}, "", Tone::Primary);
    // The field names follow the purchase rows, not the captions: `_btnPurchase` is the free hire
    // with the video icon, `_btnSkipAd` further down is the hire by ticket.
    row._btnPurchase = ad.GetComponent<ItemIPointBtn>();
    row._iconAds = &Emoji(theme, ui, ad, "IconAds", {28, (kButtonH - 64) / 2}, 64, kEmojiVideo);
    TextAt(theme, ad, "Text", {110, 0}, {w - 130, kButtonH}, "Hire free", kTitleText - 4, p::kPaper,
           engine::TextAnchor::MiddleCenter)
        .SetBold(true);
    engine::Node& tickets =
        ButtonAt(theme, state, "BtnHireTicket", {0, kButtonH + 24}, {w, kButtonH}, "", Tone::Secondary);
    row._btnSkipAd = tickets.GetComponent<ItemIPointBtn>();
    Emoji(theme, ui, tickets, "IconTicket", {28, (kButtonH - 64) / 2}, 64, kEmojiTicket);
    row._textTicketButton = &TextAt(theme, tickets, "Text", {110, 0}, {w - 130, kButtonH}, "1 TICKET?", kTitleText - 4,
                                    p::kInk, engine::TextAnchor::MiddleCenter);
    row._textTicketButton->SetBold(true);
    // Both marks are 112 * 2 + 24 = 248 high, exactly the two buttons with their gap, and come
    // after them, so a mark that is on draws over both. Change the button height or the gap and
    // this size must follow.
    row._findingstaff = &Mark(theme, ui, state, "FindingStaff", kEmojiSearch, "Looking for staff...", p::kCream,
                              {w, kButtonH * 2 + 24});
    row._staffworking =
        &Mark(theme, ui, state, "StaffWorking", kEmojiWorking, "Staff is working", kOwnedTint, {w, kButtonH * 2 + 24});
    state.SetActive(false);

    row._indicatorIcon = &Dot(theme, card, "Hiring_Row");
    return row;
}

// A decoration card: its picture, name, kind and bonus; the owned count under the picture; the Place or Use button
// (with the in-use mark in its place while the style is on); and the lock over all of it until it is won, whose
// button leads to the mystery box.
Game::UI::Shop::ItemDecorationUI& DecorationCard(const Theme& theme, const engine::UiSystem& ui, engine::Node& parent) {
    // Two things here start out differently from the unlock cards: the button has three captions
    // in one box, of which "Use" alone is on, and the lock panel is on from the start.
    engine::Node& card = theme.Row(parent, "DecorationCard", kDecorationCard);
    auto& row = card.AddComponent<Game::UI::Shop::ItemDecorationUI>();
    row.iconOf = [](const std::string& keyCode) { return DecorationIcon(keyCode); };
    // The same layer as in OwnedBack, which accepts an ItemUnlockUI row only.
    engine::Node& inUse = card.AddChild("BackOnActive");
    inUse.AddComponent<engine::RectTransform>().Stretch();
    Tile(inUse, kOwnedTint, 26);
    inUse.SetSiblingIndex(1);
    row._backOnActive = &inUse;
    inUse.SetActive(false);

    constexpr float kPic = 170;
    engine::Node& tile = At(theme, card, "PictureTile", {kPad, kPad}, {kPic, kPic});
    Tile(tile, p::kCream);
    row._icon = &Picture(At(theme, tile, "Icon", {10, 10}, {kPic - 20, kPic - 20}), nullptr);
    // Below the picture, from 196 to 240, and as wide as the tile so that the count is centred
    // under it.
    row._textCountOwned = &TextAt(theme, card, "CountOwned", {kPad, kPad + kPic + 8}, {kPic, 44}, "Owned:0", kSmallText,
                                  p::kInkSoft, engine::TextAnchor::MiddleCenter);
    row._textCountOwned->SetBold(true);

    constexpr float x = kPad * 2 + kPic, w = kDecorationCard.x - x - kPad;
    row._textName = &TextAt(theme, card, "Name", {x, kPad - 2}, {w - 28, 50}, "", kBodyText + 2, p::kInk);
    row._textName->SetBold(true);
    row._textDecorationType = &TextAt(theme, card, "Type", {x, kPad + 48}, {w, 40}, "", kSmallText, p::kInkSoft);
    // Starts at 106 and ends at 210, just 6 above the button. Text that needs more than 104
    // shrinks through best fit and does not push the button down.
    row._textDiscription = &Wrapped(theme, card, "Bonus", {x, kPad + 88}, {w, 104}, kSmallText, kPrice);
    row._textDiscription->SetBold(true);

    constexpr Vec2 kButton{w, 96};
    // Works out to 206, 216. The lock panel takes the same place and size, and the padlock is
    // computed from it, so all three move together.
    const Vec2 at{x, kDecorationCard.y - kPad - kButton.y};
    engine::Node& button = ButtonAt(theme, card, "BtnPurchase", at, kButton, "", Tone::Primary, kBodyText);
    row._btnPurchase = button.GetComponent<ItemIPointBtn>();
    row._textBtnPurchase =
        &Line(theme, button, "TextPurchase", "Use", kBodyText + 2, p::kPaper, engine::TextAnchor::MiddleCenter);
    row._textBtnPurchase->SetBold(true);
    row._textUsed = &Line(theme, button, "TextUsed", std::string(kIconCheck) + " In use", kBodyText + 2, p::kSageDark,
                          engine::TextAnchor::MiddleCenter);
    row._textUsed->SetBold(true);
    // Hidden like the locked caption after it, since both share the box of the purchase caption.
    row._textUsed->GetNode().SetActive(false);
    row._textLocked =
        &Line(theme, button, "TextLocked", "Locked", kBodyText, p::kInkSoft, engine::TextAnchor::MiddleCenter);
    row._textLocked->GetNode().SetActive(false);

    // ---- the lock: over the button, so the prize's picture, name and bonus still tempt; a padlock on the picture
    engine::Node& lock = At(theme, card, "LockPanel", at, kButton);
    // The row keeps the panel's RectTransform and not its node, unlike the locks of the other
    // cards.
    auto& lockRect = *lock.GetComponent<engine::RectTransform>();
    Theme::Backdrop(lock, Color(0, 0, 0, 0));  // the row's own button stays out of reach
    // The padlock belongs to the picture's corner but is a child of the panel, so that it comes
    // and goes with it. Its place is therefore given in card units less the panel's origin: 128 -
    // 206 = -78 and 26 - 216 = -190. On the card it ends 8 inside the tile's top and right edges.
    engine::Node& padlock = At(theme, lock, "Padlock", {kPad + kPic - 60 - at.x, kPad + 8 - at.y}, {52, 52});
    Tile(padlock, kLockVeil, 26);
    Line(theme, padlock, "Icon", kIconLock, 34, p::kHoney, engine::TextAnchor::MiddleCenter);
    engine::Node& lockButton = ButtonAt(theme, lock, "BtnLock", {0, 0}, kButton, "", Tone::Primary, kBodyText);
    // Recolours the face that the button builder made. This depends on that child being named
    // "Back" and carrying an Image; if the builder renames it, this line must change too.
    lockButton.Find("Back")->GetComponent<engine::Image>()->SetColor(kDecorViolet);
    Emoji(theme, ui, lockButton, "Gift", {20, (kButton.y - 60) / 2}, 60, kEmojiGift);
    TextAt(theme, lockButton, "Text", {90, 0}, {kButton.x - 110, kButton.y}, "Roll to win", kBodyText + 2, p::kPaper,
           engine::TextAnchor::MiddleCenter)
        .SetBold(true);
    row._btnLock = lockButton.GetComponent<ItemIPointBtn>();
    row._lockPanel = &lockRect;

    row._indicatorIcon = &Dot(theme, card, "Decoration_Row");
    return row;
}

}  // namespace

// Builds the whole tab once, all nodes under one root, and wires their pointers into the
// ManagerContent on that root. The four list objects are used straight after AddComponent, so the
// component has to create them itself. The returned reference lives as long as the root node, and
// `ui` must live as long as the hiring cards.
Game::UI::Shop::ManagerContent& BuildManagerTab(const Theme& theme, const engine::UiSystem& ui, engine::Node& area) {
    engine::Node& root = Theme::FullScreen(area, "ManagerContent");
    auto& manager = root.AddComponent<Game::UI::Shop::ManagerContent>();

    // ---- the sub-tabs
    engine::Node& bar = root.AddChild("TabBar");
    // Anchored to both top corners, so the bar is as wide as the window makes it and only its
    // height is fixed.
    bar.AddComponent<engine::RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kTabBar});
    // This tab alone starts selected, which must agree with the licence list being the one list
    // left on below.
    manager.tagLicenses = &SubTab(theme, bar, "TagLicenses", "Licenses", 0, true, kSubTab);
    manager.tagGrowth = &SubTab(theme, bar, "TagGrowth", "Store Sections", kSubTab + 16, false, kSubTab);
    manager.tagDecoration = &SubTab(theme, bar, "TagDecoration", "Decorations", 2 * (kSubTab + 16), false, kSubTab);
    manager.tagHiring = &SubTab(theme, bar, "TagHiring", "Hiring", 3 * (kSubTab + 16), false, kSubTab);

    // ---- the lists
    engine::Node& lists = root.AddChild("Lists");
    lists.AddComponent<engine::RectTransform>().Stretch({0, 0, kTabBar + 8, 0});
    engine::Node* licenseList = nullptr;
    // CardGrid gives back two nodes: the container that holds the cards, and through the pointer
    // the list around it. Cards go into the first; showing, hiding and the list's rectTransform
    // use the second.
    engine::Node& licenses = CardGrid(lists, "LicenseList", kLicenseCard, 0, &licenseList);
    manager.parentLicenses->rectTransform = licenseList->GetComponent<engine::RectTransform>();
    manager.parentLicenses->containerCreate = &licenses;
    // The template stands in the same container as the cards, so it gets the grid's cell size and
    // parent.
    manager.parentLicenses->itemLicense = &LicenseCard(theme, licenses);

    engine::Node* sectionList = nullptr;
    engine::Node& sections = CardGrid(lists, "SectionList", kSectionCard, 0, &sectionList);
    manager.parentGrowth->rectTransform = sectionList->GetComponent<engine::RectTransform>();
    manager.parentGrowth->containerCreate = &sections;
    manager.parentGrowth->itemGrowth = &SectionCard(theme, sections);
    // The four lists fill the same area on top of each other, so all but the first must start
    // hidden.
    sectionList->SetActive(false);

    engine::Node* decorationList = nullptr;
    engine::Node& decorations = CardGrid(lists, "DecorationList", kDecorationCard, 0, &decorationList);
    manager.parentDecoration->rectTransform = decorationList->GetComponent<engine::RectTransform>();
    manager.parentDecoration->containerCreate = &decorations;
    manager.parentDecoration->itemDecoration = &DecorationCard(theme, ui, decorations);
    decorationList->SetActive(false);

    engine::Node* hiringList = nullptr;
    engine::Node& hiring = CardGrid(lists, "HiringList", kHiringCard, 0, &hiringList);
    manager.parentHiring->rectTransform = hiringList->GetComponent<engine::RectTransform>();
    // Two finished cards instead of a template and a container, cashier first. A new role needs
    // its own card here.
    manager.parentHiring->lstItemHiring = {
        &HiringCard(theme, ui, hiring, "HiringCashier", kCashierPoster, kEmojiCashier, kEmojiCart),
        &HiringCard(theme, ui, hiring, "HiringRestocker", kRestockerPoster, kEmojiRestocker, kEmojiBox)};
    hiringList->SetActive(false);

    root.SetActive(false);
    return manager;
}

}  // namespace content::ui
