// The templates the object pools copy: each a model from content/models dressed with the game's views, built
// inactive under a storage node on first use and kept for the run. Products carry their item and product views;
// boxes their box view, body, slots and printed icon; furniture its shelf view, racks with slot lists for every
// catalogue product of its storage, and price tags; decorations their decoration view. Needs a current GL context.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "world/pool/go_pool_module.h"

namespace engine {
class Node;
struct Sprite;
}  // namespace engine
namespace Game::Config {
class FurnitureConfig;
class ProductConfig;
}  // namespace Game::Config

namespace content::templates {

// The suppliers for the pool module's view: templates built under `storage` (kept inactive) when first asked
// for, none for a kind the content does not build. `storage` must outlive the suppliers; they keep the catalogues.
Game::Level::Modules::GOPoolModuleView::Templates MakePoolTemplates(
    engine::Node& storage, std::shared_ptr<const Game::Config::ProductConfig> products,
    std::shared_ptr<const Game::Config::FurnitureConfig> furniture);

// A product row's icon by its Icon name, drawn from the product's model; none for a name no row has, or when
// nothing can draw.
std::function<std::shared_ptr<engine::Sprite>(const std::string& icon)> ProductIconLookup(
    std::shared_ptr<const Game::Config::ProductConfig> products);

}  // namespace content::templates
