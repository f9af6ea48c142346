#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// A level designer's panel that steps through the sets of the replay controller's room, showing one at a time.
/// Layer 0 is the whole room, and layer n its set n - 1.
class LayerController : public engine::Component {
public:
    int layer = 0;
    /// One for the whole room; the sets are added on the first frame.
    int layerCount = 1;
    /// A pile of indicators, of which the topmost `layer` are lifted.
    std::vector<engine::Ref<ui::RectTransform>> layerList;
    std::vector<engine::Vec2> basePositions;
    engine::Ref<ui::Text> layerTMP;
    engine::Ref<ui::Button> changeLayerButton;
    int maxHeight = 180, incrementHeight = 30;

    static int CountSets();
    /// Switches the slots of that layer on, and all others off.
    static void FilterRoom(int layer);

    void ChangeLayer();

private:
    void Start() override;

    void LiftIndicators() const;
};
