/*
 * Builds and frees an offscreen framebuffer with colour and optional depth, and copies pixels
 * between framebuffers. Ensure attaches textures for one sample and renderbuffers for more, and
 * _colorIsTexture remembers which, because a GL name alone does not say which delete call fits it.
 * Drawing goes through Bind, which also sets the viewport to match.
 */
#include "engine/render/gpu/target.h"

#include <GLES3/gl3.h>

namespace engine::gpu {

namespace {
// A texture of `format`, clamped at its edges, attached to the bound framebuffer.
GLuint AttachedTexture(GLenum format, GLint filter, GLenum attachment, IVec2 size) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Immutable storage with a single level: it cannot be resized, so a new size means a new
    // texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, id, 0);
    return id;
}
}  // namespace

bool Target::Ensure(IVec2 size, int samples, bool depth) {
    // GL has no storage of zero size, so 0x0 becomes 1x1; the raised size is the one compared and
    // stored.
    size = glm::max(size, IVec2(1));
    // A matching target returns early without being bound, so callers must still call Bind before
    // drawing.
    if (_fbo && size == _size && samples == _samples && depth == _hasDepth) return true;
    // Must run before _colorIsTexture changes below, since Release reads the old value to pick the
    // delete calls.
    Release();
    _size = size;
    _samples = samples;
    _hasDepth = depth;
    _colorIsTexture = samples <= 1;
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    if (_colorIsTexture) {
        _color = AttachedTexture(GL_RGBA8, GL_LINEAR, GL_COLOR_ATTACHMENT0, size);
        if (depth) _depth = AttachedTexture(GL_DEPTH24_STENCIL8, GL_NEAREST, GL_DEPTH_STENCIL_ATTACHMENT, size);
        glBindTexture(GL_TEXTURE_2D, 0);
    } else {
        glGenRenderbuffers(1, &_color);
        glBindRenderbuffer(GL_RENDERBUFFER, _color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
        if (depth) {
            glGenRenderbuffers(1, &_depth);
            glBindRenderbuffer(GL_RENDERBUFFER, _depth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Zeroing the names makes a second call delete nothing, so Ensure and the destructor can both call
// it freely.
void Target::Release() {
    if (_colorIsTexture) {
        if (_color) glDeleteTextures(1, &_color);
        if (_depth) glDeleteTextures(1, &_depth);
    } else {
        if (_color) glDeleteRenderbuffers(1, &_color);
        if (_depth) glDeleteRenderbuffers(1, &_depth);
    }
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    _fbo = _color = _depth = 0;
    _size = IVec2(0);
    _samples = 0;
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, size.x, size.y);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _size.x, _size.y);
}

void Blit(unsigned fromFbo, IVec2 fromSize, unsigned toFbo, IVec2 toSize, bool depth, bool linear) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fromFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toFbo);
    GLbitfield mask = GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0u);
    // GL rejects a blit that includes depth with linear filtering, so asking for depth overrides
    // `linear`.
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, mask,
                      linear && !depth ? GL_LINEAR : GL_NEAREST);
    // Read and draw were bound separately above; this points both at the destination.
    glBindFramebuffer(GL_FRAMEBUFFER, toFbo);
}

void BlitDepth(unsigned fromFbo, IVec2 fromSize, unsigned toFbo, IVec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fromFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toFbo);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, toFbo);
}

}  // namespace engine::gpu
