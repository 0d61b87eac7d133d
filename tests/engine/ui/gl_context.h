// An offscreen GL ES 3.0 context for drawing tests (SDL's offscreen driver, Mesa's software rasteriser),
// a framebuffer of any size to draw into, and reading it back to a PNG.
#pragma once

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::testing {

class GlContext {
public:
    GlContext() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        _window = SDL_CreateWindow("ui test", 0, 0, 64, 64, SDL_WINDOW_OPENGL);
        if (!_window) throw std::runtime_error(SDL_GetError());
        _context = SDL_GL_CreateContext(_window);
        if (!_context) throw std::runtime_error(SDL_GetError());
        SDL_GL_MakeCurrent(_window, _context);
    }
    ~GlContext() {
        ReleaseTarget();
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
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

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    GLuint _fbo = 0, _color = 0, _depth = 0;
    int _width = 0, _height = 0;
};

}  // namespace engine::testing
