#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"

/// Colours two images with one of several matching pairs of colours.
class SceneFadeView : public engine::Component {
public:
    std::vector<engine::Color> primaryColor, secondaryColor;
    engine::Ref<ui::Image> primaryColorImage, secondaryColorImage;

    void Init() const {
        const int index = engine::Random().Range(0, int(primaryColor.size()));
        primaryColorImage->color = primaryColor.at(index);
        secondaryColorImage->color = secondaryColor.at(index);
    }
};
