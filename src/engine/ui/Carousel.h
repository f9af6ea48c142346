#pragma once

#include "engine/ui/ScrollView.h"

namespace ui {

/// A row of panels, swiped sideways, that always comes to rest with one of them in the middle.
/// The content's children are the panels, and the carousel places them; see AddCarousel.
class Carousel : public ScrollView {
public:
    /// From one panel's centre to the next; 0 for the viewport's width.
    float panelPitch = 0;
    /// The scale of the panels beside the middle one; at 1 their scale is left alone.
    float sideScale = 1;
    float snapSeconds = 0.32f;
    int startingPanel = 0;
    /// A swipe or GoToPanel has chosen the panel to go to.
    engine::Event<int> onPanelSelected;
    /// That panel has come to the middle, even if it is the one that was there before. Never raised at the start.
    engine::Event<int> onPanelCentered;

    int PanelCount() const;
    RectTransform& Panel(int index) const;
    int SelectedPanel() const { return selected_.value_or(startingPanel); }
    /// The panel that is in the middle, or is on its way there.
    int CenteredPanel() const { return SelectedPanel(); }
    bool IsSnapping() const { return snap_.has_value(); }

    /// An index with no panel is ignored. A hidden carousel makes the move when it is next shown.
    void GoToPanel(int index);
    /// The same with no glide.
    void JumpToPanel(int index);
    void GoToNextPanel() { GoToPanel(SelectedPanel() + 1); }
    void GoToPreviousPanel() { GoToPanel(SelectedPanel() - 1); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    struct Snap {
        float from = 0, elapsed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    Travel TravelAlong(Axis axis) const override;
    void Coast(Axis axis, float seconds) override;

    float Pitch() const { return panelPitch > 0 ? panelPitch : std::max(Viewport().Width(), 1.0f); }
    float RestPosition() const { return -Pitch() * static_cast<float>(SelectedPanel()); }
    /// Which panel is in the middle, with the fraction of the way to the next.
    float Progress() const { return -content->AnchoredPosition().x / Pitch(); }
    int PanelAfterSwipe() const;
    void PlacePanels();

    std::optional<int> selected_;
    std::optional<Snap> snap_;
};

/// A new child holding a carousel with its "viewport" and "content".
Carousel& AddCarousel(engine::Object& parent, std::string name);

}  // namespace ui
