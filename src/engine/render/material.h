// How a surface looks: named colours and floats read by the shader's property names, an optional texture,
// and whether it blends. Materials are shared between renderers through shared_ptr; a renderer that wants
// its own changes takes a copy (MeshRenderer::Material()).
//
// Properties the mesh shader reads:
//   "_BaseColor"     colour multiplied with the texture and the vertex colours; its alpha is the opacity
//                    of a transparent material (default white)
//   "_EmissionColor" light the surface gives off, added after lighting (default black)
//   "_Smoothness"    0..1, size and strength of the sun's highlight (default 0.2)
// Any other name is stored and read back unchanged (the game keeps its own colours there).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

class Material {
public:
    explicit Material(std::string name = "Material", Color baseColor = Color());
    static std::shared_ptr<Material> Create(std::string name, Color baseColor = Color()) {
        return std::make_shared<Material>(std::move(name), baseColor);
    }
    // A separate copy with the same properties, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return _name; }

    void SetColor(std::string_view property, Color value);
    // The stored colour; for a name never set, the shader's default (white for "_BaseColor", else black).
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0) const;
    bool HasProperty(std::string_view property) const;

    // Convenience for "_BaseColor" and "_EmissionColor".
    Color BaseColor() const { return GetColor("_BaseColor"); }
    void SetBaseColor(Color c) { SetColor("_BaseColor", c); }
    Color Emission() const { return GetColor("_EmissionColor"); }
    void SetEmission(Color c) { SetColor("_EmissionColor", c); }

    // The colour texture (none: plain white). `tiling` scales and `offset` shifts its coordinates.
    std::shared_ptr<Texture> texture;
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
    // Blends by alpha, drawn after the opaque world, back to front; casts no shadow.
    bool transparent = false;

private:
    std::string _name;
    std::vector<std::pair<std::string, Color>> _colors;
    std::vector<std::pair<std::string, float>> _floats;
};

}  // namespace engine
