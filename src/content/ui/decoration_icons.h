// The pictures of the decorations, one per row of the decoration table: a floor, wall or ceiling style shows a
// swatch of its own texture, a placeable decoration is rendered from its model. Made once per run on first ask
// (they need a GL context); the mystery box's strip and the decoration list share them.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace content::ui {

// The sprite "icon/decoration/<keyCode>"; none for a key code the decoration table lacks.
std::shared_ptr<engine::Sprite> DecorationIcon(std::string_view keyCode);

}  // namespace content::ui
