/*
 * Builds the small pieces the shop's tabs share and looks up the pictures on their cards. Most
 * builders add a child through Theme, place it from the parent's top-left corner and return the
 * new node or its component, so callers can go on adjusting it. Later steps find earlier ones by
 * child name, such as "Text" from Theme::Button and "Tile" from Tile, so those names must stay in
 * step. Tile sprites and furniture icons are kept in per-run maps and made on first use; the rest
 * of the code holds no state.
 */
#include "content/ui/shop_widgets.h"

#include <map>
#include <string_view>

#include "content/models/furniture.h"
#include "content/models/products.h"
#include "content/palette.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/core/per_run.h"
#include "foundation/core/utilities/enum_utils.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/tabs/item_tag.h"

namespace content::ui::shop {

using engine::Vec2;

namespace {

constexpr std::string_view kProductIcons = "icon/product/";
constexpr std::string_view kFurnitureIcons = "icon/furniture/";
constexpr engine::IVec2 kIconSize{256, 256};

// The key is the radius cut to a whole number, so 22 and 22.5 share one sprite, made with
// whichever radius came first.
struct TileSprites {
    std::map<int, engine::RoundedSprite> byRadius;
};
struct FurnitureIcons {
    std::map<Game::Config::FurnitureType, std::shared_ptr<engine::Sprite>> icons;
};

// The returned reference stays good while other radii are added, because a std::map never moves
// its elements.
const engine::RoundedSprite& TileOf(float radius) {
    auto& tiles = Game::Core::PerRun<TileSprites>().byRadius;
    auto it = tiles.find(int(radius));
    if (it != tiles.end()) return it->second;
    engine::RoundedRectStyle style;
    style.radius = radius;
    // Tile stretches the image to the node's exact rectangle and ignores the sprite's margin, so
    // the shadow blur is switched off.
    style.shadowBlur = 0;
    return tiles.emplace(int(radius), engine::MakeRoundedRectSprite(style, "shop/tile")).first->second;
}

// Renders the furniture's model once per run and reuses the picture. The model is built under the
// world's template root just for the render and destroyed straight after.
std::shared_ptr<engine::Sprite> FurnitureIcon(Game::Config::FurnitureType type) {
    auto& icons = Game::Core::PerRun<FurnitureIcons>().icons;
    if (auto it = icons.find(type); it != icons.end()) return it->second;
    engine::Engine* engine = engine::Engine::Current();
    engine::Renderer* renderer = engine ? engine->GetWorld().GetSystem<engine::Renderer>() : nullptr;
    // Nothing is stored on this path, so a call made before there is an engine or renderer doesn't
    // spoil later ones, which try again.
    if (!renderer) return nullptr;
    engine::Node& node = models::BuildFurniture(engine->GetWorld().TemplateRoot(), type);
    auto sprite = engine::Sprite::Whole("icon/furniture/" + Game::Core::EnumUtils::GetName(type),
                                        renderer->RenderIcon(node, kIconSize));
    node.Destroy();
    icons[type] = sprite;
    return sprite;
}

}  // namespace

engine::Node& At(const Theme& theme, engine::Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    engine::Node& node = theme.Box(parent, name, size);
    // UI positions grow upwards while `at` counts downwards, hence the minus: {30, 20} becomes an
    // anchored position of {30, -20}.
    Theme::Place(node, {0, 1}, {0, 1}, {at.x, -at.y});
    return node;
}

engine::Label& Line(const Theme& theme, engine::Node& parent, const std::string& name, const std::string& text,
                    float size, engine::Color color, engine::TextAnchor align) {
    engine::Node& node = theme.Label(parent, name, text, size, color, align);
    auto& label = *node.GetComponent<engine::Label>();
    label.SetWrap(false);
    // Best fit picks a size between 26 and `size`. Wrapping is off, so long text can't escape to a
    // second line and has to shrink.
    label.SetBestFit(true, 26, size);
    return label;
}

void Tile(engine::Node& node, engine::Color tint, float radius) {
    engine::Node& back = node.AddChild("Tile");
    back.AddComponent<engine::RectTransform>().Stretch();
    auto& image = back.AddComponent<engine::Image>();
    image.SetSprite(TileOf(radius).sprite);
    image.SetType(engine::Image::Type::Sliced);
    image.SetColor(tint);
    // Touches pass through the tile; a node that must catch them needs Theme::Backdrop or a button
    // as well.
    image.SetRaycastTarget(false);
    // Moved to the front of the child list so that whatever the node already holds is drawn over
    // the tile, which lets Tile be called after the content is added.
    back.SetAsFirstSibling();
}

engine::Label& TextAt(const Theme& theme, engine::Node& parent, const std::string& name, Vec2 at, Vec2 size,
                      const std::string& text, float fontSize, engine::Color color, engine::TextAnchor align) {
    engine::Node& box = At(theme, parent, name, at, size);
    return Line(theme, box, "Text", text, fontSize, color, align);
}

// Theme::Button raises each side to at least kMinTouch, so a smaller `size` gives a larger button
// that spreads right and down from `at`.
engine::Node& ButtonAt(const Theme& theme, engine::Node& parent, const std::string& name, Vec2 at, Vec2 size,
                       const std::string& text, Tone tone, float fontSize) {
    engine::Node& button = theme.Button(parent, name, text, size, tone);
    Theme::Place(button, {0, 1}, {0, 1}, {at.x, -at.y});
    // Theme::Button makes no "Text" child for an empty caption; callers with their own faces rely
    // on that, so the lookup may find nothing.
    if (engine::Node* label = button.Find("Text")) {
        auto* l = label->GetComponent<engine::Label>();
        l->SetFontSize(fontSize);
        l->SetWrap(false);
        l->SetBestFit(true, 26, fontSize);
        // Insets run left, right, top, bottom: the caption keeps 12 clear at each side, and best
        // fit shrinks it to that width.
        label->GetComponent<engine::RectTransform>()->Stretch({12, 12, 0, 0});
    }
    return button;
}

std::shared_ptr<engine::Sprite> CatalogueIcon(const std::string& icon) {
    // The view points into `icon`, so stripping a prefix copies nothing: "icon/furniture/Fridge"
    // leaves "Fridge", which is parsed as the enumerator's name. An unknown name and None both end
    // as a null sprite.
    const std::string_view name(icon);
    if (name.starts_with(kProductIcons)) {
        const auto type = Game::Core::EnumUtils::TryParse<models::ProductType>(name.substr(kProductIcons.size()));
        if (!type || *type == models::ProductType::None) return nullptr;
        return models::ProductIcon(*type);
    }
    if (name.starts_with(kFurnitureIcons)) {
        const auto type =
            Game::Core::EnumUtils::TryParse<Game::Config::FurnitureType>(name.substr(kFurnitureIcons.size()));
        if (!type || *type == Game::Config::FurnitureType::None) return nullptr;
        return FurnitureIcon(*type);
    }
    return nullptr;
}

namespace {
constexpr Vec2 kCardGap{24, 24};
}  // namespace

// `text` must not be empty, because the "Text" child is used below without a check.
Game::UI::ItemTagBtn& SubTab(const Theme& theme, engine::Node& bar, const std::string& name, const std::string& text,
                             float x, bool pressed, float width) {
    engine::Node& node = ButtonAt(theme, bar, name, {x, 8}, {width, 88}, text, Tone::Quiet, kBodyText);
    // The line is 80 narrower than the button, 40 at each side, and its lower edge sits 10 above
    // the button's.
    engine::Node& underline = theme.Box(node, "Underline", {width - 80, 8});
    Theme::Place(underline, {0.5f, 0}, {0.5f, 0}, {0, 10});
    Tile(underline, palette::kSageDark, 4);
    auto& tag = node.AddComponent<Game::UI::ItemTagBtn>();
    tag.button = node.GetComponent<Game::UI::ItemIPointBtn>()->button;
    tag.tagText = node.Find("Text")->GetComponent<engine::Label>();
    tag.colorTextDefault = palette::kInkSoft;
    tag.colorTextOnActive = palette::kSageDark;
    tag.tagText->SetColor(pressed ? palette::kSageDark : palette::kInkSoft);
    tag.tagText->SetBold(true);
    // The tab's background image is the underline's tile, not the button's back, so the pressed
    // state shows as the underline.
    tag.imageBG = underline.Find("Tile")->GetComponent<engine::Image>();
    // Called last, once the button, text, image and both colours are set, to bring the look in
    // line with `pressed`.
    tag.OnActiveColor(pressed);
    return tag;
}

// Two nodes do the work: the outer one fills `area`, clips and takes the drags, and the inner
// "Content" holds the cards and is what the scroll view moves.
engine::Node& CardGrid(engine::Node& area, const std::string& name, Vec2 cell, int columns, engine::Node** list) {
    engine::Node& node = area.AddChild(name);
    node.AddComponent<engine::RectTransform>().Stretch();
    Theme::Backdrop(node, engine::Color(0, 0, 0, 0));  // drags on the gaps scroll too
    node.AddComponent<engine::RectMask>();
    engine::Node& content = node.AddChild("Content");
    auto& rect = content.AddComponent<engine::RectTransform>();
    // Pinned to the top edge across the full width with its pivot at the top, so the content grows
    // downwards as cards are added.
    rect.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& grid = content.AddComponent<engine::GridLayout>();
    grid.cellSize = cell;
    grid.spacing = kCardGap;
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    grid.padding = {0, 0, 8, 8};
    if (columns > 0) {
        grid.constraint = engine::GridLayout::Constraint::FixedColumnCount;
        grid.constraintCount = columns;
    } else {
        grid.constraint = engine::GridLayout::Constraint::Flexible;
    }
    // The height follows the rows. Three rows of cards 300 high need 3 * 300 + 2 * 24 + 16 of
    // padding = 964.
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    auto& scroll = node.AddComponent<engine::ScrollView>();
    scroll.content = &rect;
    scroll.horizontal = false;
    scroll.vertical = true;
    *list = &node;
    return content;
}

engine::Image& Picture(engine::Node& node, std::shared_ptr<engine::Sprite> sprite, engine::Color tint) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetPreserveAspect(true);
    image.SetColor(tint);
    image.SetRaycastTarget(false);
    return image;
}

Game::UI::IndicatorView& RedDot(const Theme& theme, engine::Node& owner, const std::string& layerName, Vec2 inset,
                                float diameter) {
    engine::Node& node = theme.Box(owner, "RedDot", {diameter, diameter});
    // The inset is measured to the dot's centre. With the defaults, a radius of 17 and an inset of
    // 10 make the dot stick out 7 past the top and right edges.
    Theme::Place(node, {1, 1}, {0.5f, 0.5f}, {-inset.x, -inset.y});
    Tile(node, palette::kTomato, diameter / 2);
    // The view's Icon is this fully transparent image; the red that shows comes from the tile
    // child, whose radius of half the diameter makes it a circle.
    auto& image = node.AddComponent<engine::Image>();
    image.SetColor(engine::Color(0, 0, 0, 0));
    image.SetRaycastTarget(false);
    auto& dot = node.AddComponent<Game::UI::IndicatorView>();
    dot.Icon = &image;
    dot.Data.LayerName = layerName;
    node.SetActive(false);
    return dot;
}

}  // namespace content::ui::shop
