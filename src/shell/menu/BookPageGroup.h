#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/save/SaveManager.h"

/// One level among a book's pages. It can be pressed once all its pieces are in place.
class BookPageGroup : public engine::Component {
public:
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Text> nameTMP, percentageTMP;
    engine::Ref<ui::Image> page, fill;
    engine::Ref<ui::Image> storyModeStar, timeTrialModeStar, searchModeStar;
    /// By tier, from no star to the best.
    std::vector<engine::Sprite> starList;
    /// The page can always be pressed.
    bool debug = false;

    /// `record` is null for a level that was never entered.
    void Setup(const SaveManager::LevelData* record, std::string_view name, engine::Sprite icon, float ratio);
};
