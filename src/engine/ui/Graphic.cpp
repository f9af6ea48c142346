/*
 * Works out a graphic's inherited opacity and its hits, and reports size changes to the layout.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"

namespace ui {

float Graphic::EffectiveAlpha() const { return color.a * Painter::InheritedTint(GetObject()).a; }

bool Graphic::IsHit(Vec2 localPoint) const {
    // The filter is asked only about points within the padded rectangle.
    if (!raycastTarget || !hitPadding.Grow(Rectangle().LocalRect()).Contains(localPoint)) return false;
    return !raycastFilter || raycastFilter(localPoint);
}

void Graphic::PreferredSizeChanged() { MarkLayoutDirty(Rectangle()); }

}  // namespace ui
