#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/Painter.h"

namespace ui {

/// Hides whatever of its branch lies outside its rectangle, from the eye and from the finger.
class RectClip : public Element {
public:
    Insets padding;

    void Style(Painter& painter) const override { painter.Clip(GetObject(), Window()); }
    bool AdmitsRaycast(Vec2 screenPoint) const override {
        return Window().Contains(Rectangle().ScreenToLocal(screenPoint));
    }

private:
    Rect Window() const { return padding.Shrink(Rectangle().LocalRect()); }
};

}  // namespace ui
