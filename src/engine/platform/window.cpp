/*
 * Opens an SDL window with a current OpenGL ES 3.0 context and turns SDL's event queue into calls
 * on Engine and Input. The constructor either finishes with video, window and context all set up
 * or throws PlatformError, so the other methods use the handles without checking them. Events wait
 * in SDL's queue until PumpEvents drains it, and Swap shows what has been drawn since the last
 * call. SDL counts y from the top, while the points handed to Input are drawable pixels counted
 * from the bottom-left corner.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"

namespace engine {

// Keeps SDL's types out of the header, where this struct is only declared.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;
    // True from a left press passed on as a finger down until its release or a loss of focus.
    bool mouseDown = false;
};

Window::Window(const WindowOptions& options) : _impl(std::make_unique<Impl>()) {
    // Hints come before SDL_InitSubSystem, which picks the video driver and installs the signal
    // handlers.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    _impl->offscreen = options.offscreen;
    // Closing the window, SIGINT and SIGTERM all arrive as one quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    // With these two left on, SDL can report a touch as a mouse event as well, or a mouse press as
    // a touch, and Input would get one press as two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw PlatformError(std::string("cannot open a display: ") + SDL_GetError());
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable && !options.offscreen) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.size.x, options.size.y, flags);
    if (!_impl->window) {
        // The message is copied before the clean-up, whose own SDL calls may overwrite it. A
        // constructor that throws gets no destructor call, so the steps already done are undone
        // here and in the context's failure path.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw PlatformError("cannot open a window: " + why);
    }
    _impl->context = SDL_GL_CreateContext(_impl->window);
    if (!_impl->context) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(_impl->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw PlatformError("no OpenGL ES 3.0 available: " + why);
    }
    SDL_GL_MakeCurrent(_impl->window, _impl->context);
    // With interval 0, Swap does not wait for the display's refresh.
    SDL_GL_SetSwapInterval(0);
    SDL_StartTextInput();
}

Window::~Window() {
    SDL_StopTextInput();
    // Released in the reverse order of creation: the context was made for the window, and the
    // window needs the video subsystem.
    if (_impl->context) SDL_GL_DeleteContext(_impl->context);
    if (_impl->window) SDL_DestroyWindow(_impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

IVec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_impl->window, &w, &h);
    return {w, h};
}

bool Window::Resize(IVec2 size) {
    if (size.x < 1 || size.y < 1) return false;
    if (!_impl->offscreen) {
        // SDL returns no result here, so true means only that the new size was asked for.
        SDL_SetWindowSize(_impl->window, size.x, size.y);
        return true;
    }
    // The old window stays until the new one has taken the context, so both failure paths can
    // still go back to it. Textures and buffers belong to the context and survive the change.
    SDL_Window* fresh = SDL_CreateWindow(SDL_GetWindowTitle(_impl->window), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_OPENGL);
    if (!fresh) return false;
    if (SDL_GL_MakeCurrent(fresh, _impl->context) != 0) {
        SDL_DestroyWindow(fresh);
        SDL_GL_MakeCurrent(_impl->window, _impl->context);
        return false;
    }
    SDL_DestroyWindow(_impl->window);
    _impl->window = fresh;
    return true;
}

namespace {
std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // std::tolower is undefined for negative values, which a plain char can hold in a UTF-8 name,
    // hence the unsigned char. "Left Shift" becomes "left shift".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}
}  // namespace

void Window::PumpEvents(Engine& engine, Input& input, Screen& screen) {
    IVec2 size = DrawableSize();
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(_impl->window, &windowW, &windowH);
    // Mouse coordinates are in window points; the picture is in drawable pixels (they differ on high-DPI).
    Vec2 scale(windowW > 0 ? float(size.x) / float(windowW) : 1.f, windowH > 0 ? float(size.y) / float(windowH) : 1.f);
    // In a 1280x720 window with a 2560x1440 drawable the scale is 2, so the mouse at (100, 50)
    // becomes (200, 1340).
    auto mouse = [&](int x, int y) { return Vec2(float(x) * scale.x, float(size.y) - float(y) * scale.y); };
    // SDL gives touches as 0..1 fractions from the top-left: (0.5, 0.25) on 1280x720 becomes (640,
    // 540).
    auto finger = [&](float nx, float ny) { return Vec2(nx * float(size.x), (1.f - ny) * float(size.y)); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                engine.RequestQuit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !_impl->mouseDown) {
                    _impl->mouseDown = true;
                    input.FingerDown(kMouseFinger, mouse(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // The wheel scrolls what lies under the mouse, pressed or not.
                if (_impl->mouseDown)
                    input.FingerMove(kMouseFinger, mouse(e.motion.x, e.motion.y));
                else
                    input.MouseMove(mouse(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only if its press was passed on; after a loss of focus
                // ReleaseAll has already lifted the finger.
                if (e.button.button == SDL_BUTTON_LEFT && _impl->mouseDown) {
                    _impl->mouseDown = false;
                    // FingerUp takes no position, so the finger is first moved to where the button
                    // was let go.
                    input.FingerMove(kMouseFinger, mouse(e.button.x, e.button.y));
                    input.FingerUp(kMouseFinger);
                }
                break;
            case SDL_MOUSEWHEEL:
                input.Wheel(float(e.wheel.y));
                break;
            case SDL_FINGERDOWN:
                input.FingerDown(std::int32_t(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                input.FingerMove(std::int32_t(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                input.FingerUp(std::int32_t(e.tfinger.fingerId));
                break;
            case SDL_KEYDOWN:
                input.KeyDown(KeyName(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                input.KeyUp(KeyName(e.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                input.Text(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        _minimised = true;
                        engine.SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        // SDL also sends RESTORED when a maximised window goes back to its normal
                        // size, so only a window that was minimised lifts the pause.
                        if (_minimised) {
                            _minimised = false;
                            engine.SetPaused(false);
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // A finger or key held while the window loses focus would stay down for ever.
                        _impl->mouseDown = false;
                        input.ReleaseAll();
                        engine.SetFocused(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.SetFocused(true);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    // Read again after the loop, since the events just handled may include a change of size.
    screen.size = DrawableSize();
}

void Window::Swap() { SDL_GL_SwapWindow(_impl->window); }

// Given a null event, SDL leaves what arrives in the queue, so the next PumpEvents still handles
// it.
void Window::WaitForEvent(int timeoutMs) { SDL_WaitEventTimeout(nullptr, timeoutMs); }

}  // namespace engine
