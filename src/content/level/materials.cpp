/*
 * Builds the level's set of materials in two passes. Make names them all: flat ones get just a
 * colour and a smoothness, while painted ones are also queued in a Painter with the style of their
 * picture. Finish then paints the queued pictures in parallel and hands each to its material as a
 * repeating texture. The queue and the returned set share the same material objects, which is how
 * a texture made late still reaches the set.
 */
#include "content/level/materials.h"

#include <utility>
#include <vector>

#include "content/palette.h"
#include "engine/render/kit/parallel.h"
#include "engine/render/kit/patterns.h"
#include "engine/render/texture.h"

namespace content::level {

using engine::Color;
using engine::kit::Pattern;
using engine::kit::PatternStyle;
namespace p = content::palette;

namespace {
// Pixels along each side of a painted picture, whatever it covers: over 2.4 metres that gives
// about 107 pixels a metre, over 1.2 metres about 213.
constexpr int kTextureSize = 256;

// Painted materials start here too, so a call that names no smoothness gets 0.2 either way.
std::shared_ptr<engine::Material> Plain(const char* name, Color color, float smoothness = 0.2f) {
    auto m = engine::Material::Create(name, color);
    m->SetFloat("_Smoothness", smoothness);
    return m;
}

// The painted materials, their pictures painted together once all are named (side by side on the cores).
class Painter {
public:
    // `metres`: how much of the surface one painted picture covers.
    std::shared_ptr<engine::Material> operator()(const char* name, const PatternStyle& style, float metres,
                                                 float smoothness = 0.2f) {
        auto m = Plain(name, Color(1, 1, 1), smoothness);
        // Repeats per metre, as texture coordinates run in metres: 2.4 metres a picture gives
        // about 0.417, so 12 metres of floor show it five times. `metres` must be above zero.
        m->tiling = engine::Vec2(1.f / metres);
        _jobs.emplace_back(m, style);
        return m;
    }

    // Call once, after the last painted material is named and with the GL context current on this
    // thread.
    void Finish() {
        // Sized beforehand, so each parallel job writes only its own slot and needs no lock.
        std::vector<engine::Bitmap> images(_jobs.size());
        engine::kit::ParallelFor(_jobs.size(), [&](std::size_t i) {
            images[i] = engine::kit::Paint(_jobs[i].second, kTextureSize, kTextureSize);
        });
        // Uploading stays out of the parallel part, because a GL context is current on one thread
        // only.
        for (std::size_t i = 0; i < _jobs.size(); ++i)
            _jobs[i].first->texture = engine::Texture::FromPixels(images[i].Data(), images[i].width, images[i].height,
                                                                  engine::Texture::Filter::Mipmapped, true);
        _jobs.clear();
    }

private:
    std::vector<std::pair<std::shared_ptr<engine::Material>, PatternStyle>> _jobs;
};

// The seed is 1 unless given; brick, paving, grass, wood and the lilac front each pass their own.
PatternStyle Style(Pattern pattern, Color base, Color accent, Color line, int count, float lineWidth, float variation,
                   std::uint32_t seed = 1) {
    PatternStyle s;
    s.pattern = pattern;
    s.base = base;
    s.accent = accent;
    s.line = line;
    s.count = count;
    s.lineWidth = lineWidth;
    s.variation = variation;
    s.seed = seed;
    return s;
}
}  // namespace

LevelMaterials LevelMaterials::Make() {
    LevelMaterials m;
    Painter paint;
    m.shopFloor = paint("ShopFloor", Style(Pattern::Tile, p::kTileLight, p::kTileAccent, p::kTileLine, 4, 0.04f, 0.05f),
                        2.4f, 0.35f);
    m.plaster = paint("Plaster", Style(Pattern::Noise, p::kPlaster, Color::Hex(0xefdfc4), p::kPlaster, 4, 0, 0.01f), 3);
    m.plasterShade = Plain("PlasterShade", p::kPlasterShade);
    m.skirting = Plain("Skirting", p::kSageDark, 0.4f);
    m.brick =
        paint("Brick", Style(Pattern::Brick, p::kBrickRed, p::kBrickRed, p::kBrickLine, 8, 0.08f, 0.12f, 3), 1.6f);
    m.frame = Plain("Frame", p::kFrame, 0.5f);
    m.glass = Plain("Glass", p::kGlass, 0.9f);
    // Set apart from the colour, since Plain passes on only colour and smoothness.
    m.glass->transparent = true;
    m.awning = paint("Awning", Style(Pattern::Stripes, p::kCream, p::kSage, p::kSage, 6, 0, 0.0f), 1.8f);
    m.signBoard = Plain("SignBoard", p::kSageDark, 0.3f);
    m.roof = Plain("Roof", Color::Hex(0x8a7f74));
    m.ceiling = paint("Ceiling", Style(Pattern::Panels, p::kCream, p::kCream, p::kPlasterShade, 4, 0.02f, 0.02f), 2.4f);
    m.asphalt = paint("Asphalt", Style(Pattern::Noise, p::kAsphalt, Color::Hex(0x4a4c50), p::kAsphalt, 4, 0, 0.08f), 3);
    m.roadLine = Plain("RoadLine", p::kAsphaltLine);
    m.paving = paint("Paving", Style(Pattern::Tile, p::kPaving, p::kPaving, p::kPavingLine, 3, 0.05f, 0.1f, 5), 1.8f);
    m.kerb = Plain("Kerb", p::kKerb);
    m.grass = paint("Grass", Style(Pattern::Noise, p::kGrass, Color::Hex(0x7aaa50), p::kGrass, 4, 0, 0.1f, 7), 2);
    m.trunk = Plain("Trunk", p::kTrunk);
    m.leaf = Plain("Leaf", p::kLeaf, 0.1f);
    m.leafDark = Plain("LeafDark", p::kLeafDark, 0.1f);
    m.metal = Plain("Metal", p::kMetal, 0.6f);
    m.wood = paint("Wood", Style(Pattern::Plank, p::kWood, p::kWood, p::kWoodDark, 5, 0.03f, 0.1f, 9), 1.2f);
    m.blueFront = paint("BlueFront",
                        Style(Pattern::Panels, p::kBlueFront, p::kBlueFront, Color::Hex(0x5b89ae), 3, 0.03f, 0.03f), 3);
    m.peachFront = paint("PeachFront",
                         Style(Pattern::Noise, p::kPeachFront, Color::Hex(0xe8a07c), p::kPeachFront, 4, 0, 0.03f), 2);
    m.lilacFront =
        paint("LilacFront",
              Style(Pattern::Brick, p::kLilacFront, p::kLilacFront, Color::Hex(0xe9e0f0), 10, 0.07f, 0.08f, 11), 1.6f);
    m.white = Plain("White", Color::Hex(0xfbf7ef));
    m.honey = Plain("Honey", p::kHoney, 0.4f);
    // Neighbours' windows: a deep, glossy blue with a hint of a lit room behind.
    m.darkGlass = Plain("DarkGlass", Color::Hex(0x5f7f97), 0.9f);
    m.darkGlass->SetEmission(Color::Hex(0x1a1610));
    m.lampGlow = Plain("LampGlow", Color::Hex(0xfff3d6));
    m.lampGlow->SetEmission(Color::Hex(0xffe6b0));
    m.closedShutter = paint(
        "Shutter", Style(Pattern::Stripes, Color::Hex(0xa9b0b4), Color::Hex(0x959ca1), Color::Hex(0x959ca1), 14, 0, 0),
        1.2f, 0.5f);
    // Until this call the painted materials are plain white; one queued after it would stay so.
    paint.Finish();
    return m;
}

}  // namespace content::level
