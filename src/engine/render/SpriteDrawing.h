#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

// The ways to lay a sprite on a rectangle, shared by world sprites and UI images. `rect` takes the place of the
// sprite's bounds, and `toScreen` puts it on the screen. An empty sprite draws nothing.

namespace engine {

/// Stretches the sprite over `rect`, above the shadow and the rim that the material asks for. The rim takes the
/// material's colour, not the tint, and stays solid down to half opacity, so that it stands out around a silhouette.
void DrawSprite(DrawList& list, const Affine& toScreen, const Sprite& sprite, const Rect& rect, Color tint,
                const Material& material);
/// The shadow and the rim that the material asks for, under the sprite; its picture goes on top.
void DrawDressing(DrawList& list, const Affine& toScreen, const SpriteData& sprite, float alpha,
                  const Material& material);
/// The same at the sprite's own size, about its pivot. Inline, as it draws nearly every sprite in the world.
[[gnu::always_inline]] inline void DrawSprite(DrawList& list, const Affine& toScreen, const Sprite& sprite,
                                              const Color& tint, const Material& material) {
    const SpriteData& data = sprite.Data();
    if ((material.outlineFade > 0 || material.shadowFade > 0) && data.rim.texture)
        DrawDressing(list, toScreen, data, tint.a, material);
    if (sprite) list.AddQuad(data.picture.texture.get(), toScreen, data.picture.rect, data.picture.uv, tint);
}

void DrawSolid(DrawList& list, const Affine& toScreen, const Rect& rect, Color color);

struct Slicing {
    float unitsPerPixel = 1;  ///< the size within `rect` of one design pixel of the sprite
    bool tiled = false;       ///< repeat the edges and the middle instead of stretching them
    bool fillCenter = true;
};

/// Draws a nine-slice; its borders shrink when they do not fit. Tiled edges repeat a whole number of times, so that
/// stitches meet the corners. A tiled sprite without borders repeats at its own size from the bottom left.
void DrawSliced(DrawList& list, const Affine& toScreen, const Sprite& sprite, const Rect& rect, Color tint,
                const Slicing& slicing = {});

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int origin = 0;
    bool clockwise = true;
};

/// Draws the filled share of the sprite, or of a plain rectangle when the sprite is empty.
/// Under a straight fill a nine-slice keeps its borders.
void DrawFilled(DrawList& list, const Affine& toScreen, const Sprite& sprite, const Rect& rect, Color tint,
                const Fill& fill, const Slicing& slicing = {});

}  // namespace engine
