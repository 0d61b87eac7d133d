// The six kinds of store furniture: their bodies, racks, slot points and price tags. A placed piece stands on
// its origin (the middle of its footprint on the floor) with its front towards -Z, where customers stand.
//
// Scene layout of a piece (names the game looks up):
//   <Kind>            tag "Shelf", layer "Item"; solid box collider (its long-hold item), an Outline that is
//                     off (the moving preview's green or red fill), a navigation obstacle
//     Body            the meshes, one per material
//     Placement       layer "Ignore Raycast": a trigger box over the footprint, reaching just below the floor,
//                     that reports what the piece overlaps while it moves
//     CustomerPosition, CenterPoint
//     Rack0..RackN    tag "Rack", layer "Item"; a box collider over the rack; origin at the middle of the
//                     rack's floor, +Y up from it, front towards -Z (tilted with a sloped crate)
//       Slots/Default/Default_0..   the slot points for any product (see kDefaultSlots)
//       Slots/<Product>/<Product>_0..  one list per product given to BuildFurniture, in filling order
//       PriceTag      layer "Item"; box collider, mesh with the normal tag material, and below it
//                     Canvas (world space) with Avatar (image, hidden) and PriceText (label, empty),
//                     Warning (hidden) and ArrowContainer (where the set-price arrow hangs) with its
//                     Arrow (hidden)
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "foundation/config/catalogue_enums.h"

namespace engine {
class Material;
class Node;
}  // namespace engine
namespace Game::Config {
class FurnitureConfig;
class ProductConfig;
}  // namespace Game::Config

namespace content::models {

using Game::Config::FurnitureType;
using Game::Level::Entity::ProductType;

// Which reach a customer uses at a rack.
enum class RackReach { High = 0, Mid = 1, Low = 2 };

// One rack level of a piece, in the piece's own space.
struct RackShape {
    engine::Vec3 floor;  // middle of the rack's floor
    float tilt = 0;      // degrees about X; negative raises the back (a sloped crate)
    engine::Vec3 space;  // usable width (x), clear height (y), depth (z), metres
    RackReach reach = RackReach::Mid;
};

// A product a piece lays out slots for: its box size (width, height, depth, metres; the slot point is where
// its bottom middle goes) and how many pieces one rack takes.
struct RackProduct {
    ProductType type = ProductType::None;
    engine::Vec3 size{0.1f};
    int count = 0;
};

// Slots of the default list, and the product size they are spaced for.
constexpr int kDefaultSlots = 12;

// Fill of the moving preview: free to place, blocked.
constexpr engine::Color kPlaceFree{0, 1, 0.1254902f, 0.23529412f};
constexpr engine::Color kPlaceBlocked{1, 0, 0, 0.23529412f};

// The racks of a kind, in scene order (top first); empty for None.
std::span<const RackShape> FurnitureRacks(FurnitureType type);

// Slot points for `count` pieces of a product of `size` on rack `rack`, in the rack's own space and in filling
// order: bottom layer first, front row first, left to right. Pieces are spread over the rack's floor, stacked
// only where one layer cannot take them all, and never touch each other or the rack's bounds. When fewer fit
// than asked, the list is shorter (the rack then takes only that many). Empty for an unknown rack.
std::vector<engine::Vec3> RackSlotLayout(FurnitureType type, int rack, engine::Vec3 size, int count);

// The default product size of a kind's racks.
engine::Vec3 DefaultProductSize(FurnitureType type);

// Builds a piece under `parent` with slot lists for `products` (each of the kind's storage; others are laid out
// too, as the caller asked for them). Needs a current GL context (textures).
engine::Node& BuildFurniture(engine::Node& parent, FurnitureType type, std::span<const RackProduct> products = {});

// Every catalogue product that `type`'s racks store, sized by its look and counted by its box, in catalogue
// order. Needs a current GL context (the product looks).
std::vector<RackProduct> CatalogueRackProducts(FurnitureType type, const Game::Config::ProductConfig& products,
                                               const Game::Config::FurnitureConfig& furniture);

// The two looks of a price tag: normal, and the player's price above the market price.
struct PriceTagMaterials {
    std::shared_ptr<engine::Material> normal, high;
};
PriceTagMaterials GetPriceTagMaterials();

}  // namespace content::models
