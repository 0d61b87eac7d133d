// Laid out in reference pixels (1920 x 1080, the card 1240 x 900 in the middle): the ribbon and the gift on top, the
// strip window across the middle (cells of 168 every 188, the marker over the middle one), the two roll buttons
// below it, each 440 x 132. The reward popup (720 x 660) is centred on the screen, so its middle is the strip's
// marker: the prize stops under it.
#include "content/ui/gacha_hud.h"

#include <string>
#include <vector>

#include "content/palette.h"
#include "content/ui/decoration_icons.h"
#include "content/ui/hud_icons.h"
#include "content/ui/shop_widgets.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "hud/gacha/gacha_hud_mediator.h"
#include "hud/gacha/gacha_hud_view.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::IndicatorView;
using Game::UI::ItemIPointBtn;
using Game::UI::Hud::GachaHudView;
using shop::At;
using shop::Line;
using shop::Picture;
using shop::RedDot;
using shop::TextAt;
using shop::Tile;

namespace {

constexpr Vec2 kCard{1240, 880};
constexpr Vec2 kPopup{720, 700};
constexpr Vec2 kRollButton{440, 132};
constexpr float kCell = 168, kPitch = 188;
constexpr int kCellsBefore = 30;  // random icons the strip runs past before the prize
constexpr int kCellsAfter = 4;    // and a few after it, so the window never shows an empty end
constexpr float kStripWindow = 1100, kStripHeight = 210;
constexpr Color kDim = Color(0.10f, 0.07f, 0.12f, 0.72f);
constexpr Color kRibbon = p::kViolet;
constexpr Color kRibbonDark = p::kVioletDark;
constexpr Color kStripBack = p::kVioletNight;
constexpr Color kCellBack = Color::Hex(0xfff4dc);
constexpr Color kGlow = Color(1.0f, 0.84f, 0.38f, 0.55f);
constexpr Color kButtonText = Color::Hex(0x17301f);  // dark: reads on the green, the blue and the grey
constexpr Color kBonus = Color::Hex(0x2f7d45);
constexpr const char* kIconClose = "\xEE\x97\x8D";
constexpr char32_t kEmojiGift = U'\U0001F381', kEmojiSparkles = U'\U00002728', kEmojiStar = U'\U0001F31F',
                   kEmojiVideo = U'\U0001F3AC', kEmojiDice = U'\U0001F3B2', kEmojiParty = U'\U0001F389',
                   kEmojiTimer = U'\U000023F3';

engine::Node& Emoji(const Theme& theme, const engine::UiSystem& ui, engine::Node& parent, const std::string& name,
                    Vec2 at, float size, char32_t glyph) {
    engine::Node& node = At(theme, parent, name, at, {size, size});
    Picture(node, GlyphSprite(ui, "emoji", glyph, int(size)));
    return node;
}

// A big roll button: an emoji on the left, the caption filling the rest. Returns the button; `face` is its back,
// whose colour the box sets.
ItemIPointBtn& RollButton(const Theme& theme, const engine::UiSystem& ui, engine::Node& parent, const std::string& name,
                          Vec2 at, char32_t glyph, engine::Image*& face, engine::Label*& caption) {
    engine::Node& node = shop::ButtonAt(theme, parent, name, at, kRollButton, "", Tone::Primary);
    face = node.Find("Back")->GetComponent<engine::Image>();
    Emoji(theme, ui, node, "Icon", {28, (kRollButton.y - 84) / 2}, 84, glyph);
    engine::Node& text = At(theme, node, "Caption", {124, 0}, {kRollButton.x - 148, kRollButton.y});
    caption = &Line(theme, text, "Text", "", kTitleText + 6, kButtonText, engine::TextAnchor::MiddleCenter);
    caption->SetBold(true);
    return *node.GetComponent<ItemIPointBtn>();
}

void BuildStrip(const Theme& theme, engine::Node& card, GachaHudView& view) {
    engine::Node& window =
        At(theme, card, "StripWindow", {(kCard.x - kStripWindow) / 2, 360}, {kStripWindow, kStripHeight});
    Tile(window, kStripBack, 36);
    window.AddComponent<engine::RectMask>();
    // The strip: cells in a row, the first at the window's left edge, the prize after the random ones.
    engine::Node& bar = window.AddChild("RandomBar");
    auto& barRect = bar.AddComponent<engine::RectTransform>();
    const int cells = kCellsBefore + 1 + kCellsAfter;
    barRect.Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kPitch * float(cells), kCell});
    view.RandomBar = &barRect;
    // At rest the window is full: the fourth cell under the marker. A roll first brings the first cell there.
    barRect.SetAnchoredPosition({kStripWindow / 2 - kPitch / 2 - 3 * kPitch, 0});
    std::vector<engine::Weak<engine::Image>> after;
    for (int i = 0; i < cells; ++i) {
        const bool prize = i == kCellsBefore;
        engine::Node& cell = At(theme, bar, prize ? "RealReward" : "Cell" + std::to_string(i),
                                {kPitch * float(i) + 10, 0}, {kCell, kCell});
        Tile(cell, kCellBack, 28);
        engine::Node& icon = At(theme, cell, "Icon", {14, 14}, {kCell - 28, kCell - 28});
        engine::Image& image = Picture(icon, nullptr);
        if (prize)
            view.RealRewardImage = &image;
        else if (i < kCellsBefore)
            view.FakeRewardImage.emplace_back(&image);
        else
            after.emplace_back(&image);
    }
    for (auto& image : after) view.FakeRewardImage.push_back(image);

    // The marker over the middle cell: a gold frame and two pointers, glowing while the strip runs.
    engine::Node& marker = theme.Box(window, "Marker", {kCell + 20, kStripHeight - 8});
    Theme::Place(marker, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    engine::Node& glow = Theme::FullScreen(marker, "Glow");
    Tile(glow, kGlow, 32);
    view.FakePopupImages.emplace_back(glow.Find("Tile")->GetComponent<engine::Image>());
    engine::Node& frame = Theme::FullScreen(marker, "Frame");
    engine::RoundedRectStyle style;
    style.radius = 32;
    style.fill = Color(0, 0, 0, 0);
    style.borderWidth = 8;
    style.borderColor = p::kHoney;
    auto& frameImage = frame.AddComponent<engine::Image>();
    frameImage.SetSprite(engine::MakeRoundedRectSprite(style, "gacha/marker").sprite);
    frameImage.SetType(engine::Image::Type::Sliced);
    frameImage.SetRaycastTarget(false);
}

void BuildPopup(const Theme& theme, const engine::UiSystem& ui, engine::Node& root, GachaHudView& view) {
    engine::Node& popup = theme.Box(root, "PopupReward", kPopup);
    Theme::Place(popup, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    // The box's own card dims under the prize, so the two panels read as one over the other, not as a clash of
    // edges; the dim takes no touch, as the popup's absence would not.
    engine::Node& shade = theme.Box(popup, "Shade", {4000, 4000});
    Theme::Place(shade, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    auto& shadeImage = shade.AddComponent<engine::Image>();
    shadeImage.SetColor(Color(0.10f, 0.07f, 0.12f, 0.5f));
    shadeImage.SetRaycastTarget(false);
    engine::Node& card = theme.Panel(popup, "Card", kPopup);
    card.GetComponent<engine::RectTransform>()->Stretch();
    view.PopupReward = &popup;

    // Clear of the close button in the corner.
    constexpr float kRibbonW = kPopup.x - 260;
    engine::Node& ribbon = At(theme, card, "Ribbon", {(kPopup.x - kRibbonW) / 2, 28}, {kRibbonW, 96});
    Tile(ribbon, kRibbon, 48);
    Emoji(theme, ui, ribbon, "Party", {18, 12}, 72, kEmojiParty);
    TextAt(theme, ribbon, "Title", {96, 0}, {kRibbonW - 192, 96}, "You won!", kTitleText + 8, p::kPaper,
           engine::TextAnchor::MiddleCenter)
        .SetBold(true);
    Emoji(theme, ui, ribbon, "Party2", {kRibbonW - 90, 12}, 72, kEmojiParty);

    // The prize on a sunny disc.
    engine::Node& disc = At(theme, card, "Disc", {(kPopup.x - 250) / 2, 140}, {250, 250});
    Tile(disc, Color(1.0f, 0.86f, 0.45f, 1), 125);
    engine::Node& icon = At(theme, disc, "RewardImage", {25, 25}, {200, 200});
    view.RewardImage = &Picture(icon, nullptr);
    Emoji(theme, ui, card, "Sparkle1", {kPopup.x / 2 - 190, 150}, 64, kEmojiSparkles);
    Emoji(theme, ui, card, "Sparkle2", {kPopup.x / 2 + 130, 300}, 56, kEmojiStar);

    view.NameDecoration = &TextAt(theme, card, "NameDecoration", {40, 402}, {kPopup.x - 80, 60}, "", kTitleText,
                                  p::kInk, engine::TextAnchor::MiddleCenter);
    view.NameDecoration->SetBold(true);
    // Room for two bonuses, one a line.
    engine::Node& bonus = At(theme, card, "TextMoTa", {40, 462}, {kPopup.x - 80, 80});
    view.TextMoTa = theme.Label(bonus, "Text", "", kBodyText - 2, kBonus).GetComponent<engine::Label>();
    view.TextMoTa->SetWrap(true);
    view.TextMoTa->SetBestFit(true, 26, kBodyText - 2);
    view.TextMoTa->SetBold(true);

    engine::Node& go = shop::ButtonAt(theme, card, "GoToDecoration", {(kPopup.x - 480) / 2, kPopup.y - 40 - 112},
                                      {480, 112}, "Go to decorations", Tone::Primary, kTitleText - 6);
    go.Find("Text")->GetComponent<engine::Label>()->SetBold(true);
    view.GoToDecorationButton = go.GetComponent<ItemIPointBtn>();

    engine::Node& close = theme.Button(card, "ClosePopupReward", kIconClose, {kMinTouch, kMinTouch}, Tone::Quiet);
    Theme::Place(close, {1, 1}, {1, 1}, {-18, -18});
    close.Find("Text")->GetComponent<engine::Label>()->SetFontSize(52);
    view.ClosePopupReward = close.GetComponent<ItemIPointBtn>();
    popup.SetActive(false);
}

}  // namespace

GachaHudView& BuildGachaHudView(const Theme& theme, const engine::UiSystem& ui, engine::Node& screens) {
    engine::Node& root = Theme::FullScreen(screens, "GachaHud");
    auto& view = root.AddComponent<GachaHudView>();
    view.iconOf = [](const std::string& keyCode) { return DecorationIcon(keyCode); };
    engine::Node& card = theme.Modal(root, "Card", kCard, kDim);

    // ---- the header: a violet ribbon with the name, the gift glowing under it
    engine::Node& ribbon = At(theme, card, "Ribbon", {140, 30}, {kCard.x - 280, 110});
    Tile(ribbon, kRibbon, 55);
    engine::Node& band = At(theme, ribbon, "Band", {0, 78}, {kCard.x - 280, 32});
    Tile(band, kRibbonDark, 16);
    Emoji(theme, ui, ribbon, "Sparkles", {36, 14}, 80, kEmojiSparkles);
    TextAt(theme, ribbon, "Title", {130, 0}, {kCard.x - 540, 96}, "MYSTERY BOX", kTitleText + 18, p::kPaper,
           engine::TextAnchor::MiddleCenter)
        .SetBold(true);
    Emoji(theme, ui, ribbon, "Sparkles2", {kCard.x - 280 - 116, 14}, 80, kEmojiSparkles);

    engine::Node& halo = At(theme, card, "Halo", {(kCard.x - 200) / 2, 150}, {200, 200});
    Tile(halo, kGlow, 100);
    Emoji(theme, ui, halo, "Gift", {20, 16}, 160, kEmojiGift);
    TextAt(theme, card, "Hint", {40, 150}, {(kCard.x - 200) / 2 - 60, 200},
           "Win a decoration or a new floor, wall or ceiling style!", kBodyText, p::kInkSoft,
           engine::TextAnchor::MiddleCenter)
        .SetWrap(true);
    TextAt(theme, card, "Hint2", {(kCard.x + 200) / 2 + 20, 150}, {(kCard.x - 200) / 2 - 60, 200},
           "Every prize gives your store a bonus.", kBodyText, p::kInkSoft, engine::TextAnchor::MiddleCenter)
        .SetWrap(true);

    BuildStrip(theme, card, view);

    // ---- the two buttons
    constexpr float kButtonsY = 610;
    engine::Image* face = nullptr;
    engine::Label* caption = nullptr;
    ItemIPointBtn& roll = RollButton(theme, ui, card, "GachaButton", {kCard.x / 2 - kRollButton.x - 40, kButtonsY},
                                     kEmojiDice, face, caption);
    view.GachaButton = &roll;
    view.BGNomalGacha = face;
    face->SetColor(Game::UI::Hud::GachaHudMediator::kRollColor);  // as the box shows it until a roll
    view.PriceGachaButtonMain = caption;
    view.IndicatorViewFree = &RedDot(theme, roll.GetNode(), "Gacha_Free", {12, 12}, 40);
    TextAt(theme, card, "RollNote", {kCard.x / 2 - kRollButton.x - 40, kButtonsY + kRollButton.y + 10},
           {kRollButton.x, 44}, "Free roll every day", kSmallText, p::kInkSoft, engine::TextAnchor::MiddleCenter);

    ItemIPointBtn& ad =
        RollButton(theme, ui, card, "GachaWatchAdsButton", {kCard.x / 2 + 40, kButtonsY}, kEmojiVideo, face, caption);
    view.GachaWatchAdsButtonMain = &ad;
    view.BGFreeGacha = face;
    face->SetColor(Game::UI::Hud::GachaHudMediator::kAdColor);
    view.FreeGachaButtonMain = caption;
    auto video = GlyphSprite(ui, "emoji", kEmojiVideo, 64);
    if (video) video->name = "WatchAd";
    caption->SetSprites({video});
    // The ad button's own emoji would repeat the caption's: the caption's sprite says it.
    ad.GetNode().Find("Icon")->SetActive(false);
    caption->GetNode().Parent()->GetComponent<engine::RectTransform>()->Stretch({16, 16, 0, 0});
    view.IndicatorViewReward = &RedDot(theme, ad.GetNode(), "Gacha_Reward", {12, 12}, 40);
    engine::Node& countdown =
        At(theme, card, "Countdown", {kCard.x / 2 + 40, kButtonsY + kRollButton.y + 10}, {kRollButton.x, 48});
    view.TextCountDownTimeGachaFreeAds = &TextAt(theme, countdown, "Text", {kRollButton.x / 2 - 50, 0}, {200, 48}, "",
                                                 kBodyText, p::kInk, engine::TextAnchor::MiddleLeft);
    view.TextCountDownTimeGachaFreeAds->SetBold(true);
    // The hourglass goes with the time: a child of its label.
    Emoji(theme, ui, view.TextCountDownTimeGachaFreeAds->GetNode(), "Timer", {-52, 4}, 40, kEmojiTimer);
    view.TextCountDownTimeGachaFreeAds->GetNode().SetActive(false);

    // ---- the notice line, under the buttons
    engine::Node& notice =
        At(theme, card, "NotificationMessage", {(kCard.x - 720) / 2, kButtonsY + kRollButton.y + 64}, {720, 80});
    Tile(notice, p::kInk, 40);
    view.TextNotification =
        &Line(theme, notice, "Text", "", kBodyText + 2, p::kPaper, engine::TextAnchor::MiddleCenter);
    view.TextNotification->SetBold(true);
    view.NotificationMessage = &notice;
    notice.SetActive(false);

    engine::Node& close = theme.Button(card, "CloseButton", kIconClose, {kMinTouch + 8, kMinTouch + 8}, Tone::Quiet);
    Theme::Place(close, {1, 1}, {1, 1}, {-22, -22});
    close.Find("Text")->GetComponent<engine::Label>()->SetFontSize(56);
    view.CloseButton = close.GetComponent<ItemIPointBtn>();

    BuildPopup(theme, ui, root, view);
    root.SetActive(false);
    return view;
}

}  // namespace content::ui
