#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/content/IsoFurnitureData.h"

/// Raises its pivot while its tab is the one shown; shared by the bag's and the shop's tabs.
void RaiseTabPivot(const engine::Component& owner, const engine::Ref<ui::RectTransform>& pivot, bool selected,
                   float raiseY, float seconds);

/// Authoring: a child "Pivot" stretched over the whole tab, holding every former child of it where it was.
ui::RectTransform& BuildTabPivot(engine::Object& tab);

/// A filter tab of the bag bar.
class IsoBagTabButton : public engine::Component {
public:
    engine::Ref<ui::Button> button;
    IsoFurnitureData::Data::FurnitureType filterType = IsoFurnitureData::Data::FurnitureType::Ground;
    engine::Ref<ui::RectTransform> pivot;
    float selectedRaiseY = 10, animDuration = 0.15f;
    /// The look of the tab that is shown, when the scene gives it one.
    engine::Ref<engine::Object> selectedLook;

    void OnClick();
    void SetSelected(bool selected);
    /// Authoring: puts the tab's children under a new stretched "Pivot", which then rises.
    void BuildPivot() { pivot = &BuildTabPivot(GetObject()); }

private:
    void Start() override;
    void OnDestroy() override;
};
