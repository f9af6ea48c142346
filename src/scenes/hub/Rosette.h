#pragma once

#include "scenes/theme/Layout.h"

namespace scenes {

/// An inked, scalloped disc that stays crisp however large it grows. Scale its object to open and close it.
class Rosette : public ui::Graphic {
public:
    /// Its radius at scale 1, in diagonals of the screen.
    float reach = 0.6f;
    /// Colours all of the screen but the disc.
    bool isHole = false;

    Rosette() { raycastTarget = false; }

    void Draw(ui::Painter& painter) override;
};

Rosette& AddRosette(theme::Node parent, std::string name, engine::Color color);

}  // namespace scenes
