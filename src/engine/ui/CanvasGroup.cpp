/*
 * Hands the painter a white tint whose alpha is kept within 0 to 1.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/ui/Painter.h"

namespace ui {

void CanvasGroup::Style(Painter& painter) const { painter.Tint({1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)}); }

}  // namespace ui
