#pragma once

#include "engine/ui/Button.h"

class IsoPrefabFurniture;

/// The little popup over a selected piece, whose button puts the piece and what rides on it back into the bag.
class IsoPopUp : public engine::Component {
public:
    /// The piece above it when not set.
    engine::Ref<IsoPrefabFurniture> isoGroupCenter;
    engine::Ref<ui::Button> keepFurniturebutton;

    void ReturnToBag();

private:
    void Start() override;
};
