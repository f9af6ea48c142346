#pragma once

#include "engine/core/Math.h"

namespace theme {

using engine::Color;
using engine::kWhite;

inline constexpr Color kInk = Color::Hex(0x5A3835);
inline constexpr Color kWalnut = Color::Hex(0xBC7A52);
inline constexpr Color kOak = Color::Hex(0xEDB676);
inline constexpr Color kPaper = Color::Hex(0xFBE6C4);
inline constexpr Color kCream = Color::Hex(0xFFF8EA);
inline constexpr Color kButter = Color::Hex(0xFFD468);
inline constexpr Color kApricot = Color::Hex(0xFFB078);
inline constexpr Color kCoral = Color::Hex(0xF5806E);
inline constexpr Color kRose = Color::Hex(0xFBB9B6);
inline constexpr Color kBerry = Color::Hex(0xD4628A);
inline constexpr Color kLilac = Color::Hex(0xBBA5E8);
inline constexpr Color kDenim = Color::Hex(0x6F97D8);
inline constexpr Color kSky = Color::Hex(0x9FD6F0);
inline constexpr Color kTeal = Color::Hex(0x58BDB0);
inline constexpr Color kMint = Color::Hex(0xB6E6CB);
inline constexpr Color kLeaf = Color::Hex(0x8BC96C);
inline constexpr Color kPine = Color::Hex(0x4FA173);
inline constexpr Color kDusk = Color::Hex(0x564C8C);

/// The game's own backdrop, where no book sets the mood.
inline constexpr Color kLagoon = Color::Hex(0x9ADBD0);
/// Laid over the screen behind a dialog.
inline constexpr Color kDim = Color::Hex(0x46284A, 0.62f);

/// The tone of a surface that faces the light.
constexpr Color Light(Color color) { return engine::Lerp(color, Color::Hex(0xFFFBEA, color.a), 0.36f); }

/// Warm colours darken toward red and cool ones toward blue, so neither turns grey.
constexpr Color Shade(Color color) {
    const bool isWarm = color.r >= color.g && color.r >= color.b;
    return color * (isWarm ? Color{0.92f, 0.82f, 0.78f} : Color{0.76f, 0.83f, 0.9f});
}

}  // namespace theme
