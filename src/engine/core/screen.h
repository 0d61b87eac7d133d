// The drawable surface: its size in pixels and whether this frame is drawn. The window (or the test driver)
// sets it; the renderer and the canvases read it through world.System<Screen>().
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Screen {
    IVec2 size{1280, 720};      // drawable pixels
    float renderScale = 1;      // share of `size` at which the 3D world is drawn (0.25..1)
    bool drawThisFrame = true;  // the test driver draws only when a picture is asked for
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    float Aspect() const { return size.y > 0 ? float(size.x) / float(size.y) : 1.f; }
};

}  // namespace engine
