#pragma once

#include "scenes/theme/Surfaces.h"

namespace theme {

// The sprites of the cast.
inline constexpr std::string_view kPemble = "characters/pemble-content";
inline constexpr std::string_view kPembleDelighted = "characters/pemble-delighted";
inline constexpr std::string_view kPemblePuzzled = "characters/pemble-puzzled";
inline constexpr std::string_view kOdile = "characters/odile";
inline constexpr std::string_view kBurdock = "characters/burdock";

/// One of the cast, breathing and blinking. The spot's offset is the point between the feet; at scale 1 Pemble is
/// 265 high. Game code may set another sprite on the image.
ui::Image& Character(Node parent, std::string name, std::string_view sprite, Spot feet, float scale = 1);

}  // namespace theme
