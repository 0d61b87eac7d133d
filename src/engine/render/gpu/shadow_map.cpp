#include "engine/render/gpu/shadow_map.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gpu/device.h"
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
}  // namespace

ShadowMap::~ShadowMap() {
    if (_texture) glDeleteTextures(1, &_texture);
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
}

void ShadowMap::Ensure(int size) {
    if (_size == size && _texture) return;
    if (_texture) glDeleteTextures(1, &_texture);
    if (!_fbo) glGenFramebuffers(1, &_fbo);
    _size = size;
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    _key = 0;
}

bool ShadowMap::Update(Device& device, const std::vector<MeshRenderer*>& renderers, Vec3 sunToward, Vec3 eye, int size,
                       float extent) {
    // The square moves in steps of an eighth of its side, so walking redraws it now and then, not every frame.
    const float step = extent / 8;
    Vec3 center(std::round(eye.x / step) * step, std::round(eye.y / step) * step, std::round(eye.z / step) * step);
    std::uint64_t key = Mix(Mix(Bits(center.x), Bits(center.y)), Bits(center.z));
    key = Mix(Mix(Mix(key, Bits(sunToward.x)), Bits(sunToward.y)), Bits(sunToward.z));
    key = Mix(Mix(key, std::uint64_t(size)), Bits(extent));
    for (const MeshRenderer* r : renderers) {
        if (!r->castShadows) continue;
        key = Mix(key, std::uint64_t(reinterpret_cast<std::uintptr_t>(r)));
        key = Mix(key, r->GetNode().TransformVersion());
        key = Mix(key, std::uint64_t(reinterpret_cast<std::uintptr_t>(r->GetMesh().get())));
    }
    key |= 1;  // never the "forgotten" key
    Ensure(size);
    if (key == _key) return false;
    _key = key;
    _extent = extent;

    const float half = extent * 0.5f, reach = extent;
    Vec3 up = std::abs(sunToward.y) > 0.99f ? kForward : kUp;
    Mat4 view = glm::lookAtLH(center + sunToward * reach, center, up);
    Mat4 projection = glm::orthoLH_NO(-half, half, -half, half, 0.f, reach * 2);
    Mat4 viewProjection = projection * view;
    Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    _matrix = toTexture * viewProjection;

    BuildShadowList(renderers, viewProjection, _casters);
    device.shadowInstances.Upload(_casters.instances.data(), _casters.instances.size() * sizeof(Instance));
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, size, size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);  // thin boards and open shapes still cast
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.f);
    Program& program = device.Depth();
    program.Use();
    program.Set("uViewProjection", viewProjection);
    for (const Batch& b : _casters.opaque) {
        b.mesh->Bind(device.shadowInstances.Id(), b.first * sizeof(Instance));
        b.mesh->DrawInstanced(int(b.count));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

}  // namespace engine::gpu
