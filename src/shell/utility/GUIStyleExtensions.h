#pragma once

#include "engine/render/SpriteDrawing.h"

/// The look of a box that a tool draws by hand, outside any canvas.
struct GUIStyle {
    engine::Sprite background;
    engine::Color color;
};

/// A hand-drawn tool is run once for each of these; only a repaint has a draw list.
struct GUIEvent {
    enum class Type { Layout, Input, Repaint };

    Type type = Type::Layout;
    engine::DrawList* list = nullptr;
};

namespace GUIStyleExtensions {

/// Draws the style at rest and without content on a rectangle of the screen.
inline void Draw(const GUIStyle& guiStyle, const engine::Rect& rect, const GUIEvent& current) {
    if (current.type == GUIEvent::Type::Repaint)
        engine::DrawSliced(*current.list, {}, guiStyle.background, rect, guiStyle.color);
}

}  // namespace GUIStyleExtensions
