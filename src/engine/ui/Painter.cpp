/*
 * Walks a canvas's objects and has their graphics draw with the tint, scale and clipping gathered
 * on the way down. DrawCanvas first collects the style from above its root, then DrawBranch styles
 * a copy of the painter for each object it visits.
 */
#include "engine/ui/Painter.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace ui {

Painter::Painter(engine::DrawList& list, const engine::Affine& worldToScreen)
    : list_(&list), worldToScreen_(worldToScreen) {}

void Painter::DrawCanvas(const engine::Object& root) {
    // A nested canvas fades with what holds it, but is not clipped by it.
    engine::DrawList* list = std::exchange(list_, nullptr);
    Inherit(root.Parent());
    list_ = list;
    DrawBranch(root);
}

bool Painter::Shows(const Rect& localRect) const { return toScreen_.Apply(localRect).Overlaps(list_->Clip()); }

void Painter::ScaleAbout(Vec2 worldPoint, float scale) {
    // The point maps to itself: at 100 with scale 0.5, the offset of 50 plus 100 * 0.5 is 100
    // again.
    worldToScreen_ = worldToScreen_ * engine::Affine::From(worldPoint * (1 - scale), 0, Vec2(scale));
}

void Painter::Clip(const engine::Object& space, const Rect& rect) {
    if (!list_) return;
    list_->PushClip((worldToScreen_ * space.LocalToWorld()).Apply(rect));
    ++ownClips_;
}

Color Painter::InheritedTint(const engine::Object& object) {
    Painter painter;
    painter.Inherit(&object);
    return painter.tint_;
}

void Painter::Inherit(const engine::Object* object) {
    if (!object) return;
    // Parents come first, so styles apply from the outermost object inwards, as in DrawBranch.
    Inherit(object->Parent());
    ForEachEnabled<Element>(*object, [this](const Element& element) { element.Style(*this); });
}

void Painter::DrawBranch(const engine::Object& object) const {
    Painter branch = *this;
    branch.ownClips_ = 0;
    ForEachEnabled<Element>(object, [&](const Element& element) { element.Style(branch); });
    if (branch.tint_.a > 0) {
        // Computed after the styling, since an element may have changed worldToScreen_ through
        // ScaleAbout.
        branch.toScreen_ = branch.worldToScreen_ * object.LocalToWorld();
        ForEachEnabled<Graphic>(object, [&](Graphic& graphic) { engine::Guard([&] { graphic.Draw(branch); }); });
        for (const auto& child : object.Children())
            if (child->ActiveSelf() && !child->Get<Canvas>()) branch.DrawBranch(*child);
    }
    // Clips stay until the children are drawn. They are popped even for a fully transparent
    // branch, whose elements have pushed them already.
    for (int i = 0; i < branch.ownClips_; ++i) list_->PopClip();
}

}  // namespace ui
