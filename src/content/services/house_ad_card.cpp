/*
 * Builds a full-screen ad card once, keeps it hidden, and switches it between a waiting and an
 * earned state. Open stores the provider's callback, restores the waiting look and shows the
 * canvas; SetSecondsLeft then drives the countdown and, at zero, the earned look. A click runs the
 * stored callback, and Close hides the card and drops that callback. The widgets live in the scene
 * and are held weakly, so the methods check that they still exist.
 */
#include "content/services/house_ad_card.h"

#include <string>

#include "content/palette.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace content::services {

namespace p = palette;
using engine::Color;
using engine::Vec2;

namespace {
constexpr float kCountdownText = 180;
// Smaller than the countdown's size because it sets a 14-character phrase in the same 900-wide box
// that otherwise holds a number.
constexpr float kEarnedText = 96;
constexpr const char* kWaitHint = "Watch to the end for your reward. Closing now earns nothing.";
}  // namespace

HouseAdCard::HouseAdCard(const ui::Theme& theme, engine::Node& parent, int sortingOrder) {
    engine::Node& canvas = theme.ScreenCanvas(parent, "HouseAdCanvas", sortingOrder);
    engine::Node& veil = ui::Theme::FullScreen(canvas, "HouseAd");
    // The game behind stands still and takes no touch.
    engine::Node& card = theme.Modal(veil, "Card", {1180, 760}, Color(0.16f, 0.13f, 0.11f, 0.86f));

    engine::Node& awning = card.AddChild("Awning");
    awning.AddComponent<engine::RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -28}, {-56, 26});
    awning.AddComponent<engine::Image>().SetColor(p::kSage);

    // Says plainly that this is an ad, as every ad must.
    engine::Node& badge = theme.Badge(card, "AdBadge", "AD");
    ui::Theme::Place(badge, {0, 1}, {0, 1}, {48, -74});

    engine::Node& title = theme.Label(card, "Title", "Quorvel Market", 84, p::kTomatoDark);
    ui::Theme::Place(title, {0.5f, 1}, {0.5f, 1}, {0, -80});
    title.GetComponent<engine::RectTransform>()->SetSizeDelta({1080, 110});
    engine::Node& tagline = theme.Label(card, "Tagline", "Fresh fruit, friendly prices, right round the corner.",
                                        ui::kBodyText, Color::Hex(0x6b5f52));
    ui::Theme::Place(tagline, {0.5f, 1}, {0.5f, 1}, {0, -200});
    tagline.GetComponent<engine::RectTransform>()->SetSizeDelta({1080, 50});

    engine::Node& count = theme.Label(card, "Countdown", "5", kCountdownText, p::kTomato);
    ui::Theme::Place(count, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10});
    count.GetComponent<engine::RectTransform>()->SetSizeDelta({900, 220});

    engine::Node& hint = theme.Label(card, "Hint", kWaitHint, ui::kSmallText, p::kCharcoal);
    ui::Theme::Place(hint, {0.5f, 0}, {0.5f, 0}, {0, 200});
    hint.GetComponent<engine::RectTransform>()->SetSizeDelta({1080, 44});

    engine::Node& button = theme.Button(card, "CloseAd", "CLOSE", {380, 110}, ui::Tone::Secondary);
    ui::Theme::Place(button, {0.5f, 0}, {0.5f, 0}, {0, 60});

    _canvas = &canvas;
    _countdown = count.GetComponent<engine::Label>();
    _hint = hint.GetComponent<engine::Label>();
    _buttonText = button.Find("Text")->GetComponent<engine::Label>();
    _button = button.GetComponent<engine::Button>();
    _connection = _button->onClick.Connect(_life, [this] { OnCloseClicked(); });
    // Built in full but kept out of sight until Open.
    canvas.SetActive(false);
}

HouseAdCard::~HouseAdCard() {
    // The scene may have destroyed the button before this card, so there may be nothing left to
    // disconnect from.
    if (auto* button = _button.Get()) button->onClick.Disconnect(_connection);
}

void HouseAdCard::Open(std::function<void()> close) {
    _close = std::move(close);
    // An earlier showing may have ended in the earned state, which changes the size, hint and
    // button text, so all three are put back. The number itself is left to SetSecondsLeft.
    if (auto* count = _countdown.Get()) count->SetFontSize(kCountdownText);
    if (auto* hint = _hint.Get()) hint->SetText(kWaitHint);
    if (auto* text = _buttonText.Get()) text->SetText("CLOSE");
    if (auto* canvas = _canvas.Get()) canvas->SetActive(true);
}

void HouseAdCard::SetSecondsLeft(int seconds) {
    auto* count = _countdown.Get();
    if (!count) return;
    // Zero and negative values both mean the wait is over. With 3 the card shows "3"; with 0 it
    // goes on to the earned look.
    if (seconds > 0) {
        count->SetText(std::to_string(seconds));
        return;
    }
    count->SetFontSize(kEarnedText);
    count->SetText("Reward earned!");
    if (auto* hint = _hint.Get()) hint->SetText("Thanks for watching. Your reward is waiting.");
    // Just the wording changes: the button runs the same callback before and after the reward is
    // earned, so the provider has to tell the two cases apart.
    if (auto* text = _buttonText.Get()) text->SetText("COLLECT");
}

void HouseAdCard::Close() {
    // With the callback gone, a late click finds nothing to call and does nothing.
    _close = nullptr;
    if (auto* canvas = _canvas.Get()) canvas->SetActive(false);
}

void HouseAdCard::OnCloseClicked() {
    // The provider's close hides the card, which forgets the callback: call a copy.
    if (auto close = _close) close();
}

}  // namespace content::services
