/*
 * Finds the surface's renderer on its own node at wake unless one was authored.
 */
#include "world/decor/item_decor_tex_object.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace Game::Level::Decor {

void ItemDecorTexObject::Awake() {
    if (!MeshRenderer) MeshRenderer = GetNode().GetComponent<engine::MeshRenderer>();
}

}  // namespace Game::Level::Decor
