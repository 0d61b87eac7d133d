/*
 * Puts the pool view on the level's root and fills it with its nodes, the templates and an icon
 * lookup, the last two drawing on the same product config.
 */
#include "content/level/pool_view.h"

#include "content/level/layout.h"
#include "content/templates/templates.h"
#include "engine/scene/node.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"
#include "world/pool/go_pool_module.h"

namespace content::level {

Game::Level::Modules::GOPoolModuleView& BuildPoolView(engine::Node& root) {
    engine::Node& pool = root.AddChild("RootPool");
    engine::Node& drop = root.AddChild("ProductBoxDropPoint");
    drop.SetLocalPosition(layout::kProductBoxDropPoint);
    // Templates wait here, never seen and never touched by physics, until a pool copies them.
    engine::Node& storage = root.AddChild("PoolTemplates");
    // Switched off before the templates are built under it, so none of them is ever active here.
    storage.SetActive(false);

    auto& view = root.AddComponent<Game::Level::Modules::GOPoolModuleView>();
    view.RootPool = &pool;
    view.ProductBoxDropPoint = &drop;
    auto products = Game::Config::ProductConfig::Load();
    view.templates = templates::MakePoolTemplates(storage, products, Game::Config::FurnitureConfig::Load());
    auto icons = templates::ProductIconLookup(products);
    // Captured by value, since the view keeps calling it after this function has returned.
    view.iconOf = [icons](std::string_view icon) { return icons(std::string(icon)); };
    return view;
}

}  // namespace content::level
