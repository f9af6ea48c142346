/*
 * Chooses how a sprite is drawn from the image's type, and tells layouts what size it would like.
 * SetSprite stores the sprite and reports a change of size. Draw asks PictureRect where the
 * picture lies before handing it to one of the engine's drawing functions.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/Painter.h"

namespace ui {

Image& AddImage(engine::Object& parent, std::string name, engine::Sprite sprite) {
    auto& image = AddRect(parent, std::move(name)).GetObject().Add<Image>();
    // The borders must be read here, before the sprite is moved from.
    if (sprite.Slices().Any()) image.type = Image::Type::Sliced;
    image.SetSprite(std::move(sprite));
    image.SetNativeSize();
    return image;
}

void Image::SetSprite(engine::Sprite sprite) {
    const bool resized = sprite.Size() != sprite_.Size();
    sprite_ = std::move(sprite);
    if (resized) PreferredSizeChanged();
}

void Image::SetNativeSize() {
    if (sprite_) Rectangle().SetSize(sprite_.Size());
}

Rect Image::PictureRect() const {
    if (!preserveAspect || !sprite_ || type == Type::Sliced || type == Type::Tiled) return Rectangle().LocalRect();
    // A 100 by 50 sprite in a 200 by 200 rectangle fits 2 and 4 times; the smaller factor gives
    // 200 by 100.
    const Vec2 fit = Rectangle().Size() / sprite_.Size();
    const Vec2 size = sprite_.Size() * std::min(fit.x, fit.y);
    // Measured from the pivot, which stays put: at pivot (0.5, 0.5) that picture runs from (-100,
    // -50) to (100, 50).
    return {-size * Rectangle().Pivot(), size * (1.0f - Rectangle().Pivot())};
}

void Image::Draw(Painter& painter) {
    const Rect rect = PictureRect();
    const Color tint = painter.Tinted(color);
    if (tint.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;

    engine::DrawList& list = painter.List();
    const engine::Slicing slicing{1 / pixelsPerUnitMultiplier, type == Type::Tiled, fillCenter};
    // Tested before the missing sprite, so a filled image without one still honours its fill.
    if (type == Type::Filled) {
        const engine::Fill fill{fillMethod, std::clamp(fillAmount, 0.0f, 1.0f), fillOrigin, fillClockwise};
        engine::DrawFilled(list, painter.ToScreen(), sprite_, rect, tint, fill, slicing);
    } else if (!sprite_) {
        engine::DrawSolid(list, painter.ToScreen(), rect, tint);
    } else if (type == Type::Simple) {
        engine::DrawSprite(list, painter.ToScreen(), sprite_, rect, tint, material);
    } else {
        engine::DrawSliced(list, painter.ToScreen(), sprite_, rect, tint, slicing);
    }
}

float Image::PreferredSize(Axis axis) {
    if (type != Type::Sliced && type != Type::Tiled) return sprite_.Size()[axis];
    const engine::Borders& borders = sprite_.Slices();
    return (axis == kHorizontal ? borders.left + borders.right : borders.top + borders.bottom) /
           pixelsPerUnitMultiplier;
}

}  // namespace ui
