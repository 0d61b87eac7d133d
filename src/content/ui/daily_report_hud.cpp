// The daily report card, laid out from its top-left corner in reference pixels: the day as the title, six figure
// rows on cream tiles, the tax and the balance on a stronger tile, then the buttons and the toggle. The card
// (1060 x 900) fits the 4:3 reference screen.
#include "content/ui/daily_report_hud.h"

#include <string>

#include "content/palette.h"
#include "content/ui/hud_icons.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "hud/report/daily_report_hud_view.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::ItemIPointBtn;
using Game::UI::Hud::DailyReportHudView;

namespace {

constexpr Vec2 kCard{1060, 900};
constexpr float kPad = 48;
constexpr float kRow = 60, kRowGap = 6;
constexpr Color kDim = Color(0.12f, 0.09f, 0.06f, 0.6f);

// Callers measure down from the parent's top-left corner, while the anchored position counts
// upwards, hence the negated y: {48, 160} is placed at (48, -160).
engine::Node& At(const Theme& theme, engine::Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    engine::Node& node = theme.Box(parent, name, size);
    Theme::Place(node, {0, 1}, {0, 1}, {at.x, -at.y});
    return node;
}

engine::Label& Text(const Theme& theme, engine::Node& parent, const std::string& name, const std::string& text,
                    float size, Color color, engine::TextAnchor align) {
    engine::Node& node = theme.Label(parent, name, text, size, color, align);
    auto& label = *node.GetComponent<engine::Label>();
    // With wrapping off, a long text stays on one line and best fit shrinks it, from `size` down
    // to 26 at the least. `size` should therefore not be below 26.
    label.SetWrap(false);
    label.SetBestFit(true, 26, size);
    return label;
}

// The style has no shadow, so tiles can sit close together. The colour is left to PlainBack, which
// lets one sprite serve both row grounds and the toggle's box.
engine::RoundedSprite Tile(const char* name) {
    engine::RoundedRectStyle style;
    style.radius = 18;
    style.shadowBlur = 0;
    return engine::MakeRoundedRectSprite(style, name);
}

// A figure row: its caption at the left, its value at the right.
engine::Label& Row(const Theme& theme, const engine::RoundedSprite& tile, engine::Node& card, const std::string& name,
                   const std::string& caption, float y, Color ground) {
    // The row is 1060 - 2 * 48 = 964 wide. The value's box starts at 964 - 28 - 400 = 536 and ends
    // at 936, which gives the right side the same 28 inset as the caption has on the left.
    engine::Node& row = At(theme, card, name, {kPad, y}, {kCard.x - 2 * kPad, kRow});
    PlainBack(row, tile, ground);
    engine::Node& left = At(theme, row, "Caption", {28, 0}, {520, kRow});
    Text(theme, left, "Text", caption, kBodyText - 2, p::kInkSoft, engine::TextAnchor::MiddleLeft);
    engine::Node& right = At(theme, row, "Value", {kCard.x - 2 * kPad - 28 - 400, 0}, {400, kRow});
    // The value starts empty, and its label is what the row returns, so the view can hold on to it
    // and have the figure written later.
    engine::Label& value = Text(theme, right, "Text", "", kBodyText + 2, p::kInk, engine::TextAnchor::MiddleRight);
    value.SetBold(true);
    return value;
}

// The component is dereferenced unchecked, so pass only nodes that carry an ItemIPointBtn, such as
// those made by Theme::Button here.
ItemIPointBtn& ButtonOf(engine::Node& node) { return *node.GetComponent<ItemIPointBtn>(); }

}  // namespace

DailyReportHudView& BuildDailyReportHudView(const Theme& theme, const engine::UiSystem& ui, engine::Node& screens) {
    // Made once and handed to each row, so they all share one sprite.
    const engine::RoundedSprite tile = Tile("report/tile");
    engine::Node& root = Theme::FullScreen(screens, "DailyReportHud");
    engine::Node& card = theme.Modal(root, "Card", kCard, kDim);
    // The view sits on the full-screen root, not on the card, so switching the root off at the end
    // hides the dimmed ground along with the card.
    auto& view = root.AddComponent<DailyReportHudView>();

    // ---- the title
    engine::Node& title = At(theme, card, "Title", {kPad, 26}, {kCard.x - 2 * kPad - 110, 76});
    // The title's box is 110 narrower than the rows, which keeps a long day number clear of the
    // close button. "DAY 1" is only the starting text.
    view._txtDayId = &Text(theme, title, "DayId", "DAY 1", kTitleText + 12, p::kInk, engine::TextAnchor::MiddleLeft);
    view._txtDayId->SetBold(true);
    engine::Node& subtitle = At(theme, card, "Subtitle", {kPad, 108}, {600, 40});
    Text(theme, subtitle, "Text", "Today's report", kSmallText, p::kSageDark, engine::TextAnchor::MiddleLeft);
    engine::Node& close = theme.Button(card, "BtnClose", "\xEE\x97\x8D", {kMinTouch, kMinTouch}, Tone::Quiet);
    Theme::Place(close, {1, 1}, {1, 1}, {-28, -28});
    close.Find("Text")->GetComponent<engine::Label>()->SetFontSize(52);  // as large as the other cards' closes
    view._btnClose = &ButtonOf(close);

    // ---- the figures
    float y = 160;
    // Hands out the current row's top and moves `y` on by 66, so the order of the statements below
    // is the order on the card: 160, 226, 292, 358 and 424. A row added here pushes down the
    // buttons and the toggle as well, and the card's height does not grow with them.
    auto next = [&] {
        const float at = y;
        y += kRow + kRowGap;
        return at;
    };
    view._txtIncome = &Row(theme, tile, card, "Income", "Income", next(), p::kCream);
    view._txtSupplyCost = &Row(theme, tile, card, "SupplyCost", "Supply cost", next(), p::kCream);
    view._txtProfit = &Row(theme, tile, card, "Profit", "Profit", next(), p::kCream);
    view._txtTotalCustomer = &Row(theme, tile, card, "Customers", "Customers served", next(), p::kCream);
    view._txtTotalProduct = &Row(theme, tile, card, "Products", "Products sold", next(), p::kCream);
    // A wider gap sets the tax and the balance apart. They land at 500 and 566 and leave `y` at
    // 632, from which the buttons are placed.
    y += 10;
    view._txtTax = &Row(theme, tile, card, "Tax", "Tax", next(), p::kPlaster);
    view._txtBalance = &Row(theme, tile, card, "Balance", "Balance after tax", next(), p::kPlaster);

    // ---- the ways on: no tax for an ad or a ticket, or pay it
    const float buttonY = y + 20, buttonH = 112;
    // Three buttons and two gaps of 24 share the 964 between the pads: (964 - 48) / 3 is about
    // 305.3. The third one then ends at 1012, level with the rows' right edge.
    const float width = (kCard.x - 2 * kPad - 2 * 24) / 3;
    // The button's own text is left empty because it carries two lines, added as separate labels.
    // At 12 and 56, each 44 high, they leave 12 free above and below in the 112 of the button.
    engine::Node& ad = theme.Button(card, "BtnAdsReward", "", {width, buttonH}, Tone::Secondary);
    Theme::Place(ad, {0, 1}, {0, 1}, {kPad, -buttonY});
    engine::Node& adTop = At(theme, ad, "Top", {0, 12}, {width, 44});
    Text(theme, adTop, "Text", "NO TAX", kSmallText, p::kInk, engine::TextAnchor::MiddleCenter).SetBold(true);
    engine::Node& adBottom = At(theme, ad, "Bottom", {0, 56}, {width, 44});
    Text(theme, adBottom, "Text", "\xEE\x80\xB7 Watch ad", kSmallText, p::kInk, engine::TextAnchor::MiddleCenter);
    view._btnAdsReward = &ButtonOf(ad);

    engine::Node& ticket = theme.Button(card, "BtnSkipAd", "", {width, buttonH}, Tone::Primary);
    Theme::Place(ticket, {0, 1}, {0, 1}, {kPad + width + 24, -buttonY});
    engine::Node& ticketTop = At(theme, ticket, "Top", {0, 12}, {width, 44});
    // Both lines of this button are kept in the view, unlike the ad button's fixed ones, so their
    // wording can be changed after building.
    view._txtGetMoreButton =
        &Text(theme, ticketTop, "Text", "NO TAX", kSmallText, p::kPaper, engine::TextAnchor::MiddleCenter);
    view._txtGetMoreButton->SetBold(true);
    engine::Node& ticketBottom = At(theme, ticket, "Bottom", {0, 56}, {width, 44});
    view._txtTicketButton =
        &Text(theme, ticketBottom, "Text", "1 TICKET", kSmallText, p::kPaper, engine::TextAnchor::MiddleCenter);
    view._btnSkipAd = &ButtonOf(ticket);

    engine::Node& pay = theme.Button(card, "BtnNoThank", "Pay tax", {width, buttonH}, Tone::Quiet);
    Theme::Place(pay, {0, 1}, {0, 1}, {kPad + 2 * (width + 24), -buttonY});
    view._btnNoThank = &ButtonOf(pay);

    // ---- straight on to the next day, or back to the store first
    engine::Node& toggleNode = At(theme, card, "ToggleSkip", {kPad, buttonY + buttonH + 18}, {620, kMinTouch});
    // The whole row takes the tap, its caption too, as a player expects of a tick box with a label.
    auto& rowHit = toggleNode.AddComponent<engine::Image>();
    // Fully transparent, so the image is there for its hit area and not to be seen.
    rowHit.SetColor(Color(0, 0, 0, 0));
    rowHit.SetRaycastTarget(true);
    engine::Node& box = At(theme, toggleNode, "Box", {0, 14}, {60, 60});
    engine::Image& boxBack = PlainBack(box, tile, p::kCream);
    boxBack.SetRaycastTarget(true);
    engine::Node& check = At(theme, box, "Check", {6, 6}, {48, 48});
    auto& checkImage = check.AddComponent<engine::Image>();
    checkImage.SetSprite(GlyphSprite(ui, "icons", 0xE5CA, 48));  // a tick
    checkImage.SetColor(p::kSageDark);
    // The tick is decoration only and must not take the tap meant for the row.
    checkImage.SetRaycastTarget(false);
    auto& toggle = toggleNode.AddComponent<engine::Toggle>();
    // The box shows the toggle's press state and the tick its on state, so both images have to
    // exist before this point.
    toggle.targetGraphic = &boxBack;
    toggle.checkGraphic = &checkImage;
    // The toggle starts ticked. The quiet setter keeps this first value from being reported as if
    // the player had changed it.
    toggle.SetIsOnWithoutNotify(true);
    engine::Node& caption = At(theme, toggleNode, "Caption", {80, 0}, {540, kMinTouch});
    Text(theme, caption, "Text", "Start the next day at once", kSmallText, p::kInk, engine::TextAnchor::MiddleLeft);
    view._toggleSkip = &toggle;

    // The next-day press the toggle makes; the three buttons above are the player's way to it.
    engine::Node& nextDay = theme.Button(card, "BtnNextDay", "Next day", {240, kMinTouch}, Tone::Primary);
    Theme::Place(nextDay, {1, 0}, {1, 0}, {-kPad, 24});
    view._btnNextDay = &ButtonOf(nextDay);
    // The button is fully built and known to the view, but stays out of sight.
    nextDay.SetActive(false);

    // Switched off last, once the view's pointers are all filled in.
    root.SetActive(false);
    return view;
}

}  // namespace content::ui
