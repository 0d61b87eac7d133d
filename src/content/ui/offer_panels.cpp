#include "content/ui/offer_panels.h"

#include <memory>
#include <string>
#include <vector>

#include "content/palette.h"
#include "content/ui/hud_icons.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/slider.h"
#include "foundation/config/ads_config.h"
#include "hud/gameplay/game_play_hud_view.h"
#include "hud/gameplay/offer_container.h"
#include "hud/gameplay/projection_container.h"
#include "hud/gameplay/reward_free_container.h"
#include "hud/widgets/item_ipoint.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

namespace {

// The delivery panel's ground and width, so the column reads as one family; low enough that under the delivery
// panel it stays clear of the joystick's ring.
constexpr Color kPill = Color(0.204f, 0.188f, 0.169f, 0.84f);
constexpr float kWidth = 420, kHeight = 160, kPad = 18;
constexpr float kButtonWidth = 186, kButtonGap = 12;

engine::RoundedSprite Rounded(float radius, float blur, const char* name) {
    engine::RoundedRectStyle s;
    s.radius = radius;
    s.shadowBlur = blur;
    s.shadowOffset = {0, -blur * 0.3f};
    s.shadowColor = p::kShadow;
    return engine::MakeRoundedRectSprite(s, name);
}

struct Look {
    engine::RoundedSprite pill = Rounded(30, 14, "hud/offer-pill");
    engine::RoundedSprite bar = Rounded(4, 0, "hud/offer-bar");
    Sprites inline_;
};

// Inline sprites of the panels' texts: 1 the skip ticket, 2 the box, 3 the ad screen, and "WatchAd", the
// stopwatch before a boost's length.
Sprites InlineSprites(const engine::UiSystem& ui) {
    auto cash = GlyphSprite(ui, "emoji", U'\U0001F4B5', 64);
    auto ticket = GlyphSprite(ui, "emoji", U'\U0001F39F', 64);
    auto box = GlyphSprite(ui, "emoji", U'\U0001F4E6', 64);
    auto screen = GlyphSprite(ui, "emoji", U'\U0001F4FA', 64);
    std::shared_ptr<engine::Sprite> watch;
    if (auto stopwatch = GlyphSprite(ui, "emoji", U'\u23F1', 64)) {
        watch = std::make_shared<engine::Sprite>(*stopwatch);
        watch->name = "WatchAd";
    }
    return {cash, ticket, box, screen, watch};
}

engine::Label& Text(const Theme& theme, engine::Node& parent, const std::string& name, const std::string& text,
                    float size, Color color, engine::TextAnchor align, const Sprites& sprites) {
    auto& label = *theme.Label(parent, name, text, size, color, align).GetComponent<engine::Label>();
    label.SetWrap(false);
    label.SetBestFit(true, 26, size);
    label.SetSprites(sprites);
    return label;
}

// A box at `at` from the frame's top-left corner.
engine::Node& At(const Theme& theme, engine::Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    engine::Node& node = theme.Box(parent, name, size);
    Theme::Place(node, {0, 1}, {0, 1}, {at.x, -at.y});
    return node;
}

// A button's two lines, as the ticket button has them: what it does over what it costs or gives.
struct TwoLines {
    engine::Label* top;
    engine::Label* bottom;
};
TwoLines Lines(const Theme& theme, const Look& look, engine::Node& button, Color ink, const std::string& topName,
               const std::string& top, const std::string& bottomName, const std::string& bottom) {
    engine::Node& upper = theme.Box(button, topName + "Box", {kButtonWidth - 12, 36});
    Theme::Place(upper, {0.5f, 1}, {0.5f, 1}, {0, -4});
    engine::Node& lower = theme.Box(button, bottomName + "Box", {kButtonWidth - 12, 44});
    Theme::Place(lower, {0.5f, 0}, {0.5f, 0}, {0, 4});
    return {&Text(theme, upper, topName, top, 26, ink, engine::TextAnchor::MiddleCenter, look.inline_),
            &Text(theme, lower, bottomName, bottom, kSmallText, ink, engine::TextAnchor::MiddleCenter, look.inline_)};
}

// A thin bar along the frame's foot that empties as the offer's time runs out. It only shows time: it takes no
// touch, and the finger goes through to the store.
engine::Slider& TimeBar(const Theme& theme, const Look& look, engine::Node& frame) {
    engine::Node& node = theme.Box(frame, "SliderActive", {kWidth - 2 * kPad - 24, 8});
    Theme::Place(node, {0.5f, 0}, {0.5f, 0}, {0, 8});
    PlainBack(node, look.bar, Color(1, 1, 1, 0.22f), "Track");
    engine::Node& fill = node.AddChild("Fill");
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect.Stretch();
    PlainBack(fill, look.bar, p::kHoney, "FillBack");
    auto& slider = node.AddComponent<engine::Slider>();
    slider.fillRect = &fillRect;
    slider.SetInteractable(false);
    slider.SetNormalizedValue(1);
    slider.SetEnabled(false);  // still drawn and moved by its value; never a touch target
    return slider;
}

struct Parts {
    engine::Label* adLine;  // the watch-ad button's lower line
};

// The frame: the title line, the wobbling "WATCH AD" button beside the ticket button, the time bar at the foot.
Parts BuildPanel(const Theme& theme, const Look& look, const std::string& name, Game::UI::Hud::OfferPanel& panel,
                 Game::UI::Hud::ProjectionContainer& panels, const std::string& title, const std::string& adLine) {
    engine::Node& node = panel.GetNode();
    engine::Node& frame = theme.Box(node, "Frame", {kWidth, kHeight});
    Theme::Place(frame, {0, 1}, {0, 1}, {0, 0});
    PlainBack(frame, look.pill, kPill);
    engine::Node& titleBox = At(theme, frame, "TextTime", {kPad + 6, 8}, {kWidth - 2 * kPad - 12, 42});
    engine::Label& titleText =
        Text(theme, titleBox, "Text", title, kBodyText, p::kHoney, engine::TextAnchor::MiddleLeft, look.inline_);

    auto button = [&](const std::string& buttonName, float x, Tone tone) -> engine::Node& {
        engine::Node& b = theme.Button(frame, name + buttonName, "", {kButtonWidth, kMinTouch}, tone);
        Theme::Place(b, {0, 0}, {0, 0}, {x, 22});
        return b;
    };
    engine::Node& ad = button("WatchAd", kPad, Tone::Secondary);
    const TwoLines adText = Lines(theme, look, ad, p::kInk, "TextWatchAd", "WATCH AD", "TextAdGives", adLine);
    engine::Node& tickets = button("UseTicket", kPad + kButtonWidth + kButtonGap, Tone::Primary);
    const TwoLines ticketText = Lines(theme, look, tickets, p::kPaper, "TextGetMore", "USE TICKET", "TextTicket",
                                      Game::UI::Hud::OfferPanel::kTicketIcon);

    panel._projectionContainer = &panels;
    panel._parent = &frame;
    panel._btnReward = ad.GetComponent<Game::UI::ItemIPointBtn>();
    panel._btnSkipAd = tickets.GetComponent<Game::UI::ItemIPointBtn>();
    panel._textTicket = ticketText.bottom;
    panel._textGetMore = ticketText.top;
    panel._textTime = &titleText;
    panel._activeSlider = &TimeBar(theme, look, frame);
    panel.rectWatchAd = ad.GetComponent<engine::RectTransform>();
    // The frame slides inside the panel's place in the column, which the column's layout keeps.
    panel.rectTransformCurrent = frame.GetComponent<engine::RectTransform>();
    panel.width = kWidth + 40;  // out past the shadow
    return {adText.bottom};
}

}  // namespace

void BuildOfferPanels(const Theme& theme, const engine::UiSystem& ui, engine::Node& column,
                      Game::UI::Hud::ProjectionContainer& panels, engine::Node& countdowns,
                      Game::UI::Hud::GamePlayHudView& view) {
    Look look;
    look.inline_ = InlineSprites(ui);
    const auto offerConfig = Game::Config::OfferAdsConfig::Load();

    // The income boost: what it gives, and on the ad button for how long.
    {
        engine::Node& node = theme.Box(column, "OfferContainer", {kWidth, kHeight});
        auto& panel = node.AddComponent<Game::UI::Hud::OfferContainer>();
        Parts parts = BuildPanel(theme, look, "Offer", panel, panels,
                                 Game::UI::Hud::OfferContainer::TextOffer(float(offerConfig->AmoutUp)),
                                 Game::UI::Hud::OfferContainer::TextDuration(offerConfig->DurationBuffPrice));
        panel._textdurationoffer = parts.adLine;
        panels.offerContainer = &panel;
        node.SetActive(false);
    }

    // The free box: the ad button shows the ad screen as the ticket button shows the ticket.
    {
        engine::Node& node = theme.Box(column, "RewardFreeContainer", {kWidth, kHeight});
        auto& panel = node.AddComponent<Game::UI::Hud::RewardFreeContainer>();
        BuildPanel(theme, look, "FreeBox", panel, panels, Game::UI::Hud::RewardFreeContainer::kText, "<sprite=3>");
        panels.rewardFreeContainer = &panel;
        node.SetActive(false);
    }

    // The boost's countdown, a pill like the staff's.
    engine::Node& pill = theme.Box(countdowns, "BuffPriceCountDown", kCountdownPill);
    PlainBack(pill, look.pill, kPill);
    auto text = [&](const std::string& name, Color color, engine::TextAnchor align,
                    engine::Padding inset) -> engine::Label& {
        engine::Node& node = theme.Label(pill, name, "", kSmallText + 2, color, align);
        node.GetComponent<engine::RectTransform>()->Stretch(inset);
        auto& label = *node.GetComponent<engine::Label>();
        label.SetWrap(false);
        label.SetBestFit(true, 26, kSmallText + 2);
        return label;
    };
    // The time takes the right end; the name shrinks into what is left rather than run under it.
    text("Who", p::kPaper, engine::TextAnchor::MiddleLeft, {24, 124, 6, 6}).SetText("Bill bonus");
    view._countDownBuffPriceText = &text("Time", p::kHoney, engine::TextAnchor::MiddleRight, {24, 24, 6, 6});
    pill.SetActive(false);
    view._buffPriceCountDownTimeContainer = &pill;
}

}  // namespace content::ui
