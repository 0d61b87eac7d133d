#include "engine/render/gl_fixture.h"

#include <stdexcept>

#include "engine/render/kit/shapes.h"

namespace engine::test {

GlContext::GlContext(IVec2 size) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    _window = SDL_CreateWindow("render test", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL);
    if (!_window) throw std::runtime_error(SDL_GetError());
    _context = SDL_GL_CreateContext(_window);
    if (!_context) throw std::runtime_error(SDL_GetError());
    SDL_GL_MakeCurrent(_window, _context);
}

GlContext::~GlContext() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

RenderTest::RenderTest() : renderer(engine.AddSystem(std::make_unique<Renderer>(world))) {
    screen.size = kSize;
    world.SetSystem<Screen>(&screen);
}

void RenderTest::Frame() {
    static_cast<SimulatedClock&>(engine.GetClock()).Advance(1.0 / 60);
    engine.Frame();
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

Color RenderTest::PixelAt(int x, int y) { return renderer.ReadScreen().Get(x, y); }

}  // namespace engine::test
