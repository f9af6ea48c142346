#pragma once

#include "engine/ui/Element.h"

namespace ui {

/// Makes its rectangle cover the part of its full-screen parent that notches and system bars leave free.
class SafeArea : public Element {
public:
    /// The least it keeps from each edge of the screen, in canvas units, on any device.
    Insets minimum;

    void Fit();

private:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
};

/// A new child that already covers the safe area.
RectTransform& AddSafeArea(engine::Object& parent, Insets minimum = {});

}  // namespace ui
