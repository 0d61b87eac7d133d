// A hidden GL ES 3.0 context (support/gl_window.h) and an engine with a renderer, for tests that draw.
#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <memory>

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "support/gl_window.h"

namespace engine::test {

using GlContext = support::GlWindow;

struct RenderTest : ::testing::Test {
    static constexpr IVec2 kSize{160, 120};
    GlContext gl{kSize};
    Engine engine{std::make_unique<SimulatedClock>(0), 1};
    World& world = engine.GetWorld();
    Scene& scene = world.CreateScene("render", 0);
    Screen screen;
    Renderer& renderer;

    RenderTest();
    void Frame();
    // A camera at `position` looking along +Z unless turned.
    Camera& AddCamera(Vec3 position, Camera::Clear clear = Camera::Clear::Color, Color background = Color(0, 0, 0));
    MeshRenderer& AddBox(Vec3 position, Vec3 size, const std::shared_ptr<Material>& material);
    Color PixelAt(int x, int y);
    static std::shared_ptr<Mesh> CubeMesh();
};

}  // namespace engine::test
