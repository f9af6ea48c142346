#pragma once

#include "engine/ui/LayoutComponent.h"

namespace ui {

/// Gives its rectangle the size that its layout group or its text prefers: `Add<ContentFitter>().FitHeight()`.
class ContentFitter : public LayoutComponent {
public:
    ContentFitter& FitWidth(bool fit = true) { return Change(*this, fits_[kHorizontal], fit); }
    ContentFitter& FitHeight(bool fit = true) { return Change(*this, fits_[kVertical], fit); }

    bool Fits(Axis axis) const { return fits_[axis]; }
    void Fit(Axis axis) {
        if (fits_[axis]) Rectangle().SetSize(axis, Measure(Rectangle(), axis).preferred);
    }

private:
    std::array<bool, 2> fits_{};
};

}  // namespace ui
