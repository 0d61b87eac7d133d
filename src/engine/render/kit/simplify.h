// Cheap stand-ins for distance: the same shape with far fewer triangles, for MeshRenderer::lods.
#pragma once

#include "engine/render/mesh.h"

namespace engine::kit {

// Merges nearby vertices on ever coarser grids until at most `maxTriangles` remain (colours averaged, so the
// stand-in keeps the shape's colours). When no grid gets there, a box of the mesh's bounds in its average
// colour (12 triangles).
MeshData Simplify(const MeshData& mesh, std::size_t maxTriangles);

}  // namespace engine::kit
