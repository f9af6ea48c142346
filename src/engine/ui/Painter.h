#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/ui/Types.h"

namespace ui {

/// What a graphic draws with: the frame's draw list, and all that the objects above it do to its look.
/// A canvas hands a copy down each branch, so what an element changes reaches only its own.
class Painter {
public:
    Painter(engine::DrawList& list, const engine::Affine& worldToScreen);

    /// Draws the graphics on and below a canvas's object, leaving out the canvases nested in it.
    void DrawCanvas(const engine::Object& root);

    // For graphics.
    engine::DrawList& List() const { return *list_; }
    /// From the space of the object being drawn to screen pixels.
    const engine::Affine& ToScreen() const { return toScreen_; }
    /// A colour as it is to be drawn here; pass every colour through it.
    Color Tinted(Color color) const { return color * tint_; }
    /// Whether any of a rectangle in the object's space escapes the clipping and is on the screen.
    bool Shows(const Rect& localRect) const;

    // For the elements that style a branch.
    void Tint(Color tint) { tint_ = tint_ * tint; }
    void ScaleAbout(Vec2 worldPoint, float scale);
    void Clip(const engine::Object& space, const Rect& rect);

    /// The tint that the elements on and above an object give it.
    static Color InheritedTint(const engine::Object& object);

private:
    Painter() = default;

    void Inherit(const engine::Object* object);
    void DrawBranch(const engine::Object& object) const;

    engine::DrawList* list_ = nullptr;  // null while only the tint and the scale are being gathered
    engine::Affine worldToScreen_, toScreen_;
    Color tint_{1, 1, 1, 1};
    int ownClips_ = 0;
};

}  // namespace ui
