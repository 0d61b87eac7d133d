// A texture atlas: one image cut into equal cells, each holding a painted pattern or a picture (pack art),
// so that many products share one texture and one material. Cells keep a gutter of repeated edge pixels so
// mipmaps do not bleed between neighbours.
#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/kit/patterns.h"

namespace engine {
class Texture;
}

namespace engine::kit {

class Atlas {
public:
    // `size` pixels on a side, cut into cells of `cellSize` pixels.
    explicit Atlas(int size = 1024, int cellSize = 128);

    // Fills the next free cell and returns its uv rectangle (u0, v0, u1, v1). Throws std::length_error
    // when every cell is taken.
    Vec4 Add(const Bitmap& image);
    Vec4 Add(const PatternStyle& style);
    // Draws `image` over `area` of the cell at `cell` (area in the cell's own 0..1 coordinates, u0 v0 u1 v1),
    // blended by its alpha and scaled to fit the area.
    void Blit(Vec4 cell, const Bitmap& image, Vec4 area = Vec4(0, 0, 1, 1));

    int CellSize() const { return _cell; }
    int Capacity() const { return _columns * _columns; }
    int Used() const { return _used; }
    const Bitmap& Pixels() const { return _image; }
    // The atlas on the GPU (mipmapped), uploaded on first use and again after changes. Needs a GL context.
    std::shared_ptr<Texture> GetTexture();

private:
    void Fill(int cellIndex, const Bitmap& image);
    void Gutter(int cellIndex);
    Vec4 UvOf(int cellIndex) const;
    IVec2 Origin(int cellIndex) const { return {cellIndex % _columns * _cell, cellIndex / _columns * _cell}; }

    Bitmap _image;
    int _cell;
    int _columns;
    int _used = 0;
    bool _dirty = true;
    std::shared_ptr<Texture> _texture;
};

}  // namespace engine::kit
