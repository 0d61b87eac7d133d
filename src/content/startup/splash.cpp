/*
 * Lays out the splash as one full-screen node and wires its changing parts to a
 * SplashScreenHudView. A backdrop and awning come first, then a centred card with the title,
 * tagline, bar and loading text; the version label hangs off the screen itself, not the card. The
 * view is added last because it takes pointers to widgets that must already exist. Nothing here
 * advances the bar: that is left to whoever drives the returned view.
 */
#include "content/startup/splash.h"

#include "content/palette.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "foundation/startup/splash_screen_hud_view.h"

namespace content::startup {

namespace p = palette;
using engine::Color;
using engine::Vec2;

Game::UI::Hud::SplashScreenHudView& BuildSplash(const ui::Theme& theme, engine::Node& parent) {
    engine::Node& node = ui::Theme::FullScreen(parent, "SplashScreen");
    ui::Theme::Backdrop(node, p::kCream);  // nothing behind it takes a touch while it covers the screen

    // An awning stripe across the top, as over the shop's front.
    engine::Node& awning = node.AddChild("Awning");
    awning.AddComponent<engine::RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120});
    awning.AddComponent<engine::Image>().SetColor(p::kSage);
    engine::Node& trim = node.AddChild("AwningTrim");
    // Offset by the awning's 120 height, so this 18-high strip runs from 120 to 138 below the top
    // edge; change the two together.
    trim.AddComponent<engine::RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -120}, {0, 18});
    trim.AddComponent<engine::Image>().SetColor(p::kSageDark);

    engine::Node& card = theme.Panel(node, "Card", {980, 460});
    ui::Theme::Place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20});
    engine::Node& title = theme.Label(card, "Title", "Quorvel Market", 96, p::kTomatoDark);
    ui::Theme::Place(title, {0.5f, 1}, {0.5f, 1}, {0, -70});
    title.GetComponent<engine::RectTransform>()->SetSizeDelta({900, 120});
    engine::Node& tagline =
        theme.Label(card, "Tagline", "Your corner shop is opening", ui::kBodyText, Color::Hex(0x6b5f52));
    // The title starts 70 below the card's top and is 120 high, so it ends at 190, just where the
    // tagline begins.
    ui::Theme::Place(tagline, {0.5f, 1}, {0.5f, 1}, {0, -190});
    tagline.GetComponent<engine::RectTransform>()->SetSizeDelta({900, 50});

    engine::Node& bar = theme.Slider(card, "LoadingBar", {800, 40});
    ui::Theme::Place(bar, {0.5f, 0}, {0.5f, 0}, {0, 130});
    auto* slider = bar.GetComponent<engine::Slider>();
    slider->SetInteractable(false);  // shows progress, takes no drags
    if (engine::Node* handle = bar.Find("Handle")) handle->SetActive(false);

    // Measured from the card's bottom: the text spans 60 to 110, which leaves 20 below the bar at
    // 130.
    engine::Node& percent = theme.Label(card, "LoadingText", "Loading...0%", ui::kBodyText, p::kCharcoal);
    ui::Theme::Place(percent, {0.5f, 0}, {0.5f, 0}, {0, 60});
    percent.GetComponent<engine::RectTransform>()->SetSizeDelta({600, 50});

    engine::Node& version =
        theme.Label(node, "Version", "Version", ui::kSmallText, Color::Hex(0x8a7d6e), engine::TextAnchor::LowerRight);
    ui::Theme::Place(version, {1, 0}, {1, 0}, {-40, 30});
    version.GetComponent<engine::RectTransform>()->SetSizeDelta({500, 40});

    auto& view = node.AddComponent<Game::UI::Hud::SplashScreenHudView>();
    // The path follows the node names inside the theme's slider, so a rename there must be
    // repeated here.
    view._fillBarImage = bar.Find("Track/Fill")->GetComponent<engine::Image>();
    view._appVersionText = version.GetComponent<engine::Label>();
    view._slider = slider;
    view._loadingtext = percent.GetComponent<engine::Label>();
    return view;
}

}  // namespace content::startup
