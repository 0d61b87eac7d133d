// Engine-private: the sun's shadow map over a square around the camera. It is redrawn only when something
// that shows in it changed (a caster moved, came or went, the sun turned, the camera left the square's
// centre cell, the size changed), so a resting shop costs no shadow drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {
class MeshRenderer;
}

namespace engine::gpu {

class Device;

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Returns true when it redrew. `extent` is the side of the square in metres.
    bool Update(Device& device, const std::vector<MeshRenderer*>& renderers, Vec3 sunToward, Vec3 eye, int size,
                float extent);
    void Forget() { _key = 0; }
    // World to shadow-map coordinates (0..1 on every axis).
    const Mat4& Matrix() const { return _matrix; }
    unsigned Texture() const { return _texture; }
    float Texel() const { return _size > 0 ? 1.f / float(_size) : 0.f; }
    // World metres per texel, for the normal offset that keeps surfaces from shadowing themselves.
    float TexelMetres() const { return _size > 0 ? _extent / float(_size) : 0.f; }

private:
    void Ensure(int size);
    unsigned _fbo = 0, _texture = 0;
    int _size = 0;
    float _extent = 0;
    std::uint64_t _key = 0;
    Mat4 _matrix{1};
    DrawList _casters;
};

}  // namespace engine::gpu
