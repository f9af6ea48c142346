#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Types.h"

namespace ui {

/// An object's rectangle, hung between two anchors in its parent's; at first 100 x 100 and centred.
/// The pivot is the object's position: moving either moves the other. A resize moves the children at once.
class RectTransform : public engine::Component {
public:
    /// Pins a rectangle of fixed size to one point of the parent, with the pivot at the same point of itself.
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Covers the parent, less the margins.
    RectTransform& Stretch(Insets margins = {});
    /// A band of the parent's width, less a margin on each side, pinned at `anchorY` (0 bottom, 1 top).
    RectTransform& StretchAcross(float anchorY, float y, float height, float sideMargin = 0);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    /// How much larger the rectangle is than the span of its anchors; with a single anchor, its size.
    Vec2 SizeDelta() const { return sizeDelta_; }
    /// The pivot, measured from the anchors.
    Vec2 AnchoredPosition() const;
    /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }

    // Changing the anchors or the pivot keeps the anchored position and the size delta.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
    RectTransform& SetPivot(Vec2 pivot);
    RectTransform& SetSizeDelta(Vec2 sizeDelta);
    RectTransform& SetAnchoredPosition(Vec2 position);
    RectTransform& SetAnchoredX(float x) { return SetAnchoredPosition({x, AnchoredPosition().y}); }
    RectTransform& SetAnchoredY(float y) { return SetAnchoredPosition({AnchoredPosition().x, y}); }
    RectTransform& SetOffsets(Vec2 min, Vec2 max);
    /// Sets the real size, whatever the anchors are.
    RectTransform& SetSize(Vec2 size) { return SetSizeDelta(size - AnchorSpan()); }
    RectTransform& SetSize(Axis axis, float size);

    Vec2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-size_ * pivot_, size_ * (1.0f - pivot_)}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    Vec2 WorldCenter() const;
    /// The upright box around the rectangle, in another object's space or in screen pixels.
    Rect BoundsIn(const engine::Object& space) const;
    Rect ScreenRect() const;

    // Screen points pass through the camera of the canvas that the rectangle is on.
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

    /// Null when the parent object has no rectangle.
    RectTransform* ParentRect() const;

private:
    void OnAdded() override;
    void OnEnable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Vec2 AnchorSpan() const { return frame_.Size() * (anchorMax_ - anchorMin_); }
    Vec2 AnchorPoint() const;
    Rect ParentFrame() const;
    void FollowParent();
    void Reshape(Vec2 anchoredPosition, bool pivotMoved = false);
    void MoveChildren();

    Vec2 anchorMin_ = anchor::kCenter, anchorMax_ = anchor::kCenter, pivot_ = anchor::kCenter;
    Vec2 sizeDelta_{100, 100}, size_{100, 100};
    Rect frame_{};  // the parent's rectangle as last seen
};

/// The object's rectangle, added if it has none.
RectTransform& RectOf(engine::Object& object);
/// A new child object with a rectangle.
RectTransform& AddRect(engine::Object& parent, std::string name);

}  // namespace ui
