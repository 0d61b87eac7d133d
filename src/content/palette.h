// The game's one warm palette. Everything the content paints picks from here.
#pragma once

#include "engine/core/math.h"

namespace content::palette {

using engine::Color;

// ---- the shop
constexpr Color kCream = Color::Hex(0xf6ead4);
// Namespace-scope constexpr values have internal linkage, so many source files can include this
// header without clashing definitions. Changing a colour means rebuilding the files that use it.
constexpr Color kPlaster = Color::Hex(0xf2e3c9);
constexpr Color kPlasterShade = Color::Hex(0xe4cfae);
constexpr Color kSage = Color::Hex(0x8fb996);
constexpr Color kSageDark = Color::Hex(0x5e8f6b);
constexpr Color kTomato = Color::Hex(0xe5533d);
constexpr Color kTomatoDark = Color::Hex(0xb83b2a);
constexpr Color kHoney = Color::Hex(0xf2b544);
constexpr Color kWood = Color::Hex(0xc98f5a);
constexpr Color kWoodDark = Color::Hex(0x8e5b36);
constexpr Color kTileLight = Color::Hex(0xe8dccb);
constexpr Color kTileAccent = Color::Hex(0xd3c3a8);
// Darker than both tile colours, so the joints show on either one.
constexpr Color kTileLine = Color::Hex(0xb9a586);
// Built from floats because it needs a fourth value, the alpha: at 0.32, about two thirds of what
// lies behind still shows through.
constexpr Color kGlass = Color(0.72f, 0.86f, 0.92f, 0.32f);
constexpr Color kFrame = Color::Hex(0x3d5a4c);
constexpr Color kMetal = Color::Hex(0xb8bcc0);
constexpr Color kCharcoal = Color::Hex(0x3b3a38);

// ---- the street
constexpr Color kAsphalt = Color::Hex(0x55575c);
constexpr Color kAsphaltLine = Color::Hex(0xf1eee4);
constexpr Color kPaving = Color::Hex(0xc4b9a5);
// Darker than the paving it divides, whereas the asphalt and brick lines are lighter than their
// surfaces.
constexpr Color kPavingLine = Color::Hex(0xa99f8e);
constexpr Color kKerb = Color::Hex(0xc4beb2);
constexpr Color kGrass = Color::Hex(0x8dbb5f);
constexpr Color kLeaf = Color::Hex(0x6fa552);
constexpr Color kLeafDark = Color::Hex(0x4f8a40);
constexpr Color kTrunk = Color::Hex(0x7a5235);
constexpr Color kBrickRed = Color::Hex(0xc0674a);
constexpr Color kBrickLine = Color::Hex(0xe7d6c2);
constexpr Color kBlueFront = Color::Hex(0x6f9fc6);
constexpr Color kPeachFront = Color::Hex(0xf0b08e);
constexpr Color kLilacFront = Color::Hex(0xb7a3cf);
constexpr Color kSky = Color::Hex(0x9fd3f0);

// ---- the mystery box: its own deep violet, where it is offered and where it is opened
constexpr Color kViolet = Color::Hex(0x7b4fc9);
constexpr Color kVioletDark = Color::Hex(0x5a3597);
// The darkest of the three violets.
constexpr Color kVioletNight = Color::Hex(0x2e2342);

// ---- the screens
constexpr Color kInk = Color::Hex(0x34302b);
// A lighter step of kInk, for text that should stand back.
constexpr Color kInkSoft = Color::Hex(0x6b6259);
constexpr Color kPaper = Color::Hex(0xfffaf1);
// A translucent dark brown, not black, so shaded areas keep the palette's warmth.
constexpr Color kShadow = Color(0.16f, 0.11f, 0.06f, 0.28f);

}  // namespace content::palette
