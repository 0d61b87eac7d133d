/*
 * Builds the whole loading screen under the startup node: backdrop, wall, awning and counter, then
 * the title card with its progress bar, the version text and the hidden dialogs. Siblings are
 * added from back to front, so the order of the calls decides what covers what. The nodes that
 * change while loading are handed to a LoadingScreenContainer on the screen node, which is what
 * the caller gets back.
 */
#include "content/loading/loading_screen.h"

#include "content/loading/loading_parts.h"
#include "content/palette.h"
#include "content/ui/theme.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "hud/layout/layout_controller.h"
#include "services/loading/cloud_services_init.h"
#include "services/loading/loading_screen_container.h"

namespace content::loading {

namespace p = palette;
using engine::Color;
using engine::Vec2;

namespace {
constexpr float kAwningHeight = 150;
constexpr float kStripe = 120;
constexpr float kScallop = 120;

// Adds a plain coloured rectangle that lets touches through. Where the anchors span the parent,
// `size` is added to that span, so anchors {0, 1} to {1, 1} with size {0, 22} give a strip of full
// width, 22 high.
engine::Image& Fill(engine::Node& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                    Vec2 position, Vec2 size, Color color) {
    engine::Node& node = parent.AddChild(name);
    node.AddComponent<engine::RectTransform>().Set(anchorMin, anchorMax, pivot, position, size);
    auto& image = node.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// The shop's awning across the top: stripes, and a scalloped edge hanging below them.
void Awning(engine::Node& screen) {
    engine::Node& awning = screen.AddChild("Awning");
    // The extra 60 is the half of a scallop that hangs below the stripes.
    awning.AddComponent<engine::RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kAwningHeight + 60});
    engine::RoundedRectStyle round;
    // A radius of half the side makes the scallop a full disc.
    round.radius = kScallop / 2;
    round.shadowBlur = 10;
    round.shadowOffset = {0, -5};
    round.shadowColor = p::kShadow;
    engine::RoundedSprite scallop = engine::MakeRoundedRectSprite(round, "awning-scallop");
    // Wide enough for a 21:9 window; the canvas keeps the height.
    const int count = 24;
    // 24 stripes of 120 cover 2880, from -1440 to 1440 around the middle, with the first centred
    // at -1380 and the last at 1380.
    const float start = -kStripe * float(count) / 2;
    for (int i = 0; i < count; ++i) {
        const Color color = i % 2 == 0 ? p::kSageDark : p::kPaper;
        const float x = start + kStripe * (float(i) + 0.5f);
        engine::Node& drop = awning.AddChild("Scallop");
        // The disc is centred on the stripes' lower edge. Its rectangle grows by the shadow's blur
        // on both sides, 120 + 2 * 10 = 140, so that the disc itself still matches a stripe's
        // width.
        drop.AddComponent<engine::RectTransform>().Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {x, -kAwningHeight},
                                                       Vec2(kScallop) + Vec2(round.shadowBlur * 2));
        auto& image = drop.AddComponent<engine::Image>();
        image.SetSprite(scallop.sprite);
        image.SetType(engine::Image::Type::Sliced);
        image.SetColor(color);
        image.SetRaycastTarget(false);
        // Added after its scallop and in the same colour, so it covers the disc's upper half and
        // the two read as one strip of cloth with a round end.
        Fill(awning, "Stripe", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, 0}, {kStripe, kAwningHeight}, color);
    }
    Fill(awning, "Rail", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 22}, p::kFrame);
}

// Plaster with soft wallpaper stripes behind everything.
void Wall(engine::Node& screen) {
    engine::Node& wall = ui::Theme::FullScreen(screen, "Wall");
    wall.AddComponent<engine::Image>().SetColor(p::kPlaster);
    wall.GetComponent<engine::Image>()->SetRaycastTarget(false);
    const Color stripe(p::kPlasterShade.r, p::kPlasterShade.g, p::kPlasterShade.b, 0.35f);
    // Uses the awning's spacing, so each paper stripe, 44 wide, runs down the middle of an awning
    // stripe. The vertical anchors span the wall, so a height of 0 means full height.
    for (int i = -12; i < 12; ++i)
        Fill(wall, "Paper", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {kStripe * (float(i) + 0.5f), 0}, {44, 0}, stripe);
}

// The shop's counter along the bottom, with a few goods standing on it.
void Counter(const ui::Theme& theme, engine::Node& screen) {
    Fill(screen, "Counter", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150}, p::kWood);
    Fill(screen, "CounterTop", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 22}, p::kWoodDark);
    // Must come after "Counter", since it darkens the lowest 84 of the same area.
    Fill(screen, "KickPlate", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 84}, p::kWoodDark);
    const char* goods[] = {"\xF0\x9F\x8D\x8E", "\xF0\x9F\xA5\x95", "\xF0\x9F\xA5\x96", "\xF0\x9F\xA7\x80",
                           "\xF0\x9F\xA5\x9B", "\xF0\x9F\x8D\x8C", "\xF0\x9F\x8D\x85", "\xF0\x9F\xA5\xA6"};
    const int count = int(std::size(goods));
    for (int i = 0; i < count; ++i) {
        // Centres the row whatever the number of goods: eight of them stand from -612.5 to 612.5,
        // 175 apart.
        const float x = (float(i) - float(count - 1) / 2) * 175;
        engine::Node& item = theme.Label(screen, "Goods", goods[i], 92);
        // The labels start at 160, within the counter top's strip from 150 to 172, and are added
        // after it, so the goods overlap the edge and don't float above it.
        ui::Theme::Place(item, {0.5f, 0}, {0.5f, 0}, {x, 160});
        item.GetComponent<engine::RectTransform>()->SetSizeDelta({150, 130});
    }
}
}  // namespace

Game::Services::LoadingScreenContainer& BuildLoadingScreen(const ui::Theme& theme, engine::Node& startupRoot) {
    // These two sit on the startup node, not on the screen node, so hiding or removing the screen
    // alone leaves them in place.
    startupRoot.AddComponent<Game::Services::CloudServicesInit>();
    startupRoot.AddComponent<Game::UI::Hud::LayoutController>();

    engine::Node& screen = theme.ScreenCanvas(startupRoot, "LoadingScreen", kLoadingScreenOrder);
    ui::Theme::Backdrop(screen, p::kCream);  // the game behind it takes no touch while the screen is up
    Wall(screen);
    Awning(screen);
    Counter(theme, screen);

    engine::Node& card = theme.Panel(screen, "TitleCard", {1120, 500});
    ui::Theme::Place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30});
    engine::Node& title = theme.Label(card, "Title", "Quorvel Market", 120, p::kTomatoDark);
    ui::Theme::Place(title, {0.5f, 1}, {0.5f, 1}, {0, -56});
    title.GetComponent<engine::RectTransform>()->SetSizeDelta({1040, 150});
    engine::Node& tagline =
        theme.Label(card, "Tagline", "Fresh goods, friendly prices, your own corner shop", 36, p::kInkSoft);
    ui::Theme::Place(tagline, {0.5f, 1}, {0.5f, 1}, {0, -210});
    tagline.GetComponent<engine::RectTransform>()->SetSizeDelta({1040, 56});

    // Holds the slider and the percentage together, so the network popup can hide both through one
    // node. Its top edge is 210 above the card's bottom; the tagline ends 234 above it, which
    // leaves 24 between them.
    engine::Node& bar = theme.Box(card, "LoadingBar", {860, 170});
    ui::Theme::Place(bar, {0.5f, 0}, {0.5f, 0}, {0, 40});
    engine::Node& sliderNode = theme.Slider(bar, "Progress", {860, 88});
    ui::Theme::Place(sliderNode, {0.5f, 1}, {0.5f, 1}, {0, 0});
    auto* slider = sliderNode.GetComponent<engine::Slider>();
    slider->SetInteractable(false);  // shows progress, takes no drags
    // The handle and the track are looked up by name and skipped if the theme's slider has none.
    if (engine::Node* handle = sliderNode.Find("Handle")) handle->SetActive(false);
    if (engine::Node* track = sliderNode.Find("Track"))
        track->GetComponent<engine::RectTransform>()->SetSizeDelta({0, 30});
    engine::Node& percent = theme.Label(bar, "LoadingText", "Loading...0%", ui::kBodyText, p::kInk);
    ui::Theme::Place(percent, {0.5f, 0}, {0.5f, 0}, {0, 10});
    percent.GetComponent<engine::RectTransform>()->SetSizeDelta({600, 56});

    engine::Node& version =
        theme.Label(screen, "Version", "Version", ui::kSmallText, p::kPaper, engine::TextAnchor::LowerRight);
    ui::Theme::Place(version, {1, 0}, {1, 0}, {-40, 20});
    version.GetComponent<engine::RectTransform>()->SetSizeDelta({520, 44});

    auto& container = screen.AddComponent<Game::Services::LoadingScreenContainer>();
    container.slider = slider;
    container.loadingtext = percent.GetComponent<engine::Label>();
    container.versiontext = version.GetComponent<engine::Label>();
    // The dialogs come last so that they lie over the card and the counter. The network popup also
    // needs `bar`, which must exist by now.
    container._consentLoadingScreen = &BuildConsentPanel(theme, screen);
    container._popupUpdateVersion = &BuildUpdatePopup(theme, screen);
    container._popupConnectNetwork = &BuildNetworkPopup(theme, screen, bar);
    return container;
}

// For callers without a theme of their own; the world must have a UiSystem. The theme is a local
// that ends with this call, while the nodes built with it live on under `startupRoot`.
Game::Services::LoadingScreenContainer& BuildLoadingScreen(engine::Node& startupRoot) {
    ui::Theme theme(startupRoot.GetWorld().System<engine::UiSystem>());
    return BuildLoadingScreen(theme, startupRoot);
}

}  // namespace content::loading
