#include "engine/render/gpu/shadow_map.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gpu/device.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace engine::gpu {

namespace {
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
std::uint64_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
std::uint64_t Mix(std::uint64_t h, const MeshRenderer& r) {
    h = Mix(h, std::uint64_t(reinterpret_cast<std::uintptr_t>(&r)));
    h = Mix(h, r.GetNode().TransformVersion());
    return Mix(h, std::uint64_t(reinterpret_cast<std::uintptr_t>(r.GetMesh().get())));
}
}  // namespace

ShadowMap::~ShadowMap() {
    _resting.Release();
    _live.Release();
}

void ShadowMap::Layer::Release() {
    if (texture) glDeleteTextures(1, &texture);
    if (fbo) glDeleteFramebuffers(1, &fbo);
    texture = fbo = 0;
}

void ShadowMap::Layer::Ensure(int size) {
    if (texture) glDeleteTextures(1, &texture);
    if (!fbo) glGenFramebuffers(1, &fbo);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

int ShadowMap::Draw(Device& device, const std::vector<const MeshRenderer*>& casters, bool still) {
    BuildShadowList(casters, _viewProjection, _casters, still ? &_mergedStill : &_mergedMoving, still);
    device.shadowInstances.Upload(_casters.instances.data(), _casters.instances.size() * sizeof(Instance));
    glViewport(0, 0, _size, _size);
    glDepthMask(GL_TRUE);
    if (still) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);  // thin boards and open shapes still cast
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.f);
    Program& program = device.Depth();
    program.Use();
    program.Set("uViewProjection", _viewProjection);
    for (const Batch& b : _casters.opaque) {
        b.mesh->Bind(device.shadowInstances.Id(), b.first * sizeof(Instance));
        b.mesh->DrawInstanced(int(b.count));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return int(_casters.opaque.size());
}

ShadowMap::Redrawn ShadowMap::Update(Device& device, const std::vector<MeshRenderer*>& renderers, Vec3 sunToward,
                                     Vec3 eye, int size, float extent, std::int64_t frame) {
    // The square moves in steps of an eighth of its side, so walking redraws it now and then, not every frame.
    const float step = extent / 8;
    Vec3 center(std::round(eye.x / step) * step, std::round(eye.y / step) * step, std::round(eye.z / step) * step);
    std::uint64_t view = Mix(Mix(Bits(center.x), Bits(center.y)), Bits(center.z));
    view = Mix(Mix(Mix(view, Bits(sunToward.x)), Bits(sunToward.y)), Bits(sunToward.z));
    view = Mix(Mix(view, std::uint64_t(size)), Bits(extent));
    _still.clear();
    _moving.clear();
    std::uint64_t resting = view, moving = view;
    for (const MeshRenderer* r : renderers) {
        if (!r->castShadows || !r->GetMesh() || !r->SharedMaterial() || r->SharedMaterial()->transparent ||
            r->GetNode().HiddenInHierarchy())
            continue;
        if (r->Stands(frame)) {
            _still.push_back(r);
            resting = Mix(resting, *r);
        } else {
            _moving.push_back(r);
            moving = Mix(moving, *r);
        }
    }
    resting |= 1;  // never the "forgotten" key
    moving = Mix(moving, resting) | 1;
    if (size != _size || !_resting.texture) {
        _size = size;
        _resting.Ensure(size);
        if (_live.texture) _live.Ensure(size);
        _restingKey = _liveKey = 0;
    }
    _extent = extent;
    Redrawn out;
    if (resting != _restingKey) {
        _restingKey = resting;
        const float half = extent * 0.5f, reach = extent;
        Vec3 up = std::abs(sunToward.y) > 0.99f ? kForward : kUp;
        Mat4 lightView = glm::lookAtLH(center + sunToward * reach, center, up);
        _viewProjection = glm::orthoLH_NO(-half, half, -half, half, 0.f, reach * 2) * lightView;
        _matrix = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f)) * _viewProjection;
        glBindFramebuffer(GL_FRAMEBUFFER, _resting.fbo);
        out.drawCalls += Draw(device, _still, true);
        out.any = out.resting = true;
    }
    _movers = !_moving.empty();
    if (_movers && moving != _liveKey) {
        _liveKey = moving;
        if (!_live.texture) _live.Ensure(size);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _resting.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _live.fbo);
        glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, _live.fbo);
        out.drawCalls += Draw(device, _moving, false);
        out.any = true;
    }
    if (!_movers) _liveKey = 0;
    return out;
}

}  // namespace engine::gpu
