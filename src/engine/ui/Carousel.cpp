/*
 * Turns swipes and calls into glides that bring one panel to the middle. GoToPanel stores the
 * selected index and a snap that remembers where the content stood; Coast then eases the content
 * to that panel's rest position and raises onPanelCentered. The panels' places and scales follow
 * from the pitch and the content's offset, so PlacePanels runs after the content has moved.
 */
#include "engine/ui/Carousel.h"

#include <cmath>

#include "engine/motion/Ease.h"

namespace ui {
namespace {

/// A swipe turns to the neighbouring panel if it is this fast, in canvas units a second, or this long, in panels.
constexpr float kFlickSpeed = 400;
constexpr float kTurnDistance = 0.25f;

}  // namespace

Carousel& AddCarousel(engine::Object& parent, std::string name) {
    auto& carousel = AddRect(parent, std::move(name)).GetObject().Add<Carousel>();
    BuildViewport(carousel, kHorizontal);
    carousel.content->SetPivot(anchor::kCenter).Stretch();
    return carousel;
}

// With no content the count is 0, so GoToPanel and JumpToPanel turn back before they touch it.
int Carousel::PanelCount() const { return content ? static_cast<int>(content->GetObject().Children().size()) : 0; }

RectTransform& Carousel::Panel(int index) const {
    return RectOf(*content->GetObject().Children().at(static_cast<size_t>(index)));
}

void Carousel::GoToPanel(int index) {
    if (index < 0 || index >= PanelCount()) return;
    selected_ = index;
    // Starts from where the content is now, so a turn in the middle of a glide does not jump.
    snap_ = Snap{.from = content->AnchoredPosition().x};
    LetGo();
    onPanelSelected.Invoke(index);
}

void Carousel::JumpToPanel(int index) {
    if (index < 0 || index >= PanelCount()) return;
    GoToPanel(index);
    // GoToPanel has just set a snap; dropping it leaves nothing to glide.
    snap_.reset();
    MoveContent(kHorizontal, RestPosition());
    PlacePanels();
    // Read back instead of using `index`, as a listener of onPanelSelected may have chosen another
    // panel.
    onPanelCentered.Invoke(SelectedPanel());
}

void Carousel::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    snap_.reset();
}

void Carousel::OnEndDrag(const PointerEvent& event) {
    // Taken before the base call, so that a panel is chosen only when this very call ends the
    // drag.
    const bool wasDragging = IsDragging();
    ScrollView::OnEndDrag(event);
    if (wasDragging && !IsDragging()) GoToPanel(event.cancelled ? SelectedPanel() : PanelAfterSwipe());
}

void Carousel::OnEnable() {
    if (!content) return;
    // A snap set while hidden is kept, and glides from here.
    if (!snap_) MoveContent(kHorizontal, RestPosition());
    PlacePanels();
}

void Carousel::OnDisable() {
    // A drag that is cut short still owes its listeners a centred panel.
    if (IsDragging() && content) snap_ = Snap{.from = content->AnchoredPosition().x};
    ScrollView::OnDisable();
}

void Carousel::LateUpdate() {
    ScrollView::LateUpdate();
    if (content) PlacePanels();
}

ScrollView::Travel Carousel::TravelAlong(Axis axis) const {
    if (axis == kVertical) return {};
    // Three panels 500 apart let the content go from 0 to -1000; with none, the range is 0.
    return {-Pitch() * static_cast<float>(std::max(PanelCount() - 1, 0)), 0};
}

void Carousel::Coast(Axis axis, float seconds) {
    // At rest the position is set afresh, so the content follows a change of pitch.
    if (!snap_) return MoveContent(axis, RestPosition());
    snap_->elapsed += seconds;
    // A snapSeconds of 0 gives 1 at once, with no division by it.
    const float t = snap_->elapsed < snapSeconds ? snap_->elapsed / snapSeconds : 1;
    MoveContent(axis, std::lerp(snap_->from, RestPosition(), engine::Eased(engine::Ease::OutCubic, t)));
    if (t < 1) return;
    // Cleared before the event, so that a glide begun by a listener is not wiped out.
    snap_.reset();
    onPanelCentered.Invoke(SelectedPanel());
}

int Carousel::PanelAfterSwipe() const {
    const float progress = Progress();
    // Rounding alone would turn at half a panel; the bias of 0.25 towards the swipe brings that
    // down to a quarter. From panel 1, a progress of 1.3 becomes 1.55 and turns to 2, while 1.2
    // becomes 1.45 and stays.
    float bias = std::copysign(0.5f - kTurnDistance, progress - static_cast<float>(SelectedPanel()));
    // Content moving left has a negative velocity and goes to a higher index: a flick at 1.1 gives
    // 1.599, so panel 2.
    if (std::abs(velocity.x) >= kFlickSpeed) bias = std::copysign(0.499f, -velocity.x);
    return std::clamp(static_cast<int>(std::lround(progress + bias)), 0, std::max(PanelCount() - 1, 0));
}

void Carousel::PlacePanels() {
    for (int i = 0; i < PanelCount(); ++i) {
        const auto place = static_cast<float>(i);
        RectTransform& panel = Panel(i).SetAnchoredX(Pitch() * place);
        if (sideScale == 1) continue;
        // With a sideScale of 0.8 and a progress of 0.25, panel 0 gets 0.95 and panel 1 gets 0.85;
        // from one panel away on, it stays at 0.8.
        const float scale = std::lerp(1.0f, sideScale, std::min(std::abs(place - Progress()), 1.0f));
        panel.GetObject().SetLocalScale(scale);
    }
}

}  // namespace ui
