// Engine-private. The batched 2D renderer: one shader for textured, coloured triangles clipped to
// rectangles; per draw list one vertex buffer, uploaded only when a graphic in it changed; pieces of one
// texture drawn with one call wherever nothing between them overlaps them (see ui_batching.h). World canvases
// that clip nothing (a store's price tags) are carried into the world on the CPU each frame and drawn
// together, back to front where they overlap on the screen, a call per run of one texture.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/ui_batching.h"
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
        UiMesh uploaded;         // a copy of what the buffers hold, for world canvases
        bool unclipped = false;  // no vertex of it is clipped
    };
    // Builds the graphic's triangles when anything they depend on changed; true when it did.
    bool BuildMesh(const struct DrawItem& item, const OrderedList& list, Camera* camera, Vec2 screen);
    ListGpu& GpuFor(Canvas* canvas);
    static void CreateBuffers(ListGpu& gpu);
    static void DeleteBuffers(ListGpu& gpu);
    // Binds the list's vertex array and replaces its buffers' content with `mesh`.
    static void Fill(const ListGpu& gpu, const UiMesh& mesh, unsigned usage);
    // Appends a world canvas's triangles, carried into the world, to the shared world batches.
    void AddToWorld(const ListGpu& gpu, const Mat4& toWorld, const Mat4& viewProjection, bool depthTest);
    // Draws the shared world batches and empties them.
    void DrawWorld(Camera& camera, UiSystem::Stats& stats);
    void Upload(ListGpu& gpu, const OrderedList& list);
    unsigned TextureId(const TextureSlot& slot);
    void UploadAtlas();

    GlyphAtlas _atlas;
    std::unique_ptr<gpu::Program> _program;
    std::vector<std::unique_ptr<ListGpu>> _lists;
    UiMesh _scratch;
    std::vector<std::uint32_t> _source;  // a list's indices in drawing order, before they are regrouped
    std::vector<BatchPiece> _pieces;
    std::vector<BatchRun> _runs;
    ListGpu _world;  // buffers of the shared world batches
    UiMesh _worldMesh;
    std::vector<std::uint32_t> _worldSource;
    std::vector<BatchPiece> _worldPieces;
    std::vector<Vec4> _onScreen;
};

}  // namespace engine
