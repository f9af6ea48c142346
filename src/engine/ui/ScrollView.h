#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/Event.h"
#include "engine/ui/Element.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Scrollbar.h"

namespace ui {

/// Content dragged behind a viewport: it coasts when let go and springs back from beyond its ends.
/// Content smaller than the viewport rests where its pivot says. Disabling the view ends a drag at once.
class ScrollView : public Element, public DragHandler {
public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    /// `content` is a child of `viewport`; without a viewport the view's own rectangle serves.
    engine::Ref<RectTransform> content, viewport;
    engine::Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
    bool horizontal = false, vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    /// The share of its speed that coasting content keeps after one second.
    float decelerationRate = 0.135f;
    /// The smoothing time of the spring back, in seconds.
    float elasticity = 0.1f;
    /// Of the content, in canvas units a second.
    Vec2 velocity{};
    engine::Event<Vec2> onValueChanged;

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float position);
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return pointerId_.has_value(); }
    RectTransform& Viewport() const { return viewport ? *viewport : Rectangle(); }

    void OnDragPrepared(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool CatchesPress() const override;
    bool WantsDrag(Vec2 direction) const override;

protected:
    /// The anchored positions of the content that show its far end (`low`) and its near end (`high`).
    struct Travel {
        float low = 0, high = 0;
        float Overshoot(float position) const { return position - std::clamp(position, low, high); }
    };

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    virtual Travel TravelAlong(Axis axis) const;
    /// One frame of the content's motion while no finger holds it.
    virtual void Coast(Axis axis, float seconds);
    void MoveContent(Axis axis, float position);
    /// Takes the content from the finger, if one holds it, and stops it.
    void LetGo();

private:
    bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
    Scrollbar* BarOf(Axis axis) const { return (axis == kHorizontal ? horizontalScrollbar : verticalScrollbar).Get(); }
    float Resisted(Axis axis, float position) const;
    void ShowOnBar(Axis axis);

    std::optional<int> pointerId_;
    Vec2 gripOffset_{};  // from the finger to the content, in the viewport's space
    Vec2 lastPosition_{};
};

/// A new child holding a scroll view with a touchable, clipping "viewport" and its "content". The content fills
/// the viewport across the axis and starts at the left or the top; give it a length, or a layout and a fitter.
ScrollView& AddScrollView(engine::Object& parent, std::string name, Axis axis);
/// Gives a view that was added by hand, such as a carousel, that same viewport and content.
void BuildViewport(ScrollView& view, Axis axis);

}  // namespace ui
