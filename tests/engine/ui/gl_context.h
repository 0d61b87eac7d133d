// An offscreen GL ES 3.0 context for drawing tests (support/gl_window.h), a framebuffer of any size to draw into, and
// reading it back to a PNG.
#pragma once

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/gl_window.h"

namespace engine::testing {

class GlContext {
public:
    GlContext() : _window({64, 64}, "ui test") {}
    ~GlContext() { ReleaseTarget(); }
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // Draws go to a new framebuffer of this size (with depth), cleared to `clear`.
    void Target(int width, int height, float r, float g, float b) {
        ReleaseTarget();
        _width = width;
        _height = height;
        glGenFramebuffers(1, &_fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
        glGenRenderbuffers(1, &_color);
        glBindRenderbuffer(GL_RENDERBUFFER, _color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
        glViewport(0, 0, width, height);
        glClearColor(r, g, b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // RGBA rows from the bottom up.
    std::vector<std::uint8_t> Read() const {
        std::vector<std::uint8_t> px(std::size_t(_width) * std::size_t(_height) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return px;
    }

    void WritePng(const std::string& path, const std::vector<std::uint8_t>& px) const {
        stbi_flip_vertically_on_write(1);
        stbi_write_png(path.c_str(), _width, _height, 4, px.data(), _width * 4);
    }

private:
    void ReleaseTarget() {
        if (!_fbo) return;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &_fbo);
        glDeleteRenderbuffers(1, &_color);
        glDeleteRenderbuffers(1, &_depth);
        _fbo = _color = _depth = 0;
    }

    support::GlWindow _window;
    GLuint _fbo = 0, _color = 0, _depth = 0;
    int _width = 0, _height = 0;
};

}  // namespace engine::testing
