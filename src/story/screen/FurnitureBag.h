#pragma once

#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"

/// The drawstring bag that the time trial takes its pieces from, with the tries that are left.
class FurnitureBag : public engine::Component {
public:
    engine::Ref<ui::RectTransform> rectTransform, pouchTransform;
    engine::Ref<ui::Image> pouchImage;
    engine::Ref<engine::Object> starParticle;
    /// One mark for each try.
    std::vector<engine::Ref<ui::Image>> crossObjectList;
    engine::Color inactiveColor;
    /// The highest tier that has been celebrated.
    int previousTier = 0;
    /// For level design; see `SetupLayer`.
    engine::Ref<ui::Dropdown> layerDropdown;

    /// 1 when `min` is more than a quarter of `max`, 2 when it is more than three quarters.
    static int GetPouchTier(int min, int max);
    /// Celebrates a tier the first time that it is reached.
    void SetPouchVisual(int min, int max);
    void BouncePouch() const;
    /// Shows that many tries as left.
    void SetCross(int index) const;
    /// Where a missed piece flies back to.
    engine::Vec2 GetDeterminedWorldCenter() const { return rectTransform->WorldCenter(); }
    /// Makes the dropdown show one set of the room at a time.
    void SetupLayer();
};
