/*
 * Assembles full-screen backdrops and single ornaments from tiled and plain pictures. Both
 * backdrops start from AddGround, a solid colour moved behind the parent's other children, and
 * stack their layers on it in drawing order, so the order of the calls matters. Ornaments that
 * move get their motion from Sway, Spin or Pulse.
 */
#include "scenes/theme/Backdrops.h"

#include "scenes/theme/Motion.h"

namespace theme {
namespace {

engine::Object& AddGround(Node parent, Color color) {
    auto& ground = Solid(parent, "backdrop", color).GetObject();
    // New children come last and would cover what the parent already holds; index 0 puts the
    // ground behind it.
    ground.SetSiblingIndex(0);
    return ground;
}

void AddCloud(Node backdrop, Spot spot, float seconds) {
    // The box holds the cloud's place on the backdrop, and only the puff inside it sways.
    Sway(Picture(Box(backdrop, "cloud", spot), "puff", "backdrops/cloud", Fill()), {36, 0}, seconds);
}

}  // namespace

engine::Object& Backdrop(Node parent, Color color) {
    auto& backdrop = AddGround(parent, color);
    Picture(backdrop, "halo", "backdrops/halo", Center({0, 40}, {1520, 1520}), kCream);
    Tiles(backdrop, "sparkles", "backdrops/sparkles", Fill(), kCream.WithAlpha(0.55f));
    AddCloud(backdrop, At({0.12f, 0.85f}, {0, 0}, {212, 112}), 13);
    AddCloud(backdrop, At({0.86f, 0.82f}, {0, 0}, {156, 82}), 17);
    return backdrop;
}

engine::Object& ParlourBackdrop(Node parent, float shelfY) {
    auto& backdrop = AddGround(parent, kPaper);
    // The wallpaper and the panelling each start as one half of the parent, and shelfY moves the
    // seam. With a parent 2000 high and shelfY 100, the wallpaper is 900 high and the panelling
    // 1100, and they meet 100 above the middle.
    Tiles(backdrop, "wallpaper", "backdrops/wallpaper", {{0, 0.5f}, {1, 1}, {0, shelfY / 2}, {0, -shelfY}});
    Tiles(backdrop, "panelling", "backdrops/panelling", {{0, 0}, {1, 0.5f}, {0, shelfY / 2}, {0, shelfY}});
    // Runs from 87 below shelfY to 3 above it, which hides the seam; it must therefore be added
    // after both.
    Tiles(backdrop, "shelf", "backdrops/shelf", MiddleBand(shelfY - 42, 90));
    return backdrop;
}

ui::Image& Garland(Node parent, float y) {
    constexpr float kHeight = 96;
    // The band is placed by its middle, hence the half height. The negative inset carries the
    // flags 40 past each side.
    return Tiles(parent, "garland", "backdrops/garland", TopBand(y - kHeight / 2, kHeight, -40));
}

ui::Image& Rays(Node parent, Spot spot, Color color) {
    auto& rays = Picture(parent, "rays", "ui/rays", spot, color);
    Spin(rays, 24);
    return rays;
}

ui::Image& Sparkle(Node parent, Spot spot, float seconds, Color color) {
    auto& sparkle = Picture(parent, "sparkle", "ui/sparkle", spot.OrSize({48, 48}), color);
    Pulse(sparkle, 0.45f, seconds);
    return sparkle;
}

}  // namespace theme
