// The object pools' view on the level: where pooled objects live, where new boxes land, and the templates they
// are copied from.
#pragma once

namespace engine {
class Node;
}
namespace Game::Level::Modules {
class GOPoolModuleView;
}

namespace content::level {

// Adds the view to `root`, the node that carries the LevelView (the gameplay state finds module views there),
// with "RootPool" and "ProductBoxDropPoint" under it and the templates built under an inactive "PoolTemplates".
Game::Level::Modules::GOPoolModuleView& BuildPoolView(engine::Node& root);

}  // namespace content::level
