#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/Layout.h"

namespace ui {

/// The base of the components that steer a layout: switching or changing one has the layout redone.
class LayoutComponent : public Element {
protected:
    void OnEnable() override { MarkLayoutDirty(Rectangle()); }
    void OnDisable() override { MarkLayoutDirty(Rectangle()); }

    /// For setters, which return the component so that they can be chained.
    template <class Self, class T>
    static Self& Change(Self& self, T& field, T value) {
        field = value;
        MarkLayoutDirty(self.Rectangle());
        return self;
    }
};

}  // namespace ui
