// Icons of the in-game screens drawn from the installed fonts: colour emoji for money and tickets, Material
// Icons for the action button. Each is a sprite cropped to its glyph; none when the font lacks the glyph.
#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {
class UiSystem;
}

namespace content::ui {

// The glyph of `codepoint` from the font named `fontName` ("emoji", "icons"), rasterised at `pixelSize`.
std::shared_ptr<engine::Sprite> GlyphSprite(const engine::UiSystem& ui, const char* fontName, char32_t codepoint,
                                            int pixelSize);

}  // namespace content::ui
