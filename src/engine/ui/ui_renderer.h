// Engine-private. The batched 2D renderer: one shader for textured, coloured triangles clipped to
// rectangles; per draw list one vertex buffer, uploaded only when a graphic in it changed; runs of one
// texture drawn with one call.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_system.h"

namespace engine {

class Camera;
struct OrderedList;
namespace gpu {
class Program;
}

class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    GlyphAtlas& Atlas() { return _atlas; }
    void Draw(const std::vector<OrderedList>& order, IVec2 screen, Camera* camera, UiSystem::Stats& stats);

private:
    struct Batch {
        TextureSlot texture;
        std::uint32_t first = 0, count = 0;
    };
    struct ListGpu {
        Weak<Canvas> canvas;
        unsigned vao = 0, vbo = 0, ibo = 0;
        std::vector<const void*> signature;  // the graphics and their meshes last uploaded
        std::vector<Batch> batches;
        bool used = false;
    };
    // Builds the graphic's triangles when anything they depend on changed; true when it did.
    bool BuildMesh(const struct DrawItem& item, const OrderedList& list, Camera* camera, Vec2 screen);
    ListGpu& GpuFor(Canvas* canvas);
    void Upload(ListGpu& gpu, const OrderedList& list);
    unsigned TextureId(const TextureSlot& slot);
    void UploadAtlas();

    GlyphAtlas _atlas;
    std::unique_ptr<gpu::Program> _program;
    std::vector<std::unique_ptr<ListGpu>> _lists;
    UiMesh _scratch;
};

}  // namespace engine
