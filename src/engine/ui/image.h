// Images: a sprite (or plain colour without one) drawn simple, nine-sliced or filled.
#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image final : public ComponentOf<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where a fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right,
    // 2 top, 3 left.
    using FillOrigin = int;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type GetType() const { return _type; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    // 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);
    // Simple and filled: fit the sprite inside the box without stretching it.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool on);
    // Sliced: draw the middle part.
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool on);
    // Sliced: canvas units per sprite pixel are 100 / sprite.pixelsPerUnit / this.
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);
    // Sets the box to the sprite's size in canvas units.
    void SetNativeSize();

    float PreferredSize(int axis, float width) const override;

protected:
    void BuildMesh(MeshBuilder& out) const override;

private:
    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1;
    FillOrigin _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    float _pixelsPerUnitMultiplier = 1;
};

// Clips the graphics under it to its box: what lies outside is neither drawn nor hit.
class RectMask final : public ComponentOf<RectMask, UiBehaviour> {};

}  // namespace engine
