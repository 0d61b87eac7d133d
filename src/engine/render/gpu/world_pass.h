// Engine-private: drawing one view's meshes, sky and contact shadows into the bound framebuffer.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"

namespace engine::gpu {

class Device;
class ShadowMap;

// Everything the lit shader needs besides the batch itself.
struct LitView {
    const ViewSetup* view = nullptr;
    const FrameLights* lights = nullptr;
    const Environment* environment = nullptr;
    const ShadowMap* shadow = nullptr;  // none: no sun shadows
    int shadowTaps = 0;
    float vertexLampEdge = 0;  // metres; see QualitySettings
};

class Program;
// The lit programs set up for one view: lamps per pixel, and (when the view allows it) per vertex for
// batches whose longest edge is at most `vertexLampEdge`.
struct LitPrograms {
    Program* pixel = nullptr;
    Program* vertex = nullptr;
    float vertexLampEdge = 0;
    Program& For(const Batch& b) const { return vertex && b.edge <= vertexLampEdge ? *vertex : *pixel; }
};

LitPrograms BeginLit(Device& device, const LitView& lit);
// Draws the batches from `instanceBuffer` (holding `list.instances`). Returns the draw calls made.
int DrawBatches(Device& device, const LitPrograms& programs, const std::vector<Batch>& batches, unsigned instanceBuffer,
                bool transparent);
void DrawSky(Device& device, const ViewSetup& view, const Environment& environment, const FrameLights& lights);
void DrawContactShadows(Device& device, const std::vector<Instance>& quads, const ViewSetup& view);

}  // namespace engine::gpu
