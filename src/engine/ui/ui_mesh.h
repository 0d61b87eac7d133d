// Engine-private. Triangles of the canvas in canvas units, grouped in runs that share a texture, and the
// builder graphics write them with. Each vertex carries the clipping rectangle of the masks above it, which
// the fragment shader applies: clipping needs no state change and works on world canvases too.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/ui_types.h"

namespace engine {

struct UiVertex {
    Vec3 position;  // canvas units
    Vec2 uv;
    std::uint32_t color;  // RGBA8
    Vec4 clip;            // canvas units: min x, min y, max x, max y
};

// A sprite's texture, or a page of the glyph atlas.
struct TextureSlot {
    std::shared_ptr<Texture> texture;
    int page = -1;
    bool operator==(const TextureSlot& o) const { return texture == o.texture && page == o.page; }
};

struct UiMeshPart {
    TextureSlot texture;
    std::uint32_t firstIndex = 0, indexCount = 0;
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiMeshPart> parts;
    void Clear() {
        vertices.clear();
        indices.clear();
        parts.clear();
    }
};

// A graphic's triangles from its last build and what they were built from.
struct GraphicCache {
    UiMesh mesh;
    std::uint64_t version = 0, geometry = 0, atlas = 0;
    float alpha = -1, pixelsPerUnit = -1;
    Vec4 clip{0};
    bool snap = false;
};

std::uint32_t PackColor(Color c);

constexpr Vec4 kNoClip{-1e9f, -1e9f, 1e9f, 1e9f};

class MeshBuilder {
public:
    struct Context {
        Mat4 toCanvas{1};
        Rect rect;                   // the box, in its own space
        Color color;                 // the graphic's colour × tint × inherited alpha
        Color multiply{1, 1, 1, 1};  // tint × inherited alpha alone (for content with colours of its own)
        Vec4 clip = kNoClip;
        float pixelsPerUnit = 1;  // screen pixels per unit of the box's space
        float canvasPixels = 1;   // screen pixels per canvas unit (screen canvases)
        bool snap = false;        // axis-aligned on a screen canvas: glyphs land on whole pixels
    };

    MeshBuilder(UiMesh& mesh, const Context& context, GlyphAtlas& atlas) : _mesh(mesh), _c(context), _atlas(atlas) {}

    const Rect& BoxRect() const { return _c.rect; }
    Color BaseColor() const { return _c.color; }
    Color Multiply() const { return _c.multiply; }
    float PixelsPerUnit() const { return _c.pixelsPerUnit; }
    GlyphAtlas& Atlas() const { return _atlas; }
    TextureSlot White() const { return {nullptr, 0}; }
    Vec2 WhiteUv() const { return _atlas.WhiteUv(); }

    // A rectangle in the box's space with uv (u0, v0, u1, v1) from its lower-left to its upper-right corner.
    void Quad(Vec2 min, Vec2 max, Vec4 uv, Color color, const TextureSlot& texture);
    void SolidQuad(Vec2 min, Vec2 max, Color color) { Quad(min, max, Vec4(WhiteUv(), WhiteUv()), color, White()); }
    // A convex polygon as a fan from its first point.
    void Polygon(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, Color color,
                 const TextureSlot& texture);
    // A picture of `pixels` size whose lower-left corner is at `origin` in the box's space; on whole screen pixels
    // when the canvas allows.
    void PixelQuad(Vec2 origin, Vec2 pixels, Vec4 uv, Color color, const TextureSlot& texture);

private:
    void BeginPart(const TextureSlot& texture);
    std::uint32_t Vertex(Vec3 canvasPosition, Vec2 uv, std::uint32_t color);
    Vec3 ToCanvas(Vec2 local) const { return Vec3(_c.toCanvas * Vec4(local, 0, 1)); }

    UiMesh& _mesh;
    Context _c;
    GlyphAtlas& _atlas;
};

}  // namespace engine
