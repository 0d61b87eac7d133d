// The looks of the 52 products, their delivery boxes and their icons. Every product is one mesh on one shared
// material (the pack-art atlas), so a full store draws in a few instanced batches; past kFarDistance a mesh
// of a couple of dozen triangles stands in. Looks are made once per run, on first use (needs a GL context).
//
// A product's origin is the middle of its bottom face; its front faces -Z. Sizes are in metres.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "foundation/config/catalogue_enums.h"

namespace engine {
class Material;
class Mesh;
class Node;
struct Sprite;
}  // namespace engine

namespace content::models {

using Game::Level::Entity::ProductType;

// Metres from the camera (at Medium quality) past which the far mesh is drawn.
inline constexpr float kProductFarDistance = 3.5f;
inline constexpr std::size_t kNearTriangleMax = 260;
inline constexpr std::size_t kFarTriangleMax = 24;

struct ProductLookData {
    std::shared_ptr<engine::Mesh> nearMesh;
    std::shared_ptr<engine::Mesh> farMesh;
    std::shared_ptr<engine::Material> material;  // shared by every product
    engine::Vec3 size{0};                        // bounding box: width (x), height (y), depth (z)
};

// The product's bounding box, without building its look (no GL context or running game needed). Throws
// std::invalid_argument for None.
engine::Vec3 ProductSize(ProductType type);

// The look of a product. Throws std::invalid_argument for None.
const ProductLookData& ProductLook(ProductType type);

// A child of `parent` named after the type, drawing the product (far mesh beyond kProductFarDistance).
engine::Node& BuildProduct(engine::Node& parent, ProductType type);

// How a delivery box is laid out: its outer size and the places of its pieces (bottom-centre of each
// piece, in the box's space: origin at the middle of the box's bottom, front toward -Z).
struct ProductBoxLayout {
    bool tray = false;  // an open tray (produce) rather than a carton with flaps
    engine::Vec3 size{0};
    std::vector<engine::Vec3> slots;
};

// The box for `count` pieces of the product (its box's CountItem).
ProductBoxLayout ProductBoxLayoutFor(ProductType type, int count);

// A child of `parent` drawing the product's delivery box: a kraft carton with the product's picture and name
// on its sides (blue-banded when chilled, icy when frozen), flaps up when `open`; for produce an open tray
// with the picture on its front, always open. The box is empty: pieces are separate products.
engine::Node& BuildProductBox(engine::Node& parent, ProductType type, int count, bool open);

// The product's carton with its lid as four hinged flaps, for a lid that opens and closes: children "Shell"
// (bottom, walls and print) and "Flap_Front", "Flap_Back", "Flap_Left", "Flap_Right", each on its top edge with
// the flap lying inward (closed); turning a flap by CartonFlapOpenTurn about its local hinge axis folds it out.
// The side flaps sit a card's thickness below the front and back ones. Same size and slots as the closed box.
engine::Node& BuildProductCarton(engine::Node& parent, ProductType type, int count);
// Paints the prints of these boxes (product and count) now, side by side on the machine's cores and placed in
// this order, so that building the boxes one by one finds them ready; a product printed before is skipped.
void PaintBoxPrints(const std::vector<std::pair<ProductType, int>>& boxes);
// The turn that opens a flap of BuildProductCarton ("Flap_Front" ...); the identity for another name.
engine::Quat CartonFlapOpenTurn(const std::string& flap);

// The product's icon, rendered from its model with the running renderer; the same sprite for the whole run.
std::shared_ptr<engine::Sprite> ProductIcon(ProductType type);
// Icons of an empty carton and an empty tray.
std::shared_ptr<engine::Sprite> EmptyBoxIcon(bool tray);

}  // namespace content::models
