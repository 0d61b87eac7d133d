// Engine-private: the renderer's GPU side, kept out of its public header.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/shadow_map.h"
#include "engine/render/merged_batches.h"
#include "engine/render/renderer.h"

namespace engine {

struct Renderer::Gpu {
    gpu::Device device;
    gpu::ShadowMap shadow;
    DrawList list;
    MergedBatches merged;  // declared after `device`, so its meshes are released first
};

}  // namespace engine
