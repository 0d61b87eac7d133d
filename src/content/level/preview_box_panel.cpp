/*
 * Builds two world-space canvases, the information panel and the holding label, and gives the
 * preview view pointers to the parts it fills in. The view also receives a function that turns an
 * icon name into a sprite. That function asks a per-run cache first, then searches the product,
 * furniture and decoration configs in turn, and renders a model for a furniture or decoration
 * match.
 */
#include "content/level/preview_box_panel.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/models/decorations.h"
#include "content/models/furniture.h"
#include "content/models/products.h"
#include "content/palette.h"
#include "content/ui/theme.h"
#include "engine/loop/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"
#include "foundation/core/per_run.h"
#include "world/box/preview_box_view.h"

namespace content::level {

using engine::Vec2;
using engine::Vec3;
namespace p = content::palette;

namespace {

// Metres per canvas unit. The information panel's canvas is scaled with the distance on top of this, which keeps
// it at about a quarter of this size per metre away; the holding label rides 0.6 to 0.8 m from the eye.
constexpr float kInfoUnit = 0.004f;
// At this scale the 420 by 80 canvas measures about 0.34 by 0.06 m.
constexpr float kHoldUnit = 0.0008f;
constexpr engine::IVec2 kIconPixels{256, 256};

// Icons by the names the catalogue rows give, made once per run.
struct IconCache {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> byName;
};

// Builds the model under the world's template root, takes its picture and destroys it again.
// `kind` is the enum value as an int, so that one function pointer type serves furniture and
// decorations alike. Without a running engine or renderer it returns null.
std::shared_ptr<engine::Sprite> Render(std::string_view name, engine::Node& (*build)(engine::Node&, int), int kind) {
    engine::Engine* engine = engine::Engine::Current();
    engine::Renderer* renderer = engine ? engine->GetWorld().GetSystem<engine::Renderer>() : nullptr;
    if (!renderer) return nullptr;
    engine::Node& node = build(engine->GetWorld().TemplateRoot(), kind);
    auto sprite = engine::Sprite::Whole(std::string(name), renderer->RenderIcon(node, kIconPixels));
    // The sprite holds the picture by now; without this, each icon would leave its model behind
    // under the template root.
    node.Destroy();
    return sprite;
}

// Furniture and Decoration turn the int back into its enum, giving both builders the signature
// Render takes.
engine::Node& Furniture(engine::Node& parent, int type) {
    return models::BuildFurniture(parent, Game::Config::FurnitureType(type));
}
engine::Node& Decoration(engine::Node& parent, int type) {
    return models::BuildDecoration(parent, Game::Config::DecorationItemType(type));
}

// The order settles a name used in more than one config: a product wins over furniture, and
// furniture over a decoration. The None rows of products and furniture are passed over, and a name
// found nowhere gives null.
std::shared_ptr<engine::Sprite> Lookup(std::string_view name) {
    for (const auto& entry : Game::Config::ProductConfig::Load()->GetProductDataDict())
        if (entry.Value.Icon == name && entry.Key != Game::Level::Entity::ProductType::None)
            return models::ProductIcon(entry.Key);
    for (const auto& entry : Game::Config::FurnitureConfig::Load()->GetFurnitureDict())
        if (entry.Value.Icon == name && entry.Key != Game::Config::FurnitureType::None)
            return Render(name, &Furniture, int(entry.Key));
    // A matching row is rendered only if its type is among the placeable decorations; otherwise
    // the search goes on with the next row.
    for (const auto& entry : Game::Config::DecorationItemConfig::Load()->GetDecorationItemDict())
        if (entry.Value.Icon == name)
            for (Game::Config::DecorationItemType placed : models::PlaceableDecorations())
                if (placed == entry.Key) return Render(name, &Decoration, int(entry.Key));
    return nullptr;
}

// A null result is remembered like any other, so a name is searched for once per run. That is why
// the renderer must be up before the first request: a furniture icon asked for too early would
// stay empty for the rest of the run.
std::shared_ptr<engine::Sprite> IconByName(std::string_view name) {
    IconCache& cache = Game::Core::PerRun<IconCache>();
    if (auto it = cache.byName.find(name); it != cache.byName.end()) return it->second;
    auto sprite = Lookup(name);
    cache.byName.emplace(std::string(name), sprite);
    return sprite;
}

// A world canvas on `node`, `size` units, standing on its bottom edge's middle, facing -Z.
engine::RectTransform& WorldCanvas(engine::Node& node, Vec2 size) {
    auto& rect = node.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetPivot({0.5f, 0});
    node.AddComponent<engine::Canvas>().SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    return rect;
}

// The theme's panel, taking no touches: a panel in the world must never swallow a tap meant for the box.
engine::Node& QuietPanel(const ui::Theme& theme, engine::Node& parent, const std::string& name, Vec2 size) {
    engine::Node& panel = theme.Panel(parent, name, size);
    // The background is a child found by its name, so this depends on the theme calling it "Back".
    if (engine::Node* back = panel.Find("Back")) back->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return panel;
}

// Made empty: the caller, or later the view, sets the words.
engine::Label& Text(const ui::Theme& theme, engine::Node& parent, const std::string& name, float size,
                    engine::Color color, engine::TextAnchor align) {
    return *theme.Label(parent, name, "", size, color, align).GetComponent<engine::Label>();
}

// The outer node carries the scale and the canvas inside it the size in units, so the view gets
// both: `parentInfo` and `canvasInfo`.
void BuildInfo(const ui::Theme& theme, engine::Node& panelRoot, Game::Level::Entity::PreviewBoxView& view) {
    engine::Node& info = panelRoot.AddChild("Info");
    info.SetLocalScale(Vec3(kInfoUnit));
    engine::Node& canvas = info.AddChild("CanvasInfo");
    WorldCanvas(canvas, {380, 150});
    engine::Node& panel = QuietPanel(theme, canvas, "Panel", {380, 136});
    // The 14 units kept free below and the panel's own 136 make up the canvas's 150.
    panel.GetComponent<engine::RectTransform>()->Stretch({0, 0, 0, 14});  // a little above the box's top

    engine::Node& icon = panel.AddChild("Icon");
    auto& iconRect = icon.AddComponent<engine::RectTransform>();
    iconRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    iconRect.SetPivot({0, 0.5f});
    iconRect.SetSizeDelta({112, 112});
    iconRect.SetAnchoredPosition({12, 0});
    auto& image = icon.AddComponent<engine::Image>();
    // Keeps the picture's proportions inside the 112 unit square.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);

    engine::Node& texts = theme.Box(panel, "Texts", {0, 0});
    // 136 on the left clears the icon: its margin of 12, its width of 112 and a gap of 12.
    texts.GetComponent<engine::RectTransform>()->Stretch({136, 14, 12, 12});
    engine::Label& name = Text(theme, texts, "Name", 34, p::kInk, engine::TextAnchor::UpperLeft);
    // A long name shrinks from 34 down to 26 to fit its upper half of the text area.
    name.SetBestFit(true, 26, 34);
    name.GetNode().GetComponent<engine::RectTransform>()->Stretch({0, 0, 0, 56});
    engine::Label& remain = Text(theme, texts, "Remain", 44, p::kSageDark, engine::TextAnchor::LowerLeft);
    remain.GetNode().GetComponent<engine::RectTransform>()->Stretch({0, 0, 50, 0});
    // A fixed word beside the number, which has the first 70 units to itself. The view gets no
    // pointer to it, as it does not change.
    engine::Label& caption = Text(theme, texts, "Caption", 28, p::kInkSoft, engine::TextAnchor::LowerLeft);
    caption.SetText("left");
    caption.GetNode().GetComponent<engine::RectTransform>()->Stretch({70, 0, 50, 4});

    view.parentInfo = &info;
    view.canvasInfo = &canvas;
    view.productIcon = &image;
    view.txtProductName = &name;
    view.txtProductBoxRemain = &remain;
}

void BuildHold(const ui::Theme& theme, engine::Node& root, Game::Level::Entity::PreviewBoxView& view) {
    // Kept under the level's root while no box is held, as the view puts it back there.
    engine::Node& hold = root.AddChild("InfoHold");
    hold.SetLocalScale(Vec3(kHoldUnit));
    engine::Node& canvas = hold.AddChild("CanvasHold");
    WorldCanvas(canvas, {420, 80});
    engine::Node& pill = QuietPanel(theme, canvas, "Pill", {240, 64});
    auto& pillRect = *pill.GetComponent<engine::RectTransform>();
    pillRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    pillRect.SetPivot({0.5f, 0});
    // The background is a child of the pill like the text; if the column counted it, it would be
    // laid out as a second row and add to the pill's size.
    if (engine::Node* back = pill.Find("Back")) back->AddComponent<engine::LayoutElement>().ignoreLayout = true;
    auto& column = pill.AddComponent<engine::VerticalLayout>();
    column.padding = {22, 22, 8, 8};
    column.childAlignment = engine::TextAnchor::MiddleCenter;
    // The column takes its children's sizes from their preferred ones, and the fitter below sizes
    // the pill to the column. The pill therefore follows the text, and the 240 by 64 given above
    // is only a starting size.
    column.controlChildWidth = column.controlChildHeight = true;
    auto& fit = pill.AddComponent<engine::ContentSizeFitter>();
    fit.horizontalFit = fit.verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    engine::Label& text = Text(theme, pill, "Text", 40, p::kInk, engine::TextAnchor::MiddleCenter);
    // Uses the view's own wording, so the label has its usual form before a first count arrives.
    text.SetText(Game::Level::Entity::PreviewBoxView::HoldText(0));

    view.parentInfoHold = &hold;
    view.verticalLayoutGroupHold = &column;
    view.txtProductBoxHoldRemain = &text;
}

}  // namespace

Game::Level::Entity::PreviewBoxView& BuildPreviewBoxPanel(const ui::Theme& theme, engine::Node& root) {
    engine::Node& node = root.AddChild("PreviewBox");
    auto& view = node.AddComponent<Game::Level::Entity::PreviewBoxView>();
    BuildInfo(theme, node, view);
    BuildHold(theme, root, view);
    view.spriteEmptyBox = models::EmptyBoxIcon(false);
    view.spriteEmptyTray = models::EmptyBoxIcon(true);
    // Nothing is rendered while the level is built; the work waits until the view asks for a name.
    view.spriteByName = [](std::string_view name) { return IconByName(name); };
    return view;
}

}  // namespace content::level
