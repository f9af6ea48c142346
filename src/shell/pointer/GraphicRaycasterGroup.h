/*
 * Turns a list of canvas raycasters on or off together.
 */
#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

/// Switches the input of several canvases at once.
class GraphicRaycasterGroup : public engine::Component {
public:
    std::vector<engine::Ref<ui::GraphicRaycaster>> graphicRaycasterList;

    // Also switches on a raycaster that was off before DisableAll, as no earlier state is kept.
    void EnableAll() const { SetAll(true); }
    void DisableAll() const { SetAll(false); }

private:
    void SetAll(bool isEnabled) const {
        for (const auto& raycaster : graphicRaycasterList) raycaster->SetEnabled(isEnabled);
    }
};
