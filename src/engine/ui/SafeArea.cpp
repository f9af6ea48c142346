/*
 * Turns the screen's safe area from pixels into margins in canvas units, none below the minimum,
 * and stretches the rectangle to them on enabling and on every update.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"

namespace ui {

RectTransform& AddSafeArea(engine::Object& parent, Insets minimum) {
    auto& area = AddRect(parent, "safeArea").GetObject().Add<SafeArea>();
    area.minimum = minimum;
    // Needed after the assignment, since the margins depend on the minimum.
    area.Fit();
    return area.Rectangle();
}

void SafeArea::Fit() {
    const Canvas* canvas = Canvas::Of(GetObject());
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const Rect safe = engine::Screen().SafeArea();
    const Vec2 low = safe.min / scale;
    // At scale 2, a strip of 88 pixels at the top becomes 44 units.
    const Vec2 high = (engine::Screen().Size() - safe.max) / scale;
    Rectangle().Stretch({std::max(low.x, minimum.left), std::max(high.y, minimum.top), std::max(high.x, minimum.right),
                         std::max(low.y, minimum.bottom)});
}

}  // namespace ui
