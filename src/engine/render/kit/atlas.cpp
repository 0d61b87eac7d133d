#include "engine/render/kit/atlas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/texture.h"

namespace engine::kit {

namespace {
constexpr int kGutter = 2;  // pixels of repeated edge around each cell's picture
}

Atlas::Atlas(int size, int cellSize)
    : _image(std::max(size, 1), std::max(size, 1), Color(1, 1, 1, 1)),
      _cell(std::clamp(cellSize, 2 * kGutter + 1, std::max(size, 1))),
      _columns(std::max(size, 1) / _cell) {}

Vec4 Atlas::UvOf(int index) const {
    IVec2 o = Origin(index);
    float size = float(_image.width);
    return {float(o.x + kGutter) / size, float(o.y + kGutter) / size, float(o.x + _cell - kGutter) / size,
            float(o.y + _cell - kGutter) / size};
}

Vec4 Atlas::Add(const Bitmap& image) {
    if (_used >= Capacity()) throw std::length_error("atlas full");
    int index = _used++;
    Fill(index, image);
    return UvOf(index);
}

Vec4 Atlas::Add(const PatternStyle& style) {
    int inner = _cell - 2 * kGutter;
    return Add(Paint(style, inner, inner));
}

void Atlas::Fill(int index, const Bitmap& image) {
    IVec2 o = Origin(index) + kGutter;
    int inner = _cell - 2 * kGutter;
    for (int y = 0; y < inner; ++y)
        for (int x = 0; x < inner; ++x) {
            Vec2 uv((float(x) + 0.5f) / float(inner), (float(y) + 0.5f) / float(inner));
            _image.Set(o.x + x, o.y + y,
                       image.width == inner && image.height == inner ? image.Get(x, y) : image.Sample(uv));
        }
    Gutter(index);
    _dirty = true;
}

void Atlas::Gutter(int index) {
    IVec2 o = Origin(index);
    int lo = kGutter, hi = _cell - kGutter - 1;
    for (int y = 0; y < _cell; ++y)
        for (int x = 0; x < _cell; ++x) {
            if (x >= lo && x <= hi && y >= lo && y <= hi) continue;
            _image.Set(o.x + x, o.y + y, _image.Get(o.x + std::clamp(x, lo, hi), o.y + std::clamp(y, lo, hi)));
        }
}

void Atlas::Blit(Vec4 cell, const Bitmap& picture, Vec4 area) {
    if (picture.Empty()) return;
    float size = float(_image.width);
    Vec2 c0 = Vec2(cell.x, cell.y) * size, c1 = Vec2(cell.z, cell.w) * size;
    Vec2 a0 = c0 + (c1 - c0) * Vec2(area.x, area.y), a1 = c0 + (c1 - c0) * Vec2(area.z, area.w);
    int x0 = int(std::floor(a0.x)), y0 = int(std::floor(a0.y)), x1 = int(std::ceil(a1.x)), y1 = int(std::ceil(a1.y));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Vec2 uv((float(x) + 0.5f - a0.x) / (a1.x - a0.x), (float(y) + 0.5f - a0.y) / (a1.y - a0.y));
            if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) continue;
            _image.Blend(x, y, picture.Sample(uv));
        }
    int index = (int(c0.y) / _cell) * _columns + int(c0.x) / _cell;
    Gutter(index);
    _dirty = true;
}

std::shared_ptr<Texture> Atlas::GetTexture() {
    if (!_texture) {
        _texture = Texture::FromPixels(_image.Data(), _image.width, _image.height, Texture::Filter::Mipmapped);
        _dirty = false;
    } else if (_dirty) {
        _texture->Update(0, 0, _image.width, _image.height, _image.Data());
        _dirty = false;
    }
    return _texture;
}

}  // namespace engine::kit
