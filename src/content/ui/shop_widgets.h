// Small builders shared by the shop's tabs and cart panel: boxes placed from a top-left corner, one-line
// labels that shrink to fit, flat tiles, and the catalogue's icons (products and furniture from their models).
#pragma once

#include <memory>
#include <string>

#include "content/ui/theme.h"
#include "engine/render/texture.h"

namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine
namespace Game::UI {
class IndicatorView;
class ItemTagBtn;
}  // namespace Game::UI

namespace content::ui::shop {

// A box of `size` whose top-left corner is `at` from its parent's top-left corner.
engine::Node& At(const Theme& theme, engine::Node& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size);
// One line of text filling `parent`, shrinking to fit down to 26.
engine::Label& Line(const Theme& theme, engine::Node& parent, const std::string& name, const std::string& text,
                    float size, engine::Color color, engine::TextAnchor align = engine::TextAnchor::MiddleLeft);
// A rounded flat tile filling `node`, taking no touch.
void Tile(engine::Node& node, engine::Color tint, float radius = 22);
// A label in a new box placed like At.
engine::Label& TextAt(const Theme& theme, engine::Node& parent, const std::string& name, engine::Vec2 at,
                      engine::Vec2 size, const std::string& text, float fontSize, engine::Color color,
                      engine::TextAnchor align = engine::TextAnchor::MiddleLeft);
// A themed button placed like At, with its text sized `fontSize`.
engine::Node& ButtonAt(const Theme& theme, engine::Node& parent, const std::string& name, engine::Vec2 at,
                       engine::Vec2 size, const std::string& text, Tone tone, float fontSize = kBodyText);
// A sub-tab of `width` at `x` in a tab's bar: bold text, underlined while pressed.
Game::UI::ItemTagBtn& SubTab(const Theme& theme, engine::Node& bar, const std::string& name, const std::string& text,
                             float x, bool pressed, float width);
// A list filling `area` that scrolls its grid of `cell`-sized cards vertically, `columns` across (0: as many as the
// width takes). Sets `*list` to the list and returns the grid, the cards' parent.
engine::Node& CardGrid(engine::Node& area, const std::string& name, engine::Vec2 cell, int columns,
                       engine::Node** list);
// A picture filling `node` that keeps its aspect and takes no touch.
engine::Image& Picture(engine::Node& node, std::shared_ptr<engine::Sprite> sprite,
                       engine::Color tint = engine::Color(1, 1, 1, 1));
// A red dot of `diameter` in the top-right corner of `owner`, `inset` in from it, named for its place in the dot
// tree; hidden until the dots light it.
Game::UI::IndicatorView& RedDot(const Theme& theme, engine::Node& owner, const std::string& layerName,
                                engine::Vec2 inset = {10, 10}, float diameter = 34);
// The icon of a catalogue row ("icon/product/Apple", "icon/furniture/Fridge"); none for another name.
std::shared_ptr<engine::Sprite> CatalogueIcon(const std::string& icon);

}  // namespace content::ui::shop
