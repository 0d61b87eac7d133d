// Icons: a subtree drawn alone, in studio light, framed to fill a transparent picture.
#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gpu/renderer_gpu.h"
#include "engine/render/gpu/world_pass.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Switched-on renderers under `node`; `node` itself counts even when inactive (templates are).
void Collect(const Node& node, bool isRoot, std::vector<MeshRenderer*>& out) {
    // An inactive child ends the walk for its whole subtree, even if nodes below it are active.
    if (!isRoot && !node.ActiveSelf()) return;
    for (MeshRenderer* r : node.GetComponents<MeshRenderer>())
        if (r->Enabled() && r->GetMesh() && r->SharedMaterial()) out.push_back(r);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), false, out);
}

}  // namespace

// Draws into a temporary target, resolves that into the icon's texture, then reads the pixels back
// to correct their colour. It needs a current GL context. The caller's framebuffer and viewport
// are restored, but depth test and culling are left off and no vertex array is bound. With nothing
// to draw, the icon is fully transparent.
std::shared_ptr<Texture> Renderer::RenderIcon(const Node& root, IVec2 size, const IconOptions& options) {
    size = glm::max(size, IVec2(1));
    auto icon = Texture::Empty(size.x, size.y, Texture::Filter::Linear);
    std::vector<MeshRenderer*> renderers;
    Collect(root, true, renderers);

    // Frame the vertices themselves, not their boxes, so the icon is filled edge to edge.
    Vec3 forward = glm::length(options.viewDirection) > 1e-6f ? glm::normalize(options.viewDirection) : kForward;
    // lookAt needs an up vector that is not parallel to the view, so a nearly vertical view takes
    // kForward instead.
    Vec3 up = std::abs(forward.y) > 0.99f ? kForward : kUp;
    // The eye sits at the origin for now, which gives only a rotation to measure the vertices in;
    // the offset is added once the bounds are known.
    Mat4 look = glm::lookAtLH(Vec3(0), forward, up);
    // Starts inside out so that the first vertex sets both ends. With no renderers it stays that
    // way, and the framing below is skipped.
    Vec3 lo(1e30f), hi(-1e30f);
    for (const MeshRenderer* r : renderers) {
        const Mat4 m = look * r->GetNode().LocalToWorld();
        for (Vec3 p : r->GetMesh()->Data().positions) {
            Vec3 v(m * Vec4(p, 1));
            lo = glm::min(lo, v), hi = glm::max(hi, v);
        }
    }
    Gpu& g = GetGpu();
    GLint previousFbo = 0, previousViewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    glGetIntegerv(GL_VIEWPORT, previousViewport);

    gpu::Target target;
    // Falls back to a single sample when the multisampled framebuffer is incomplete; the later
    // blit works for either.
    if (!target.Ensure(size, 4, true)) target.Ensure(size, 1, true);
    target.Bind();
    glClearColor(0, 0, 0, 0);
    // glClear obeys the depth mask, so with writes off the old depth would survive.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!renderers.empty()) {
        Vec2 middle = (Vec2(lo) + Vec2(hi)) * 0.5f;
        // The floor keeps a flat or single-point subject from giving a projection of zero width.
        Vec2 extent = glm::max((Vec2(hi) - Vec2(lo)) * 0.5f, Vec2(1e-4f));
        float aspect = float(size.x) / float(size.y);
        // Padding is a share of the picture on each side: 0.1 leaves 0.8 for the subject, so the
        // view grows by 1 / 0.8 = 1.25.
        float fill = 1.f / std::max(1.f - 2.f * std::clamp(options.padding, 0.f, 0.45f), 0.1f);
        // Takes whichever axis is tighter. At aspect 2 a half extent of 3 by 1 needs max(1, 3 / 2)
        // = 1.5, which makes the half width 3.
        float halfH = std::max(extent.y, extent.x / aspect) * fill;
        float depth = hi.z - lo.z;
        ViewSetup view;
        // Leaves equal room before and behind the subject: at depth 2 it spans 0.11 to 2.11, and
        // the far plane lies at 2.22.
        view.view = glm::translate(Mat4(1), Vec3(-middle, -lo.z + depth * 0.05f + 0.01f)) * look;
        view.projection = glm::orthoLH_NO(-halfH * aspect, halfH * aspect, -halfH, halfH, 0.f, depth * 1.1f + 0.02f);
        view.viewProjection = view.projection * view.view;
        view.eye = Vec3(glm::inverse(view.view) * Vec4(0, 0, 0, 1));
        view.lodScale = 1e6f;  // always the full mesh
        BuildDrawList(renderers, view, g.list);

        Environment studio;
        studio.skyTint = Color(0.62f, 0.62f, 0.64f);
        studio.groundTint = Color(0.36f, 0.34f, 0.32f);
        studio.ambientIntensity = 1;
        FrameLights lights;
        // The offset is given in view space and turned into world space, so the light comes from
        // the viewer's upper left whatever the view direction.
        lights.sunToward = glm::normalize(-forward + Vec3(glm::inverse(look) * Vec4(-0.6f, 0.9f, 0, 0)));
        lights.sunColor = Vec3(0.62f, 0.6f, 0.56f);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        g.device.mainInstances.Upload(g.list.instances.data(), g.list.instances.size() * sizeof(gpu::Instance));
        // No shadow map and no taps, and vertexLampEdge keeps its default of 0, so BeginLit sets
        // up the pixel program alone.
        gpu::LitView lit{&view, &lights, &studio, nullptr, 0};
        gpu::LitPrograms programs = gpu::BeginLit(g.device, lit);
        gpu::DrawBatches(g.device, programs, g.list.opaque, g.device.mainInstances.Id(), false);
        gpu::DrawBatches(g.device, programs, g.list.transparent, g.device.mainInstances.Id(), true);
    }
    // Resolve into the icon's texture.
    GLuint out = 0;
    glGenFramebuffers(1, &out);
    glBindFramebuffer(GL_FRAMEBUFFER, out);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, icon->Id(), 0);
    gpu::Blit(target.Fbo(), size, out, size, false, false);
    glDeleteFramebuffers(1, &out);
    // Multisampled edges come out premultiplied (blended toward the clear black); the canvas blends straight
    // alpha, so divide the colour back out to keep edges from going dark.
    std::vector<std::uint8_t> pixels = icon->ReadPixels();
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        // Alpha 0 would divide by zero and 255 needs no change. Otherwise, colour 64 at alpha 128
        // becomes (64 * 255 + 64) / 128 = 128, where adding a / 2 rounds to nearest.
        unsigned a = pixels[i + 3];
        if (a == 0 || a == 255) continue;
        for (std::size_t k = 0; k < 3; ++k)
            pixels[i + k] = std::uint8_t(std::min(255u, (pixels[i + k] * 255u + a / 2) / a));
    }
    icon->Update(0, 0, size.x, size.y, pixels.data());

    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previousFbo));
    glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    return icon;
}

}  // namespace engine
