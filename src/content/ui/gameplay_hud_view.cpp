// The gameplay HUD's widgets over the store. Everything keeps clear of the joystick's ring at the bottom left:
// money at the top left (or right), the day and clock at the top middle with the level bar under them, the hint
// and notification lines under those, staff countdowns at the right, the crosshair in the middle with the look-at
// line below it, the action button at the bottom right and the end-day button at the bottom middle.
#include "content/palette.h"
#include "content/ui/gameplay_hud.h"
#include "content/ui/hud_icons.h"
#include "content/ui/offer_panels.h"
#include "content/ui/quest_panel.h"
#include "content/ui/theme.h"
#include "content/ui/tutorial_hud.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/selectable.h"
#include "hud/gameplay/deliver_container.h"
#include "hud/gameplay/experience_container.h"
#include "hud/gameplay/game_play_hud_view.h"
#include "hud/gameplay/projection_container.h"
#include "hud/indicator/notification_controller.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::Hud::GamePlayHudView;

namespace {

constexpr Color kPill = Color(0.204f, 0.188f, 0.169f, 0.84f);  // ink, so the money's light colours read on it
constexpr float kActionSize = 190;

struct HudSprites {
    engine::RoundedSprite pill, circle, flat, ring, dot;
};

HudSprites MakeSprites() {
    auto style = [](float radius, float blur, float border = 0) {
        engine::RoundedRectStyle s;
        s.radius = radius;
        s.shadowBlur = blur;
        s.shadowOffset = {0, -blur * 0.3f};
        s.shadowColor = p::kShadow;
        s.borderWidth = border;
        s.borderColor = Color(1, 1, 1, 1);
        if (border > 0) s.fill = Color(1, 1, 1, 0);
        return s;
    };
    return {engine::MakeRoundedRectSprite(style(30, 14), "hud/pill"),
            engine::MakeRoundedRectSprite(style(kActionSize / 2, 16), "hud/circle"),
            engine::MakeRoundedRectSprite(style(kActionSize / 2, 0), "hud/flat"),
            engine::MakeRoundedRectSprite(style(kActionSize / 2 + 24, 0, 10), "hud/ring"),
            engine::MakeRoundedRectSprite(style(14, 0), "hud/dot")};
}

engine::Label& PillText(const Theme& theme, engine::Node& pill, const std::string& name, float size, Color color,
                        engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    engine::Node& node = theme.Label(pill, name, "", size, color, align);
    node.GetComponent<engine::RectTransform>()->Stretch({24, 24, 6, 6});
    auto& label = *node.GetComponent<engine::Label>();
    label.SetWrap(false);
    label.SetBestFit(true, 26, size);
    return label;
}

// A line of text on a rounded ground, hidden until it has something to say.
engine::Node& Line(const Theme& theme, const HudSprites& sprites, engine::Node& parent, const std::string& name,
                   Vec2 size, Color ground, Color ink, engine::Label*& text) {
    engine::Node& node = theme.Box(parent, name, size);
    PlainBack(node, sprites.pill, ground);
    text = &PillText(theme, node, "Text", kBodyText, ink);
    node.SetActive(false);
    return node;
}

struct MoneySet {
    engine::Node* parent;
    engine::Label* cash;
    engine::Label* tickets;
    Game::UI::ItemIPointBtn* bank;
    Game::UI::ItemIPointBtn* bank2;
};

// Cash and tickets on two dark pills, each with its "+" bank button at its right end (not shown until the bank
// can open); the text keeps clear of the button. The pair is narrow enough to leave the day clock the middle of
// a 4:3 window.
constexpr float kCashPill = 304, kTicketPill = 184, kMoneyGap = 10;
constexpr float kDayClock = 300;

MoneySet BuildMoneySet(const Theme& theme, const HudSprites& sprites, engine::Node& bar, const std::string& name,
                       bool right, const std::vector<std::shared_ptr<engine::Sprite>>& inline_) {
    engine::Node& set = theme.Box(bar, name, {kCashPill + kMoneyGap + kTicketPill, 88});
    Theme::Place(set, {right ? 1.f : 0.f, 1}, {right ? 1.f : 0.f, 1}, {right ? -32.f : 32.f, -28});
    MoneySet out{&set, nullptr, nullptr, nullptr, nullptr};
    auto pill = [&](const std::string& pillName, float width, float x, engine::Label*& text,
                    Game::UI::ItemIPointBtn*& bank, const std::string& bankName) {
        engine::Node& node = theme.Box(set, pillName, {width, 88});
        Theme::Place(node, {0, 0.5f}, {0, 0.5f}, {x, 0});
        PlainBack(node, sprites.pill, kPill);
        text = &PillText(theme, node, "Text", 40, p::kPaper, engine::TextAnchor::MiddleLeft);
        text->GetNode().GetComponent<engine::RectTransform>()->Stretch({24, kMinTouch + 8, 6, 6});
        text->SetSprites(inline_);
        engine::Node& button = theme.Button(node, bankName, "+", {kMinTouch, kMinTouch}, Tone::Secondary);
        Theme::Place(button, {1, 0.5f}, {1, 0.5f}, {0, 0});
        bank = button.GetComponent<Game::UI::ItemIPointBtn>();
        button.SetActive(false);
    };
    pill("CashPill", kCashPill, 0, out.cash, out.bank, "BankButton");
    pill("TicketPill", kTicketPill, kCashPill + kMoneyGap, out.tickets, out.bank2, "BankButton2");
    return out;
}

// The delivery panel: the time to the next arrival over two speed-ups, a rewarded ad and skip tickets.
void BuildDeliverPanel(const Theme& theme, const HudSprites& sprites, engine::Node& side,
                       Game::UI::Hud::ProjectionContainer& panels,
                       const std::vector<std::shared_ptr<engine::Sprite>>& inline_) {
    engine::Node& node = theme.Box(side, "DeliverContainer", {420, 176});
    Theme::Place(node, {0, 1}, {0, 1}, {0, 0});
    auto& panel = node.AddComponent<Game::UI::Hud::DeliverContainer>();
    engine::Node& frame = theme.Box(node, "Frame", {420, 176});
    Theme::Place(frame, {0, 1}, {0, 1}, {0, 0});
    PlainBack(frame, sprites.pill, kPill);
    engine::Node& time =
        theme.Label(frame, "TextTime", "Next delivery in 0:00", kBodyText, p::kHoney, engine::TextAnchor::MiddleLeft);
    Theme::Place(time, {0, 1}, {0, 1}, {28, -14});
    time.GetComponent<engine::RectTransform>()->SetSizeDelta({370, 56});
    auto button = [&](const std::string& name, float x, Tone tone) -> engine::Node& {
        engine::Node& b = theme.Button(frame, name, "", {176, kMinTouch}, tone);
        Theme::Place(b, {0, 0}, {0, 0}, {x, 16});
        return b;
    };
    engine::Node& ad = button("BtnSpeedUpAd", 24, Tone::Secondary);
    theme.Label(ad, "Text", "Watch ad", kSmallText + 2, p::kInk);
    engine::Node& tickets = button("BtnSpeedUpEnegy", 220, Tone::Primary);
    engine::Node& getMore = theme.Label(tickets, "TextGetMore", "SPEED UP", kSmallText - 4, p::kPaper);
    Theme::Place(getMore, {0.5f, 1}, {0.5f, 1}, {0, -4});
    getMore.GetComponent<engine::RectTransform>()->SetSizeDelta({170, 36});
    engine::Node& price = theme.Label(tickets, "TextValueSpeedEnegy", "", kSmallText + 2, p::kPaper);
    Theme::Place(price, {0.5f, 0}, {0.5f, 0}, {0, 6});
    price.GetComponent<engine::RectTransform>()->SetSizeDelta({170, 44});
    price.GetComponent<engine::Label>()->SetSprites(inline_);

    panel._projectionContainer = &panels;
    panel._parent = &frame;
    panel._btnSpeedUpAd = ad.GetComponent<Game::UI::ItemIPointBtn>();
    panel._btnSpeedUpEnegy = tickets.GetComponent<Game::UI::ItemIPointBtn>();
    panel._textTime = time.GetComponent<engine::Label>();
    panel._textGetMore = getMore.GetComponent<engine::Label>();
    panel._textValueSpeedEnegy = price.GetComponent<engine::Label>();
    // The frame slides inside its place in the column, which the column's layout keeps.
    panel.rectTransformCurrent = frame.GetComponent<engine::RectTransform>();
    panels.deliverContainer = &panel;
    node.SetActive(false);
}

// The day and the clock on one dark pill at the top middle, the level bar on a narrower one under it.
void BuildDayAndLevel(const Theme& theme, const HudSprites& sprites, engine::Node& root, GamePlayHudView& view) {
    engine::Node& day = theme.Box(root, "DayClock", {kDayClock, 84});
    Theme::Place(day, {0.5f, 1}, {0.5f, 1}, {0, -30});
    PlainBack(day, sprites.pill, kPill);
    engine::Label& dayText = PillText(theme, day, "DayText", 38, p::kPaper, engine::TextAnchor::MiddleLeft);
    dayText.GetNode().GetComponent<engine::RectTransform>()->Stretch({28, kDayClock / 2 + 4, 6, 6});
    dayText.SetText("Day 1");
    engine::Label& time = PillText(theme, day, "TimeText", 44, p::kHoney, engine::TextAnchor::MiddleRight);
    time.GetNode().GetComponent<engine::RectTransform>()->Stretch({kDayClock / 2 + 4, 28, 6, 6});
    time.SetText("06:00");
    view._dayText = &dayText;
    view._timeText = &time;

    engine::Node& level = theme.Box(root, "ExperienceContainer", {390, 64});  // "Level 10" and up clear of the bar
    Theme::Place(level, {0.5f, 1}, {0.5f, 1}, {0, -122});
    PlainBack(level, sprites.pill, kPill);
    auto& bar = level.AddComponent<Game::UI::Hud::ExperienceContainer>();
    engine::Label& levelText =
        PillText(theme, level, "LevelText", kSmallText, p::kHoney, engine::TextAnchor::MiddleLeft);
    levelText.GetNode().GetComponent<engine::RectTransform>()->Stretch({26, 236, 4, 4});
    // The track and its fill, with the figures over them.
    engine::Node& track = theme.Box(level, "Track", {220, 40});
    Theme::Place(track, {1, 0.5f}, {1, 0.5f}, {-14, 0});
    PlainBack(track, sprites.pill, Color(1, 1, 1, 0.16f));
    engine::Image& fill = PlainBack(track, sprites.pill, p::kSage, "Fill");
    // A plain bar inside the track's rounded ends: a pill stretched and cut would read as a squeezed oval.
    fill.SetSprite(nullptr);
    fill.GetNode().GetComponent<engine::RectTransform>()->Stretch({16, 16, 8, 8});
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(0);
    engine::Label& figures = PillText(theme, track, "ExperienceText", kSmallText - 2, p::kPaper);
    figures.GetNode().GetComponent<engine::RectTransform>()->Stretch({8, 8, 0, 0});
    bar.levelText = &levelText;
    bar.experienceText = &figures;
    bar.experienceFill = &fill;
    view._experienceContainer = &bar;
}

// "End Day" (or "Start Next Day") at the bottom middle, clear of the joystick and the action button; shown only
// once the day is over.
void BuildEndDayButton(const Theme& theme, engine::Node& root, GamePlayHudView& view) {
    engine::Node& button = theme.Button(root, "EndDayButton", "End Day", {420, 104}, Tone::Primary);
    Theme::Place(button, {0.5f, 0}, {0.5f, 0}, {0, 168});
    view._endDayButton = button.GetComponent<Game::UI::ItemIPointBtn>();
    view._txtEndDayBtn = button.GetComponentInChildren<engine::Label>(true);
    button.SetActive(false);
}

}  // namespace

GamePlayHudView& BuildGameplayHudView(const Theme& theme, const engine::UiSystem& ui, engine::Node& screens) {
    const HudSprites sprites = MakeSprites();
    engine::Node& root = Theme::FullScreen(screens, "GamePlayHud");

    // Inline sprites of the money texts: 1 the ticket, 3 the cash.
    auto cash = GlyphSprite(ui, "emoji", U'\U0001F4B5', 64), ticket = GlyphSprite(ui, "emoji", U'\U0001F39F', 64);
    const std::vector<std::shared_ptr<engine::Sprite>> inlineSprites{cash, ticket, ticket, cash};

    engine::Node& bar = Theme::FullScreen(root, "TopBar");
    auto& top = bar.AddComponent<Game::UI::Hud::TopUI>();
    MoneySet left = BuildMoneySet(theme, sprites, bar, "TopLeft", false, inlineSprites);
    MoneySet right = BuildMoneySet(theme, sprites, bar, "TopRight", true, inlineSprites);
    right.parent->SetActive(false);
    top._parentTopLeft = left.parent;
    top._cashTextTopLeft = left.cash;
    top._enegyTextTopLeft = left.tickets;
    top._btnOpenBankTopLeft = left.bank;
    top._btnOpenBank2TopLeft = left.bank2;
    top._parentTopRight = right.parent;
    top._cashTextTopRight = right.cash;
    top._enegyTextTopRight = right.tickets;
    top._btnOpenBankTopRight = right.bank;
    top._btnOpenBank2TopRight = right.bank2;

    auto& view = root.AddComponent<GamePlayHudView>();
    view._topUI = &top;
    view.SetTextComponent(left.cash, left.tickets, left.bank, left.bank2);

    // Menu buttons, shown once their screens exist.
    auto menuButton = [&](const std::string& name, const std::string& face, Vec2 size, float x) {
        engine::Node& button = theme.Button(root, name, face, size, Tone::Quiet);
        Theme::Place(button, {1, 1}, {1, 1}, {x, -32});
        button.SetActive(false);
        return button.GetComponent<Game::UI::ItemIPointBtn>();
    };
    view._settingButton = menuButton("SettingButton", "\xEE\xA2\xB8", {kMinTouch, kMinTouch}, -32);  // settings
    view._shopContainerButton = menuButton("ShopButton", "Shop", {200, kMinTouch}, -136);
    {
        // Something new waits in the shop: a red dot on its button, the root of the shop's dots.
        engine::Node& dot = theme.Box(view._shopContainerButton->GetNode(), "ShopRedDot", {34, 34});
        Theme::Place(dot, {1, 1}, {0.5f, 0.5f}, {-10, -10});
        // The registry shows and hides the node of its icon: the dot's own, with the drawing under it.
        auto& icon = dot.AddComponent<engine::Image>();
        icon.SetColor(Color(0, 0, 0, 0));
        icon.SetRaycastTarget(false);
        PlainBack(dot, sprites.dot, p::kTomato);
        auto& indicator = dot.AddComponent<Game::UI::IndicatorView>();
        indicator.Icon = &icon;
        indicator.Data.LayerName = "Shop";
        dot.SetActive(false);
        view._indicatorShopView = &indicator;
    }
    view._developerButton = menuButton("DeveloperButton", "Dev", {140, kMinTouch}, -352);

    BuildDayAndLevel(theme, sprites, root, view);
    BuildQuestPanel(theme, ui, root);  // before the message lines, which stay readable over it

    // The crosshair: a white dot on a soft dark one, readable on any wall.
    engine::Node& centre = theme.Box(root, "CenterPoint", {28, 28});
    Theme::Place(centre, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    PlainBack(centre, sprites.dot, Color(0, 0, 0, 0.35f), "Shade");
    engine::Node& dot = theme.Box(centre, "Dot", {14, 14});
    Theme::Place(dot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    PlainBack(dot, sprites.dot, p::kPaper);
    view._centerPoint = &centre;

    // The action button with its highlight ring and the long-press fill over it.
    engine::Node& pad = theme.Box(root, "GroupButtonPad", {kActionSize + 60, kActionSize + 60});
    Theme::Place(pad, {1, 0}, {0.5f, 0.5f}, {-200, 230});
    engine::Node& stroke = theme.Box(pad, "Stroke", {kActionSize + 48, kActionSize + 48});
    Theme::Place(stroke, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    PlainBack(stroke, sprites.ring, p::kHoney, "Ring");
    stroke.SetActive(false);
    engine::Node& action = theme.Box(pad, "AllInButton", {kActionSize, kActionSize});
    Theme::Place(action, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    engine::Image& face = PlainBack(action, sprites.circle, p::kSageDark);
    face.SetRaycastTarget(true);
    auto& button = action.AddComponent<engine::Button>();
    button.targetGraphic = &face;
    auto& hold = action.AddComponent<Game::UI::Item2IPointBtn>();
    hold.button = &button;
    hold.objTargetScale = &action;
    engine::Image& fill = PlainBack(action, sprites.flat, Color(1, 1, 1, 0.38f), "HoldingFill");
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Radial360);
    fill.SetFillOrigin(2);
    fill.SetFillClockwise(true);
    engine::Node& iconNode = theme.Box(action, "Icon", {104, 104});
    Theme::Place(iconNode, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    auto& icon = iconNode.AddComponent<engine::Image>();
    icon.SetPreserveAspect(true);
    icon.SetColor(p::kPaper);
    icon.SetRaycastTarget(false);
    // Default action, closed sign, open sign, self-checkout machine, racks and price tags.
    auto glyph = [&](char32_t wanted, char32_t fallback) {
        auto sprite = GlyphSprite(ui, "icons", wanted, 104);
        return sprite ? sprite : GlyphSprite(ui, "icons", fallback, 104);
    };
    view._listIconButtonPad = {glyph(0xE913, 0xE913), glyph(0xE897, 0xE897), glyph(0xEA12, 0xE8D1),
                               glyph(0xF17E, 0xE8CC), glyph(0xF05B, 0xE54E)};
    icon.SetSprite(view._listIconButtonPad[0]);
    view._groupButtonPad = &pad;
    view._allInButton = &hold;
    view._iconAllInButton = &icon;
    view._strokeAllInButton = &stroke;
    view._holdingFillImage = &fill;

    // Message lines: look-at under the crosshair; hint and notification under the money.
    engine::Label* text = nullptr;
    // The look-at line, two lines at most: narrow enough to keep clear of the side panels down the left at 4:3.
    engine::Node& message = Line(theme, sprites, root, "MessageContainer", {460, 96}, kPill, p::kPaper, text);
    Theme::Place(message, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -86});  // over the joystick's ring at 4:3
    text->SetWrap(true);
    text->SetBestFit(true, 26, kBodyText - 2);
    view._messageContainer = &message;
    view._messageText = text;
    engine::Node& hint = Line(theme, sprites, root, "HintMessageContainer", {740, 80}, p::kHoney, p::kInk, text);
    Theme::Place(hint, {0.5f, 1}, {0.5f, 1}, {0, -206});
    view._hintMessageContainer = &hint;
    view._hintMessageText = text;
    engine::Node& note = Line(theme, sprites, root, "NotificationContainer", {740, 80}, p::kSageDark, p::kPaper, text);
    Theme::Place(note, {0.5f, 1}, {0.5f, 1}, {0, -298});
    view._notificationContainer = &note;
    view._notificationText = text;

    // The side panels, down the left under the message lines, stacked as they show; they slide in from the edge.
    engine::Node& side = theme.Box(root, "ProjectionContainer", {440, 370});
    Theme::Place(side, {0, 1}, {0, 1}, {32, -320});
    auto& stack = side.AddComponent<engine::VerticalLayout>();
    stack.spacing = 16;
    stack.childForceExpandWidth = false;
    stack.childForceExpandHeight = false;
    auto& panels = side.AddComponent<Game::UI::Hud::ProjectionContainer>();
    panels.Count = 2;
    view._projectionContainer = &panels;
    BuildTutorialPanel(theme, side, panels);
    BuildDeliverPanel(theme, sprites, side, panels, inlineSprites);
    engine::Node& arrived = Line(theme, sprites, root, "DeliverNoti", {540, 80}, p::kSage, p::kPaper, text);
    Theme::Place(arrived, {0.5f, 1}, {0.5f, 1}, {0, -390});
    text->SetText("Your delivery is at the front door");
    panels.deliverNoti = &arrived;

    // Staff countdowns at the right, one pill each, stacked as they run.
    engine::Node& countdowns = theme.Box(root, "CountDown", {300, 168});
    Theme::Place(countdowns, {1, 1}, {1, 1}, {-32, -124});
    auto& column = countdowns.AddComponent<engine::VerticalLayout>();
    column.spacing = kCountdownGap;
    column.childForceExpandHeight = false;
    column.childAlignment = engine::TextAnchor::UpperRight;
    // As tall as the countdowns running, so an idle place below them stays free.
    countdowns.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    auto countdown = [&](const std::string& name, const std::string& who, engine::Label*& time) {
        engine::Node& node = theme.Box(countdowns, name, kCountdownPill);
        PlainBack(node, sprites.pill, kPill);
        PillText(theme, node, "Who", kSmallText + 2, p::kPaper, engine::TextAnchor::MiddleLeft).SetText(who);
        time = &PillText(theme, node, "Time", kSmallText + 2, p::kHoney, engine::TextAnchor::MiddleRight);
        node.SetActive(false);
        return &node;
    };
    view._cashierCountDownTimeContainer = countdown("CashierCountDown", "Cashier", text);
    view._countDownTimeText = text;
    view._restockerCountDownTimeContainer = countdown("RestockerCountDown", "Restocker", text);
    view._countDownRestockerTimeText = text;
    BuildOfferPanels(theme, ui, side, panels, countdowns, view);
    countdowns.SetActive(false);
    view._parentCoundDown = &countdowns;

    // The frame-rate label of debug builds, small at the bottom middle.
    engine::Node& fps = theme.Box(root, "FpsGroup", {240, 48});
    Theme::Place(fps, {0.5f, 0}, {0.5f, 0}, {0, 10});
    PlainBack(fps, sprites.pill, Color(0, 0, 0, 0.3f));
    view._FpsText = &PillText(theme, fps, "FpsText", kSmallText - 2, p::kPaper);
    view._FpsText->SetText("FPS: --");
    fps.SetActive(false);

    BuildEndDayButton(theme, root, view);
    return view;
}

}  // namespace content::ui
