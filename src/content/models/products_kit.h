// Inside the product looks: the table that describes each product, and the shapes it is built from.
#pragma once

#include <span>
#include <string>

#include "content/models/pack_art.h"
#include "content/models/products.h"
#include "engine/render/mesh.h"

namespace content::models::detail {

// The shape a product is built as; its recipe's size, colours and art fill it in.
enum class Form {
    // produce
    Apple,
    Banana,
    Lemon,
    Tomatoes,
    Carrot,
    Kiwi,
    Avocado,
    Watermelon,
    // packs
    Carton,      // upright box, art front and back
    FlatCarton,  // lies flat, art on top and front
    Bag,         // puffed bag with crimped ends
    Sack,        // paper sack with a folded top
    Gable,       // gable-topped milk carton
    Brick,       // drinks brick with a cap
    Loaf,
    Buns,
    Eggs,
    Rolls,
    Can,
    Jar,
    Canister,
    Cup,
    Wedge,
    Mince,
    Steak,
    Sticks,
    Cake,
    WaterBottle,
    OilBottle,
    SauceBottle,
    HotSauce,
    FlatBottle,
    PumpBottle,
    BeerBottle,
    StubbyBottle,
};

struct Recipe {
    ProductType type;
    Form form;
    engine::Vec3 size;   // metres, the shape is built to fill it
    engine::Color body;  // main colour (fruit skin, glass, crust, tray)
    engine::Color trim;  // second colour (leaf, cap, lid, rind, filling)
    PackArtStyle art;    // its picture; an empty brand: no label (produce)
    std::string name;    // display name, printed on the box
    int eggs = 0;        // eggs in a carton
};

std::span<const Recipe> Recipes();
const Recipe& RecipeOf(ProductType type);  // throws std::invalid_argument for None and unknown types

// Where a product's painted pictures sit in the shared atlas.
struct Cells {
    engine::Vec4 white;  // plain: vertex colours show as they are
    engine::Vec4 art;    // the product's label, painted for ArtPixels()
    engine::Vec4 rind;   // watermelon stripes
    engine::Vec4 slice;  // a cut kiwi
    engine::Vec4 mince;  // minced meat
};

// The face the label is painted for (width, height in metres) so that the picture keeps its shape.
engine::Vec2 ArtFace(const Recipe& recipe);
// Whether the label wraps half round a cylinder (its edges turn away from the eye).
bool WrapsRound(Form form);

// The detailed mesh, its bottom at y = 0, centred in x and z.
engine::MeshData BuildNear(const Recipe& recipe, const Cells& cells);

}  // namespace content::models::detail
