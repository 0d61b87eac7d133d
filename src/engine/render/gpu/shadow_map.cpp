/*
 * Draws the sun's depth layers and decides when each must be drawn again. Update sorts the casters
 * into still and moving, NoteStill gathers the boxes of still ones that changed, and Unseen tests
 * those against the resting layer. A new view key or a visible change redraws that layer, and
 * movers then go over a copy of it. The light's matrices change only along with a resting redraw,
 * so the two layers and Matrix() agree. Key 0 means that a layer has to be drawn.
 */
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
// The result depends on order: the same movers listed in another order give another key, which
// costs a redraw.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
// Keys compare the exact bits, so even a tiny turn of the sun gives a new view.
std::uint64_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
std::uint64_t Mix(std::uint64_t h, const MeshRenderer& r) {
    h = Mix(h, std::uint64_t(reinterpret_cast<std::uintptr_t>(&r)));
    h = Mix(h, r.GetNode().TransformVersion());
    return Mix(h, std::uint64_t(reinterpret_cast<std::uintptr_t>(r.GetMesh().get())));
}

// More changes than this at once are drawn again without asking.
constexpr std::size_t kMostTested = 256;

// Bits 0, 1 and 2 of the index pick the sides in x, y and z: corner 5 is (1, -1, 1).
std::unique_ptr<Mesh> Cube() {
    MeshData d;
    for (int i = 0; i < 8; ++i) d.positions.push_back({i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f});
    // Two triangles a face; both sides are drawn, so their winding does not matter.
    d.indices = {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5};
    return std::make_unique<Mesh>(std::move(d), "shadow test box");
}
}  // namespace

ShadowMap::ShadowMap() = default;

ShadowMap::~ShadowMap() {
    _resting.Release();
    _live.Release();
    if (_query) glDeleteQueries(1, &_query);
}

void ShadowMap::Layer::Release() {
    if (texture) glDeleteTextures(1, &texture);
    if (fbo) glDeleteFramebuffers(1, &fbo);
    texture = fbo = 0;
}

void ShadowMap::Layer::Ensure(int size) {
    // Storage from glTexStorage2D cannot be resized, so a new size needs a new texture; the
    // framebuffer is kept and gets it attached.
    if (texture) glDeleteTextures(1, &texture);
    if (!fbo) glGenFramebuffers(1, &fbo);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Both layers need the same depth format, or the blit between them fails.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // kLitFragment reads the map through a sampler2DShadow, which needs compare mode: a lookup
    // gives 1 where the point is no farther from the sun than the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Draws into the framebuffer the caller has bound and returns the number of draw calls.
int ShadowMap::Draw(Device& device, const std::vector<const MeshRenderer*>& casters, bool still) {
    BuildShadowList(casters, _viewProjection, _casters, still ? &_mergedStill : &_mergedMoving, still);
    device.shadowInstances.Upload(_casters.instances.data(), _casters.instances.size() * sizeof(Instance));
    glViewport(0, 0, _size, _size);
    // glClear obeys the depth mask, so writing must be on before it.
    glDepthMask(GL_TRUE);
    // The live layer is not cleared: it already holds the copied depths that the movers must be
    // tested against.
    if (still) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);  // thin boards and open shapes still cast
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more on steep slopes, so that lit surfaces do not
    // shadow themselves.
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
    // With extent 40 the step is 5: an eye at x = 12 gives centre 10, one at 13 gives 15. The eye
    // stays within half a step of the centre on each axis.
    Vec3 center(std::round(eye.x / step) * step, std::round(eye.y / step) * step, std::round(eye.z / step) * step);
    std::uint64_t view = Mix(Mix(Bits(center.x), Bits(center.y)), Bits(center.z));
    view = Mix(Mix(Mix(view, Bits(sunToward.x)), Bits(sunToward.y)), Bits(sunToward.z));
    view = Mix(Mix(view, std::uint64_t(size)), Bits(extent)) | 1;  // never the "forgotten" key
    _still.clear();
    _moving.clear();
    std::uint64_t moving = 0;
    for (const MeshRenderer* r : renderers) {
        if (!r->castShadows || !r->GetMesh() || !r->SharedMaterial() || r->SharedMaterial()->transparent ||
            r->GetNode().HiddenInHierarchy())
            continue;
        if (r->Stands(frame)) {
            _still.push_back(r);
        } else {
            _moving.push_back(r);
            // Only movers enter this key; NoteStill watches the still casters.
            moving = Mix(moving, *r);
        }
    }
    if (size != _size || !_resting.texture) {
        _size = size;
        _resting.Ensure(size);
        // The live layer is made when something first moves, so until then there is nothing to
        // resize.
        if (_live.texture) _live.Ensure(size);
        _viewKey = _liveKey = 0;
    }
    _extent = extent;
    Redrawn out;
    const bool newView = view != _viewKey;
    // A new view redraws everything, so the old records are of no use; NoteStill fills them
    // afresh.
    if (newView) _rests.clear();
    NoteStill();
    // The order matters: Unseen tests with the old matrix against the old layer, which means
    // nothing once the view is new.
    if (newView || (!_changed.empty() && !Unseen(device))) {
        _viewKey = view;
        ++_restingDraws;
        const float half = extent * 0.5f, reach = extent;
        // An up vector parallel to the view direction would break lookAt, so a sun within about 8
        // degrees of the vertical uses another.
        Vec3 up = std::abs(sunToward.y) > 0.99f ? kForward : kUp;
        Mat4 lightView = glm::lookAtLH(center + sunToward * reach, center, up);
        // With extent 40 the light stands 40 m from the centre and sees depths 0 to 80, so casters
        // up to 40 m towards the sun are caught.
        _viewProjection = glm::orthoLH_NO(-half, half, -half, half, 0.f, reach * 2) * lightView;
        // Takes clip space from -1..1 to 0..1: halved first, then moved by 0.5.
        _matrix = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f)) * _viewProjection;
        glBindFramebuffer(GL_FRAMEBUFFER, _resting.fbo);
        out.drawCalls += Draw(device, _still, true);
        out.any = out.resting = true;
    }
    _movers = !_moving.empty();
    // Mixing in the count of resting draws forces a new copy whenever the layer below has changed,
    // even if no mover has.
    moving = Mix(moving, _restingDraws) | 1;
    if (_movers && moving != _liveKey) {
        _liveKey = moving;
        if (!_live.texture) _live.Ensure(size);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _resting.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _live.fbo);
        // Depth can only be blitted with GL_NEAREST.
        glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, _live.fbo);
        out.drawCalls += Draw(device, _moving, false);
        out.any = true;
    }
    // The next mover then starts from a fresh copy.
    if (!_movers) _liveKey = 0;
    return out;
}

void ShadowMap::NoteStill() {
    ++_pass;
    _changed.clear();
    for (const MeshRenderer* r : _still) {
        const Mesh* mesh = r->SimplestMesh();
        const std::uint64_t transform = r->GetNode().TransformVersion();
        auto [it, added] = _rests.try_emplace(r);
        Rest& rest = it->second;
        if (added || rest.transform != transform || rest.mesh != mesh || rest.meshVersion != mesh->Version()) {
            // A caster that changed leaves two boxes, the old for the shadow it may uncover and
            // the new for the one it may cast. A newcomer has only the new.
            if (!added) _changed.push_back(rest.bounds);
            rest.transform = transform;
            rest.mesh = mesh;
            rest.meshVersion = mesh->Version();
            rest.bounds = mesh->GetBounds().Transformed(r->GetNode().LocalToWorld());
            _changed.push_back(rest.bounds);
        }
        rest.seen = _pass;
    }
    // Casters not seen in this pass went away or began to move. Only the stored box is read, since
    // the renderer behind the key may no longer exist.
    std::erase_if(_rests, [this](const auto& entry) {
        if (entry.second.seen == _pass) return false;
        _changed.push_back(entry.second.bounds);
        return true;
    });
}

// Boxes outside the map's square draw no samples and so count as unseen.
bool ShadowMap::Unseen(Device& device) {
    if (_changed.size() > kMostTested) return false;
    // Grown by a texel, so that no texel a caster covers lies outside its box's picture.
    const float margin = TexelMetres();
    std::vector<Instance> boxes;
    boxes.reserve(_changed.size());
    for (const Bounds& b : _changed)
        boxes.push_back(ToInstance(glm::scale(glm::translate(Mat4(1), b.center), b.extents + margin)));
    if (!_box) _box = Cube();
    if (!_query) glGenQueries(1, &_query);
    device.shadowInstances.Upload(boxes.data(), boxes.size() * sizeof(Instance));
    glBindFramebuffer(GL_FRAMEBUFFER, _resting.fbo);
    glViewport(0, 0, _size, _size);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The boxes must only be tested; written depth would spoil the layer.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    Program& program = device.Depth();
    program.Use();
    program.Set("uViewProjection", _viewProjection);
    // A box nearer the sun than the layer anywhere: what it holds (or held) may cast there.
    glBeginQuery(GL_ANY_SAMPLES_PASSED, _query);
    _box->Bind(device.shadowInstances.Id(), 0);
    _box->DrawInstanced(int(boxes.size()));
    glEndQuery(GL_ANY_SAMPLES_PASSED);
    // Starts as "seen", so that a query that yields no answer leads to a redraw. Reading the
    // result waits for the GPU.
    GLuint passed = 1;
    glGetQueryObjectuiv(_query, GL_QUERY_RESULT, &passed);
    glDepthMask(GL_TRUE);
    return passed == 0;
}

}  // namespace engine::gpu
