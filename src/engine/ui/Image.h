#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/ui/Graphic.h"

namespace ui {

/// A sprite laid on the rectangle and tinted by the colour; without a sprite, the plain colour.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    Type type = Type::Simple;
    /// For simple and filled images: the largest fit of the sprite's own shape.
    bool preserveAspect = false;
    /// Above 1 draws borders and tiles smaller.
    float pixelsPerUnitMultiplier = 1;
    bool fillCenter = true;

    // For filled images; see engine::Fill.
    engine::FillMethod fillMethod = engine::FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;

    /// The rim and the shadow of a simple image.
    engine::Material material;

    const engine::Sprite& GetSprite() const { return sprite_; }
    void SetSprite(engine::Sprite sprite);
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();
    /// The part of the rectangle that the picture covers.
    Rect PictureRect() const;

    void Draw(Painter& painter) override;
    float PreferredSize(Axis axis) override;

private:
    engine::Sprite sprite_;
};

/// A new child that shows the sprite at its own size; sliced if the sprite has borders.
Image& AddImage(engine::Object& parent, std::string name, engine::Sprite sprite);

}  // namespace ui
