// The painted money of the till drawer: notes with a frame, fine wavy lines and an oval medallion, and coins with a
// milled rim and a raised face, each on a texture of its own (needs a current GL context).
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace content::ui {

// A note `width` × `height` texture pixels in `paper` with `ink` for its print.
std::shared_ptr<engine::Sprite> PaintNote(const std::string& name, int width, int height, engine::Color paper,
                                          engine::Color ink);
// A coin `size` texture pixels across in `metal`.
std::shared_ptr<engine::Sprite> PaintCoin(const std::string& name, int size, engine::Color metal);

}  // namespace content::ui
