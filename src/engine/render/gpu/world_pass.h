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
};

// Sets up the lit program for the view; returns it in use.
class Program;
Program& BeginLit(Device& device, const LitView& lit);
// Draws the batches from `instanceBuffer` (holding `list.instances`). Returns the draw calls made.
int DrawBatches(Device& device, Program& program, const std::vector<Batch>& batches, unsigned instanceBuffer,
                bool transparent);
void DrawSky(Device& device, const ViewSetup& view, const Environment& environment, const FrameLights& lights);
void DrawContactShadows(Device& device, const std::vector<Instance>& quads, const ViewSetup& view);

}  // namespace engine::gpu
