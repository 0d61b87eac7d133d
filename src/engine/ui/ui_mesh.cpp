/*
 * Appends boxes, polygons and pixel-sized pictures to one mesh as triangles. Each shape opens or
 * continues a part for its texture, adds vertices already in canvas units, then adds indices and
 * raises that part's count by the same number. Parts cover the index list back to back, so the two
 * must change together.
 */
#include "engine/ui/ui_mesh.h"

#include <cmath>

namespace engine {

// Channels are clamped to 0..1 and red takes the lowest byte: (1, 0.5, 0, 1) gives 0xFF0080FF.
std::uint32_t PackColor(Color c) {
    auto byte = [](float v) { return std::uint32_t(std::lround(Clamp01(v) * 255.f)); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

void MeshBuilder::BeginPart(const TextureSlot& texture) {
    // Only the last part is compared, so returning to an earlier texture opens a new part and the
    // drawing order holds.
    if (_mesh.parts.empty() || !(_mesh.parts.back().texture == texture))
        _mesh.parts.push_back({texture, std::uint32_t(_mesh.indices.size()), 0});
}

std::uint32_t MeshBuilder::Vertex(Vec3 p, Vec2 uv, std::uint32_t color) {
    _mesh.vertices.push_back({p, uv, color, _c.clip});
    return std::uint32_t(_mesh.vertices.size() - 1);
}

void MeshBuilder::Quad(Vec2 min, Vec2 max, Vec4 uv, Color color, const TextureSlot& texture) {
    // Checked before BeginPart, so an empty shape leaves no empty part.
    if (color.a <= 0 || max.x <= min.x || max.y <= min.y) return;
    BeginPart(texture);
    std::uint32_t c = PackColor(color);
    std::uint32_t a = Vertex(ToCanvas(min), {uv.x, uv.y}, c);
    Vertex(ToCanvas({max.x, min.y}), {uv.z, uv.y}, c);
    Vertex(ToCanvas(max), {uv.z, uv.w}, c);
    Vertex(ToCanvas({min.x, max.y}), {uv.x, uv.w}, c);
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) _mesh.indices.push_back(a + i);
    _mesh.parts.back().indexCount += 6;
}

void MeshBuilder::Polygon(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, Color color,
                          const TextureSlot& texture) {
    if (color.a <= 0 || points.size() < 3) return;
    BeginPart(texture);
    std::uint32_t c = PackColor(color);
    std::uint32_t first = std::uint32_t(_mesh.vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) Vertex(ToCanvas(points[i]), uvs[i], c);
    // Five points give three triangles: 0-1-2, 0-2-3 and 0-3-4.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        _mesh.indices.push_back(first);
        _mesh.indices.push_back(first + i);
        _mesh.indices.push_back(first + i + 1);
        _mesh.parts.back().indexCount += 3;
    }
}

void MeshBuilder::PixelQuad(Vec2 origin, Vec2 pixels, Vec4 uv, Color color, const TextureSlot& texture) {
    if (!_c.snap) {
        Quad(origin, origin + pixels / _c.pixelsPerUnit, uv, color, texture);
        return;
    }
    // Straight on a screen canvas: place the picture texel for pixel.
    if (color.a <= 0 || pixels.x <= 0 || pixels.y <= 0) return;
    Vec3 corner = ToCanvas(origin);
    // Only the corner is rounded; the size stays exact. With 2 pixels per unit, a corner at 10.3
    // goes to pixel 21, or 10.5, and 8 pixels of width end at 14.5.
    Vec2 screen = glm::round(Vec2(corner) * _c.canvasPixels);
    Vec2 lo = screen / _c.canvasPixels, hi = (screen + pixels) / _c.canvasPixels;
    BeginPart(texture);
    std::uint32_t c = PackColor(color);
    std::uint32_t a = Vertex({lo.x, lo.y, corner.z}, {uv.x, uv.y}, c);
    Vertex({hi.x, lo.y, corner.z}, {uv.z, uv.y}, c);
    Vertex({hi.x, hi.y, corner.z}, {uv.z, uv.w}, c);
    Vertex({lo.x, hi.y, corner.z}, {uv.x, uv.w}, c);
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) _mesh.indices.push_back(a + i);
    _mesh.parts.back().indexCount += 6;
}

}  // namespace engine
