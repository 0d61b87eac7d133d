// The physics layers and the surface tags the store's rules read. The level and the templates put their objects
// on these; the look, tap and placing rays ask for them.
#pragma once

namespace Game::Level::Layers {

inline constexpr int kIgnoreRaycast = 2;  // placement triggers; never hit by a ray
inline constexpr int kPlayer = 3;
inline constexpr int kItem = 6;      // everything the player can look at, tap or hold
inline constexpr int kWall = 8;      // walls; also where wall decorations go
inline constexpr int kFloor = 9;     // the shop floor, where furniture and floor decorations go
inline constexpr int kCeiling = 10;  // the shop ceiling, where hanging decorations go

constexpr unsigned Bit(int layer) { return 1u << layer; }

// The empty-handed look and tap: items and walls (a wall hides what is behind it).
inline constexpr unsigned kFindItemMask = Bit(kItem) | Bit(kWall);
// With a box in hand: items only.
inline constexpr unsigned kHoldingBoxMask = Bit(kItem);

}  // namespace Game::Level::Layers
