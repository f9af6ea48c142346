#pragma once

#include "scenes/theme/Surfaces.h"

namespace theme {

// Each backdrop covers its parent, lies behind all that is already in it, and stops touches.

/// A colour with sparkles, a halo in the middle and two drifting clouds.
engine::Object& Backdrop(Node parent, Color color = kLagoon);
/// Sprigged wallpaper above a shelf, and teal panelling below; the shelf's top is `shelfY` above the parent's middle.
engine::Object& ParlourBackdrop(Node parent, float shelfY);

/// A string of flags across the parent, hanging from `y` above its top.
ui::Image& Garland(Node parent, float y);
/// Slowly turning rays, to stand behind a prize.
ui::Image& Rays(Node parent, Spot spot = {}, Color color = kButter.WithAlpha(0.45f));
/// A twinkling sparkle; neighbours look best with different periods.
ui::Image& Sparkle(Node parent, Spot spot, float seconds = 2, Color color = kWhite);

}  // namespace theme
