// The checkout screen, laid out in reference pixels. The drawer sits along the bottom (1400 × 430, inside the
// 1440-wide reference screen of 4:3); the card terminal stands at the right edge below the top bar; the Leave
// button sits at the bottom left, where the movement stick is while the player walks. The middle of the screen
// stays clear for the desk and its monitor.
#include "content/ui/checkout_hud.h"

#include <string>

#include "content/palette.h"
#include "content/ui/checkout_hud_money.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/selectable.h"
#include "hud/checkout/cash_container.h"
#include "hud/checkout/checkout_hud_view.h"
#include "hud/checkout/credit_container.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::ItemIPointBtn;
using Game::UI::Hud::CashContainer;
using Game::UI::Hud::CheckoutHudView;
using Game::UI::Hud::CreditContainer;

namespace {

constexpr Vec2 kDrawer{1400, 430};
// Five compartments fill one row: 5 * 256 + 4 * 12 = 1328, from x 32 to 1360 in a drawer of 1400.
// Notes and coins share these numbers, so their columns line up.
constexpr float kCompartment = 256, kCompartmentGap = 12, kCompartmentX = 32;
// Leaves a border of 10 on each side in a compartment of 256 x 136.
constexpr Vec2 kNote{236, 116};
constexpr Vec2 kTerminal{640, 780};
constexpr float kKey = 112;
constexpr Color kTray = p::kCharcoal;
constexpr Color kCell = Color::Hex(0x55524d);
constexpr Color kBody = Color::Hex(0x2f3437);
constexpr Color kLcd = Color::Hex(0xcfe0c3);
constexpr Color kLcdInk = Color::Hex(0x1f3326);
constexpr Color kExact = Color::Hex(0x2f7d45);
constexpr Color kOther = p::kTomatoDark;
// Sprites are painted larger than they are laid out, to stay sharp when the screen has more pixels
// than the reference. A note of 236 x 116 becomes a texture of 472 x 232.
constexpr float kTextureScale = 2;  // texture pixels per reference pixel

struct NoteLook {
    int dollars;
    Color paper, ink;
};
// The order has to match noteFields in BuildDrawer, because the two are paired by index. Swapping
// two entries here alone would wire a picture to the button field of another value.
constexpr NoteLook kNotes[] = {
    {1, Color::Hex(0xd9e6c8), Color::Hex(0x3f6b3a)},  {5, Color::Hex(0xd8cfe6), Color::Hex(0x5a4478)},
    {10, Color::Hex(0xf0dcb4), Color::Hex(0x8a5a1e)}, {20, Color::Hex(0xc9e2dc), Color::Hex(0x1f6657)},
    {50, Color::Hex(0xf1cfc8), Color::Hex(0x8e3b2e)},
};
// The size is the diameter in reference pixels and does not follow the value: the 5 is larger than
// the 10. The largest, 118, just fits the cup's height of 124.
struct CoinLook {
    int cents;
    float size;
    Color metal;
};
// Runs from the highest value down, unlike the notes, and must keep the order of coinFields, which
// is paired with it by index.
constexpr CoinLook kCoins[] = {
    {50, 118, Color::Hex(0xd9b450)}, {25, 110, Color::Hex(0xc9ced3)}, {10, 94, Color::Hex(0xc4c9ce)},
    {5, 104, Color::Hex(0xb9bec4)},  {1, 96, Color::Hex(0xc07a4a)},
};

// Makes a plain rounded tile that is tinted later by the image that shows it. The shadow falls
// downwards by a third of its blur, so a blur of 24 is moved by 8; with the default of 0 there is
// neither blur nor offset.
engine::RoundedSprite Tile(float radius, float shadow = 0) {
    engine::RoundedRectStyle style;
    style.radius = radius;
    style.shadowBlur = shadow;
    style.shadowOffset = {0, -shadow / 3};
    style.shadowColor = p::kShadow;
    return engine::MakeRoundedRectSprite(style, "checkout/tile" + std::to_string(int(radius)));
}

// Places a node by its top left corner inside the parent, with y counted downwards. The y is
// negated because the engine's y runs up: {32, 20} becomes the offset {32, -20} from the parent's
// top left corner.
engine::Node& At(const Theme& theme, engine::Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    engine::Node& node = theme.Box(parent, name, size);
    Theme::Place(node, {0, 1}, {0, 1}, {at.x, -at.y});
    return node;
}

// Adds the background as a stretched child called "Back". Call it before adding the contents,
// which have to be drawn over it. Pass `sliced` for tiles, so their corners keep their shape at
// any size; painted notes and coins are shown whole. Touches pass through unless `touch` is set.
engine::Image& Fill(engine::Node& node, const std::shared_ptr<engine::Sprite>& sprite, Color tint, bool sliced,
                    bool touch = false) {
    engine::Node& back = node.AddChild("Back");
    back.AddComponent<engine::RectTransform>().Stretch();
    auto& image = back.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    if (sliced) image.SetType(engine::Image::Type::Sliced);
    image.SetColor(tint);
    image.SetRaycastTarget(touch);
    return image;
}

// Keeps the text on one line and shrinks it, from `size` down to 26, when it is too wide for its
// box. Long amounts thus stay inside their tiles without wrapping.
engine::Label& Text(const Theme& theme, engine::Node& parent, const std::string& name, const std::string& text,
                    float size, Color color, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    engine::Node& node = theme.Label(parent, name, text, size, color, align);
    auto& label = *node.GetComponent<engine::Label>();
    label.SetWrap(false);
    label.SetBestFit(true, 26, size);
    return label;
}

// The node must already carry the component, as the result is dereferenced at once.
ItemIPointBtn& ButtonOf(engine::Node& node) { return *node.GetComponent<ItemIPointBtn>(); }

// A touchable picture: the sprite takes the touch and shrinks while pressed.
ItemIPointBtn& PictureButton(const Theme& theme, engine::Node& parent, const std::string& name, Vec2 size,
                             const std::shared_ptr<engine::Sprite>& sprite) {
    engine::Node& node = theme.Box(parent, name, size);
    // White leaves the painted colours as they are. The last argument turns touches on, which Fill
    // leaves off by default; without it the button would have nothing to be pressed on.
    engine::Image& image = Fill(node, sprite, Color(1, 1, 1, 1), false, true);
    auto& button = node.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    // The tint multiplies the picture, so a press darkens it to 85 percent while the feedback
    // component scales the node.
    button.tints.pressed = Color(0.85f, 0.85f, 0.85f, 1);
    auto& feedback = node.AddComponent<ItemIPointBtn>();
    feedback.button = &button;
    feedback.objTargetScale = &node;
    return feedback;
}

// A caption over a figure on a light tile; returns the figure's label.
engine::Label& Figure(const Theme& theme, engine::Node& parent, const engine::RoundedSprite& tile,
                      const std::string& name, const std::string& caption, Vec2 at, float width) {
    // The caption takes y 6-42 and the value 40-96 of the tile's height of 100.
    engine::Node& node = At(theme, parent, name, at, {width, 100});
    Fill(node, tile.sprite, p::kCream, true);
    engine::Node& top = At(theme, node, "Caption", {0, 6}, {width, 36});
    Text(theme, top, "Text", caption, kSmallText, p::kInkSoft);
    engine::Node& value = At(theme, node, "Value", {0, 40}, {width, 56});
    auto& label = Text(theme, value, "Text", "$0.00", kTitleText, p::kInk);
    label.SetBold(true);
    return label;
}

// Builds the drawer from the top down and stores each button and label on the CashContainer, which
// is put on the drawer's own node. The bands are the figures with Reset and OK (y 20-120), the
// notes (140-276) and the coins (290-414), in a height of 430.
void BuildDrawer(const Theme& theme, engine::Node& root, CheckoutHudView& view) {
    const engine::RoundedSprite tray = Tile(30, 24), cell = Tile(18), figure = Tile(20);
    engine::Node& drawer = theme.Box(root, "CashDrawer", kDrawer);
    Theme::Place(drawer, {0.5f, 0}, {0.5f, 0}, {0, 20});
    // The sprite has a margin around the tile for its shadow. Stretching by the negative margins
    // pushes that part outside the drawer, so the visible tray matches 1400 x 430 exactly. Fill is
    // not used here because it stretches to the node's own edges.
    engine::Node& trayBack = drawer.AddChild("Tray");
    trayBack.AddComponent<engine::RectTransform>().Stretch(
        {-tray.margin.left, -tray.margin.right, -tray.margin.top, -tray.margin.bottom});
    auto& trayImage = trayBack.AddComponent<engine::Image>();
    trayImage.SetSprite(tray.sprite);
    trayImage.SetType(engine::Image::Type::Sliced);
    trayImage.SetColor(kTray);
    trayImage.SetRaycastTarget(true);  // the tray takes the touches that miss its money
    auto& cash = drawer.AddComponent<CashContainer>();
    view._cashContainer = &cash;
    // The two colours are handed to the container here; the figures themselves start in the normal
    // ink.
    cash.givingExactColor = kExact;
    cash.givingOtherColor = kOther;

    // ---- the figures, and Reset and OK
    cash._textReceived = &Figure(theme, drawer, figure, "Received", "CASH GIVEN", {32, 20}, 290);
    cash._textChange = &Figure(theme, drawer, figure, "Change", "CHANGE DUE", {338, 20}, 290);
    cash._textGiving = &Figure(theme, drawer, figure, "Giving", "COUNTED", {644, 20}, 290);
    engine::Node& reset = theme.Button(drawer, "BtnReset", "Reset", {188, 100}, Tone::Quiet);
    Theme::Place(reset, {0, 1}, {0, 1}, {960, -20});
    cash._btnReset = &ButtonOf(reset);
    engine::Node& ok = theme.Button(drawer, "BtnOk", "OK", {200, 100}, Tone::Primary);
    Theme::Place(ok, {0, 1}, {0, 1}, {1168, -20});
    // Relies on theme.Button naming its label node "Text". Find's result is used directly, so a
    // rename there would break this line and the similar ones for the other large buttons.
    ok.Find("Text")->GetComponent<engine::Label>()->SetFontSize(kTitleText);
    cash._btnOk = &ButtonOf(ok);

    // ---- the notes in their compartments
    engine::Weak<ItemIPointBtn>* noteFields[] = {&cash._btn1Dola, &cash._btn5Dola, &cash._btn10Dola, &cash._btn20Dola,
                                                 &cash._btn50Dola};
    // The fields are reached through pointers, so one loop can build the notes and fill five
    // separate members. The step is 256 + 12 = 268, which puts the compartments at x 32, 300, 568,
    // 836 and 1104.
    for (int i = 0; i < 5; ++i) {
        const NoteLook& look = kNotes[i];
        const std::string face = std::to_string(look.dollars);
        engine::Node& slot =
            At(theme, drawer, "Notes" + face, {kCompartmentX + float(i) * (kCompartment + kCompartmentGap), 140},
               {kCompartment, 136});
        Fill(slot, cell.sprite, kCell, true);
        auto sprite = PaintNote("checkout/note" + face, int(kNote.x * kTextureScale), int(kNote.y * kTextureScale),
                                look.paper, look.ink);
        ItemIPointBtn& note = PictureButton(theme, slot, "Dollar" + face, kNote, sprite);
        Theme::Place(note.GetNode(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
        engine::Node& value = theme.Box(note.GetNode(), "Value", {120, 80});
        Theme::Place(value, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
        Text(theme, value, "Text", "$" + face, kTitleText + 2, look.ink).SetBold(true);
        for (float side : {-1.f, 1.f}) {
            engine::Node& corner = theme.Box(note.GetNode(), side < 0 ? "CornerLeft" : "CornerRight", {52, 40});
            // The sign of `side` picks the corner and mirrors the inset: -1 gives the left corner
            // with +14, 1 gives the right corner with -14, so both numbers move inwards.
            Theme::Place(corner, {side < 0 ? 0.f : 1.f, 1}, {side < 0 ? 0.f : 1.f, 1}, {-side * 14, -10});
            Text(theme, corner, "Text", face, kSmallText - 2, look.ink);
        }
        *noteFields[i] = &note;
    }

    // ---- the coins in their cups
    engine::Weak<ItemIPointBtn>* coinFields[] = {&cash._btn50Cent, &cash._btn25Cent, &cash._btn10Cent, &cash._btn5Cent,
                                                 &cash._btn1Cent};
    // Works like the loop for the notes, with the same columns and a lower band, but each picture
    // is square and takes its size from the table.
    for (int i = 0; i < 5; ++i) {
        const CoinLook& look = kCoins[i];
        const std::string face = std::to_string(look.cents);
        engine::Node& cup = At(theme, drawer, "Coins" + face,
                               {kCompartmentX + float(i) * (kCompartment + kCompartmentGap), 290}, {kCompartment, 124});
        Fill(cup, cell.sprite, kCell, true);
        auto sprite = PaintCoin("checkout/coin" + face, int(look.size * kTextureScale), look.metal);
        ItemIPointBtn& coin = PictureButton(theme, cup, "Cent" + face, {look.size, look.size}, sprite);
        Theme::Place(coin.GetNode(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
        // The box is 20 narrower than the coin, so the text stays inside the rim: 98 wide on the
        // 50, 74 on the 10.
        engine::Node& value = theme.Box(coin.GetNode(), "Value", {look.size - 20, 60});
        Theme::Place(value, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
        Text(theme, value, "Text", face + "\xC2\xA2", kSmallText + 4, Color::Hex(0x3a332b)).SetBold(true);
        *coinFields[i] = &coin;
    }

    // ---- the message, over the drawer's top edge
    engine::Node& message = theme.Box(drawer, "Message", {820, 84});
    // The message's bottom edge is tied to the drawer's top edge, 14 above it. Being a child of
    // the drawer, it also disappears along with it.
    Theme::Place(message, {0.5f, 1}, {0.5f, 0}, {0, 14});
    Fill(message, Tile(42, 16).sprite, p::kTomato, true);
    auto& text = Text(theme, message, "Text", "", kBodyText, p::kPaper);
    text.SetBold(true);
    cash._textMessger = &text;
    // The container is stored next to the label, so that the text and its tile are shown and
    // hidden as one.
    cash._containerMessger = &message;
    message.SetActive(false);
}

// Builds the terminal and stores its labels and keys on a CreditContainer, in the same way as the
// drawer does with its CashContainer. The display takes y 40-250, and the keys start 26 below it
// at 276; that sum is written out in each placement below, so moving the display means changing
// all of them.
void BuildTerminal(const Theme& theme, engine::Node& root, CheckoutHudView& view) {
    const engine::RoundedSprite body = Tile(44, 28), screen = Tile(18);
    engine::Node& terminal = theme.Box(root, "CardTerminal", kTerminal);
    // Held to the right edge, 56 in from it and 56 below the middle of the screen.
    Theme::Place(terminal, {1, 0.5f}, {1, 0.5f}, {-56, -56});
    engine::Node& bodyBack = terminal.AddChild("Body");
    bodyBack.AddComponent<engine::RectTransform>().Stretch(
        {-body.margin.left, -body.margin.right, -body.margin.top, -body.margin.bottom});
    auto& bodyImage = bodyBack.AddComponent<engine::Image>();
    bodyImage.SetSprite(body.sprite);
    bodyImage.SetType(engine::Image::Type::Sliced);
    bodyImage.SetColor(kBody);
    // As with the tray, touches between the keys stop at the body instead of reaching what is
    // behind it.
    bodyImage.SetRaycastTarget(true);
    auto& credit = terminal.AddComponent<CreditContainer>();
    view._creditContainer = &credit;

    // The card slot along the top edge.
    engine::Node& slot = At(theme, terminal, "CardSlot", {180, 14}, {280, 10});
    Fill(slot, screen.sprite, Color::Hex(0x16191b), true);

    // ---- the display
    engine::Node& lcd = At(theme, terminal, "Display", {36, 40}, {568, 210});
    Fill(lcd, screen.sprite, kLcd, true);
    engine::Node& title = At(theme, lcd, "Title", {24, 10}, {280, 44});
    Text(theme, title, "Text", "CARD PAYMENT", kSmallText, kLcdInk, engine::TextAnchor::MiddleLeft);
    engine::Node& total = At(theme, lcd, "Total", {300, 10}, {244, 44});
    credit._textPayment = &Text(theme, total, "Text", "", kSmallText + 4, kLcdInk, engine::TextAnchor::MiddleRight);
    // The currency sign has its own label and stays at the left, while the typed amount is
    // right-aligned and grows towards it.
    engine::Node& dollar = At(theme, lcd, "Dollar", {24, 54}, {60, 90});
    Text(theme, dollar, "Text", "$", 64, kLcdInk, engine::TextAnchor::MiddleLeft);
    engine::Node& typed = At(theme, lcd, "Typed", {84, 54}, {460, 90});
    auto& typedText = Text(theme, typed, "Text", "", 72, kLcdInk, engine::TextAnchor::MiddleRight);
    typedText.SetBold(true);
    credit._textShowValue = &typedText;

    // ---- the keys, with Clear and OK beside them
    engine::Node& keys = theme.Numpad(terminal, "Numpad", kKey);
    Theme::Place(keys, {0, 1}, {0, 1}, {36, -(40 + 210 + 26)});
    // The index in _btnNum is the digit itself. The lookups depend on the names theme.Numpad gives
    // its keys: "Key0" to "Key9", "KeyDot" and "KeyDelete".
    for (int digit = 0; digit < 10; ++digit)
        credit._btnNum[std::size_t(digit)] = &ButtonOf(*keys.Find("Key" + std::to_string(digit)));
    credit._btnNumDot = &ButtonOf(*keys.Find("KeyDot"));
    credit._btnNumBack = &ButtonOf(*keys.Find("KeyDelete"));
    // The width left beside the keys: the pad is 3 * 112 + 32 = 368 wide with its two gaps, so 640
    // - 36 - 368 - 36 - 20 = 180. The buttons then run from x 424 to 604, in line with the
    // display's right edge.
    const float side = kTerminal.x - 36 - (3 * kKey + 32) - 36 - 20;
    engine::Node& clear = theme.Button(terminal, "BtnClear", "CLEAR", {side, 2 * kKey + 16}, Tone::Secondary);
    Theme::Place(clear, {0, 1}, {0, 1}, {36 + 3 * kKey + 32 + 20, -(40 + 210 + 26)});
    credit._btnNumClear = &ButtonOf(clear);
    engine::Node& ok = theme.Button(terminal, "BtnOk", "OK", {side, 2 * kKey + 16}, Tone::Primary);
    // Clear and OK are each two keys and a gap high, 240. OK starts at 276 + 240 + 16 = 532 and
    // ends at 772, still inside the terminal's 780.
    Theme::Place(ok, {0, 1}, {0, 1}, {36 + 3 * kKey + 32 + 20, -(40 + 210 + 26 + 2 * kKey + 32)});
    ok.Find("Text")->GetComponent<engine::Label>()->SetFontSize(kTitleText);
    credit._btnNumOk = &ButtonOf(ok);

    // ---- the message, across the display's foot
    engine::Node& message = At(theme, lcd, "Message", {24, 148}, {520, 52});
    Fill(message, Tile(30).sprite, p::kTomato, true);
    auto& text = Text(theme, message, "Text", "", kSmallText + 2, p::kPaper);
    text.SetBold(true);
    credit._textMessger = &text;
    credit._containerMessger = &message;
    message.SetActive(false);
}

}  // namespace

CheckoutHudView& BuildCheckoutHudView(const Theme& theme, const engine::UiSystem&, engine::Node& screens) {
    engine::Node& root = Theme::FullScreen(screens, "CheckoutHud");
    // The view is created first because both builders below write their containers into it.
    auto& view = root.AddComponent<CheckoutHudView>();

    engine::Node& leave = theme.Button(root, "BtnLeave", "Leave", {300, 110}, Tone::Secondary);
    Theme::Place(leave, {0, 0}, {0, 0}, {56, 56});
    leave.Find("Text")->GetComponent<engine::Label>()->SetFontSize(kTitleText);
    view._buttonLeave = &ButtonOf(leave);

    BuildDrawer(theme, root, view);
    BuildTerminal(theme, root, view);
    // The root goes off last, once everything is wired. The drawer and the terminal are not
    // switched off here, so activating the root alone would bring up both; their messages stay
    // hidden until they are activated themselves.
    root.SetActive(false);
    return view;
}

}  // namespace content::ui
