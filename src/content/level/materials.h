// The level's surfaces: painted, seamlessly repeating textures on shared materials. Texture coordinates of
// floors and walls run in metres (kit::BoxUv tile), and each material's tiling says how many metres one
// picture covers.
#pragma once

#include <memory>

#include "engine/render/material.h"

namespace content::level {

struct LevelMaterials {
    std::shared_ptr<engine::Material> shopFloor, plaster, plasterShade, skirting, brick, frame, glass, awning,
        signBoard, roof, ceiling, asphalt, roadLine, paving, kerb, grass, trunk, leaf, leafDark, metal, wood, blueFront,
        peachFront, lilacFront, white, lampGlow, closedShutter, honey, darkGlass;

    // Needs a current GL context (textures are uploaded).
    static LevelMaterials Make();
};

}  // namespace content::level
