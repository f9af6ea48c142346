/*
 * Scrolls content by setting its anchored position, under a finger, by coasting or from a
 * scrollbar. Drag events place the content directly; LateUpdate then derives the velocity from how
 * far it moved, and once the finger is gone Coast spends that velocity. TravelAlong supplies the
 * range of positions that dragging, coasting and the bars are measured against. LateUpdate also
 * reports movement, by comparing with the position it saw last.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/motion/SmoothDamp.h"
#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectClip.h"

namespace ui {
namespace {

constexpr float kRestDistance = 0.1f;
constexpr float kRestSpeed = 5;
/// Above this speed a touch means "stop", not "this one".
constexpr float kCatchSpeed = 300;
/// How quickly, per second, the remembered velocity follows the finger's.
constexpr float kVelocityResponse = 20;
/// The share of the finger's movement that the content follows at the start of an overshoot.
constexpr float kRubberGive = 0.55f;

/// How far the content goes for a pull beyond its end: ever less, and never a whole viewport.
float RubberBand(float pull, float viewSize) {
    // A pull of 100 in a viewport of 400 gives a stretch of 55 and moves the content 55 * 400 /
    // 455, about 48. The test for zero also avoids 0 / 0 when the viewport has no size.
    const float stretch = std::abs(pull) * kRubberGive;
    return stretch > 0 ? std::copysign(stretch * viewSize / (stretch + viewSize), pull) : 0;
}

}  // namespace

ScrollView& AddScrollView(engine::Object& parent, std::string name, Axis axis) {
    auto& view = AddRect(parent, std::move(name)).GetObject().Add<ScrollView>();
    BuildViewport(view, axis);
    return view;
}

void BuildViewport(ScrollView& view, Axis axis) {
    view.horizontal = axis == kHorizontal;
    view.vertical = axis == kVertical;
    view.viewport = &AddRect(view.GetObject(), "viewport").Stretch();
    view.viewport->GetObject().Add<RectClip>();
    view.viewport->GetObject().Add<HitArea>();

    // Without the zero size delta, the default of 100 would make the content that much larger than
    // the viewport across the axis. Along the axis both anchors coincide, so its length is 0 until
    // something sets it.
    RectTransform& content = AddRect(view.viewport->GetObject(), "content").SetSizeDelta({0, 0});
    if (axis == kHorizontal)
        content.SetAnchors(anchor::kBottomLeft, anchor::kTopLeft).SetPivot(anchor::kLeft);
    else
        content.SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
    view.content = &content;
}

float ScrollView::NormalizedPosition(Axis axis) const {
    const Travel travel = TravelAlong(axis);
    const float length = travel.high - travel.low;
    // Content that fits has no travel to divide by and reports 0.
    return length > kRestDistance ? (travel.high - content->AnchoredPosition()[axis]) / length : 0;
}

// Lays out first, because the travel depends on the content's current size. The change event is
// left to the next LateUpdate, which sees that the content has moved.
void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    UpdateLayout();
    const Travel travel = TravelAlong(axis);
    MoveContent(axis, std::lerp(travel.high, travel.low, position));
    velocity[axis] = 0;
    ShowOnBar(axis);
}

void ScrollView::OnDragPrepared(const PointerEvent&) {
    // A touch halts coasting content, but a second finger must not disturb the velocity of a drag
    // in progress.
    if (!IsDragging()) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (IsDragging() || !content) return;
    pointerId_ = event.pointerId;
    lastPosition_ = content->AnchoredPosition();
    gripOffset_ = lastPosition_ - Viewport().ScreenToLocal(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // An empty id equals no pointer, so this also drops events that arrive after LetGo has ended
    // the drag.
    if (pointerId_ != event.pointerId) return;
    // Computed from the grip and not added up from deltas, so the resistance is applied once to
    // the whole pull and does not compound from event to event.
    const Vec2 wanted = Viewport().ScreenToLocal(event.position) + gripOffset_;
    for (Axis axis : {kHorizontal, kVertical})
        if (Scrolls(axis)) MoveContent(axis, Resisted(axis, wanted[axis]));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (pointerId_ != event.pointerId) return;
    pointerId_.reset();
    // Otherwise the velocity stays, for Coast to carry on with.
    if (event.cancelled) StopMovement();
}

bool ScrollView::CatchesPress() const { return glm::length(velocity) > kCatchSpeed; }

bool ScrollView::WantsDrag(Vec2 direction) const {
    // An exact diagonal counts as vertical.
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::Awake() {
    for (Axis axis : {kHorizontal, kVertical})
        if (Scrollbar* bar = BarOf(axis))
            bar->onValueChanged.Add(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
}

void ScrollView::LateUpdate() {
    const float seconds = engine::Time().unscaledDeltaTime;
    if (!content || seconds <= 0) return;
    // The ends of content that has just changed are not known until it is laid out.
    UpdateLayout();
    for (Axis axis : {kHorizontal, kVertical}) {
        if (!Scrolls(axis)) continue;
        if (IsDragging()) {
            const float speed = (content->AnchoredPosition() - lastPosition_)[axis] / seconds;
            // At 60 frames a second this goes a third of the way to the new speed each frame,
            // which evens out jerky input. A finger that rests before lifting lets the velocity
            // die away. The cap keeps frames longer than 0.05 seconds from overshooting.
            velocity[axis] = std::lerp(velocity[axis], speed, std::min(1.0f, seconds * kVelocityResponse));
        } else {
            Coast(axis, seconds);
        }
        ShowOnBar(axis);
    }
    if (content->AnchoredPosition() == lastPosition_) return;
    lastPosition_ = content->AnchoredPosition();
    onValueChanged.Invoke({NormalizedPosition(kHorizontal), NormalizedPosition(kVertical)});
}

void ScrollView::OnDisable() { LetGo(); }

void ScrollView::LetGo() {
    pointerId_.reset();
    StopMovement();
}

ScrollView::Travel ScrollView::TravelAlong(Axis axis) const {
    const Rect view = Viewport().LocalRect();
    const float scale = content->GetObject().LocalScale()[axis];
    const float size = content->Size()[axis] * scale;
    const float pivot = content->Pivot()[axis];
    // Where the content's left or bottom edge lies at anchored position 0.
    const float edge = content->GetObject().LocalPosition()[axis] - content->AnchoredPosition()[axis] - size * pivot;
    const float start = view.min[axis] - edge;
    const float spare = view.Size()[axis] - size;
    if (spare >= 0) return {start + spare * pivot, start + spare * pivot};
    return {start + spare, start};
}

void ScrollView::Coast(Axis axis, float seconds) {
    const Travel travel = TravelAlong(axis);
    const float position = content->AnchoredPosition()[axis];
    const float overshoot = movement == Movement::Unrestricted ? 0 : travel.Overshoot(position);
    float& speed = velocity[axis];

    // Comes before the inertia test, so content springs back even with inertia off. Coasting may
    // carry elastic content past its end; the next frame lands here and brakes it, starting from
    // the speed it still has.
    if (movement == Movement::Elastic && std::abs(overshoot) > kRestDistance) {
        const float end = position - overshoot;
        const float next = engine::SmoothDamp(position, end, speed, elasticity, engine::kNoSpeedLimit, seconds);
        const bool arrived = std::abs(next - end) <= kRestDistance;
        if (arrived) speed = 0;
        return MoveContent(axis, arrived ? end : next);
    }
    // The power makes the slowdown independent of the frame rate: at a rate of 0.135, a speed of
    // 400 is 54 after one second, however many frames that took.
    speed = inertia && std::abs(speed) > kRestSpeed ? speed * std::pow(decelerationRate, seconds) : 0;
    float next = position + speed * seconds;
    // Also pulls in content at rest that lies outside its travel, for instance after it shrank.
    if (movement == Movement::Clamped && travel.Overshoot(next) != 0) {
        next -= travel.Overshoot(next);
        speed = 0;
    }
    if (next != position) MoveContent(axis, next);
}

void ScrollView::MoveContent(Axis axis, float position) {
    axis == kHorizontal ? content->SetAnchoredX(position) : content->SetAnchoredY(position);
}

float ScrollView::Resisted(Axis axis, float position) const {
    if (movement == Movement::Unrestricted) return position;
    const float overshoot = TravelAlong(axis).Overshoot(position);
    return position - overshoot + (movement == Movement::Elastic ? RubberBand(overshoot, Viewport().Size()[axis]) : 0);
}

void ScrollView::ShowOnBar(Axis axis) {
    Scrollbar* bar = BarOf(axis);
    if (!bar) return;
    const Travel travel = TravelAlong(axis);
    const float view = Viewport().Size()[axis];
    bar->SetHandleSize(view > 0 ? view / (view + travel.high - travel.low) : 1);
    // Notifying would call SetNormalizedPosition through the listener from Awake, and that would
    // zero the velocity in the middle of a coast.
    bar->SetValueWithoutNotify(NormalizedPosition(axis));
}

}  // namespace ui
