// Engine-private: an offscreen picture. Multisampled targets keep renderbuffers (resolved by blitting into
// a single-sampled one); single-sampled targets keep textures that later passes can read.
#pragma once

#include "engine/core/math.h"

namespace engine::gpu {

// Somewhere to draw: an offscreen target or the window's framebuffer (fbo 0, no textures).
struct Surface {
    unsigned fbo = 0;
    IVec2 size{0};
    unsigned colorTexture = 0;
    unsigned depthTexture = 0;
    int samples = 1;
    void Bind() const;
};

class Target {
public:
    Target() = default;
    ~Target() { Release(); }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // Makes (or remakes, when the size or sample count differ) colour RGBA8 and, when asked, depth with
    // stencil. Returns false when the framebuffer is incomplete.
    bool Ensure(IVec2 size, int samples, bool depth);
    void Release();
    void Bind() const;

    unsigned Fbo() const { return _fbo; }
    unsigned ColorTexture() const { return _colorIsTexture ? _color : 0; }
    unsigned DepthTexture() const { return _colorIsTexture ? _depth : 0; }
    IVec2 Size() const { return _size; }
    int Samples() const { return _samples; }
    Surface AsSurface() const { return {_fbo, _size, ColorTexture(), DepthTexture(), _samples}; }

private:
    unsigned _fbo = 0, _color = 0, _depth = 0;
    IVec2 _size{0};
    int _samples = 0;
    bool _hasDepth = false;
    bool _colorIsTexture = false;
};

// Copies colour (and depth when asked; sizes must match then) from one framebuffer to another.
void Blit(unsigned fromFbo, IVec2 fromSize, unsigned toFbo, IVec2 toSize, bool depth, bool linear);
// Copies depth alone, stretched to the nearest sample; a framebuffer without depth is left as it was.
void BlitDepth(unsigned fromFbo, IVec2 fromSize, unsigned toFbo, IVec2 toSize);

}  // namespace engine::gpu
