/*
 * Packs pictures into equal cells of one image and passes that image to a texture. The pixels sit
 * in _image until GetTexture hands them over and lets go; Pixels and Edit fetch them again on
 * demand. _dirty says whether _image holds changes the texture has not been given. Cells are taken
 * in order through _used and are not given back.
 */
#include "engine/render/kit/atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/render/kit/parallel.h"
#include "engine/render/texture.h"

namespace engine::kit {

namespace {
constexpr int kGutter = 2;  // pixels of repeated edge around each cell's picture
}

// Each value builds on the ones before it, so the members must stay declared in this order. Size
// 1024, cell size 128 and 10 cells give 8 columns, 2 rows and a height of 256. Rows never exceed
// columns, so Capacity can be lower than the `cells` asked for.
Atlas::Atlas(int size, int cellSize, int cells)
    : _size(std::max(size, 1)),
      _cell(std::clamp(cellSize, 2 * kGutter + 1, _size)),
      _columns(_size / _cell),
      _rows(cells > 0 ? std::min(_columns, (cells + _columns - 1) / _columns) : _columns),
      _height(cells > 0 ? _rows * _cell : _size) {
    _image = std::make_shared<Bitmap>(_size, _height, Color(1, 1, 1, 1));
}

const Bitmap& Atlas::Pixels() const {
    if (!_image && _texture) {
        // A bitmap still waiting for upload is shared rather than copied, which avoids a read from
        // the GPU.
        _image = _texture->Pending();
        if (!_image) {
            _image = std::make_shared<Bitmap>();
            _image->width = _size;
            _image->height = _height;
            _image->pixels = _texture->ReadPixels();
        }
    }
    return *_image;
}

Bitmap& Atlas::Edit() {
    // Called for its side effect: it fills _image, which may have been let go by GetTexture.
    Pixels();
    _dirty = true;
    return *_image;
}

// Covers only the picture inside the gutter. In a 1024 square atlas with 128 pixel cells, index 9
// starts at (128, 128), so u runs from 130 / 1024 to 254 / 1024.
Vec4 Atlas::UvOf(int index) const {
    IVec2 o = Origin(index);
    const float w = float(_size), h = float(_height);
    return {float(o.x + kGutter) / w, float(o.y + kGutter) / h, float(o.x + _cell - kGutter) / w,
            float(o.y + _cell - kGutter) / h};
}

Vec4 Atlas::Add(const Bitmap& image) {
    if (_used >= Capacity()) throw std::length_error("atlas full");
    int index = _used++;
    if (!_image && _texture && !_texture->Pending()) {
        // Already on the GPU and nothing held here: only the new cell goes up, rather than reading the whole
        // picture back to paint it and sending it all again.
        Bitmap cell(_cell, _cell);
        Fill(cell, {0, 0}, image);
        const IVec2 o = Origin(index);
        // Leaves _image empty and _dirty alone, so the next GetTexture has nothing to upload.
        _texture->Update(o.x, o.y, _cell, _cell, cell.Data());
    } else {
        Fill(Edit(), Origin(index), image);
    }
    return UvOf(index);
}

std::vector<Vec4> Atlas::AddAll(const std::vector<Bitmap>& images) {
    // Checked before _used moves, so a batch that does not fit leaves the atlas unchanged.
    if (images.size() > std::size_t(Capacity() - _used)) throw std::length_error("atlas full");
    const int first = _used;
    _used += int(images.size());
    // Fetched once before the parallel part, because Edit can change _image and read from the GPU.
    // The workers then write to separate cells and need no lock.
    Bitmap& target = Edit();
    const std::size_t inner = std::size_t(_cell - 2 * kGutter);
    ParallelFor(
        images.size(), [&](std::size_t i) { Fill(target, Origin(first + int(i)), images[i]); },
        images.size() * inner * inner);
    std::vector<Vec4> cells;
    for (std::size_t i = 0; i < images.size(); ++i) cells.push_back(UvOf(first + int(i)));
    return cells;
}

Vec4 Atlas::Add(const PatternStyle& style) {
    int inner = _cell - 2 * kGutter;
    return Add(Paint(style, inner, inner));
}

void Atlas::Fill(Bitmap& target, IVec2 cell, const Bitmap& image) {
    IVec2 o = cell + kGutter;
    int inner = _cell - 2 * kGutter;
    const std::size_t stride = std::size_t(target.width) * 4;
    // A picture of exactly the inner size is copied byte for byte; others are sampled at pixel
    // centres and stretched to the square, whatever their shape.
    if (image.width == inner && image.height == inner) {
        for (int y = 0; y < inner; ++y)
            std::memcpy(&target.pixels[std::size_t(o.y + y) * stride + std::size_t(o.x) * 4],
                        &image.pixels[std::size_t(y) * std::size_t(inner) * 4], std::size_t(inner) * 4);
    } else {
        for (int y = 0; y < inner; ++y)
            for (int x = 0; x < inner; ++x) {
                Vec2 uv((float(x) + 0.5f) / float(inner), (float(y) + 0.5f) / float(inner));
                target.Set(o.x + x, o.y + y, image.Sample(uv));
            }
    }
    Gutter(target, cell);
}

void Atlas::Gutter(Bitmap& target, IVec2 o) {
    int lo = kGutter, hi = _cell - kGutter - 1;
    const std::size_t stride = std::size_t(target.width) * 4;
    auto at = [&](int x, int y) { return &target.pixels[std::size_t(o.y + y) * stride + std::size_t(o.x + x) * 4]; };
    // Left and right of each inner row, then whole rows below and above (corners included).
    for (int y = lo; y <= hi; ++y) {
        // The sides must be done first, since the whole-row copies below take their corner pixels
        // from them.
        for (int x = 0; x < lo; ++x) std::memcpy(at(x, y), at(lo, y), 4);
        for (int x = hi + 1; x < _cell; ++x) std::memcpy(at(x, y), at(hi, y), 4);
    }
    const std::size_t row = std::size_t(_cell) * 4;
    for (int y = 0; y < lo; ++y) std::memcpy(at(0, y), at(0, lo), row);
    for (int y = hi + 1; y < _cell; ++y) std::memcpy(at(0, y), at(0, hi), row);
}

void Atlas::Blit(Vec4 cell, const Bitmap& picture, Vec4 area) {
    if (picture.Empty()) return;
    Bitmap& target = Edit();
    const Vec2 size{float(_size), float(_height)};
    Vec2 c0 = Vec2(cell.x, cell.y) * size, c1 = Vec2(cell.z, cell.w) * size;
    Vec2 a0 = c0 + (c1 - c0) * Vec2(area.x, area.y), a1 = c0 + (c1 - c0) * Vec2(area.z, area.w);
    // Rounds outward to reach every pixel the area touches; the uv test below then drops those
    // whose centre lies outside it.
    int x0 = int(std::floor(a0.x)), y0 = int(std::floor(a0.y)), x1 = int(std::ceil(a1.x)), y1 = int(std::ceil(a1.y));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Vec2 uv((float(x) + 0.5f - a0.x) / (a1.x - a0.x), (float(y) + 0.5f - a0.y) / (a1.y - a0.y));
            if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) continue;
            target.Blend(x, y, picture.Sample(uv));
        }
    // The uv rectangle starts 2 pixels inside its cell, so small rounding errors do not land in a
    // neighbour: 130 / 128 gives column 1. The gutter is redone because the picture may have
    // changed the cell's edge pixels.
    int index = (int(c0.y) / _cell) * _columns + int(c0.x) / _cell;
    if (index >= 0 && index < Capacity()) Gutter(target, Origin(index));
}

std::shared_ptr<Texture> Atlas::GetTexture() {
    if (!_texture) _texture = Texture::Deferred(_size, _height, Texture::Filter::Mipmapped);
    if (_image) {
        // A copy fetched only for reading is dropped without another upload.
        if (_dirty) _texture->UploadOnUse(_image);
        _image.reset();
        _dirty = false;
    }
    return _texture;
}

}  // namespace engine::kit
