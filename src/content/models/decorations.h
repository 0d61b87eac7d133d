// The 17 placeable decorations. Each is built as its own look under one root named after its type, with what a
// movable entity needs (see MakePlaceable): a floor piece stands on its origin facing -Z; a wall piece's back
// lies on its origin's z = 0 and it faces +Z, along the wall's normal; a ceiling piece's top lies on its
// origin's y = 0 and it hangs down.
#pragma once

#include <span>

#include "foundation/config/catalogue_enums.h"

namespace engine {
class Node;
}

namespace content::models {

using Game::Config::DecorationItemType;

// The decorations that are placed objects, in catalogue order.
std::span<const DecorationItemType> PlaceableDecorations();

// Builds one under `parent`: tag "Decoration", layer "Item". Throws std::invalid_argument for a type that is not
// a placed object (a surface style or None). Needs a current GL context (textures).
engine::Node& BuildDecoration(engine::Node& parent, DecorationItemType type);

}  // namespace content::models
