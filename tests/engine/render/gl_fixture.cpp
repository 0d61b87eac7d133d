/*
 * Gives drawing tests a small screen, a renderer owned by the engine, and short ways to place
 * cameras and boxes. A test sets up its scene, calls Frame to advance the clock and draw, and then
 * reads colours back.
 */
#include "engine/render/gl_fixture.h"

#include <stdexcept>

#include "engine/render/kit/shapes.h"

namespace engine::test {

RenderTest::RenderTest() : renderer(engine.AddSystem(std::make_unique<Renderer>(world))) {
    screen.size = kSize;
    world.SetSystem<Screen>(&screen);
}

void RenderTest::Frame() {
    static_cast<SimulatedClock&>(engine.GetClock()).Advance(1.0 / 60);
    engine.Frame();
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

Camera& RenderTest::AddCamera(Vec3 position, Camera::Clear clear, Color background) {
    Node& n = scene.CreateNode("camera");
    n.SetPosition(position);
    Camera& c = n.AddComponent<Camera>();
    c.clear = clear;
    c.background = background;
    return c;
}

std::shared_ptr<Mesh> RenderTest::CubeMesh() { return Mesh::Create(kit::RoundedBox(Vec3(1), 0), "cube"); }

MeshRenderer& RenderTest::AddBox(Vec3 position, Vec3 size, const std::shared_ptr<Material>& material) {
    Node& n = scene.CreateNode("box");
    n.SetPosition(position);
    n.SetLocalScale(size);
    return n.AddComponent<MeshRenderer>(CubeMesh(), material);
}

// Reads back the whole screen for one pixel.
Color RenderTest::PixelAt(int x, int y) { return renderer.ReadScreen().Get(x, y); }

}  // namespace engine::test
