/*
 * Measures a sprite in its node's units and enlists the component with the world while it is
 * enabled.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace engine {

Vec2 SpriteRenderer::LocalSize() const {
    // Also guards the division: 200 pixels at 100 per unit give 2, but zero per unit gives an
    // empty size.
    if (!sprite || sprite->pixelsPerUnit <= 0) return Vec2(0);
    return sprite->size / sprite->pixelsPerUnit;
}

void SpriteRenderer::OnEnable() { GetWorld().Enlist(this); }
void SpriteRenderer::OnDisable() { GetWorld().Delist(this); }

}  // namespace engine
