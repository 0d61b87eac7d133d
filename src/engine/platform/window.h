// The window with its GL ES 3.0 context, and the bridge from window events to the engine: the mouse is a
// finger, touches are fingers, keys and wheel feed Input, minimising pauses, closing asks the engine to quit.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Engine;
class Input;
struct Screen;

struct WindowOptions {
    std::string title = "Quorvel Market";
    IVec2 size{1280, 720};
    bool fullscreen = false;
    bool resizable = true;
    // No display: SDL's offscreen driver (the surface cannot be resized then).
    bool offscreen = false;
};

// Thrown when there is no display, no GL ES 3.0 or no window; the message is one line for the player.
struct PlatformError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drawable size in pixels.
    IVec2 DrawableSize() const;
    // Gives the window a new size, as a player dragging its edge does. The offscreen surface cannot change in
    // place, so it is made again at the new size for the same context. False, with the old surface kept, on failure.
    bool Resize(IVec2 size);
    // Moves pending window events into the engine and its input; updates the screen size.
    void PumpEvents(Engine& engine, Input& input, Screen& screen);
    void Swap();
    bool Minimised() const { return _minimised; }
    // Waits for the next window event (used while minimised, so a paused game costs nothing).
    void WaitForEvent(int timeoutMs);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    bool _minimised = false;
};

}  // namespace engine
