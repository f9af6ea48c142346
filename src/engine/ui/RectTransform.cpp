/*
 * Works out a rectangle's place and size from its anchors, pivot, size delta and a cached copy of
 * its parent's rectangle. The anchored position is not stored: it is the object's local position
 * less the anchor point, so setters that shift the anchor point read it first and hand it to
 * Reshape. Reshape restores it, recomputes the size and, if the rectangle has changed, has the
 * children follow, which may reshape them in turn.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace ui {
namespace {

template <class Convert>
Rect BoxAround(const std::array<Vec2, 4>& corners, Convert convert) {
    const Vec2 first = convert(corners[0]);
    Rect box{first, first};
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vec2 corner = convert(corners[i]);
        box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    }
    return box;
}

}  // namespace

RectTransform& RectOf(engine::Object& object) { return object.GetOrAdd<RectTransform>(); }

// Adding the rectangle leaves the object where it stands, which need not be anchored position 0:
// in a parent 200 wide with its pivot at the left, the centre anchor lies at 100.
RectTransform& AddRect(engine::Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<RectTransform>().SetAnchoredPosition({0, 0});
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    return SetAnchor(anchor).SetPivot(anchor).SetSizeDelta(size).SetAnchoredPosition(position);
}

RectTransform& RectTransform::Stretch(Insets margins) {
    return SetAnchors({0, 0}, {1, 1}).SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

RectTransform& RectTransform::StretchAcross(float anchorY, float y, float height, float sideMargin) {
    SetAnchors({0, anchorY}, {1, anchorY}).SetPivot({0.5f, anchorY});
    return SetSizeDelta({-2 * sideMargin, height}).SetAnchoredPosition({0, y});
}

Vec2 RectTransform::AnchoredPosition() const { return Vec2(GetObject().LocalPosition()) - AnchorPoint(); }

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return *this;
    // Read under the old anchors; after the assignments the same local position would give another
    // value.
    const Vec2 position = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    Reshape(position);
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    if (pivot == pivot_) return *this;
    const Vec2 position = AnchoredPosition();
    pivot_ = pivot;
    Reshape(position, true);
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return *this;
    sizeDelta_ = sizeDelta;
    Reshape(AnchoredPosition());
    return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec2 local = AnchorPoint() + position;
    if (local != Vec2(GetObject().LocalPosition())) GetObject().SetLocalPosition(local);
    return *this;
}

// Uses the pivot as it is now. Margins of 10 in a parent 200 wide arrive as 10 and -10: the size
// delta is -20, the width 180, and with a centred pivot the anchored position is 10 - 20 * 0.5 =
// 0.
RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * pivot_);
}

RectTransform& RectTransform::SetSize(Axis axis, float size) {
    Vec2 sizeDelta = sizeDelta_;
    sizeDelta[axis] = size - AnchorSpan()[axis];
    return SetSizeDelta(sizeDelta);
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    std::array corners{rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
    for (Vec2& corner : corners) corner = GetObject().TransformPoint(corner);
    return corners;
}

Vec2 RectTransform::WorldCenter() const { return GetObject().TransformPoint(LocalRect().Center()); }

Rect RectTransform::BoundsIn(const engine::Object& space) const {
    return BoxAround(WorldCorners(), [&](Vec2 corner) { return space.InverseTransformPoint(corner); });
}

Rect RectTransform::ScreenRect() const {
    return BoxAround(WorldCorners(), [this](Vec2 corner) { return WorldToScreen(corner); });
}

Vec2 RectTransform::ScreenToWorld(Vec2 screenPoint) const {
    const Canvas* canvas = Canvas::Of(GetObject());
    return canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint;
}

Vec2 RectTransform::WorldToScreen(Vec2 worldPoint) const {
    const Canvas* canvas = Canvas::Of(GetObject());
    return canvas ? canvas->WorldToScreen(worldPoint) : worldPoint;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return GetObject().InverseTransformPoint(ScreenToWorld(screenPoint));
}

RectTransform* RectTransform::ParentRect() const {
    engine::Object* parent = GetObject().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::OnAdded() {
    frame_ = ParentFrame();
    MoveChildren();
}

void RectTransform::OnEnable() { MarkLayoutDirty(*this); }

void RectTransform::OnParentChanged() {
    // What was built outside any rectangle has only its anchored position to say where it belongs.
    if (frame_.Size() == Vec2(0)) return FollowParent();
    // With the frame replaced first, the anchored position is measured anew, so the object keeps
    // its local position and only its size may change.
    frame_ = ParentFrame();
    Reshape(AnchoredPosition());
}

void RectTransform::OnChildrenChanged() { MarkLayoutDirty(*this); }

// Between anchors that differ, the pivot picks the point: 0.2 and 0.6 with pivot 0.5 give 0.4,
// which is -20 in a frame from -100 to 100.
Vec2 RectTransform::AnchorPoint() const {
    return frame_.min + frame_.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Rect RectTransform::ParentFrame() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

void RectTransform::FollowParent() {
    // Must be read before the frame is replaced. A child anchored 10 inside the right edge sits at
    // 90 while the frame ends at 100, and at 190 once it ends at 200.
    const Vec2 position = AnchoredPosition();
    frame_ = ParentFrame();
    Reshape(position);
}

void RectTransform::Reshape(Vec2 anchoredPosition, bool pivotMoved) {
    SetAnchoredPosition(anchoredPosition);
    const Vec2 size = AnchorSpan() + sizeDelta_;
    // A moved pivot shifts the local rectangle that the children hang in, even at the same size.
    // Otherwise an unchanged size ends the cascade here.
    if (size == size_ && !pivotMoved) return;
    size_ = size;
    MoveChildren();
    MarkLayoutDirty(*this);
}

void RectTransform::MoveChildren() {
    for (const auto& child : GetObject().Children())
        if (auto* rect = child->Get<RectTransform>()) rect->FollowParent();
}

}  // namespace ui
