// The floor, wall and ceiling styles' materials, by the names the style table gives them ("floor/plank/oak").
// Each is a painted, seamlessly repeating picture scaled in metres on the surfaces of decor_surfaces.h, so a
// plank is a plank's width and a brick a brick's size whatever the surface. The level lets the running world make
// them by name, which is where the surface-style module asks for them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/material.h"

namespace engine {
class World;
}

namespace content::level {

// Every style material's name.
const std::vector<std::string>& StyleMaterialNames();

// One picture of the material, `size` pixels square, exactly as it repeats on a surface; empty for an unknown
// name. The same name always paints the same pixels.
engine::Bitmap PaintStyleMaterial(std::string_view name, int size = 256);

// How many metres of surface one picture covers (x along the surface, y up it or across the floor).
engine::Vec2 StyleMaterialMetres(std::string_view name);

// The material, its texture uploaded (needs a current GL context); none for an unknown name.
std::shared_ptr<engine::Material> MakeStyleMaterial(std::string_view name);

// Lets `world` make any style material by its name when a surface first needs it.
void RegisterStyleMaterials(engine::World& world);

}  // namespace content::level
