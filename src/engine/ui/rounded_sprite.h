// Rounded-rectangle sprites for the theme: a fill, an optional border and an optional soft drop shadow,
// nine-sliced so that one sprite draws panels, buttons, tabs, rows and badges of any size. Drawn as a sliced
// Image, the sprite's box includes the shadow: grow the image's box by `margin` on each side so that the
// rounded body fills the intended box.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/ui_types.h"

namespace engine {

struct RoundedRectStyle {
    float radius = 24;  // corner radius, canvas units
    Color fill{1, 1, 1, 1};
    float borderWidth = 0;  // canvas units, inside the edge
    Color borderColor{0, 0, 0, 1};
    float shadowBlur = 0;  // canvas units; 0 for no shadow
    Vec2 shadowOffset{0, -6};
    Color shadowColor{0, 0, 0, 0.25f};
    float scale = 2;  // texture pixels per canvas unit, so edges stay smooth on large screens
};

struct RoundedRectPixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows from the bottom up
    Vec4 border{0};                  // nine-slice border in pixels: left, bottom, right, top
    Padding margin;                  // room taken by the shadow around the body, canvas units
};

// The pixels alone (no GL needed).
RoundedRectPixels RasterizeRoundedRect(const RoundedRectStyle& style);

struct RoundedSprite {
    std::shared_ptr<Sprite> sprite;
    Padding margin;
};
// A sliceable sprite on a new texture (needs a current GL context).
RoundedSprite MakeRoundedRectSprite(const RoundedRectStyle& style, std::string name);
// Sliceable sprites, in order, sharing one new texture: a screen of panels, buttons and badges then draws them
// together. Each is drawn as it would be from a texture of its own (its edge pixels repeat round it).
std::vector<RoundedSprite> MakeRoundedRectSprites(const std::vector<std::pair<RoundedRectStyle, std::string>>& styles);

}  // namespace engine
