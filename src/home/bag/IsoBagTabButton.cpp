/*
 * Keeps a filter tab listed with the bag bar, passes its clicks on as a filter and raises the
 * chosen tab. Start adds the tab to the bar's shared list and OnDestroy takes it out. The two free
 * functions build and move the pivot that does the rising.
 */
#include "home/bag/IsoBagTabButton.h"

#include <algorithm>

#include "home/bag/IsoBagPaginator.h"
#include "home/tutorials/TutorialTownUI.h"
#include "shell/popups/Buttons.h"

// Starts from the pivot's present height, so a tab deselected halfway up sinks from there without
// a jump.
void RaiseTabPivot(const engine::Component& owner, const engine::Ref<ui::RectTransform>& pivot, bool selected,
                   float raiseY, float seconds) {
    if (!pivot) return;
    engine::CancelTweens(pivot->GetObject());
    const float from = pivot->AnchoredPosition().y, to = selected ? raiseY : 0;
    owner.Animate(pivot->GetObject())
        .Value(from, to, seconds,
               [handle = pivot](float y) {
                   if (handle) handle->SetAnchoredY(y);
               })
        .SetEase(engine::Ease::OutCubic);
}

ui::RectTransform& BuildTabPivot(engine::Object& tab) {
    // Collected before the pivot is added, so the pivot is not moved into itself and reparenting
    // does not disturb the loop over the children.
    std::vector<engine::Object*> formerChildren;
    for (const auto& child : tab.Children()) formerChildren.push_back(child.get());
    // Covering the tab exactly, the pivot leaves each child where it stood in the tab.
    ui::RectTransform& pivot = ui::AddRect(tab, "Pivot").Stretch();
    for (engine::Object* child : formerChildren) child->SetParent(&pivot.GetObject());
    return pivot;
}

void IsoBagTabButton::Start() {
    if (!button) button = Get<ui::Button>();
    SetOnClick(button, this, [this] { OnClick(); });
    IsoBagPaginator* bar = IsoBagPaginator::Instance.Get();
    if (!bar || std::ranges::any_of(bar->tabButtons, [this](const auto& tab) { return tab.Get() == this; })) return;
    bar->tabButtons.emplace_back(this);
    // With no active filter the comparison is false for every type, so the tab starts lowered.
    SetSelected(bar->ActiveFilter() == filterType);
}

void IsoBagTabButton::OnDestroy() {
    // Also drops references that have become null.
    if (IsoBagPaginator* bar = IsoBagPaginator::Instance.Get())
        std::erase_if(bar->tabButtons, [this](const auto& tab) { return tab == this || !tab; });
}

void IsoBagTabButton::OnClick() {
    if (TutorialTownUI::IsRoomTutorialActive()) return;
    SetSelected(true);
    if (IsoBagPaginator::Instance) IsoBagPaginator::Instance->SetFilter(filterType);
}

void IsoBagTabButton::SetSelected(bool selected) {
    if (selectedLook) selectedLook->SetActive(selected);
    RaiseTabPivot(*this, pivot, selected, selectedRaiseY, animDuration);
}
