// Highlights the mesh renderers of its node and everything below it: a crisp line of `width` pixels around
// their silhouette, drawn over the world, and an optional fill tint over their surface. On while the
// component is enabled; SetVisible is the game's switch for it.
//
// Colours by property name, for code that addresses the highlight as a material: "_PublicColor" is the
// fill, "_OutlineColor" the line.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Outline final : public ComponentOf<Outline> {
public:
    Outline() = default;
    explicit Outline(Color line, float widthPixels = 3) : outlineColor(line), width(widthPixels) {}

    Color outlineColor = Color::Hex(0xffd23f);
    Color fillColor{1, 1, 1, 0};  // alpha 0: no fill
    float width = 3;              // pixels at full render size, 1..8

    void SetVisible(bool visible) { SetEnabled(visible); }
    bool IsVisible() const { return IsActiveAndEnabled(); }
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
