/*
 * Keeps a material's named colours and floats in two lists, searched from the front. A setter
 * overwrites the entry of that name or appends one, so a name occurs at most once per list; a
 * getter falls back to a default when the search fails. The lists are independent: one name can
 * hold both a colour and a float.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {

namespace {
template <class T>
auto FindIn(std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
}
template <class T>
auto FindIn(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
}
}  // namespace

// The base colour is stored at once, so HasProperty("_BaseColor") holds from the start.
Material::Material(std::string name, Color baseColor) : _name(std::move(name)) { SetBaseColor(baseColor); }

// The properties are copied, but the texture is still shared with the original.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->_name = _name + " (Instance)";
    return copy;
}

void Material::SetColor(std::string_view property, Color value) {
    if (auto it = FindIn(_colors, property); it != _colors.end())
        it->second = value;
    else
        _colors.emplace_back(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
    if (auto it = FindIn(_colors, property); it != _colors.end()) return it->second;
    // The black for an unset name has alpha 0; HasProperty tells it from a colour stored with the
    // same value.
    return property == "_BaseColor" ? Color() : Color(0, 0, 0, 0);
}

void Material::SetFloat(std::string_view property, float value) {
    if (auto it = FindIn(_floats, property); it != _floats.end())
        it->second = value;
    else
        _floats.emplace_back(std::string(property), value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = FindIn(_floats, property);
    return it != _floats.end() ? it->second : fallback;
}

bool Material::HasProperty(std::string_view property) const {
    return FindIn(_colors, property) != _colors.end() || FindIn(_floats, property) != _floats.end();
}

}  // namespace engine
