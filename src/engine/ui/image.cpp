/*
 * Turns a sprite, or plain white when there is none, into quads or a polygon in the box's space.
 * The setters store a value and call Changed; BuildMesh later reads the fields and picks one of
 * three paths: nine slices, one quad for simple or completely filled images, or a partial fill.
 * Partial fills cut the position and the texture coordinates by the same share, so the picture is
 * uncovered, not squeezed.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

// Pointers compare by address, so editing a sprite in place and setting it again changes nothing
// here. `layout` is true for the sprite alone, because PreferredSize reads no other field.
#define QV_IMAGE_SETTER(Class, Name, field, Type, layout) \
    void Class::Name(Type value) {                        \
        if ((field) == value) return;                     \
        (field) = std::move(value);                       \
        Changed(layout);                                  \
    }
QV_IMAGE_SETTER(Image, SetSprite, _sprite, std::shared_ptr<Sprite>, true)
QV_IMAGE_SETTER(Image, SetType, _type, Type, false)
QV_IMAGE_SETTER(Image, SetFillMethod, _fillMethod, FillMethod, false)
QV_IMAGE_SETTER(Image, SetFillOrigin, _fillOrigin, FillOrigin, false)
QV_IMAGE_SETTER(Image, SetFillClockwise, _fillClockwise, bool, false)
QV_IMAGE_SETTER(Image, SetPreserveAspect, _preserveAspect, bool, false)
QV_IMAGE_SETTER(Image, SetFillCenter, _fillCenter, bool, false)
QV_IMAGE_SETTER(Image, SetPixelsPerUnitMultiplier, _pixelsPerUnitMultiplier, float, false)
#undef QV_IMAGE_SETTER

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so asking for 1.5 on a full image counts as no change.
    amount = Clamp01(amount);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    Changed();
}

namespace {
// A sprite at 100 pixels per unit maps one pixel to one canvas unit, and one at 50 maps it to two.
// Zero or less falls back to 1 to avoid the division.
float UnitsPerPixel(const Sprite& s) { return s.pixelsPerUnit > 0 ? 100.f / s.pixelsPerUnit : 1.f; }

// The largest rectangle of the sprite's shape centred in the box.
Rect Fit(Rect box, Vec2 content) {
    if (content.x <= 0 || content.y <= 0 || box.Empty()) return box;
    // The tighter axis decides: a 50 by 50 sprite in a 200 by 100 box gets min(4, 2) = 2 and is
    // drawn 100 by 100.
    float scale = std::min(box.size.x / content.x, box.size.y / content.y);
    Vec2 size = content * scale;
    return {box.Center() - size * 0.5f, size};
}

// Where a ray from the centre at `angle` (radians) leaves the box. Angles are taken in the box stretched to
// a square, so that every eighth of a turn reaches a corner or the middle of a side whatever the box's shape.
Vec2 Edge(Rect box, float angle) {
    Vec2 d(std::cos(angle), std::sin(angle));
    // Dividing by the larger component pushes the direction out to the side of a square: at 45
    // degrees it becomes (1, 1), which the box's half size turns into its corner.
    float t = 1 / std::max(std::abs(d.x), std::abs(d.y));
    return box.Center() + d * t * box.size * 0.5f;
}
}  // namespace

void Image::SetNativeSize() {
    if (!_sprite) return;
    if (RectTransform* rt = GetRectTransform()) {
        Vec2 size = _sprite->size * UnitsPerPixel(*_sprite);
        rt->SetSizeWithCurrentAnchors(0, size.x);
        rt->SetSizeWithCurrentAnchors(1, size.y);
    }
}

float Image::PreferredSize(int axis, float) const {
    // Zero, not the base class's -1: an image without a sprite asks for no room instead of having
    // no opinion.
    if (!_sprite) return 0;
    return _sprite->size[axis] * UnitsPerPixel(*_sprite);
}

void Image::BuildMesh(MeshBuilder& out) const {
    Rect box = out.BoxRect();
    Color color = out.BaseColor();
    TextureSlot tex = _sprite && _sprite->texture ? TextureSlot{_sprite->texture, -1} : out.White();
    Vec4 uv = _sprite && _sprite->texture ? _sprite->uv : Vec4(out.WhiteUv(), out.WhiteUv());
    auto uvAt = [&](Rect r, Vec2 p) {
        // The floor keeps a box with no width or height from dividing by zero.
        Vec2 t = (p - r.min) / glm::max(r.size, Vec2(1e-6f));
        return Vec2(uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y);
    };
    // A sprite without borders falls through to the single quad below, where _fillCenter has no
    // effect.
    if (_type == Type::Sliced && _sprite && glm::any(glm::greaterThan(_sprite->border, Vec4(0)))) {
        const Sprite& s = *_sprite;
        float unit = UnitsPerPixel(s) / std::max(_pixelsPerUnitMultiplier, 1e-3f);
        Vec4 b = s.border * unit;  // left, bottom, right, top in canvas units
        // Borders wider than the box shrink together so the corners still meet.
        float sx = b.x + b.z > box.size.x ? box.size.x / (b.x + b.z) : 1.f;
        float sy = b.y + b.w > box.size.y ? box.size.y / (b.y + b.w) : 1.f;
        // Left and right borders of 30 in a box 40 wide are scaled by 40 / 60 and become 20 each,
        // leaving a middle of zero width.
        b *= Vec4(sx, sy, sx, sy);
        float xs[4] = {box.min.x, box.min.x + b.x, box.Max().x - b.z, box.Max().x};
        float ys[4] = {box.min.y, box.min.y + b.y, box.Max().y - b.w, box.Max().y};
        Vec2 du = Vec2(uv.z - uv.x, uv.w - uv.y) / glm::max(s.size, Vec2(1));
        // Texture cuts use the unscaled borders in sprite pixels, so a shrunken corner still shows
        // its whole picture.
        float us[4] = {uv.x, uv.x + s.border.x * du.x, uv.z - s.border.z * du.x, uv.z};
        float vs[4] = {uv.y, uv.y + s.border.y * du.y, uv.w - s.border.w * du.y, uv.w};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                if (x == 1 && y == 1 && !_fillCenter) continue;
                out.Quad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y], us[x + 1], vs[y + 1]}, color, tex);
            }
        return;
    }
    Rect r = _preserveAspect && _sprite ? Fit(box, _sprite->size) : box;
    if (_type != Type::Filled || _fillAmount >= 1) {
        out.Quad(r.min, r.Max(), uv, color, tex);
        return;
    }
    if (_fillAmount <= 0) return;
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        Rect part = r;
        part.size[axis] *= _fillAmount;
        // A quarter fill of a box 100 wide from the right is 25 wide and starts at 75.
        if (_fillOrigin == 1) part.min[axis] = r.Max()[axis] - part.size[axis];
        Vec2 a = uvAt(r, part.min), b = uvAt(r, part.Max());
        out.Quad(part.min, part.Max(), {a.x, a.y, b.x, b.y}, color, tex);
        return;
    }
    // Radial: a fan from the centre sweeping from the origin side, clockwise or not, through the corners.
    constexpr float kPi = 3.14159265358979f;
    const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
    float start = starts[std::clamp(_fillOrigin, 0, 3)];
    // Angles grow anticlockwise, so a clockwise sweep is negative: a quarter from the bottom runs
    // from -90 to -180 degrees, which is the left side.
    float sweep = 2 * kPi * _fillAmount * (_fillClockwise ? -1.f : 1.f);
    const float corners[4] = {kPi / 4, 3 * kPi / 4, -3 * kPi / 4, -kPi / 4};
    std::vector<float> angles{start};
    // Corners strictly inside the sweep, in sweep order.
    std::vector<std::pair<float, float>> inside;
    for (float c : corners) {
        float rel = c - start;
        if (_fillClockwise) rel = -rel;
        // The added turns make the value positive before fmod, which keeps the sign of its input.
        // `rel` is then the distance from the start in the sweep's direction, from 0 up to a full
        // turn.
        rel = std::fmod(rel + 4 * kPi, 2 * kPi);
        // The margin drops a corner that coincides with the end of the sweep, as at a fill of
        // 0.125, since that point is added separately.
        if (rel > 1e-5f && rel < std::abs(sweep) - 1e-5f) inside.push_back({rel, c});
    }
    std::sort(inside.begin(), inside.end());
    for (auto& [rel, c] : inside) angles.push_back(c);
    angles.push_back(start + sweep);
    std::vector<Vec2> points{r.Center()}, uvs{uvAt(r, r.Center())};
    for (float a : angles) {
        points.push_back(Edge(r, a));
        uvs.push_back(uvAt(r, points.back()));
    }
    out.Polygon(points, uvs, color, tex);
}

}  // namespace engine
