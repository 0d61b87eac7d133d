// Inside the decoration models: the looks of each surface's pieces, drawn into a Parts set. Each returns the
// piece's bounds (centre and size) in the root's space, for its colliders.
#pragma once

#include "content/models/decorations.h"
#include "content/models/furniture_kit.h"

namespace content::models {

struct DecorBounds {
    engine::Vec3 center, size;
};

// Ceiling pieces: top at y = 0, hanging down.
DecorBounds CeilingDecoration(Parts& s, DecorationItemType type);
// Wall pieces, drawn facing -Z with their back on z = 0 (the caller turns them to face +Z), and their words.
DecorBounds WallDecoration(Parts& s, engine::Node& face, DecorationItemType type);

}  // namespace content::models
