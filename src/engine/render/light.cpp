/*
 * Enlists a light with its world while it is enabled.
 */
#include "engine/render/light.h"

#include "engine/scene/world.h"

namespace engine {

void Light::OnEnable() { GetWorld().Enlist(this); }
void Light::OnDisable() { GetWorld().Delist(this); }

}  // namespace engine
