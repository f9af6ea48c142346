#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

/// The spotlight's dimming layer. It shades its whole rectangle but for a rounded window over the picture of
/// `window`, which it rims with a soft glow, so that the control under the window shows through untouched.
/// It stops the touches that fall outside the window.
class SpotlightVeil : public ui::Graphic {
public:
    engine::Ref<ui::Image> window;
    engine::Color rimColor{1, 1, 1, 1};
    /// In canvas units: the glow, and the room left around the control.
    float rimWidth = 12, padding = 10;
    /// The window's corners never round more than this.
    float maxCornerRadius = 56;

    /// The window on the screen, in pixels; empty while there is none.
    engine::Rect WindowOnScreen() const;

    void Draw(ui::Painter& painter) override;

private:
    void DrawShade(ui::Painter& painter, const engine::Rect& screen, const engine::Rect& hole, float radius) const;
    void DrawRim(ui::Painter& painter, const engine::Rect& hole, float radius, float width) const;
};
