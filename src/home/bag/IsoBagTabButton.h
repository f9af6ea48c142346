#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/content/IsoFurnitureData.h"

/// Raises its pivot while its tab is the one shown; shared by the bag's and the shop's tabs.
void RaiseTabPivot(const engine::Component& owner, const engine::Ref<ui::RectTransform>& pivot, bool selected,
                   float raiseY, float seconds);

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

private:
    void Start() override;
    void OnDestroy() override;
};
