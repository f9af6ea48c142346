/*
 * Places and sizes objects by the screen's orientation or by an ancestor's rectangle, and handles
 * a few simple screen events. The components do not call each other. The layout ones read their
 * measurements once, in `Awake` or `Start`, so a later turn or resize of the screen changes
 * nothing.
 */
#include "framework/screen/ScreenSetup.h"

#include "engine/ports/Device.h"

void ChangeTransformDependingScreenOrientation::Awake() {
    GetObject().SetLocalScale(ByOrientation(scaleLandscape, scalePortrait));
    GetObject().SetLocalPosition(ByOrientation(positionLandscape, positionPortrait));
}

void SetRectTransformDepedingScreenOrientation::Awake() {
    // The rectangle for the current orientation must be set; the other is not touched. Position
    // and size are copied, while anchors and pivot stay the object's own.
    const ui::RectTransform& model = *ByOrientation(setLandscape, setPortraitscape);
    ui::RectTransform& own = ui::RectOf(GetObject());
    own.SetAnchoredPosition(model.AnchoredPosition());
    own.SetSizeDelta(model.SizeDelta());
}

void AutoHeight::Start() {
    engine::Object* grandparent = GetObject().Parent() ? GetObject().Parent()->Parent() : nullptr;
    const auto* holder = grandparent ? grandparent->GetInParent<ui::RectTransform>() : nullptr;
    // With no grandparent, or no rectangle from there up, the layout element keeps its height.
    if (holder) layoutElementComponent->SetPreferredHeight(holder->Height());
}

// Takes the spacing and both paddings off each half. A landscape area of 1000 by 600 with spacing
// 10 and padding 20 on every side gives 500 - 50 = 450 by 600 - 50 = 550.
engine::Vec2 Calcule::CellSize(engine::Vec2 area, engine::Vec2 spacing, ui::Insets padding, bool isLandscape) {
    const float width = isLandscape ? area.x / 2 : area.x, height = isLandscape ? area.y : area.y / 2;
    return {width - (spacing.x + padding.left + padding.right), height - (spacing.y + padding.top + padding.bottom)};
}

void Calcule::Start() {
    engine::Object* object = &GetObject();
    // Climbs three levels before looking for a rectangle. With fewer than three ancestors the
    // object becomes null, and the grid keeps its cell size.
    for (int level = 0; level < 3 && object; ++level) object = object->Parent();
    const auto* holder = object ? object->GetInParent<ui::RectTransform>() : nullptr;
    if (!holder) return;
    Grid->SetCellSize(CellSize(holder->Size(), Grid->Spacing(), Grid->Padding(), IsLandscapeScreen()));
}

void AnimationEnd::AnimationHasEnded() {
    for (const auto& object : turnOnOnEnd)
        if (object) object->SetActive(true);
    // Runs second, so an object in both lists ends up hidden.
    for (const auto& object : turnOffOnEnd)
        if (object) object->SetActive(false);
    GetObject().Destroy();
}

void OutOfAppPopup::Show(engine::Action action) {
    callback = std::move(action);
    panel->SetActive(true);
}

void OutOfAppPopup::Accept() {
    // Runs while the panel is still up; the panel is hidden afterwards, whatever the action did to
    // it.
    callback();
    panel->SetActive(false);
}

void GoToWebsite::Go_to_website(const std::string& url) { engine::ThisDevice().OpenUrl(url); }
