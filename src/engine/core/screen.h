// The drawable surface: its size in pixels and whether this frame is drawn. The window (or the test driver)
// sets it; the renderer and the canvases read it through world.System<Screen>().
#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct Screen {
    IVec2 size{1280, 720};  // drawable pixels
    // Share of `size` at which the 3D world is drawn (0.25..1), then stretched to the window: a lower render
    // resolution that never touches the display's mode. The canvas is drawn at `size` whatever it is.
    float renderScale = 1;
    bool drawThisFrame = true;  // the test driver draws only when a picture is asked for
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    // Pixels of the 3D picture.
    IVec2 RenderSize() const {
        const IVec2 full = glm::max(size, IVec2(1));
        const float scale = std::clamp(renderScale, 0.25f, 1.f);
        return glm::max(IVec2(glm::round(Vec2(full) * scale)), IVec2(1));
    }
    float Aspect() const { return size.y > 0 ? float(size.x) / float(size.y) : 1.f; }
};

}  // namespace engine
