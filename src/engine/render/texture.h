// Images on the GPU, and sprites: a rectangle of a texture with an optional nine-slice border. Shared by the
// 3D renderer (sprites, painted atlases, rendered icons) and the canvas (images, glyphs).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Bitmap;

class Texture {
public:
    // Mipmapped filters within the nearest mip level: half the reads of blending two levels, which software
    // drawing feels.
    enum class Filter { Nearest, Linear, Mipmapped };

    // RGBA8 pixels, rows from the bottom up. Needs a current GL context.
    static std::shared_ptr<Texture> FromPixels(const std::uint8_t* rgba, int width, int height,
                                               Filter filter = Filter::Linear, bool repeat = false);
    // An empty texture to render into.
    static std::shared_ptr<Texture> Empty(int width, int height, Filter filter = Filter::Linear);
    // A texture that holds nothing on the GPU until its pixels are handed over with UploadOnUse (no GL call
    // until then, so it may be made without a context).
    static std::shared_ptr<Texture> Deferred(int width, int height, Filter filter = Filter::Linear,
                                             bool repeat = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replaces a rectangle of pixels (rows bottom-up).
    void Update(int x, int y, int width, int height, const std::uint8_t* rgba);
    // The whole picture (this texture's size) to upload when the texture is next used, in place of what it holds;
    // a later call before then replaces it. A painter that changes a picture many times between two draws pays
    // for one upload, and the pixels are let go once they are on the GPU.
    void UploadOnUse(std::shared_ptr<Bitmap> pixels);
    // The picture still waiting for its upload (none once it is uploaded): its painter may go on painting it
    // without reading it back.
    std::shared_ptr<Bitmap> Pending() const { return _pending; }
    // Reads the whole texture back (rows bottom-up); for icons and tests.
    std::vector<std::uint8_t> ReadPixels() const;

    // The GL name; uploads a waiting picture first, so it needs a current GL context then.
    unsigned Id() const {
        if (_pending) UploadPending();
        return _id;
    }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    Texture() = default;
    void UploadPending() const;

    mutable unsigned _id = 0;
    mutable std::shared_ptr<Bitmap> _pending;
    mutable bool _allocated = false;  // the GPU holds storage of the texture's size
    bool _repeat = false;
    int _width = 0;
    int _height = 0;
    Filter _filter = Filter::Linear;
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1 inside the texture
    Vec2 size{0};         // pixels of the source rectangle
    Vec4 border{0};       // nine-slice border in source pixels: left, bottom, right, top
    float pixelsPerUnit = 100;

    static std::shared_ptr<Sprite> Whole(std::string name, std::shared_ptr<Texture> texture, Vec4 border = Vec4(0));
};

}  // namespace engine
