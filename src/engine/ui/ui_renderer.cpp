/*
 * Turns the ordered draw lists of canvases into GL triangles. Each draw first refreshes the cached
 * mesh of any graphic whose inputs changed, then uploads the glyph atlas, then walks the lists
 * back to front, merging the meshes of a changed list into that list's own buffers. World canvases
 * without clipping are gathered in a shared batch instead, which is flushed before anything drawn
 * on its own, so the order on screen holds. Mesh caches live on the graphics, while GL buffers
 * live here per canvas and go when a draw no longer lists the canvas.
 */
#include "engine/ui/ui_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/program.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_batching.h"
#include "engine/ui/ui_system_impl.h"

namespace engine {

namespace {
// GL takes offsets into the bound buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 uMatrix;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
out vec2 vUv;
out vec4 vColor;
out vec4 vClip;
out vec2 vPosition;
void main() {
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    vPosition = aPosition.xy;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The clip rectangle (min x, min y, max x, max y) is compared with the vertex position before
// uMatrix is applied, so both must be in the same space. With a clip of 0, 0, 10, 10 a fragment at
// x = 10 stays and one at x = 11 is discarded.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec4 vClip;
in vec2 vPosition;
out vec4 fragColor;
void main() {
    if (vPosition.x < vClip.x || vPosition.y < vClip.y || vPosition.x > vClip.z || vPosition.y > vClip.w) discard;
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Screen pixels per canvas unit at a world canvas's distance, in steps of a quarter octave so that a walking
// player does not rebuild its text every frame.
float WorldPixelsPerUnit(Canvas& root, Camera* camera, Vec2 screen) {
    if (!camera) return 1;
    Mat4 toWorld = root.CanvasToWorld();
    Vec3 centre = Vec3(toWorld * Vec4(root.CanvasSize() * 0.5f, 0, 1));
    // Depth along the view; a canvas beside or behind the camera is sized by how far it is, not as if it touched
    // the lens (which asks for glyphs larger than the atlas).
    const Vec3 toCentre = centre - camera->GetNode().Position();
    // Straight ahead the depth wins. More than 60 degrees off the view axis, half the plain
    // distance takes over: a canvas 10 m behind the camera has depth -10 and is sized as if 5 m
    // away. The 0.05 floor keeps the division below finite.
    float distance = std::max({0.05f, glm::dot(toCentre, camera->GetNode().Forward()), 0.5f * glm::length(toCentre)});
    float metresPerUnit = glm::length(Vec3(toWorld[0]));
    // Screen height over the height the view covers at that distance: 1000 pixels, a 90 degree
    // field of view and 5 m give 1000 / (2 * 5 * 1) = 100 pixels per metre.
    float pixelsPerMetre = screen.y / (2 * distance * std::tan(glm::radians(camera->fieldOfView) * 0.5f));
    float exact = std::max(1e-3f, pixelsPerMetre * metresPerUnit);
    // An exact 100 has log2 6.644, which rounds to 6.75 in quarters and gives about 107.6.
    // Everything from about 99 to 117 gives that same value, so BuildMesh can compare it with ==
    // and keep its cached mesh.
    return std::exp2(std::round(std::log2(exact) * 4) / 4);
}

}  // namespace

UiRenderer::UiRenderer() : _program(std::make_unique<gpu::Program>(kVertexShader, kFragmentShader)) {
    _program->Use();
    // Set once, since Draw binds its textures to unit 0 throughout.
    _program->Set("uTexture", 0);
}

UiRenderer::~UiRenderer() {
    // ListGpu holds bare GL names and has no destructor of its own, so its buffers must be deleted
    // by hand, while the GL context is still current.
    for (auto& l : _lists) DeleteBuffers(*l);
    DeleteBuffers(_world);
}

void UiRenderer::Fill(const ListGpu& gpu, const UiMesh& mesh, unsigned usage) {
    // The element buffer binding belongs to the vertex array, so this line also selects the index
    // buffer filled below; the array buffer binding does not and needs its own call. The vertex
    // array stays bound, which DrawWorld relies on for its draw calls.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(UiVertex)), mesh.vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 usage);
}

void UiRenderer::DeleteBuffers(ListGpu& gpu) {
    // A zero vertex array means the buffers were never created, as with _world before its first
    // use. Zeroing the names afterwards makes a second call do nothing.
    if (!gpu.vao) return;
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
    gpu.vao = gpu.vbo = gpu.ibo = 0;
}

UiRenderer::ListGpu& UiRenderer::GpuFor(Canvas* canvas) {
    for (auto& l : _lists)
        if (l->canvas.Get() == canvas) return *l;
    // Held by pointer so that a ListGpu keeps its address when _lists grows.
    auto l = std::make_unique<ListGpu>();
    l->canvas = canvas;
    CreateBuffers(*l);
    _lists.push_back(std::move(l));
    return *_lists.back();
}

void UiRenderer::CreateBuffers(ListGpu& gpu) {
    ListGpu* l = &gpu;
    glGenVertexArrays(1, &l->vao);
    glGenBuffers(1, &l->vbo);
    glGenBuffers(1, &l->ibo);
    // Bound before the rest, because the vertex array records the element buffer and the attribute
    // pointers set while it is bound. The attribute numbers must match the layout locations in the
    // vertex shader.
    glBindVertexArray(l->vao);
    glBindBuffer(GL_ARRAY_BUFFER, l->vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, l->ibo);
    auto attribute = [](GLuint index, GLint size, GLenum type, GLboolean normalised, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalised, sizeof(UiVertex), BufferOffset(offset));
    };
    attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv));
    // Colours are four bytes normalised to 0..1, so 255 reaches the shader as 1.0.
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color));
    attribute(3, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, clip));
    glBindVertexArray(0);
}

bool UiRenderer::BuildMesh(const DrawItem& item, const OrderedList& list, Camera* camera, Vec2 screen) {
    Graphic& g = *item.graphic;
    if (!g._cache) g._cache = std::make_shared<GraphicCache>();
    GraphicCache& cache = *g._cache;
    Canvas& root = *list.tree->root.Get();
    const Mat4& m = item.rect->CanvasMatrix();
    // The root of the area scale, which rotation leaves alone: a matrix scaling by 2 and 8 gives
    // sqrt(16) = 4.
    float unitScale = std::sqrt(std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0]));
    float canvasPixels = list.world ? WorldPixelsPerUnit(root, camera, screen) : root.ScaleFactor();
    float ppu = std::max(1e-3f, canvasPixels * unitScale);
    // Only for a screen canvas whose matrix neither turns nor mirrors the rect.
    bool snap = !list.world && std::abs(m[0][1]) < 1e-5f && std::abs(m[1][0]) < 1e-5f && m[0][0] > 0 && m[1][1] > 0;
    // Whatever the mesh is built from must be compared here and stored again after the build; an
    // input left out of either place would leave stale triangles on screen. The atlas generation
    // is among them because texture coordinates point into the atlas.
    if (cache.version == g.Version() && cache.geometry == item.rect->GeometryVersion() &&
        cache.atlas == _atlas.Generation() && cache.alpha == item.alpha && cache.pixelsPerUnit == ppu &&
        cache.clip == item.clip && cache.snap == snap)
        return false;
    MeshBuilder::Context c;
    c.toCanvas = m;
    c.rect = item.rect->GetRect();
    Color tint = g.Tint();
    c.multiply = Color(tint.r, tint.g, tint.b, tint.a * item.alpha);
    Color base = g.GetColor();
    // The multiplier carries the tint and the alpha inherited through the draw item: a base alpha
    // of 0.5, a tint alpha of 1 and an item alpha of 0.5 end as 0.25.
    c.color = Color(base.r * c.multiply.r, base.g * c.multiply.g, base.b * c.multiply.b, base.a * c.multiply.a);
    c.clip = item.clip;
    c.pixelsPerUnit = ppu;
    c.canvasPixels = canvasPixels;
    c.snap = snap;
    cache.mesh.Clear();
    MeshBuilder builder(cache.mesh, c, _atlas);
    BuildGraphicMesh(g, builder);
    cache.version = g.Version();
    cache.geometry = item.rect->GeometryVersion();
    cache.atlas = _atlas.Generation();
    cache.alpha = item.alpha;
    cache.pixelsPerUnit = ppu;
    cache.clip = item.clip;
    cache.snap = snap;
    return true;
}

void UiRenderer::Upload(ListGpu& gpu, const OrderedList& list) {
    _scratch.Clear();
    _source.clear();
    _pieces.clear();
    gpu.batches.clear();
    for (const DrawItem& item : list.list->items) {
        const UiMesh& mesh = item.graphic->_cache->mesh;
        // Mesh indices count from the graphic's own first vertex, so they are shifted by what is
        // already merged: after a mesh of 4 vertices, index 2 of the next becomes 6.
        std::uint32_t base = std::uint32_t(_scratch.vertices.size());
        _scratch.vertices.insert(_scratch.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        for (const UiMeshPart& part : mesh.parts) {
            const auto first = std::uint32_t(_source.size());
            for (std::uint32_t i = 0; i < part.indexCount; ++i)
                _source.push_back(base + mesh.indices[part.firstIndex + i]);
            _pieces.push_back({part.texture, false, PieceRect(_scratch.vertices, _source, first, part.indexCount),
                               first, part.indexCount});
        }
    }
    _runs.clear();
    // Reads the indices in drawing order from _source and writes them regrouped to
    // _scratch.indices. The runs refer to that regrouped order, so Fill must come after this.
    Regroup(_pieces, _source, _scratch.indices, _runs);
    for (const BatchRun& r : _runs) gpu.batches.push_back({r.texture, r.first, r.count});
    Fill(gpu, _scratch, GL_DYNAMIC_DRAW);
    // Only an unclipped world mesh may join the shared batch. Its vertices are moved into world
    // space there, and a clip rectangle in canvas units would no longer fit them.
    gpu.unclipped = list.world && std::all_of(_scratch.vertices.begin(), _scratch.vertices.end(),
                                              [](const UiVertex& v) { return v.clip == kNoClip; });
    if (gpu.unclipped)
        gpu.uploaded = _scratch;
    else
        gpu.uploaded.Clear();
}

void UiRenderer::AddToWorld(const ListGpu& gpu, const Mat4& toWorld, const Mat4& viewProjection, bool depthTest) {
    const std::uint32_t base = std::uint32_t(_worldMesh.vertices.size());
    // Where each vertex lands on the screen, to tell which pieces of different canvases overlap there.
    _onScreen.clear();
    for (UiVertex v : gpu.uploaded.vertices) {
        v.position = Vec3(toWorld * Vec4(v.position, 1));
        _worldMesh.vertices.push_back(v);
        const Vec4 clip = viewProjection * Vec4(v.position, 1);
        // The last component is a flag: 1 for a projected point, 0 for one at or behind the eye,
        // where dividing by w would give a meaningless place.
        _onScreen.push_back(clip.w > 1e-5f ? Vec4(Vec2(clip) / clip.w, 0, 1) : Vec4(0));
    }
    for (const Batch& b : gpu.batches) {
        const auto first = std::uint32_t(_worldSource.size());
        Vec4 rect(1e30f, 1e30f, -1e30f, -1e30f);
        for (std::uint32_t i = 0; i < b.count; ++i) {
            const std::uint32_t index = gpu.uploaded.indices[b.first + i];
            // The shared mesh needs the shifted index, but _onScreen was cleared for this canvas
            // and takes the plain one.
            _worldSource.push_back(base + index);
            const Vec4& p = _onScreen[index];
            if (p.w == 0) {  // behind the eye: anywhere
                // An unbounded rectangle overlaps every other, so the piece counts as overlapping
                // whatever is drawn near it. Later points cannot shrink it.
                rect = Vec4(-1e30f, -1e30f, 1e30f, 1e30f);
                continue;
            }
            rect = Vec4(std::min(rect.x, p.x), std::min(rect.y, p.y), std::max(rect.z, p.x), std::max(rect.w, p.y));
        }
        _worldPieces.push_back({b.texture, depthTest, rect, first, b.count});
    }
}

void UiRenderer::DrawWorld(Camera& camera, UiSystem::Stats& stats) {
    // Returning before any GL state is touched makes it cheap to call this ahead of each canvas
    // that draws by itself.
    if (_worldPieces.empty()) return;
    if (!_world.vao) CreateBuffers(_world);
    _runs.clear();
    Regroup(_worldPieces, _worldSource, _worldMesh.indices, _runs);
    Fill(_world, _worldMesh, GL_STREAM_DRAW);
    // The vertices are in world space already, so no canvas matrix takes part. The program's
    // matrix, the vertex array and the depth test are left changed, and the caller sets its own
    // afterwards.
    _program->Set("uMatrix", camera.ViewProjection());
    for (const BatchRun& b : _runs) {
        if (b.depthTest) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, TextureId(b.texture));
        glDrawElements(GL_TRIANGLES, GLsizei(b.count), GL_UNSIGNED_INT,
                       BufferOffset(std::size_t(b.first) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
    _worldPieces.clear();
    _worldSource.clear();
    _worldMesh.Clear();
}

unsigned UiRenderer::TextureId(const TextureSlot& slot) {
    // A texture of the slot's own wins over its atlas page. A page that does not exist or has no
    // texture yet gives 0, which binds no texture of ours.
    if (slot.texture) return slot.texture->Id();
    auto& pages = _atlas.Pages();
    std::size_t page = std::size_t(std::max(slot.page, 0));
    return page < pages.size() && pages[page].texture ? pages[page].texture->Id() : 0;
}

void UiRenderer::UploadAtlas() { _atlas.Upload(); }

namespace {

// Whether a world canvas may be seen: a sphere round its rect, half again as wide for what overhangs it. A store
// hangs a canvas on every price tag, most of them behind the player.
bool InView(const Frustum& frustum, const Canvas& root, const Mat4& toWorld) {
    const RectTransform* rt = root.GetRectTransform();
    if (!rt) return true;
    const Vec2 half = rt->GetRect().size * 0.5f;
    const Vec3 center(toWorld * Vec4(half, 0, 1));
    // The zero w drops the translation and leaves the half diagonal in metres: a 4 by 3 m canvas
    // gives 2.5, times 1.5 is 3.75.
    const float radius = glm::length(Vec3(toWorld * Vec4(half, 0, 0))) * 1.5f;
    return frustum.Intersects(center, radius);
}

}  // namespace

void UiRenderer::Draw(const std::vector<OrderedList>& order, IVec2 screen, Camera* camera, UiSystem::Stats& stats) {
    Vec2 screenSize(screen);
    // Build what changed; if the atlas had to start over, every text is built again.
    std::vector<bool> changed(order.size(), false);
    // A second pass rebuilds the meshes made against the old atlas generation. `changed` keeps its
    // marks across passes, since a mesh built in the first may be found current in the second and
    // still needs uploading. Two passes are the limit, even if the atlas starts over again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::uint64_t generation = _atlas.Generation();
        for (std::size_t i = 0; i < order.size(); ++i)
            for (const DrawItem& item : order[i].list->items)
                if (BuildMesh(item, order[i], camera, screenSize)) {
                    changed[i] = true;
                    ++stats.meshesBuilt;
                }
        if (generation == _atlas.Generation()) break;
    }
    // Building meshes can add glyphs to the atlas, so it goes to the GPU after the builds and
    // before the first draw call.
    UploadAtlas();
    for (auto& l : _lists) l->used = false;

    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque target leaves it opaque: a
    // half-transparent pixel gives 0.5 + 0.5 * 1 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // UI is tested against the scene's depth but never writes it, so canvases cover each other by
    // drawing order alone.
    glDepthMask(GL_FALSE);
    _program->Use();
    glActiveTexture(GL_TEXTURE0);
    const Frustum frustum(camera ? camera->ViewProjection() : Mat4(1));
    for (std::size_t i = 0; i < order.size(); ++i) {
        const OrderedList& list = order[i];
        Canvas* canvas = list.list->canvas;
        ListGpu& gpu = GpuFor(canvas);
        gpu.used = true;
        std::vector<const void*> signature;
        signature.reserve(list.list->items.size());
        for (const DrawItem& item : list.list->items) signature.push_back(item.graphic);
        // The signature catches graphics added, removed or reordered without any mesh being
        // rebuilt. This runs before the view test below on purpose: BuildMesh reports a change
        // only once, so a canvas skipped while out of sight would later be drawn from old buffers.
        if (changed[i] || signature != gpu.signature) {
            Upload(gpu, list);
            gpu.signature = std::move(signature);
            ++stats.uploads;
        }
        if (gpu.batches.empty()) continue;
        Canvas& root = *list.tree->root.Get();
        Mat4 matrix(1);
        if (list.world) {
            if (!camera) continue;
            const Mat4 toWorld = root.CanvasToWorld();
            if (!InView(frustum, root, toWorld)) continue;
            if (gpu.unclipped) {
                AddToWorld(gpu, toWorld, camera->ViewProjection(), root.DepthTest());
                continue;
            }
            // Canvases gathered so far come earlier in the order, so they must be drawn before
            // this one.
            DrawWorld(*camera, stats);
            matrix = camera->ViewProjection() * toWorld;
            if (root.DepthTest()) {
                glEnable(GL_DEPTH_TEST);
                glDepthFunc(GL_LEQUAL);
            } else {
                glDisable(GL_DEPTH_TEST);
            }
        } else {
            if (camera) DrawWorld(*camera, stats);
            // The screen in canvas units: 1920 pixels at a scale factor of 2 are 960 units wide,
            // with the origin at the bottom left.
            Vec2 size = screenSize / root.ScaleFactor();
            matrix = glm::ortho(0.f, size.x, 0.f, size.y, -10000.f, 10000.f);
            glDisable(GL_DEPTH_TEST);
        }
        _program->Set("uMatrix", matrix);
        glBindVertexArray(gpu.vao);
        for (const Batch& b : gpu.batches) {
            glBindTexture(GL_TEXTURE_2D, TextureId(b.texture));
            glDrawElements(GL_TRIANGLES, GLsizei(b.count), GL_UNSIGNED_INT,
                           BufferOffset(std::size_t(b.first) * sizeof(std::uint32_t)));
            ++stats.drawCalls;
        }
    }
    // Draws what is still gathered when no screen canvas or clipped world canvas came after it.
    if (camera) DrawWorld(*camera, stats);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so leaving it off would keep the next frame's depth from being
    // cleared.
    glDepthMask(GL_TRUE);
    // Buffers of canvases that are gone.
    std::erase_if(_lists, [](const std::unique_ptr<ListGpu>& l) {
        // A canvas missing from this draw loses its buffers. If it comes back, GpuFor starts it
        // with an empty signature, which differs from any list with items and forces an upload.
        if (l->used) return false;
        DeleteBuffers(*l);
        return true;
    });
}

}  // namespace engine
