/*
 * Draws a frame of the world from its registries of cameras, lights, renderers, outlines, trails
 * and sprites. DrawFrame() picks the window or an offscreen surface as target, prepares the
 * outlines, then runs the passes for each camera that can still be seen, and finally copies an
 * offscreen picture to the window and resets the GL state. The passes share one Gpu object, whose
 * draw list is rebuilt for each camera, so a camera's passes must finish before the next begins.
 * Screenshots are only queued when asked for and are read from the window in EndOfFrame().
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/effects.h"
#include "engine/render/gpu/overlay_pass.h"
#include "engine/render/gpu/renderer_gpu.h"
#include "engine/render/gpu/world_pass.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"

namespace engine {

// `_quality` is declared before `_settings`, so it already holds its default when the settings are
// looked up from it.
Renderer::Renderer(World& world) : _world(world), _settings(QualitySettings::For(_quality)) {}

// Defined here because the header only declares Gpu, and the unique_ptr needs the whole type to
// delete it.
Renderer::~Renderer() = default;

void Renderer::SetQuality(Quality quality) {
    if (quality == _quality) return;
    _quality = quality;
    _settings = QualitySettings::For(quality);
    // The shadow map is updated with a size and distance taken from the settings, which have just
    // changed. Before the first use there is no Gpu and nothing to forget.
    if (_gpu) _gpu->shadow.Forget();
}

Renderer::Gpu& Renderer::GetGpu() {
    // Made on first use, so a Renderer can be constructed before there is a GL context.
    if (!_gpu) _gpu = std::make_unique<Gpu>();
    return *_gpu;
}

void Renderer::Draw() {
    if (!_world.System<Screen>().drawThisFrame) return;
    DrawFrame();
}

namespace {

ViewSetup ViewOf(const Camera& camera, const QualitySettings& q, std::int64_t frame) {
    ViewSetup v;
    v.view = camera.View();
    v.projection = camera.Projection();
    v.viewProjection = v.projection * v.view;
    v.eye = camera.GetNode().Position();
    v.cullingMask = camera.cullingMask;
    v.lodScale = q.lodScale;
    v.contactShadow = q.contactShadow;
    v.contactDistance = q.contactDistance;
    v.vertexLampEdge = q.vertexLampEdge;
    v.frame = frame;
    return v;
}

void Clear(const Camera& camera, const Environment& env) {
    // glClear obeys the depth mask and the scissor box, so state left by an earlier pass could
    // keep old depth or clear only part of the target.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    if (camera.clear == Camera::Clear::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
        return;
    }
    Color c = camera.clear == Camera::Clear::Sky ? env.skyHorizon : camera.background;
    glClearColor(c.r, c.g, c.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// What the canvas drawn after the world expects to find.
void RestoreForCanvas(IVec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

void Renderer::DrawFrame() {
    const Screen& screen = _world.System<Screen>();
    const std::int64_t frame = _world.System<Engine>().GetTime().frameCount;
    const double now = _world.System<Engine>().GetTime().time;
    Gpu& g = GetGpu();
    // Every counter starts again from zero each frame except these two, which run for the life of
    // the renderer.
    _stats = RenderStats{.shadowRenders = _stats.shadowRenders, .shadowRestingRenders = _stats.shadowRestingRenders};

    // A copy, so that sorting leaves the world's registry in its own order. The sort is stable:
    // cameras of equal depth keep their registry order from frame to frame.
    std::vector<Camera*> cameras = _world.Registry<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // A camera that clears the picture hides whatever cameras below it drew: skip them.
    std::size_t start = 0;
    // The last clearing camera wins. With sky, depth-only, colour, depth-only in depth order,
    // `start` becomes 2 and the first two are skipped; if none clears the colour it stays 0 and
    // all are drawn.
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i]->clear != Camera::Clear::DepthOnly) start = i;

    // At least one pixel each way, since the outline scale below divides by the width.
    const IVec2 full = glm::max(screen.size, IVec2(1));
    const IVec2 size = screen.RenderSize();
    const bool occlusion = _settings.occlusionSamples > 0;
    gpu::Surface window{0, full};
    gpu::Surface draw = window;
    if (size != full || _settings.smoothEdges || occlusion) {
        g.device.scene.Ensure(size, 1, true);
        draw = g.device.scene.AsSurface();
        _stats.offscreen = true;
    }
    _stats.targetSize = draw.size;
    draw.Bind();
    // True only when there are no cameras; the target is then cleared to black instead of keeping
    // old contents.
    if (start >= cameras.size()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // The outlines' silhouettes first, seen by the camera drawn last (the one they are drawn over).
    gpu::OutlinePlan outlines;
    if (start < cameras.size() && !_world.Registry<Outline>().empty())
        outlines = gpu::PrepareOutlines(g.device, size, _world.Registry<Outline>(),
                                        ViewOf(*cameras.back(), _settings, frame), float(size.x) / float(full.x));
    // Bound again in case preparing the outlines left another target bound.
    draw.Bind();

    // Points at `view`, which is declared outside the loop so that the pointer is still valid for
    // FinishOutlines(). It stays null when no camera was drawn.
    const ViewSetup* last = nullptr;
    ViewSetup view;
    for (std::size_t i = start; i < cameras.size(); ++i) {
        const Camera& camera = *cameras[i];
        view = ViewOf(camera, _settings, frame);
        last = &view;
        FrameLights lights =
            PickLights(_world.Registry<Light>(), Frustum(view.viewProjection), view.eye, _settings.maxLamps);
        const auto& renderers = _world.Registry<MeshRenderer>();
        BuildDrawList(renderers, view, g.list, &g.merged);
        const gpu::ShadowMap* shadow = nullptr;
        // A low sun casts no shadows here: for a direction of unit length, 0.02 is about one
        // degree above the horizon. `shadow` then stays null for the lit passes.
        if (_settings.shadowMapSize > 0 && lights.sun && lights.sun->shadows && lights.sunToward.y > 0.02f) {
            gpu::ShadowMap::Redrawn redrawn = g.shadow.Update(g.device, renderers, lights.sunToward, view.eye,
                                                              _settings.shadowMapSize, _settings.shadowDistance, frame);
            _stats.shadowRenders += redrawn.any;
            _stats.shadowRestingRenders += redrawn.resting;
            _stats.shadowDrawCalls += redrawn.drawCalls;
            shadow = &g.shadow;
        }
        // Updating the shadow map may have changed the framebuffer, and Clear() acts on whichever
        // one is bound.
        draw.Bind();
        Clear(camera, environment);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        // One upload serves both the opaque and the transparent batches, which draw from this same
        // buffer, so it has to come before either.
        g.device.mainInstances.Upload(g.list.instances.data(), g.list.instances.size() * sizeof(gpu::Instance));
        gpu::LitView lit{&view, &lights, &environment, shadow, _settings.shadowTaps, _settings.vertexLampEdge};
        gpu::LitPrograms programs = gpu::BeginLit(g.device, lit);
        _stats.drawCalls += gpu::DrawBatches(g.device, programs, g.list.opaque, g.device.mainInstances.Id(), false);
        gpu::DrawContactShadows(g.device, g.list.contactShadows, view);
        // Runs after the opaque meshes but before the sky and everything transparent, so those are
        // not darkened by it.
        if (occlusion && camera.clear != Camera::Clear::DepthOnly)
            gpu::ApplyOcclusion(g.device, draw, view, _settings.occlusionSamples);
        if (camera.clear == Camera::Clear::Sky) gpu::DrawSky(g.device, view, environment, lights);
        if (!g.list.transparent.empty()) {
            // Other passes have run since the first BeginLit(), so the lit programs are set up
            // again for the transparent batches.
            programs = gpu::BeginLit(g.device, lit);
            _stats.drawCalls +=
                gpu::DrawBatches(g.device, programs, g.list.transparent, g.device.mainInstances.Id(), true);
        }
        _stats.spriteDrawCalls += gpu::DrawTrails(g.device, _world.Registry<TrailRenderer>(), view, now);
        _stats.spriteDrawCalls += gpu::DrawSprites(g.device, _world.Registry<SpriteRenderer>(), view);
        ++_stats.cameras;
        _stats.visible += g.list.visible;
        _stats.culled += g.list.culled;
        _stats.batches += int(g.list.opaque.size() + g.list.transparent.size());
        _stats.triangles += g.list.triangles;
        _stats.lamps = lights.lampCount;
    }
    if (last) gpu::FinishOutlines(g.device, draw, outlines, *last);

    // Framebuffer 0 is the window itself, in which case the picture is already in place and
    // nothing is copied.
    if (draw.fbo != 0) {
        if (_settings.smoothEdges)
            gpu::SmoothEdges(g.device, draw, window);
        else
            gpu::Blit(draw.fbo, size, 0, full, false, true);
        // World-space canvases drawn next test their depth against the window's: it must hold the scene's.
        gpu::BlitDepth(draw.fbo, size, 0, full);
    }
    RestoreForCanvas(full);
}

void Renderer::CaptureScreenshot(std::filesystem::path path) { _screenshots.push_back(std::move(path)); }

void Renderer::EndOfFrame() {
    // Most frames have no request, and reading the screen back makes the CPU wait for the GPU.
    // Otherwise one read serves every queued path, and a path that fails is logged and dropped,
    // not tried again.
    if (_screenshots.empty()) return;
    Bitmap picture = ReadScreen();
    for (const auto& path : _screenshots)
        if (!WritePng(picture, path)) _world.GetLog().Error("screenshot: cannot write {}", path.string());
    _screenshots.clear();
}

Bitmap Renderer::ReadScreen() const {
    IVec2 size = glm::max(_world.System<Screen>().size, IVec2(1));
    Bitmap image(size.x, size.y);
    GLint previous = 0;
    // The read binding is put back afterwards, so a call in the middle of other drawing does not
    // disturb it.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
    return image;
}

}  // namespace engine
