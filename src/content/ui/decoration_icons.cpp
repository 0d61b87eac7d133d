/*
 * A key code becomes a sprite in DecorationIcon, which looks in the run's cache first, then finds
 * the code's type and row in the decoration table and picks one of two makers. Texture styles go
 * through StyleIcon, which paints a Swatch pixel by pixel on the CPU. Other decorations go through
 * PieceIcon, which builds the model, has the renderer draw it and destroys it again. Either maker
 * may come back with nothing, and such a miss is not cached, so the next request tries again.
 */
#include "content/ui/decoration_icons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "content/level/style_materials.h"
#include "content/models/decorations.h"
#include "engine/loop/engine.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "foundation/config/decor_tex_config.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/core/per_run.h"
#include "foundation/core/utilities/enum_utils.h"

namespace content::ui {

using engine::Color;
using Game::Config::DecorationItemType;
using Game::Config::DecorationType;

namespace {

constexpr int kIconSize = 256;
constexpr const char* kPrefix = "icon/decoration/";

// The two tables and the finished sprites live together for one run. The transparent comparator
// lets the map be searched by string_view without building a string.
struct DecorationIcons {
    std::shared_ptr<Game::Config::DecorationItemConfig> decorations = Game::Config::DecorationItemConfig::Load();
    std::shared_ptr<Game::Config::DecorTexMoskConfig> styles = Game::Config::DecorTexMoskConfig::Load();
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> icons;
};

DecorationIcons& Icons() { return Game::Core::PerRun<DecorationIcons>(); }

// A rounded tile of the style's surface, about a metre and a bit of it so a plank or a brick reads at its size,
// lit from the upper left with a darker rim, as a sample card would look.
engine::Bitmap Swatch(const std::string& material) {
    const engine::Bitmap picture = level::PaintStyleMaterial(material, 256);
    const engine::Vec2 metres = level::StyleMaterialMetres(material);
    // The stretch of surface shown is held between 0.9 and 1.6 metres. A 0.5 metre picture shows
    // 0.9 metres, so it repeats 1.8 times across; a 3 metre one shows 1.6, about 0.53 of its
    // width.
    const float shown = std::min(std::max(metres.x, 0.9f), 1.6f);
    // Both axes use the same `shown` length, so a picture that is not square in metres keeps its
    // proportions.
    const engine::Vec2 span(shown / metres.x, shown / metres.y);
    engine::Bitmap out(kIconSize, kIconSize);
    const float margin = 10, radius = 40, rim = 5;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            // Distance inside the rounded square (negative outside).
            const float half = float(kIconSize) * 0.5f - margin;
            // Here `half` is 118, so the middle of a side gives 118 - 78 = 40, which equals the
            // radius and makes `inside` 0. At the centre `inside` is 118.
            const float qx = std::abs(fx - float(kIconSize) * 0.5f) - (half - radius);
            const float qy = std::abs(fy - float(kIconSize) * 0.5f) - (half - radius);
            const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f);
            const float inside = radius - outside;
            // One pixel beyond the edge still gets through, for the soft border made by the alpha
            // below.
            if (inside <= -1) continue;
            const float u = (fx - margin) / (float(kIconSize) - 2 * margin);
            const float v = (fy - margin) / (float(kIconSize) - 2 * margin);
            const float su = u * span.x, sv = v * span.y;
            // Keeping only the fraction repeats the picture when the span is above 1, and also
            // brings the fringe pixels, whose u or v falls slightly outside 0 to 1, back into
            // range.
            Color c = picture.Sample({su - std::floor(su), sv - std::floor(sv)});
            // Runs from 0.98 at the lower right to 1.06 at the upper left, which is why the
            // channels are capped at 1 on the next line.
            const float light = 1.04f + 0.08f * ((1 - u) * 0.5f + v * 0.5f) - 0.06f;
            c = Color(std::min(c.r * light, 1.f), std::min(c.g * light, 1.f), std::min(c.b * light, 1.f));
            // The rim fades over 5 pixels: red is at 0.62 of its value on the edge, 0.81 at 2.5
            // pixels in and full at 5. `inside` is floored at 0 so the fringe does not go darker
            // still.
            if (inside < rim) c = Lerp(Color(c.r * 0.62f, c.g * 0.6f, c.b * 0.58f), c, std::max(inside, 0.f) / rim);
            c.a = std::clamp(inside + 1, 0.f, 1.f);
            out.Set(x, y, c);
        }
    return out;
}

std::shared_ptr<engine::Sprite> StyleIcon(const std::string& name, const Game::Config::DecorationItemData& row) {
    const auto* style = Icons().styles->GetStyleDecorTexData(row.StyleTex);
    // A row may name a style that is not in the table, or one without a default material; neither
    // gets an icon.
    if (!style || style->MaterialDefault().empty()) return nullptr;
    const engine::Bitmap image = Swatch(style->MaterialDefault());
    if (image.Empty()) return nullptr;
    return engine::Sprite::Whole(
        name, engine::Texture::FromPixels(image.Data(), image.width, image.height, engine::Texture::Filter::Linear));
}

// Rendered from the piece's own model, the way the product icons are, from where a shopper would see it.
std::shared_ptr<engine::Sprite> PieceIcon(const std::string& name, DecorationItemType type) {
    engine::Engine* engine = engine::Engine::Current();
    engine::Renderer* renderer = engine ? engine->GetWorld().GetSystem<engine::Renderer>() : nullptr;
    // Without a running engine or a renderer in its world there is nothing to draw with, so the
    // caller gets no sprite.
    if (!renderer) return nullptr;
    // A temporary model under the template root. It must outlive the RenderIcon call and is
    // destroyed right after, or each icon made would leave one behind.
    engine::Node& node = models::BuildDecoration(engine->GetWorld().TemplateRoot(), type);
    const std::string typeName = Game::Core::EnumUtils::GetName(type);
    engine::IconOptions options;
    // rfind with position 0 tests for a prefix only. The view thus depends on how the enum's names
    // begin: a new wall or ceiling type needs the same prefix, or it is drawn from the default
    // direction.
    if (typeName.rfind("Wall", 0) == 0) {
        options.viewDirection = {0.45f, -0.3f, -1};  // a wall piece faces +Z
    } else if (typeName.rfind("Ceiling", 0) == 0) {
        options.viewDirection = {-0.45f, 0.2f, 1};  // a hanging piece, seen from a little below
    }
    options.padding = 0.08f;
    auto sprite = engine::Sprite::Whole(name, renderer->RenderIcon(node, {kIconSize, kIconSize}, options));
    node.Destroy();
    return sprite;
}

}  // namespace

std::shared_ptr<engine::Sprite> DecorationIcon(std::string_view keyCode) {
    DecorationIcons& icons = Icons();
    if (auto it = icons.icons.find(keyCode); it != icons.icons.end()) return it->second;
    const DecorationItemType type = icons.decorations->GetDecorationItemType(keyCode);
    // An unknown key code yields the type None, which skips the row lookup and ends in a null
    // result.
    const Game::Config::DecorationItemData* row =
        type == DecorationItemType::None ? nullptr : icons.decorations->GetDecorationItemData(type);
    if (!row) return nullptr;
    const std::string name = kPrefix + std::string(keyCode);
    std::shared_ptr<engine::Sprite> sprite =
        row->DecorationType == DecorationType::TextureDecor ? StyleIcon(name, *row) : PieceIcon(name, type);
    // Only finished sprites are stored, so a request made before the renderer exists does not
    // leave the icon blank for the rest of the run.
    if (sprite) icons.icons.emplace(std::string(keyCode), sprite);
    return sprite;
}

}  // namespace content::ui
