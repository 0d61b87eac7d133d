/*
 * Fills new bitmaps with one colour and writes bitmaps as PNG through stb_image_write, compiled in
 * here as static functions.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace engine {

Bitmap::Bitmap(int w, int h, Color fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    const std::uint8_t texel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    const std::size_t count = std::size_t(width) * std::size_t(height);
    pixels.resize(count * 4);
    // Four equal bytes, as in the default clear fill, need only one memset.
    if (texel[0] == texel[1] && texel[1] == texel[2] && texel[2] == texel[3]) {
        std::memset(pixels.data(), texel[0], pixels.size());
        return;
    }
    for (std::size_t i = 0; i < count; ++i) std::memcpy(&pixels[i * 4], texel, 4);
}

bool WritePng(const Bitmap& image, const std::filesystem::path& path) {
    if (image.Empty()) return false;
    // Rows are stored bottom-up; PNG wants the top row first.
    const std::size_t stride = std::size_t(image.width) * 4;
    // Starting at the last row with a negative stride flips the image without a copy: at 4x3 the
    // rows are read from bytes 32, 16 and 0.
    const std::uint8_t* last = image.pixels.data() + stride * std::size_t(image.height - 1);
    return stbi_write_png(path.c_str(), image.width, image.height, 4, last, -int(stride)) != 0;
}

}  // namespace engine
