#pragma once

#include "engine/ui/LayoutComponent.h"

namespace ui {

/// Overrules what its object asks of a layout. A negative value, as all are at first, overrules nothing.
class LayoutElement : public LayoutComponent {
public:
    LayoutElement& SetMin(Vec2 size) { return Change(*this, min_, size); }
    LayoutElement& SetPreferred(Vec2 size) { return Change(*this, preferred_, size); }
    LayoutElement& SetPreferredWidth(float width) { return Change(*this, preferred_.x, width); }
    LayoutElement& SetPreferredHeight(float height) { return Change(*this, preferred_.y, height); }
    LayoutElement& SetFlexible(Vec2 weight) { return Change(*this, flexible_, weight); }
    /// Takes the object out of its parent's layout, as for a backdrop or a badge.
    LayoutElement& SetIgnoreLayout(bool ignore = true) { return Change(*this, ignoreLayout_, ignore); }

    Vec2 Preferred() const { return preferred_; }
    bool IgnoresLayout() const { return ignoreLayout_; }

    LayoutSize Overrule(LayoutSize size, Axis axis) const {
        if (min_[axis] >= 0) size.min = min_[axis];
        if (preferred_[axis] >= 0) size.preferred = preferred_[axis];
        if (flexible_[axis] >= 0) size.flexible = flexible_[axis];
        return size;
    }

private:
    Vec2 min_{-1, -1}, preferred_{-1, -1}, flexible_{-1, -1};
    bool ignoreLayout_ = false;
};

}  // namespace ui
