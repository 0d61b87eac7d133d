// The store's repaintable surfaces: each stretch of floor, inner wall and ceiling that a style may repaint is a
// mesh of its own, marked with which surface it is. The level's decor manager lists them by kind.
#pragma once

#include <string>

#include "foundation/config/catalogue_enums.h"

namespace engine {
class Node;
}
namespace Game::Level::Modules {
class ExpandStoreModuleView;
}

namespace content::level {

class Builder;
struct WallPlan;

// Finishes `builder` (one material) under `parent` as the surface `id`; returns the node of its renderer.
engine::Node& FinishDecorSurface(Builder& builder, engine::Node& parent, const std::string& name,
                                 Game::Config::IdDecor id);

// A wall's stretch drawn as the surface `id`, with no collider (the wall's own covers it).
engine::Node& InnerWallSurface(engine::Node& parent, WallPlan plan, const std::string& name, Game::Config::IdDecor id);

// Puts the decor manager on `root`, listing every surface below it: floors, the store's walls and ceilings; the
// sections' walls go to the expansion view's list instead.
void ListDecorSurfaces(engine::Node& root, Game::Level::Modules::ExpandStoreModuleView& expand);

}  // namespace content::level
