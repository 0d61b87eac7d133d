// A texture atlas: one image cut into equal cells, each holding a painted pattern or a picture (pack art),
// so that many products share one texture and one material. Cells keep a gutter of repeated edge pixels so
// mipmaps do not bleed between neighbours.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/kit/patterns.h"

namespace engine {
class Texture;
}

namespace engine::kit {

class Atlas {
public:
    // `size` pixels wide, cut into cells of `cellSize` pixels; square, or only as tall as the rows that `cells`
    // cells need when it is given (a picture in memory and on the GPU as large as its contents).
    explicit Atlas(int size = 1024, int cellSize = 128, int cells = 0);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Fills the next free cell and returns its uv rectangle (u0, v0, u1, v1). Throws std::length_error
    // when every cell is taken.
    Vec4 Add(const Bitmap& image);
    Vec4 Add(const PatternStyle& style);
    // Adds every image, in order, into the next free cells (filled side by side on the machine's cores); their
    // uv rectangles. Throws std::length_error, adding none, when they do not all fit.
    std::vector<Vec4> AddAll(const std::vector<Bitmap>& images);
    // Draws `image` over `area` of the cell at `cell` (area in the cell's own 0..1 coordinates, u0 v0 u1 v1),
    // blended by its alpha and scaled to fit the area.
    void Blit(Vec4 cell, const Bitmap& image, Vec4 area = Vec4(0, 0, 1, 1));

    int CellSize() const { return _cell; }
    int Capacity() const { return _columns * _rows; }
    int Used() const { return _used; }
    // The picture. Once it has been handed to the GPU the CPU keeps no copy; asking for it again then holds
    // one (read back from the GPU when the upload is done, which needs a GL context) until the next GetTexture.
    // A picture Added once the upload is done goes straight into its cell of the texture (GL context needed).
    const Bitmap& Pixels() const;
    // The atlas on the GPU (mipmapped). The picture painted so far is uploaded when the texture is first drawn,
    // and again after changes, so painting many cells costs one upload; the GL context is needed only then.
    std::shared_ptr<Texture> GetTexture();

private:
    Bitmap& Edit();
    // Paint the cell whose corner is at `cell` in `target`.
    void Fill(Bitmap& target, IVec2 cell, const Bitmap& image);
    void Gutter(Bitmap& target, IVec2 cell);
    Vec4 UvOf(int cellIndex) const;
    IVec2 Origin(int cellIndex) const { return {cellIndex % _columns * _cell, cellIndex / _columns * _cell}; }

    int _size;
    mutable std::shared_ptr<Bitmap> _image;  // the picture while the CPU holds it
    int _cell;
    int _columns;
    int _rows;
    int _height;
    int _used = 0;
    bool _dirty = true;  // changed since it was last handed to the texture
    std::shared_ptr<Texture> _texture;
};

}  // namespace engine::kit
