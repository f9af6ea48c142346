/*
 * Draws one sprite for an object, working in design pixels that `PixelSize` converts to the
 * object's units, flips included.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteDrawing.h"

namespace engine {

Rect SpriteRenderer::Area() const {
    if (drawMode == DrawMode::Simple) return sprite.Bounds();
    const Vec2 pixels = size * pixelsPerUnit;
    // The pivot is a fraction: a size of 2 by 1 at 100 pixels per unit with pivot 0.5 gives -100
    // to 100 by -50 to 50.
    return {-sprite.Pivot() * pixels, (1.0f - sprite.Pivot()) * pixels};
}

Rect SpriteRenderer::LocalBounds() const { return Affine::From({0, 0}, 0, PixelSize()).Apply(Area()); }

std::vector<std::vector<Vec2>> SpriteRenderer::LocalOutline() const {
    auto paths = sprite.Outline();
    for (auto& path : paths)
        for (Vec2& point : path) point *= PixelSize();
    return paths;
}

std::optional<Rect> SpriteRenderer::WorldBounds() const {
    if (!sprite) return std::nullopt;
    return GetObject().LocalToWorld().Apply(LocalBounds());
}

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToScreen) {
    const Vec2 pixel = PixelSize();
    Affine toScreen = worldToScreen * GetObject().LocalToWorld();
    // Only the axes are scaled, not the origin, so a flip mirrors the picture about its pivot.
    toScreen.x *= pixel.x;
    toScreen.y *= pixel.y;
    if (drawMode == DrawMode::Simple) return DrawSprite(list, toScreen, sprite, color, material);
    DrawSliced(list, toScreen, sprite, Area(), color, {.tiled = drawMode == DrawMode::Tiled});
}

}  // namespace engine
