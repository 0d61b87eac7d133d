// Draws the 3D world: a System whose Draw hook, on frames the Screen asks to draw, renders every enabled
// camera in order of depth. A camera that clears (sky or colour) takes over the picture from those below it;
// one that clears depth only draws over them. Per camera: renderers in its culling mask and view, opaque ones
// merged per material (kept per floor cell while they stand; small ones also while they move), the rest
// instanced by shared mesh and material, simpler meshes far away; opaque first (nearest first), then the sky,
// transparent back to front, trails, sprites by sorting order; outlines last.
//
// With Screen::renderScale below 1 (or edge smoothing, or ambient occlusion) the world is drawn into an
// offscreen picture at that share of the screen and scaled up into the window. Afterwards the window's own
// framebuffer is bound, with the full viewport, no depth test, no blending and no culling, for the canvas.
//
// Needs a current GL ES 3.0 context for Draw, icons and screenshots; GPU objects are made on first use.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/math.h"
#include "engine/loop/engine.h"
#include "engine/render/bitmap.h"
#include "engine/render/lighting.h"
#include "engine/render/quality.h"

namespace engine {

class Node;
class Texture;

struct RenderStats {
    int cameras = 0;               // cameras drawn this frame
    int visible = 0;               // renderers drawn
    int culled = 0;                // renderers outside the views
    int batches = 0;               // instanced groups in the main passes
    int drawCalls = 0;             // mesh draw calls in the main passes
    int shadowDrawCalls = 0;       // draw calls into the sun's shadow map
    int spriteDrawCalls = 0;       // draw calls for sprites and trails in the world
    std::size_t triangles = 0;     // in the main passes
    int lamps = 0;                 // point and spot lights used by the last camera
    int shadowRenders = 0;         // times the sun's shadow map was redrawn since the renderer started
    int shadowRestingRenders = 0;  // of those, times its layer of resting casters was drawn again
    IVec2 targetSize{0};           // size of the 3D picture
    bool offscreen = false;        // drawn into an offscreen picture and scaled into the window
};

struct IconOptions {
    Vec3 viewDirection{-0.55f, -0.45f, 1};  // the way the icon camera looks (toward +Z is the front)
    float padding = 0.06f;                  // share of the size left empty on each side
};

class Renderer final : public System {
public:
    explicit Renderer(World& world);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void SetQuality(Quality quality);
    Quality GetQuality() const { return _quality; }
    const QualitySettings& Settings() const { return _settings; }

    // Ambient and sky; change it for day and night.
    Environment environment;

    void Draw() override;
    void EndOfFrame() override;
    const RenderStats& Stats() const { return _stats; }

    // ---- pictures
    // Writes the window's picture as a PNG at the end of this frame (after the canvas has drawn).
    void CaptureScreenshot(std::filesystem::path path);
    // The window's picture now (rows bottom-up).
    Bitmap ReadScreen() const;
    // Renders `root` and everything under it (whether active or not, skipping what is switched off inside
    // it) into a new texture of `size` pixels with a transparent background, framed to fill it.
    std::shared_ptr<Texture> RenderIcon(const Node& root, IVec2 size, const IconOptions& options = {});

private:
    struct Gpu;
    World& _world;
    Quality _quality = Quality::Medium;
    QualitySettings _settings;
    RenderStats _stats;
    std::unique_ptr<Gpu> _gpu;
    std::vector<std::filesystem::path> _screenshots;
    Gpu& GetGpu();
    void DrawFrame();
};

}  // namespace engine
