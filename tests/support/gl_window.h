// A hidden window with a GL ES 3.0 context made current, for tests that draw: SDL's offscreen driver and Mesa's
// software rasteriser, so no display is needed.
#pragma once

#include <SDL2/SDL.h>

#include <stdexcept>

#include "engine/core/math.h"

namespace support {

// Owns one SDL window and its GL context; the context is current from construction on.
class GlWindow {
public:
    explicit GlWindow(engine::IVec2 size, const char* title = "drawing test") {
        // SDL picks its video driver during initialisation, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        // SDL reads these attributes when it creates the window and context, so setting them later
        // would not affect either.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        _window = SDL_CreateWindow(title, 0, 0, size.x, size.y, SDL_WINDOW_OPENGL);
        if (!_window) throw std::runtime_error(SDL_GetError());
        _context = SDL_GL_CreateContext(_window);
        if (!_context) {
            // A constructor that throws gets no destructor call, so the window is released here.
            SDL_DestroyWindow(_window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error(SDL_GetError());
        }
        SDL_GL_MakeCurrent(_window, _context);
    }
    // The context goes before the window it draws to.
    ~GlWindow() {
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A copy would delete the same context and window twice.
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

}  // namespace support
