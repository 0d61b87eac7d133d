// The measured shop: 24 x 16 m, four rows of ten shelves facing each other in pairs, 3,000 goods on them,
// 30 people in the aisles, daylight and ceiling lamps, and a camera looking down an aisle.
#pragma once

#include <memory>

#include "engine/scene/scene.h"
#include "products.h"

namespace engine {
class MeshRenderer;
}

namespace bench {

struct Shop {
    std::unique_ptr<Catalogue> catalogue;
    engine::MeshRenderer* mover = nullptr;  // one product the moving measurement shifts each frame
};

// Fills `scene`; needs a GL context.
Shop BuildShop(engine::Scene& scene);

}  // namespace bench
