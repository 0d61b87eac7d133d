// The shop window, laid out in reference pixels: a paper panel anchored to the bottom edge, inset from the sides,
// tall enough to leave the HUD's top bar (cash, tickets) in view. Its header holds the tabs and the close button;
// the rest is the tab area the store, manager and bank tabs fill.
#include "content/ui/shop_window.h"

#include <string>
#include <vector>

#include "content/palette.h"
#include "content/ui/hud_icons.h"
#include "content/ui/shop_manager_tab.h"
#include "content/ui/shop_store_tab.h"
#include "content/ui/shop_widgets.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "hud/indicator/notification_controller.h"
#include "menus/bank/bank_content.h"
#include "menus/bank/item_banking_ui.h"
#include "menus/manager/manager_content.h"
#include "menus/shop/shop_container_mediator.h"
#include "menus/store/store_content.h"
#include "menus/tabs/item_tag.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::IndicatorView;
using Game::UI::ItemIPointBtn;
using Game::UI::ItemTabBtn;
using Game::UI::Shop::BankContent;
using Game::UI::Shop::ItemBankingUI;
using Game::UI::Shop::ShopContainer;
using Game::UI::Shop::ShopContainerHudView;
using Game::UI::Shop::ShopDot;
using shop::At;
using shop::Line;
using shop::Picture;
using shop::RedDot;
using shop::Tile;

namespace {

constexpr float kPanelHeight = 884;  // of 1080: the HUD's top bar and level bar stay in view
// Taken off both sides through the size delta: -2 * 40 makes the panel 80 narrower than the
// screen.
constexpr float kSide = 40;
constexpr float kHeader = 120;
constexpr float kPad = 24;
constexpr Vec2 kTab{280, 96};
constexpr Vec2 kGachaButton{300, 96};
// Tabs step by kTab.x + kTabGap = 296, so the three start at 0, 296 and 592. The same gap
// separates the mystery box from the close button.
constexpr float kTabGap = 16;
constexpr Vec2 kCard{600, 600};
constexpr Color kShade = Color(0.96f, 0.92f, 0.84f, 0.82f);  // the covers of locked tabs: faded out
constexpr int kHandOrder = 55;  // over the cart panel, which sits over the window on the HUD canvas (50)
// Material Icons.
constexpr char32_t kIconStore = 0xEA12, kIconManager = 0xE7EF, kIconBank = 0xE84F, kIconLock = 0xE897;
// Kept as UTF-8 text because Theme::Button takes a string; the other icons are code points, for
// GlyphSprite and AppendUtf8.
constexpr const char* kIconClose = "\xEE\x97\x8D";
// Colour emoji.
constexpr char32_t kEmojiGift = U'\U0001F381';
constexpr Color kGachaViolet = p::kViolet;
constexpr char32_t kEmojiCash = U'\U0001F4B5', kEmojiTicket = U'\U0001F39F', kEmojiHand = U'\U0001F446',
                   kEmojiVideo = U'\U0001F3AC';

// A cover that takes the touches of what lies under it, with a lock badge on its top-right corner, where a red dot
// would sit: the faded caption stays whole and readable under it.
engine::Node& Cover(const Theme& theme, engine::Node& over, const std::string& name) {
    engine::Node& node = over.AddChild(name);
    node.AddComponent<engine::RectTransform>().Stretch();
    Tile(node, kShade, 22);
    // The tile lets touches through, so this transparent image on the cover itself is what stops
    // them reaching the button below.
    Theme::Backdrop(node, Color(0, 0, 0, 0));
    engine::Node& badge = theme.Box(node, "LockBadge", {52, 52});
    // The badge's centre is 14 in and 12 down from the corner. Half its size is 26, so it sticks
    // out 12 to the right and 14 above.
    Theme::Place(badge, {1, 1}, {0.5f, 0.5f}, {-14, -12});
    Tile(badge, p::kInkSoft, 26);
    engine::Node& lock = theme.Label(badge, "Lock", "", 32, p::kPaper, engine::TextAnchor::MiddleCenter);
    // The label starts empty because its glyph is a code point that must first be encoded as
    // UTF-8.
    std::string face;
    engine::AppendUtf8(face, kIconLock);
    lock.GetComponent<engine::Label>()->SetText(face);
    // Hidden from the start; the caller stores the returned node in the window, through which the
    // cover is switched.
    node.SetActive(false);
    return node;
}

ItemTabBtn& TabButton(const Theme& theme, const engine::UiSystem& ui, engine::Node& header, const std::string& name,
                      const std::string& text, char32_t icon, float x) {
    // The empty caption keeps ButtonAt from making a "Text" child, since the tab has its own icon
    // and label. The 96 high tab is centred in the 120 high header: (120 - 96) / 2 = 12 from the
    // top.
    engine::Node& node = shop::ButtonAt(theme, header, name, {x, (kHeader - kTab.y) / 2}, kTab, "", Tone::Quiet);
    // Added before the icon and label, so it is drawn over the button's back but under both of
    // them.
    engine::Node& highlight = node.AddChild("Highlight");
    highlight.AddComponent<engine::RectTransform>().Stretch();
    Tile(highlight, p::kSageDark, 26);
    // The pressed look is the tile itself: switched on and off with the tab.
    auto& highlightImage = *highlight.Find("Tile")->GetComponent<engine::Image>();
    engine::Node& iconNode = At(theme, node, "Icon", {30, 20}, {56, 56});
    auto& iconImage = Picture(iconNode, GlyphSprite(ui, "icons", icon, 96));
    // The label runs from x = 100 for 280 - 116 = 164, which leaves 16 free at the right edge.
    engine::Node& label = At(theme, node, "Label", {100, 0}, {kTab.x - 116, kTab.y});
    auto& textLabel = Line(theme, label, "Text", text, kBodyText + 2, p::kInkSoft);
    textLabel.SetBold(true);
    auto& tab = node.AddComponent<ItemTabBtn>();
    // Theme::Button puts the clickable button in ItemIPointBtn, and the tab listens to that same
    // one rather than adding a second.
    tab.button = node.GetComponent<ItemIPointBtn>()->button;
    tab.imageBG = &highlightImage;
    tab.iconTab = &iconImage;
    tab.textTab = &textLabel;
    tab.colorIconDefault = p::kInkSoft;
    tab.colorIconOnActive = p::kPaper;
    iconImage.SetColor(p::kInkSoft);
    // Comes after every image, text and colour is set, so the tab starts in its unpressed look.
    tab.OnActiveColor(false);
    return tab;
}

// One reward card, the template of the bank's rows.
ItemBankingUI& RewardCard(const Theme& theme, const engine::UiSystem& ui, engine::Node& parent,
                          const std::vector<std::shared_ptr<engine::Sprite>>& inlineSprites) {
    // The card fills in the ItemBankingUI's pointers as it goes. Its texts stay empty here,
    // because the row's own data supplies them.
    engine::Node& card = theme.Box(parent, "ItemBanking", kCard);
    Tile(card, p::kCream, 40);
    auto& row = card.AddComponent<ItemBankingUI>();

    // Centred across the card: (600 - 240) / 2 = 180 from the left. The tile's radius of 120 is
    // half the side, which makes the avatar a disc.
    engine::Node& avatar = At(theme, card, "Avatar", {(kCard.x - 240) / 2, 40}, {240, 240});
    Tile(avatar, p::kPaper, 120);
    row._avtWatchAd = &avatar;
    engine::Node& cash = At(theme, avatar, "AvtWatchAdCash", {30, 30}, {180, 180});
    Picture(cash, GlyphSprite(ui, "emoji", kEmojiCash, 136));
    row._avtWatchAdCash = &cash;
    // Occupies the same square as the cash picture. The row holds a pointer to each, so that they
    // can be switched separately.
    engine::Node& ticket = At(theme, avatar, "AvtWatchAdEnergy", {30, 30}, {180, 180});
    Picture(ticket, GlyphSprite(ui, "emoji", kEmojiTicket, 136));
    row._avtWatchAdEnergy = &ticket;

    row._textReward = &shop::TextAt(theme, card, "TextReward", {20, 300}, {kCard.x - 40, 84}, "", 64, p::kInk,
                                    engine::TextAnchor::MiddleCenter);
    row._textReward->SetBold(true);
    row._textDescription = &shop::TextAt(theme, card, "TextDescription", {20, 384}, {kCard.x - 40, 48}, "", kBodyText,
                                         p::kInkSoft, engine::TextAnchor::MiddleCenter);

    // The top is at 600 - 40 - 120 = 440, so the button ends 40 above the card's lower edge, with
    // 50 free at each side.
    engine::Node& button =
        shop::ButtonAt(theme, card, "BtnClaim", {50, kCard.y - 40 - 120}, {kCard.x - 100, 120}, "", Tone::Primary);
    row._btnClick = button.GetComponent<ItemIPointBtn>();
    // The button has two faces stacked in the same place, a price and a ticket price, each under a
    // node of its own so that a whole face can be switched at once. The price face starts visible
    // and the ticket face hidden.
    engine::Node& free = button.AddChild("HandleFree");
    free.AddComponent<engine::RectTransform>().Stretch();
    row._textPrice = &Line(theme, free, "TextPrice", "", kTitleText, p::kPaper, engine::TextAnchor::MiddleCenter);
    row._textPrice->SetBold(true);
    // The price texts can show pictures among their letters; both faces get the same list, so an
    // index means the same picture in either.
    row._textPrice->SetSprites(inlineSprites);
    row._handleFreeButton = &free;
    engine::Node& skip = button.AddChild("HandleSkipAds");
    skip.AddComponent<engine::RectTransform>().Stretch();
    row._textTicketPrice =
        &Line(theme, skip, "TextTicket", "", kTitleText, p::kPaper, engine::TextAnchor::MiddleCenter);
    row._textTicketPrice->SetBold(true);
    row._textTicketPrice->SetSprites(inlineSprites);
    row._handleSkipAds = &skip;
    skip.SetActive(false);

    // An inset of 22 against a radius of 17 keeps this dot 5 inside the card's edges, unlike the
    // tabs' dots, which overhang.
    row._indicatorIcon = &RedDot(theme, card, "Bank_Reward", {22, 22});
    card.SetActive(false);  // a template: the copies are the rows
    return row;
}

// Builds the tab's title, the row that holds the cards and one hidden card to copy. No visible
// card is made here: BankContent gets the container and the template through parentBanking.
BankContent& BuildBankTab(const Theme& theme, const engine::UiSystem& ui, engine::Node& area) {
    engine::Node& root = Theme::FullScreen(area, "BankContent");
    auto& bank = root.AddComponent<BankContent>();
    bank.rectTransformCurrent = root.GetComponent<engine::RectTransform>();

    engine::Node& title = theme.Box(root, "Title", {1200, 64});
    Theme::Place(title, {0.5f, 1}, {0.5f, 1}, {0, -8});
    Line(theme, title, "Text", "Free cash and skip tickets, every day", kTitleText, p::kInk,
         engine::TextAnchor::MiddleCenter)
        .SetBold(true);

    // Inline sprites: 0 the cash, 1 the skip ticket, and the ad's own by name.
    auto video = GlyphSprite(ui, "emoji", kEmojiVideo, 64);
    // The sprite is looked up by this name in the texts, so the name is part of the contract. The
    // check covers a glyph that gave no sprite.
    if (video) video->name = "WatchAd";
    // The order matters: texts refer to the first two by index, so a new sprite belongs at the
    // end.
    const std::vector<std::shared_ptr<engine::Sprite>> inlineSprites{GlyphSprite(ui, "emoji", kEmojiCash, 64),
                                                                     GlyphSprite(ui, "emoji", kEmojiTicket, 64), video};

    engine::Node& rows = root.AddChild("Rows");
    // The rectangle is 72 shorter than the tab and its centre is moved down by 36, so the whole
    // gap opens at the top, where the title takes 8 + 64 = 72.
    rows.AddComponent<engine::RectTransform>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -36}, {0, -72});
    auto& layout = rows.AddComponent<engine::HorizontalLayout>();
    layout.spacing = 80;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // Without the forced expansion the cards keep their own size and stay together in the middle:
    // two of them with the gap take 600 + 80 + 600 = 1280.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    bank.parentBanking.containerCreate = &rows;
    // The template hangs from the tab's root rather than from "Rows", so it is never one of the
    // children the layout arranges.
    bank.parentBanking.itemBanking = &RewardCard(theme, ui, root, inlineSprites).GetNode();
    root.SetActive(false);
    return bank;
}

}  // namespace

// Builds the whole tree in one pass and wires it into two components: the view, which opens the
// window and owns the mystery box button, and ShopContainer, which gets the panel, tabs, covers,
// dots and contents. Order counts in two ways: a later child is drawn over an earlier one, and the
// Manager tab's dot must exist before the sub-tabs' dots name it as their parent.
ShopContainerHudView& BuildShopWindowView(const Theme& theme, const engine::UiSystem& ui, engine::Node& screens) {
    engine::Node& root = Theme::FullScreen(screens, "ShopWindow");
    auto& view = root.AddComponent<ShopContainerHudView>();
    engine::Node& windowNode = Theme::FullScreen(root, "ShopContainer");
    auto& window = windowNode.AddComponent<ShopContainer>();
    view._shopContainer = &window;

    // ---- the sliding panel
    engine::Node& panel = windowNode.AddChild("Panel");
    auto& panelRect = panel.AddComponent<engine::RectTransform>();
    // Anchored along the bottom edge with the pivot at the bottom centre. The size delta is
    // relative in width and absolute in height: on a 1920 wide canvas the panel is 1840 by 884.
    panelRect.Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-2 * kSide, kPanelHeight});
    engine::Node& back = panel.AddChild("Back");
    back.AddComponent<engine::RectTransform>().Stretch({0, 0, 0, -60});  // runs off the bottom edge
    // The corner radius of 48 is less than the 60 the back runs below the edge, so the bottom
    // corners are never seen and the panel looks cut off by the screen.
    Tile(back, p::kPaper, 48);
    Theme::Backdrop(back, Color(0, 0, 0, 0));  // the panel swallows the touches behind it
    window.container = &panelRect;

    // ---- header: tabs on the left, close on the right
    engine::Node& header = panel.AddChild("Header");
    header.AddComponent<engine::RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-2 * kPad, kHeader});
    ItemTabBtn& store = TabButton(theme, ui, header, "TabStore", "Store", kIconStore, 0);
    ItemTabBtn& manager = TabButton(theme, ui, header, "TabManager", "Manager", kIconManager, kTab.x + kTabGap);
    ItemTabBtn& bankTab = TabButton(theme, ui, header, "TabBank", "Bank", kIconBank, 2 * (kTab.x + kTabGap));
    window._btnStore = &store;
    window._btnManager = &manager;
    window._btnBank = &bankTab;
    // Each dot goes into the slot of its ShopDot value, so the array and the enum must keep
    // matching.
    window.indicators[std::size_t(ShopDot::StoreTab)] = &RedDot(theme, store.GetNode(), "Store");
    window.indicators[std::size_t(ShopDot::ManagerTab)] = &RedDot(theme, manager.GetNode(), "Manager");
    window.indicators[std::size_t(ShopDot::BankTab)] = &RedDot(theme, bankTab.GetNode(), "Bank");
    // The two covers are added after their tabs' dots and therefore lie over them.
    window.LockManager = &Cover(theme, manager.GetNode(), "LockManager");
    window.LockBank = &Cover(theme, bankTab.GetNode(), "LockBank");
    engine::Node& close = theme.Button(header, "BtnClose", kIconClose, {kMinTouch + 8, kMinTouch + 8}, Tone::Quiet);
    Theme::Place(close, {1, 0.5f}, {1, 0.5f}, {0, 0});
    close.Find("Text")->GetComponent<engine::Label>()->SetFontSize(56);
    window._btnClose = close.GetComponent<ItemIPointBtn>();

    // ---- the mystery box, between the tabs and the close button: a violet button with its gift
    engine::Node& gachaPanel = theme.Box(header, "GoGachaPopup", kGachaButton);
    // Measured from the right edge: the close button's width, kMinTouch + 8, plus a gap of 16.
    Theme::Place(gachaPanel, {1, 0.5f}, {1, 0.5f}, {-(kMinTouch + 8 + kTabGap), 0});
    engine::Node& gacha = theme.Button(gachaPanel, "BtnGoGacha", "", kGachaButton, Tone::Primary);
    // The outer box decides place and size and the button just fills it, so the box can be shown
    // or hidden as a whole while the button keeps its own press scaling.
    gacha.GetComponent<engine::RectTransform>()->Stretch();
    // No tone is violet, so the button's back, found by the name Theme::Back gives it, is tinted
    // over the Primary colour.
    gacha.Find("Back")->GetComponent<engine::Image>()->SetColor(kGachaViolet);
    engine::Node& gift = At(theme, gacha, "Gift", {16, (kGachaButton.y - 60) / 2}, {60, 60});
    Picture(gift, GlyphSprite(ui, "emoji", kEmojiGift, 72));
    // Starts after the gift and leaves 14 at the right: 300 - 84 - 14 = 202 wide for the caption.
    engine::Node& gachaText = At(theme, gacha, "Label", {84, 0}, {kGachaButton.x - 84 - 14, kGachaButton.y});
    Line(theme, gachaText, "Text", "Mystery Box", kBodyText, p::kPaper, engine::TextAnchor::MiddleCenter).SetBold(true);
    window._goGachaPopup = &gachaPanel;
    window.indicators[std::size_t(ShopDot::Gacha)] = &RedDot(theme, gacha, "Gacha");
    view._btnGoGacha = gacha.GetComponent<ItemIPointBtn>();
    gachaPanel.SetActive(false);

    // ---- the tabs
    engine::Node& area = panel.AddChild("TabArea");
    // Below the header and 8 more, with 24 at the sides and bottom: the tabs get 884 - 128 - 24 =
    // 732 in height.
    area.AddComponent<engine::RectTransform>().Stretch({kPad, kPad, kHeader + 8, kPad});
    Game::UI::Shop::StoreContent& storeTab = BuildStoreTab(theme, ui, area);
    window.storeContent = &storeTab;
    if (engine::Node* list = storeTab.GetNode().Find("ProductList"))
        window.ScrollRectProduct = list->GetComponent<engine::ScrollView>();
    // Covers and dots hang from the sub-tabs the store tab made, so they can be added only now. A
    // tab without that button leaves its slots unset.
    if (Game::UI::ItemTagBtn* furniture = storeTab.tagFurniture.Get()) {
        window.LockFurniture = &Cover(theme, furniture->GetNode(), "LockFurniture");
        window.indicators[std::size_t(ShopDot::Furniture)] =
            &RedDot(theme, furniture->GetNode(), "Store_Furniture", {16, 12});
    }
    if (Game::UI::ItemTagBtn* products = storeTab.tagProducts.Get())
        window.indicators[std::size_t(ShopDot::Product)] =
            &RedDot(theme, products->GetNode(), "Store_Product", {16, 12});
    Game::UI::Shop::ManagerContent& managerTab = BuildManagerTab(theme, ui, area);
    window.managerContent = &managerTab;
    // The sub-tabs' dots light the Manager tab's; "Hiring" is the name the staff's boards light.
    const std::pair<Game::UI::ItemTagBtn*, std::pair<ShopDot, const char*>> subTabs[] = {
        {managerTab.tagLicenses.Get(), {ShopDot::Licenses, "Licenses"}},
        {managerTab.tagGrowth.Get(), {ShopDot::Growth, "Growth"}},
        {managerTab.tagDecoration.Get(), {ShopDot::Decoration, "Decoration"}},
        {managerTab.tagHiring.Get(), {ShopDot::Hiring, "Hiring"}}};
    // A sub-tab that isn't there is skipped and its indicator slot stays untouched.
    for (const auto& [tag, dot] : subTabs) {
        if (!tag) continue;
        // Inside the loop `view` is the new dot and hides the window's view of the same name.
        IndicatorView& view = RedDot(theme, tag->GetNode(), dot.second, {16, 12});
        // Reads the ManagerTab slot filled with the header above; a dot made before that would get
        // an empty parent.
        view.Data.Parents.emplace_back(window.indicators[std::size_t(ShopDot::ManagerTab)]);
        window.indicators[std::size_t(dot.first)] = &view;
    }
    if (engine::Node* decorations = managerTab.GetNode().FindDescendant("DecorationList"))
        window.ScrollRectDecor = decorations->GetComponent<engine::ScrollView>();
    window.bankContent = &BuildBankTab(theme, ui, area);

    // ---- the message bar, over the tab area's top
    engine::Node& bar = theme.Box(panel, "MessageBar", {1000, 96});
    // 140 below the panel's top, so 12 below the top edge of the tab area. It is added after the
    // tabs and so drawn over them.
    Theme::Place(bar, {0.5f, 1}, {0.5f, 1}, {0, -(kHeader + 20)});
    Tile(bar, p::kInk, 48);
    window._textShopMessageNoti =
        &Line(theme, bar, "Text", "", kBodyText + 2, p::kPaper, engine::TextAnchor::MiddleCenter);
    window._textShopMessageNoti->SetBold(true);
    window._shopMessageNotiContainer = &bar;
    bar.SetActive(false);

    // ---- the tutorial's hand, on a canvas of its own so that it also points into the cart panel over the window
    engine::Node& handCanvas = theme.ScreenCanvas(windowNode, "Tut2DCanvas", kHandOrder);
    // Without the override the nested canvas would take its place in the parent canvas's order and
    // kHandOrder would have no effect.
    handCanvas.GetComponent<engine::Canvas>()->SetOverrideSorting(true);
    engine::Node& hand = theme.Box(handCanvas, "Tut2DHand", {132, 132});
    auto& handRect = *hand.GetComponent<engine::RectTransform>();
    // Anchored to the bottom-left corner. The pivot makes the positioned point lie about 46 from
    // the picture's left and 119 above its bottom, near the top, instead of at the centre. Picture
    // takes no touch, so the control under the hand can still be pressed.
    handRect.Set({0, 0}, {0, 0}, {0.35f, 0.9f}, {0, 0}, {132, 132});
    Picture(hand, GlyphSprite(ui, "emoji", kEmojiHand, 128));
    window.Tut2DContainer = &handRect;
    hand.SetActive(false);

    root.SetActive(false);
    return view;
}

}  // namespace content::ui
