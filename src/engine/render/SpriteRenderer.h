#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite in the world, its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    enum class DrawMode { Simple, Sliced, Tiled };

    Sprite sprite;
    Color color = kWhite;
    /// Design pixels for each world unit.
    float pixelsPerUnit = 100;
    bool flipX = false, flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    /// What a sliced or tiled sprite covers, in the object's units.
    Vec2 size{1, 1};
    Material material;

    /// The picture's box in the object's own units.
    Rect LocalBounds() const;
    /// The sprite's outline in the object's own units: the paths for a polygon collider.
    std::vector<std::vector<Vec2>> LocalOutline() const;
    std::optional<Rect> WorldBounds() const override;
    float Opacity() const override { return color.a; }
    void Draw(DrawList& list, const Affine& worldToScreen) override;

private:
    /// What a design pixel measures in the object's units; negative where flipped.
    Vec2 PixelSize() const { return Vec2(flipX ? -1 : 1, flipY ? -1 : 1) / pixelsPerUnit; }
    /// What is covered, in design pixels.
    Rect Area() const;
};

}  // namespace engine
