// Stand-in goods made with the model kit: cartons, bottles, cans, jars, fruit, bags and trays in many
// colours, each with two simpler meshes for distance, all drawing from one atlas and one material.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/kit/atlas.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace bench {

struct ProductKind {
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::LodLevel> lods;
    float height = 0;  // metres
};

struct Catalogue {
    std::vector<ProductKind> kinds;
    std::shared_ptr<engine::Material> material;  // shared by every product
    engine::kit::Atlas atlas{1024, 64};
};

// `count` kinds; needs a GL context for the atlas texture.
std::unique_ptr<Catalogue> MakeCatalogue(int count);

}  // namespace bench
