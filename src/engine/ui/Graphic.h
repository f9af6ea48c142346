#pragma once

#include <functional>

#include "engine/ui/Element.h"

namespace ui {

/// Something that a canvas draws and that a touch can hit: an image, a text, a line.
/// Later siblings and children are on top. Subclasses that override OnEnable or OnDisable call these too.
class Graphic : public Element {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    /// Widens the touchable area beyond the rectangle.
    Insets hitPadding;
    /// When set, it decides which points (in the object's own space) of that area count as a hit.
    std::function<bool(Vec2)> raycastFilter;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// The opacity with every group above it applied.
    float EffectiveAlpha() const;

    bool IsHit(Vec2 localPoint) const;

    /// Called for each drawn frame, with the painter set to the object's own space. Must not allocate at rest.
    virtual void Draw(Painter& painter) = 0;
    /// What it asks of a layout. Widths are settled before heights are asked for.
    virtual float PreferredSize(Axis) { return 0; }

protected:
    void OnEnable() override { PreferredSizeChanged(); }
    void OnDisable() override { PreferredSizeChanged(); }
    void PreferredSizeChanged();
};

/// A graphic that draws nothing and is only there to be touched.
class HitArea : public Graphic {
public:
    void Draw(Painter&) override {}
};

}  // namespace ui
