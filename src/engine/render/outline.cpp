/*
 * Maps two exact property names to the line and fill colours: other names are ignored when set and
 * read back as transparent black. Enabling and disabling enlist and delist the component with the
 * world.
 */
#include "engine/render/outline.h"

#include "engine/scene/world.h"

namespace engine {

void Outline::SetColor(std::string_view property, Color value) {
    if (property == "_OutlineColor")
        outlineColor = value;
    else if (property == "_PublicColor")
        fillColor = value;
}

Color Outline::GetColor(std::string_view property) const {
    if (property == "_OutlineColor") return outlineColor;
    if (property == "_PublicColor") return fillColor;
    return Color(0, 0, 0, 0);
}

void Outline::OnEnable() { GetWorld().Enlist(this); }
void Outline::OnDisable() { GetWorld().Delist(this); }

}  // namespace engine
