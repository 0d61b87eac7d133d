// A sprite as a flat quad in the world, in its node's XY plane, centred on the node and seen from both
// sides. Its size in metres is the sprite's pixel size divided by its pixels per unit, times the node's
// scale. Sprites draw after the transparent world, lowest sorting order first, so a higher order draws over.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

struct Sprite;

class SpriteRenderer final : public ComponentOf<SpriteRenderer> {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}

    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};  // multiplies the sprite
    int sortingOrder = 0;
    bool flipX = false;

    // Width and height in the node's own units (before its scale).
    Vec2 LocalSize() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
